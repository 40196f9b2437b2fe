// ProgramTexts: every text of the program, as its sources spell it, for the tests that check
// that each reaches a file as the same bytes wherever it is encoded.
#pragma once

#include <string>
#include <vector>

// The contents of the string literals of a C++ source, escapes other than simple ones left out
// (they spell ASCII here). Comments and character literals are skipped.
std::vector<std::string> StringLiterals(const std::string& source);

// The literals of every source in the folders whose texts reach a report, a note, a message or
// the output, under the project's source folder.
std::vector<std::string> ProgramTexts(const std::string& sourceDir);
