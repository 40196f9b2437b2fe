// tavo_gbk_reference: what Utf8ToGbk and GbkToUtf8 give on this system, for the Windows build to
// compare its code page 936 with: every character GBK holds, every GBK sequence of one or two
// bytes read back, and every text of the program. One item a line, in hexadecimal:
//   C <code point> <GBK bytes>       (only the characters that are encoded)
//   D <GBK bytes> <UTF-8 bytes | ->  (- where the bytes are refused)
//   T <UTF-8 bytes> <GBK bytes | ->
// Usage: tavo_gbk_reference > reference.txt
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/gbk.h"
#include "platform/core/utf16.h"
#include "tests/support/program_texts.h"

namespace {

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::string HexOrDash(const std::optional<std::string>& bytes) { return bytes ? Hex(*bytes) : "-"; }

}  // namespace

int main() {
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (const std::optional<std::string> gbk = Utf8ToGbk(Utf8Of(c))) {
      std::printf("C %x %s\n", static_cast<unsigned>(c), Hex(*gbk).c_str());
    }
  }
  for (int first = 0x80; first <= 0xFF; ++first) {
    const std::string one(1, static_cast<char>(first));
    std::printf("D %s %s\n", Hex(one).c_str(), HexOrDash(GbkToUtf8(one)).c_str());
    for (int second = 0x40; second <= 0xFE && first >= 0x81 && first <= 0xFE; ++second) {
      const std::string two = one + static_cast<char>(second);
      std::printf("D %s %s\n", Hex(two).c_str(), HexOrDash(GbkToUtf8(two)).c_str());
    }
  }
  for (const std::string& text : ProgramTexts(TAVO_SOURCE_DIR)) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char b) { return (b & 0x80) == 0; });
    if (ascii) continue;
    std::printf("T %s %s\n", Hex(text).c_str(), HexOrDash(Utf8ToGbk(text)).c_str());
  }
  return std::ferror(stdout) ? 1 : 0;
}
