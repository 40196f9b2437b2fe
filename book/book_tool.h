// BookTool: what the book knows of one calculation tool, and the table of the tools, in the
// order of the project's (project/project_tool.h).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "book/book.h"
#include "project/calculation_run.h"
#include "project/project.h"

// A tool's schedule in the book's summary: one row per calculation of the tool, after the two
// columns every schedule begins with (the chapter's number and the calculation's name).
struct BookSummary {
  const char* title;  // the schedule's heading ("减压孔板计算汇总表")
  // The tool's columns: the header and the widths in mm of the text's 155 mm, of which the
  // number and the name take 36; no rows.
  BookTable (*columns)();
  // A calculation's cells under those columns, from the same run and with the same figures as
  // its chapter; its last cell says whether it conforms.
  std::vector<std::string> (*row)(const Calculation& calculation, const CalculationRun& run);
  // What stands once below the schedule for all its rows (the rules every plate is set by);
  // null for nothing.
  std::vector<BookBlock> (*after)();
};

struct BookTool {
  // The calculation's chapter from its run.
  BookChapter (*chapter)(const Calculation& calculation, const CalculationRun& run);
  BookSummary summary;
};

std::span<const BookTool> BookTools();
const BookTool& BookToolOf(const Calculation& c);
