// HotWaterChapter: a hot-water calculation's chapter: its inputs, the working of its calculation
// report with the numbers put in, its results and its warnings.
#pragma once

#include <string>
#include <vector>

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

BookChapter HotWaterChapter(const Calculation& calculation, const CalculationRun& run);

// The report's working as the book shows it: the steps' lines from the report's first section
// on, with the book's units and spellings; the numbers are the report's characters.
std::vector<BookBlock> HotWaterWorkingBlocks(const std::string& report, int fuelIndex);
