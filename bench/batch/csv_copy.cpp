// The yardstick of a batch run: the same table read, decoded and written back cell by cell
// through the batch's own reader and writer, with nothing computed.
#include <iostream>
#include <string>
#include <vector>

#include "cli/batch_table.h"
#include "cli/csv_cell.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  BatchOptions options;
  options.file = argc > 1 ? argv[1] : "-";
  BatchTable table(options, std::cout);
  std::string error;
  if (!table.Open(error)) {
    std::cerr << error << '\n';
    return 2;
  }
  std::vector<std::string> cells;
  std::string problem;
  while (table.Next(cells, problem)) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) AppendCsvCell(line, cells[i], i == 0);
    table.Write(line);
  }
  return 0;
}
