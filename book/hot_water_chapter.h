// HotWaterChapter: a hot-water calculation's chapter (its inputs, the working with the numbers
// put in and its notes at their steps, its results) and its row of the summary.
#pragma once

#include <string>
#include <vector>

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

BookChapter HotWaterChapter(const Calculation& calculation, const CalculationRun& run);

BookTable HotWaterSummaryColumns();
std::vector<std::string> HotWaterSummaryRow(const Calculation& calculation,
                                            const CalculationRun& run);
