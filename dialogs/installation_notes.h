// The installation notes of the orifice plate tool, shown on "信息".
#pragma once

#include <string>

// The five lines of notes, each ending in "\n" (UTF-8; 191 bytes once in GBK). Built anew on
// every call, so that no text outlives the message box that shows it.
std::string InstallationNotes();
