// On POSIX systems a terminal takes the bytes of the locale's encoding, as any file does.
#include "app/system/program_output.h"

bool ProgramOutput::IsConsole(Stream) { return false; }

bool ProgramOutput::WriteToConsole(Stream, std::u16string_view) { return false; }
