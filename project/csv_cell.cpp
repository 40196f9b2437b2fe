// Quoting of a CSV cell.
#include "project/csv_cell.h"

#include <algorithm>

// Builds a CSV line in the caller's string, cell by cell: a"b becomes "a""b", and an empty cell
// after the first adds only its comma.
void AppendCsvCell(std::string& line, std::string_view cell, bool first) {
  if (!first) line += ',';
  const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  if (std::none_of(cell.begin(), cell.end(), special)) {
    line += cell;
    return;
  }
  line += '"';
  for (const char c : cell) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}
