// OrificeChapter: an orifice plate's chapter: its inputs, the velocity, ξ, the relation solved
// and the result with the numbers put in, the straight lengths its pipes need, and its warnings.
#pragma once

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

BookChapter OrificeChapter(const Calculation& calculation, const CalculationRun& run);
