// ProgramPage: the book's page on the program that computed it: its name, version and platform,
// the basis of its formulas and the units.
#pragma once

#include "book/book.h"

BookChapter ProgramPage();
