// The yardstick of a batch run: the same table read, decoded and written back cell by cell
// through the batch's own reader and writer, with nothing computed. Given a number of columns,
// each line takes the batch's shape instead: the row number, the cells, and the row's cells
// again (all but the first) up to that many columns, the last one empty as the batch's error.
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/batch_table.h"
#include "project/csv_cell.h"

namespace {

void AppendWide(std::string& line, long long row, const std::vector<std::string>& cells,
                std::size_t columns) {
  line += std::to_string(row);
  for (std::size_t i = 0; i < cells.size(); ++i) AppendCsvCell(line, cells[i]);
  for (std::size_t n = cells.size() + 1, i = 1; n + 1 < columns; ++n) {
    AppendCsvCell(line, cells[i]);
    i = i + 1 < cells.size() ? i + 1 : 1;
  }
  line += ',';
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  BatchOptions options;
  options.file = argc > 1 ? argv[1] : "-";
  const std::size_t columns = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 0;
  BatchTable table(options, std::cout);
  std::string error;
  if (!table.Open(error)) {
    std::cerr << error << '\n';
    return 2;
  }
  std::vector<std::string> cells;
  std::string problem;
  std::string line;
  while (table.Next(cells, problem)) {
    line.clear();
    if (columns > cells.size() + 1 && cells.size() > 1) {
      AppendWide(line, table.Row(), cells, columns);
    } else {
      for (std::size_t i = 0; i < cells.size(); ++i) AppendCsvCell(line, cells[i], i == 0);
    }
    table.Write(line);
  }
  return 0;
}
