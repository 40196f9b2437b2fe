// The batch table's header and a calculation's row, each value as a field shows it.
#include "project/case_table.h"

#include <algorithm>

#include "platform/core/field_text.h"

namespace {

// Builds the header and the rows of the batch table from a tool's CaseColumns. CaseTableHeader and
// CaseTableCells must walk the inputs and results in the same order and add the same number of
// cells, or values slip under the wrong heading. InputCell reads a calculation's values through
// the key KeyOf finds; results come from a run the caller has already made.
const InputKey& KeyOf(const ProjectTool& tool, std::string_view key) {
  const std::span<const InputKey> keys = tool.inputKeys();
  return *std::find_if(keys.begin(), keys.end(),
                       [&](const InputKey& k) { return k.key == key; });  // each tool's own
}

// A selection outside its words is the last, as the form takes anything but 0 for the second.
std::string InputCell(const CaseInput& input, const InputKey& key, const Calculation& c) {
  if (key.number) return FieldTextFromFloat(key.number(c));
  const int value = key.whole(c);
  if (input.keywords.empty()) return FieldTextFromInt(value);
  // With two words, 0 gives the first, while 1, 2 and -1 give the second.
  const bool listed = value >= 0 && static_cast<std::size_t>(value) < input.keywords.size();
  return std::string(input.keywords[listed ? static_cast<std::size_t>(value)
                                           : input.keywords.size() - 1]);
}

}  // namespace

std::vector<std::string> CaseTableHeader(const ProjectTool& tool) {
  std::vector<std::string> header{"row", std::string(kCaseNameColumn)};
  for (const CaseInput& input : tool.caseColumns.inputs) header.emplace_back(input.column);
  for (const CaseResult& result : tool.caseColumns.results) {
    const std::string key(result.key);
    // A unit that varies with the case cannot stand in the header, so it gets a column beside the
    // value.
    if (result.unitOf) {
      header.push_back(key);
      header.push_back(key + "Unit");
    } else {
      header.push_back(result.unit.empty() ? key : key + "[" + std::string(result.unit) + "]");
    }
  }
  header.insert(header.end(), {"warnings", "error"});
  return header;
}

std::vector<std::string> CaseTableCells(const ProjectTool& tool, long long row,
                                        const Calculation& c, const CalculationRun& run,
                                        const CaseOutcome& outcome) {
  std::vector<std::string> cells{std::to_string(row), c.name};
  for (const CaseInput& input : tool.caseColumns.inputs)
    cells.push_back(InputCell(input, KeyOf(tool, input.key), c));
  // The error text alone decides: when it is set, results, units and warnings become empty cells,
  // which keeps the error under its heading.
  const bool computed = outcome.error.empty();
  for (const CaseResult& result : tool.caseColumns.results) {
    cells.push_back(computed ? FieldTextFromFloat(result.value(run)) : std::string());
    if (result.unitOf) cells.emplace_back(computed ? result.unitOf(c, run) : std::string_view());
  }
  cells.push_back(computed ? outcome.warnings : std::string());
  cells.push_back(outcome.error);
  return cells;
}
