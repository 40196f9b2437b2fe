// ProgramPage: the book's page on the program that computed it: its name, version and platform,
// the day and the project file it was made from, the standards and formulas each tool rests on,
// the units and the precisions of the results.
#pragma once

#include "book/book.h"

#include <string>

BookChapter ProgramPage(const std::string& projectFileName, const std::string& generated);
