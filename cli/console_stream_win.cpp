// ConsoleStream: the console's characters through WriteConsoleW.
#include "cli/console_stream_win.h"

#include <optional>

#include "platform/core/gbk.h"
#include "platform/core/utf16.h"

namespace {

// Shows UTF-8 output as characters on a Windows console. GetConsoleMode fails for a file or a
// pipe, which leaves the handle null and marks the stream as no console. Otherwise overflow and
// xsputn only gather bytes, and sync turns them into UTF-16 and writes them.
HANDLE ConsoleOf(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

constexpr char32_t kReplacement = 0xFFFD;

// The length of the GBK character at the start of bytes: a byte below 0x80 alone, a lead byte
// (0x81 to 0xFE) with the byte after it; 0 when the bytes end after a lead byte. 0x80 and 0xFF
// begin no character: one byte.
std::size_t GbkCharacterLength(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  if (lead < 0x81 || lead == 0xFF) return 1;
  return bytes.size() >= 2 ? 2 : 0;
}

// The UTF-8 of the character at the start of text and its length, 0 when the bytes end inside
// it; an invalid one is U+FFFD for one byte.
std::size_t NextCharacter(std::string_view text, StreamEncoding encoding, std::string& utf8) {
  if (encoding == StreamEncoding::Utf8) {
    if (OpenUtf8Sequence(text) == text.size()) return 0;
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    utf8 = Utf8Of(length == 0 ? kReplacement : c);
    return length == 0 ? 1 : length;
  }
  const std::size_t length = GbkCharacterLength(text);
  if (length == 0) return 0;
  const std::optional<std::string> decoded = GbkToUtf8(text.substr(0, length));
  if (decoded) {
    utf8 = *decoded;
    return length;
  }
  utf8 = Utf8Of(kReplacement);
  return 1;  // the byte after a lead byte that pairs with nothing may begin the next character
}

}  // namespace

std::u16string TakeConsoleText(std::string& pending, StreamEncoding encoding) {
  std::string utf8;
  std::string_view rest(pending);
  while (!rest.empty()) {
    std::string character;
    const std::size_t length = NextCharacter(rest, encoding, character);
    if (length == 0) break;
    utf8 += character;
    rest.remove_prefix(length);
  }
  pending.erase(0, pending.size() - rest.size());
  return *Utf8ToUtf16(utf8);
}

ConsoleStream::ConsoleStream(DWORD which, std::ostream& bytes)
    : m_bytes(bytes), m_buffer(ConsoleOf(which)), m_text(&m_buffer) {
  m_text.flags(bytes.flags());  // standard error's unit buffering among them
  m_buffer.DecodeAs(m_text);
}

ConsoleStream::~ConsoleStream() { m_text.flush(); }

ConsoleStream::Buffer::int_type ConsoleStream::Buffer::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) m_pending += traits_type::to_char_type(c);
  return traits_type::not_eof(c);
}

std::streamsize ConsoleStream::Buffer::xsputn(const char* s, std::streamsize n) {
  m_pending.append(s, static_cast<std::size_t>(n));
  return n;
}

int ConsoleStream::Buffer::sync() {
  const std::u16string text = TakeConsoleText(m_pending, StreamEncodingOf(*m_stream));
  const wchar_t* data = reinterpret_cast<const wchar_t*>(text.data());
  for (std::size_t done = 0; done < text.size();) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(text.size() - done);
    if (!::WriteConsoleW(m_handle, data + done, size, &written, nullptr) || written == 0) return -1;
    done += written;
  }
  return 0;
}
