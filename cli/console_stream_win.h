// ConsoleStream: standard output or error as tavo-calc writes to it on Windows. A console is
// given the text as characters (WriteConsoleW), decoded from the encoding the stream carries
// (UTF-8, or GBK where a batch marks its output so), so that Chinese reads right whatever the
// console's code page; a file or a pipe gets the bytes unchanged through the C library's stream.
#pragma once

#include <windows.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "cli/stream_encoding.h"

// The UTF-16 of the whole characters at the start of pending, each byte that begins no valid
// character of the encoding shown as U+FFFD; they leave pending, and a character the bytes still
// to come may complete stays in it.
std::u16string TakeConsoleText(std::string& pending, StreamEncoding encoding);

class ConsoleStream {
public:
  // which: STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; bytes: the stream that writes to it.
  ConsoleStream(DWORD which, std::ostream& bytes);
  ~ConsoleStream();
  ConsoleStream(const ConsoleStream&) = delete;
  ConsoleStream& operator=(const ConsoleStream&) = delete;

  std::ostream& stream() { return m_buffer.IsConsole() ? m_text : m_bytes; }

private:
  // Collects the bytes and hands whole characters to the console on each flush.
  class Buffer : public std::streambuf {
  public:
    explicit Buffer(HANDLE console) : m_handle(console) {}
    bool IsConsole() const { return m_handle != nullptr; }
    // The stream whose encoding mark says how the bytes are decoded.
    void DecodeAs(std::ios_base& stream) { m_stream = &stream; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    HANDLE m_handle;
    std::ios_base* m_stream = nullptr;
    std::string m_pending;
  };

  std::ostream& m_bytes;
  Buffer m_buffer;  // its handle is null where the stream is no console
  std::ostream m_text;
};
