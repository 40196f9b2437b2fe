// The field tables of tavo-calc's tools: each row is whole for its role, reaches its own value
// and no other, and shows once in the JSON and once in the readable form.
#include "cli/field_table.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/demand_command.h"
#include "cli/hot_water_command.h"
#include "cli/orifice_command.h"
#include "project/project_tool.h"
#include "tests/cli/json_text.h"

namespace {

// One tool as the tests drive it: its table, its opening request, and the run's two outputs.
template <class Request>
struct Tool {
  const char* name;
  // A view of the tool's own table, so the addresses of its rows can be compared with what
  // FindField returns.
  std::span<const Field<Request>> fields;
  // Makes a fresh request on each call, so a test can change its copy without touching another
  // test's.
  Request (*opening)();
  void (*finish)(Request& request);  // what the tool does after the options
  // Takes the request by value and returns what a successful run writes to its output stream. The
  // request's json member chooses the form.
  std::string (*output)(Request request);
  const char* resultsObject;  // where the JSON holds the results
};

// Parsing an empty command line gives the state the tool really starts from, with everything the
// parser does after the options. The check is an EXPECT because gtest's ASSERT macros cannot be
// used in a function that returns a value.
HotWaterRequest HotWaterOpening() {
  HotWaterRequest r;
  std::string error;
  EXPECT_EQ(ParseHotWaterCommand({}, r, error), ParseStatus::Run);
  return r;
}

OrificeRequest OrificeOpening() {
  OrificeRequest r;
  std::string error;
  EXPECT_EQ(ParseOrificeCommand({}, r, error), ParseStatus::Run);
  return r;
}

// Run is a template argument, so each instance is a plain function that fits Tool::output. A
// failed run shows its error text in the test's message.
template <class Request, int (*Run)(const Request&, std::ostream&, std::ostream&)>
std::string Output(Request request) {
  std::ostringstream out, err;
  EXPECT_EQ(Run(request, out, err), 0) << err.str();
  return out.str();
}

// ApplyFuel is the finishing step, since the chosen fuel presets the calorific value and the
// efficiency once the options are read.
const Tool<HotWaterRequest> kHotWater{"hotwater",
                                      HotWaterFields(),
                                      HotWaterOpening,
                                      ApplyFuel,
                                      Output<HotWaterRequest, RunHotWaterCommand>,
                                      "results"};
// The orifice needs no finishing step, so an empty lambda stands in. Its results lie at the top
// level of the JSON, which the empty object name selects.
const Tool<OrificeRequest> kOrifice{"orifice",
                                    OrificeFields(),
                                    OrificeOpening,
                                    [](OrificeRequest&) {},
                                    Output<OrificeRequest, RunOrificeCommand>,
                                    ""};

template <class Request>
void ExpectRowsWhole(const Tool<Request>& tool) {
  std::set<std::string_view> keys, names;
  for (const Field<Request>& field : tool.fields) {
    // Prints name and key together because a result has no option name and a setting has no key,
    // so either alone could leave the trace empty.
    SCOPED_TRACE(testing::Message() << field.option.name << field.key);
    const bool input = field.role == FieldRole::Input;
    const bool result = field.role == FieldRole::Result;
    // These five checks fix the shape of a row. An input has an option, key, label, reader and
    // writer; a result lacks the option and the writer; a setting lacks the key, the label and the
    // reader.
    EXPECT_EQ(field.option.name.empty(), result);
    EXPECT_EQ(field.key.empty(), field.role == FieldRole::Setting);
    EXPECT_EQ(field.label.empty(), field.role == FieldRole::Setting);
    EXPECT_EQ(field.access.read == nullptr, field.role == FieldRole::Setting);
    EXPECT_EQ(field.access.write == nullptr, result);
    if (input || result) {
      EXPECT_TRUE(keys.insert(field.key).second) << "key twice";
    }
    if (!result) {
      EXPECT_TRUE(names.insert(field.option.name).second) << "option twice";
    }
    if (input || result) {
      // Compares addresses, so looking up the key must lead to this very row and not to another
      // one that shares the key.
      EXPECT_TRUE(FindField(tool.fields, field.key) == &field);
    }
  }
}

TEST(FieldTable, EveryRowIsWholeForItsRole) {
  ExpectRowsWhole(kHotWater);
  ExpectRowsWhole(kOrifice);
}

// A value for the row other than the opening one, inside the row's range.
template <class Request>
std::string OtherValue(const Field<Request>& field, const Request& opening) {
  const OptionInfo& o = field.option;
  switch (o.kind) {
    case ValueKind::Keyword:
      // Takes the first keyword, or the last one if the opening value is already the first.
      return std::string(FieldText(field, opening) == o.keywords.front() ? o.keywords.back()
                                                                         : o.keywords.front());
    case ValueKind::Integer:
      // One below the upper bound stays inside the range: a maximum of 4 gives 3. Without a range,
      // 77 is used.
      return FieldTextFromInt(o.integerRange ? o.integerRange->max - 1 : 77);
    default:
      // The middle of the range, so 0 to 100 gives 50. The fallback 3.25 is exact in a float and
      // reads back unchanged.
      return FieldTextFromFloat(o.numberRange ? (o.numberRange->min + o.numberRange->max) / 2
                                              : 3.25f);
  }
}

// Writes one input at a time into a fresh copy of the opening request, then reads back the whole
// table. A row wired to another row's member shows up as a wrong value here or as a change
// elsewhere.
template <class Request>
void ExpectEachInputReachesItsOwnValue(const Tool<Request>& tool) {
  const Request opening = tool.opening();
  for (const Field<Request>& field : tool.fields) {
    if (field.role != FieldRole::Input) continue;
    SCOPED_TRACE(field.option.name);
    const std::string value = OtherValue(field, opening);
    // If the new value equalled the opening one, a write that did nothing would pass unnoticed.
    ASSERT_NE(value, FieldText(field, opening));
    Request request = opening;
    std::string error;
    ASSERT_TRUE(WriteField(field, request, value, error)) << error;
    // Runs before the reading, as in the real parser. A calorific value or efficiency just written
    // must therefore survive the fuel's preset.
    tool.finish(request);
    for (const Field<Request>& other : tool.fields) {
      // Settings have no reader, so there is nothing to compare.
      if (other.role == FieldRole::Setting) continue;
      SCOPED_TRACE(testing::Message() << "reading " << other.key);
      if (&other == &field) {
        EXPECT_EQ(FieldText(other, request), value);
      } else if (field.key != "fuel") {  // the fuel also presets H and E
        EXPECT_EQ(FieldText(other, request), FieldText(other, opening));
      }
    }
    // A refused text changes nothing and names the option.
    Request untouched = opening;
    // "x" is no number and must not be a keyword of any input, so every kind of input has to
    // refuse it.
    EXPECT_FALSE(WriteField(field, untouched, "x", error));
    EXPECT_NE(error.find(field.option.name), std::string::npos) << error;
    tool.finish(untouched);
    EXPECT_EQ(FieldText(field, untouched), FieldText(field, opening));
  }
}

TEST(FieldTable, EachInputReachesItsOwnValueAndNoOther) {
  ExpectEachInputReachesItsOwnValue(kHotWater);
  ExpectEachInputReachesItsOwnValue(kOrifice);
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  // The search resumes one character after each hit, so overlapping hits count as well. The part
  // must not be empty.
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

template <class Request>
void ExpectEveryRowShownOnce(const Tool<Request>& tool) {
  Request request = tool.opening();
  // The leading line break lets a label on the very first line match the same pattern as the later
  // ones.
  const std::string readable = "\n" + tool.output(request);
  request.json = true;
  const std::string json = tool.output(request);
  std::size_t inputs = 0;
  for (const Field<Request>& field : tool.fields) {
    if (field.role == FieldRole::Setting) continue;
    SCOPED_TRACE(field.key);
    const bool input = field.role == FieldRole::Input;
    inputs += input;
    EXPECT_NE(JsonText(json, input ? "inputs" : tool.resultsObject, field.key), "") << json;
    const std::string label(field.label);
    // A label may start its line or be indented by two spaces, and the two counts together must be
    // one. The space after it keeps a label from matching the start of a longer one.
    EXPECT_EQ(Count(readable, "\n" + label + " ") + Count(readable, "\n  " + label + " "), 1u)
        << readable;
  }
  const std::size_t open = json.find("\"inputs\":{");
  // The arithmetic on the position below is meaningful only if the object was found.
  ASSERT_NE(open, std::string::npos);
  // The 10 skips the characters of "inputs":{ and the view ends at the first closing brace, so the
  // inputs must hold no nested object. It points into json, which outlives it.
  const std::string_view members(json.data() + open + 10, json.find('}', open) - open - 10);
  // Counting the members finds an input in the JSON that has no row in the table, which the loop
  // above cannot see.
  EXPECT_EQ(Count(members, "\":"), inputs) << "the JSON's inputs are the table's: " << members;
}

TEST(FieldTable, TheJsonAndTheReadableFormShowEveryRowOnce) {
  ExpectEveryRowShownOnce(kHotWater);
  ExpectEveryRowShownOnce(kOrifice);
}

}  // namespace

// The batch's columns are the project tool's: each input's column is its option without the
// "--", in the table's order, with the option's words; each result column is a row with the
// same unit, or a unit of the case's own in both (the orifice's results are inputs too).
template <class Request>
void ExpectColumnsAreTheOptions(std::string_view tool, std::span<const Field<Request>> fields) {
  SCOPED_TRACE(tool);
  const CaseColumns& columns = ProjectToolNamed(tool)->caseColumns;
  // Gathers the input rows in table order, leaving out results and settings, so that position i
  // matches the batch's input column i.
  std::vector<const Field<Request>*> inputs;
  for (const Field<Request>& field : fields) {
    if (field.role == FieldRole::Input) inputs.push_back(&field);
  }
  // The loop indexes both lists with one counter, so unequal lengths must stop the test here.
  ASSERT_EQ(columns.inputs.size(), inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const CaseInput& column = columns.inputs[i];
    SCOPED_TRACE(column.column);
    EXPECT_EQ("--" + std::string(column.column), inputs[i]->option.name);
    EXPECT_EQ(column.key, inputs[i]->key);
    EXPECT_TRUE(std::ranges::equal(column.keywords, inputs[i]->option.keywords));
  }
  for (const CaseResult& column : columns.results) {
    SCOPED_TRACE(column.key);
    // The row may be an input as well as a result, but not a setting. The null check comes first
    // because the lines below read through the pointer.
    const Field<Request>* result = FindField(fields, column.key);
    ASSERT_TRUE(result != nullptr && result->role != FieldRole::Setting);
    EXPECT_EQ(column.unit, result->unit);
    // Only whether both sides have a unitOf is compared, not the unit it gives.
    EXPECT_EQ(column.unitOf == nullptr, result->unitOf == nullptr);
  }
}

// The demand tool's table is checked here only; the tests above drive the hotwater and orifice
// tools.
TEST(FieldTable, TheBatchColumnsAreTheOptionsAndResultsOfTheTable) {
  ExpectColumnsAreTheOptions<HotWaterRequest>("hotwater", HotWaterFields());
  ExpectColumnsAreTheOptions<OrificeRequest>("orifice", OrificeFields());
  ExpectColumnsAreTheOptions<DemandRequest>("hotwater-demand", DemandFields());
}
