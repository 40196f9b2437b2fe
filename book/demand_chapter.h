// DemandChapter: a design hourly hot-water demand's chapter: its inputs, qrh and Qh with the
// numbers put in, the clause they come from, its results and its design rules' notes.
#pragma once

#include <string>
#include <vector>

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

BookChapter DemandChapter(const Calculation& calculation, const CalculationRun& run);

// The demand's schedule in the book's summary: m, qr, Kh, T, qrh and Qh, and whether the case
// keeps the design rules.
BookTable DemandSummaryColumns();
std::vector<std::string> DemandSummaryRow(const Calculation& calculation,
                                          const CalculationRun& run);
