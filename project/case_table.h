// The table of a tool's cases as tavo-calc's batch writes it: the header from the tool's
// CaseColumns, and a project calculation's cells under it, so that what the project window
// copies and exports reads as a batch's output does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/project_tool.h"

// The column of a case's name, which the batch reads as well as the inputs' columns.
inline constexpr std::string_view kCaseNameColumn = "name";

// "row", "name", the inputs' columns, the results' ("hourlyHeat[kW]", or "mediumConsumption"
// and "mediumConsumptionUnit"), "warnings", "error".
std::vector<std::string> CaseTableHeader(const ProjectTool& tool);

// What a run came to, in the words the table gives it: empty texts for a clean run.
struct CaseOutcome {
  std::string warnings;  // the warnings' sentences on one line
  std::string error;     // why it gave no results
};

// The cells of calculation c of the tool under the header: `row` (its place in the project,
// from 1), its name, its inputs as the file holds them, the run's results unless it failed,
// and its outcome.
std::vector<std::string> CaseTableCells(const ProjectTool& tool, long long row,
                                        const Calculation& c, const CalculationRun& run,
                                        const CaseOutcome& outcome);
