// Decoding a table's cells: ASCII passes as it is, the rest through the GBK converter or the
// UTF-8 check; the encoding is judged as a text file's is.
#include "cli/text_decoder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/core/gbk.h"

namespace {

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool TextDecoder::Decode(std::string& cell) {
  if (IsAscii(cell)) return true;
  if (m_encoding == Encoding::Undecided) {
    m_encoding = EncodingOfText(cell) == TextEncoding::Utf8 ? Encoding::Utf8 : Encoding::Gbk;
  }
  if (m_encoding == Encoding::Utf8) return IsUtf8(cell);
  std::optional<std::string> text = GbkToUtf8(cell);
  if (text) cell = std::move(*text);
  return text.has_value();
}

std::optional<TextEncoding> TextDecoder::FileEncoding(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  if (start < 0) return std::nullopt;
  constexpr std::size_t kChunkBytes = 1 << 20;
  std::vector<char> chunk(kChunkBytes);
  TextEncodingJudge judge;
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), kChunkBytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // a failed read shows again, and is reported, when the rows are read
    judge.Add(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    if (judge.Settled()) break;
  }
  if (::lseek(fd, start, SEEK_SET) != start) return std::nullopt;
  return judge.Encoding();
}
