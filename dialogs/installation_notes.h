// The installation notes of the orifice plate tool, shown on "信息".
#pragma once

#include <string>
#include <vector>

// The five lines of notes, each ending in "\n" (UTF-8; 191 bytes once in GBK). Built anew on
// every call, so that no text outlives the message box that shows it.
std::string InstallationNotes();

// The sizes of the pipe-size table, in its order, as a field shows them: those D1 and D2 accept.
std::vector<std::string> PipeSizes();

// The sizes of the pipe-size table that D1 and D2 accept, and where DN65 stands among them: three
// lines, each ending in "\n", shown after the installation notes.
std::string PipeSizeNotes();
