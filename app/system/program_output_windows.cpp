// On Windows a console is given UTF-16 through WriteConsoleW; a file or a pipe has no console
// mode.
#include <windows.h>

#include <algorithm>

#include "app/system/program_output.h"

namespace {

HANDLE HandleOf(ProgramOutput::Stream stream) {
  return ::GetStdHandle(stream == ProgramOutput::Stream::Output ? STD_OUTPUT_HANDLE
                                                                : STD_ERROR_HANDLE);
}

}  // namespace

bool ProgramOutput::IsConsole(Stream stream) {
  DWORD mode = 0;
  return ::GetConsoleMode(HandleOf(stream), &mode) != 0;
}

bool ProgramOutput::WriteToConsole(Stream stream, std::u16string_view text) {
  // A console takes a limited number of characters at a time.
  constexpr std::size_t kChunk = 8192;
  const HANDLE console = HandleOf(stream);
  while (!text.empty()) {
    std::size_t chunk = std::min(text.size(), kChunk);
    // A character of two units goes whole into one write.
    if (chunk < text.size() && QChar::isHighSurrogate(text[chunk - 1])) --chunk;
    DWORD written = 0;
    if (!::WriteConsoleW(console, text.data(), static_cast<DWORD>(chunk), &written, nullptr) ||
        written == 0) {
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}
