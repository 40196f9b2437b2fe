// HotWaterChapter: a hot-water calculation's chapter: its inputs, the working of its calculation
// report with the numbers put in, its results and its warnings.
#pragma once

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

BookChapter HotWaterChapter(const Calculation& calculation, const CalculationRun& run);
