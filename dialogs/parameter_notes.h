// The parameter-selection notes of the hot-water tool, shown on "帮助".
#pragma once

#include <string>

// The 33 lines of notes, each ending in "\n" (UTF-8; 1746 bytes once in GBK). Built anew on every
// call, so that no text outlives the message box that shows it.
std::string ParameterNotes();
