// BookTool: what the book knows of one calculation tool, and the table of the tools, in the
// order of the project's (project/project_tool.h).
#pragma once

#include <span>

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

struct BookTool {
  // The calculation's chapter from its run.
  BookChapter (*chapter)(const Calculation& calculation, const CalculationRun& run);
};

std::span<const BookTool> BookTools();
const BookTool& BookToolOf(const Calculation& c);
