// Where the stream is no console its bytes go through the C library's stream, flushed.
#include "app/system/program_output.h"

#include <cstdio>

bool ProgramOutput::Write(Stream stream, const QString& text) {
  if (IsConsole(stream)) {
    return WriteToConsole(stream, std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                      static_cast<std::size_t>(text.size())));
  }
  std::FILE* file = stream == Stream::Output ? stdout : stderr;
  const QByteArray bytes = text.toLocal8Bit();
  const std::size_t size = static_cast<std::size_t>(bytes.size());
  return std::fwrite(bytes.constData(), 1, size, file) == size && std::fflush(file) == 0;
}
