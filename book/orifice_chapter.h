// OrificeChapter: an orifice plate's chapter (its inputs, the velocity, ξ, the relation solved
// and the result with the numbers put in, the straight lengths its pipes need, its notes at
// their steps) and its row of the summary, under which the rules every plate is set by stand
// once.
#pragma once

#include <string>
#include <vector>

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

BookChapter OrificeChapter(const Calculation& calculation, const CalculationRun& run);

BookTable OrificeSummaryColumns();
std::vector<std::string> OrificeSummaryRow(const Calculation& calculation,
                                           const CalculationRun& run);
std::vector<BookBlock> OrificeInstallationRules();
