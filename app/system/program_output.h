// ProgramOutput: the text tavo itself writes on standard output or error (--help, --version,
// the book export's messages): on a console as characters, so that Chinese reads right whatever
// the console's code page; to a file or a pipe as the bytes of the system's encoding.
#pragma once

#include <QString>
#include <string_view>

class ProgramOutput {
public:
  enum class Stream { Output, Error };

  virtual ~ProgramOutput() = default;

  // Writes text whole; false when it could not be.
  bool Write(Stream stream, const QString& text);

protected:
  // The platform's: whether the stream is a console, and the text handed to it there (on
  // Windows, WriteConsoleW's), which tests look at.
  virtual bool IsConsole(Stream stream);
  virtual bool WriteToConsole(Stream stream, std::u16string_view text);
};
