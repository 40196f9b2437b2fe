// ConsoleStream: standard output or error as tavo-calc writes to it on Windows. A console is
// given the UTF-8 text as characters (WriteConsoleW), so that Chinese reads right whatever its
// code page; a file or a pipe gets the bytes unchanged through the C library's stream.
#pragma once

#include <windows.h>

#include <ostream>
#include <streambuf>
#include <string>

class ConsoleStream {
public:
  // which: STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; bytes: the stream that writes to it.
  ConsoleStream(DWORD which, std::ostream& bytes);
  ~ConsoleStream();
  ConsoleStream(const ConsoleStream&) = delete;
  ConsoleStream& operator=(const ConsoleStream&) = delete;

  std::ostream& stream() { return m_buffer.IsConsole() ? m_text : m_bytes; }

private:
  // Collects the UTF-8 bytes and hands whole characters to the console on each flush.
  class Buffer : public std::streambuf {
  public:
    explicit Buffer(HANDLE console) : m_handle(console) {}
    bool IsConsole() const { return m_handle != nullptr; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    HANDLE m_handle;
    std::string m_pending;
  };

  std::ostream& m_bytes;
  Buffer m_buffer;  // its handle is null where the stream is no console
  std::ostream m_text;
};
