// ConsoleStream: the console's characters through WriteConsoleW.
#include "cli/console_stream_win.h"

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

// The UTF-16 of text, each byte that is not part of valid UTF-8 shown as U+FFFD.
std::u16string ShownText(std::string_view text) {
  std::u16string shown;
  while (!text.empty()) {
    char32_t c = 0;
    std::size_t length = DecodeUtf8(text, c);
    // One bad byte is consumed at a time, so the loop advances and decoding resumes at the next
    // byte.
    if (length == 0) c = 0xFFFD, length = 1;
    shown += *Utf8ToUtf16(Utf8Of(c));
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace

ConsoleStream::ConsoleStream(DWORD which, std::ostream& bytes)
    : m_bytes(bytes), m_buffer(ConsoleOf(which)), m_text(&m_buffer) {
  m_text.flags(bytes.flags());  // standard error's unit buffering among them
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
  // An unfinished character at the end waits for its remaining bytes: after E4 B8, both stay
  // pending until AD completes 中.
  const std::size_t open = OpenUtf8Sequence(m_pending);
  const std::u16string text =
      ShownText(std::string_view(m_pending).substr(0, m_pending.size() - open));
  m_pending.erase(0, m_pending.size() - open);
  const wchar_t* data = reinterpret_cast<const wchar_t*>(text.data());
  for (std::size_t done = 0; done < text.size();) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(text.size() - done);
    // Zero characters written counts as failure, or the loop might never end.
    if (!::WriteConsoleW(m_handle, data + done, size, &written, nullptr) || written == 0) return -1;
    done += written;
  }
  return 0;
}
