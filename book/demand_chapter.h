// DemandChapter: a design hourly hot-water demand's chapter: its inputs, qrh and Qh with the
// numbers put in, the clause they come from, its results and its design rules' notes.
#pragma once

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

BookChapter DemandChapter(const Calculation& calculation, const CalculationRun& run);
