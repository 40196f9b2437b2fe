// Quoting of a CSV cell.
#include "cli/csv_cell.h"

void AppendCsvCell(std::string& line, std::string_view cell, bool first) {
  if (!first) line += ',';
  // Only a cell holding a comma, quote or line end is quoted: a"b becomes "a""b".
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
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
