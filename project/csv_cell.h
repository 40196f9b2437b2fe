// The cells of a CSV line as tavo writes them, in tavo-calc's batch tables and the summary's
// CSV: quoted only where a cell needs it.
#pragma once

#include <string>
#include <string_view>

// Appends cell to line, after a comma unless it is the line's first; a cell holding a comma, a
// quote or a line end goes in quotes, its quotes doubled.
void AppendCsvCell(std::string& line, std::string_view cell, bool first = false);
