// tavo-calc hotwater as a library: its options, the fuel presets, the JSON and readable output,
// and the report it writes.
#include "cli/hot_water_command.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hotwater/hot_water_run.h"
#include "report/calculation_report.h"
#include "tests/cli/json_text.h"
#include "tests/support/outside_range.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/system_facts.h"

namespace {

// Parses a command line that is expected to be valid. A failure is recorded with the parser's
// message, but the request is returned all the same and the test goes on.
HotWaterRequest ParsedOrFail(std::vector<std::string_view> args) {
  HotWaterRequest request;
  std::string error;
  EXPECT_EQ(ParseHotWaterCommand(args, request, error), ParseStatus::Run) << error;
  return request;
}

struct CommandOutput {
  int status;
  std::string out;
  std::string err;
};

// Runs the command inside the test process, with string streams in place of standard output and
// error, so both texts and the status can be compared exactly.
CommandOutput RunHotWater(std::vector<std::string_view> args) {
  const HotWaterRequest request = ParsedOrFail(args);
  std::ostringstream out, err;
  const int status = RunHotWaterCommand(request, out, err);
  return {status, out.str(), err.str()};
}

double Number(const std::string& text) {
  // Starts as NaN, which equals nothing, so a text that fails to parse also fails the comparison
  // that follows.
  double value = NAN;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up. A number with something after it, the word null or a quoted
  // "nan" is refused.
  EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << '"' << text << '"';
  return value;
}

TEST(HotWaterOptions, NoOptionsKeepTheOpeningValues) {
  // The expected values come from ApplyOpeningValues itself, so a changed opening value needs no
  // change here. What is checked is that parsing no options alters none of them.
  HotWaterDesign opening;
  ApplyOpeningValues(opening);
  const HotWaterRequest request = ParsedOrFail({});
  const HotWaterDesign& d = request.design;
  EXPECT_EQ(d.m_maxHourlyFlow, opening.m_maxHourlyFlow);
  EXPECT_EQ(d.m_hotTemp, opening.m_hotTemp);
  EXPECT_EQ(d.m_coldTemp, opening.m_coldTemp);
  EXPECT_EQ(d.m_lossFactor, opening.m_lossFactor);
  EXPECT_EQ(d.m_scaleFactor, opening.m_scaleFactor);
  EXPECT_EQ(d.m_transferCoeff, opening.m_transferCoeff);
  EXPECT_EQ(d.m_pipeLossPercent, opening.m_pipeLossPercent);
  EXPECT_EQ(d.m_pipeTempDrop, opening.m_pipeTempDrop);
  EXPECT_EQ(d.m_extraFlowPercent, opening.m_extraFlowPercent);
  EXPECT_EQ(d.m_mediumOutTemp, opening.m_mediumOutTemp);
  EXPECT_EQ(d.m_mediumInTemp, opening.m_mediumInTemp);
  EXPECT_EQ(d.m_steamPressure, opening.m_steamPressure);
  EXPECT_EQ(d.m_mediumKind, opening.m_mediumKind);
  EXPECT_EQ(d.m_heaterKind, opening.m_heaterKind);
  EXPECT_EQ(d.m_heaterEfficiency, opening.m_heaterEfficiency);
  // Fuel 0 presets 5810 and 50, the same as the opening H and E, so these two hold even though the
  // preset follows the options.
  EXPECT_EQ(d.m_calorificValue, opening.m_calorificValue);
  EXPECT_EQ(request.fuel, 0);
  EXPECT_FALSE(request.json);
  EXPECT_FALSE(request.reportPath.has_value());
}

struct FieldCase {
  const char* option;
  const char* value;
  // A pointer to member, so that one loop can read a different field of the design for each row.
  float HotWaterDesign::*field;
  float expected;
};

// Where an option has a range, the value is one of its bounds, which must be accepted: 1000 for
// the flow, 1 for the loss factor, 0.1 for the scale factor.
const FieldCase kFieldCases[] = {
    {"--max-hourly-flow", "1000", &HotWaterDesign::m_maxHourlyFlow, 1000.0f},
    {"--hot-temp", "100", &HotWaterDesign::m_hotTemp, 100.0f},
    {"--cold-temp", "50", &HotWaterDesign::m_coldTemp, 50.0f},
    {"--loss-factor", "1", &HotWaterDesign::m_lossFactor, 1.0f},
    {"--scale-factor", "0.1", &HotWaterDesign::m_scaleFactor, 0.1f},  // the float nearest 0.1
    {"--transfer-coeff", "0", &HotWaterDesign::m_transferCoeff, 0.0f},
    {"--pipe-loss-percent", "5", &HotWaterDesign::m_pipeLossPercent, 5.0f},
    {"--pipe-temp-drop", "15", &HotWaterDesign::m_pipeTempDrop, 15.0f},
    {"--extra-flow-percent", "20", &HotWaterDesign::m_extraFlowPercent, 20.0f},
    {"--medium-out-temp", "0", &HotWaterDesign::m_mediumOutTemp, 0.0f},
    {"--medium-in-temp", "150", &HotWaterDesign::m_mediumInTemp, 150.0f},  // no range
    {"--steam-pressure", "-1", &HotWaterDesign::m_steamPressure, -1.0f},   // no range
    {"--calorific-value", "7000", &HotWaterDesign::m_calorificValue, 7000.0f},
    {"--heater-efficiency", "80", &HotWaterDesign::m_heaterEfficiency, 80.0f},
};

TEST(HotWaterOptions, EachNumberSetsItsFieldInBothForms) {
  for (const FieldCase& row : kFieldCases) {
    SCOPED_TRACE(row.option);
    // A named string, because the parser is handed a view of it.
    const std::string joined = std::string(row.option) + "=" + row.value;
    // Compared exactly, without a tolerance: the parsed text must give the very float written in
    // the table.
    EXPECT_EQ(ParsedOrFail({row.option, row.value}).design.*row.field, row.expected);
    EXPECT_EQ(ParsedOrFail({joined}).design.*row.field, row.expected);
  }
}

// The numbers are those stored in the design: steam and storage are 0, hot water and instantaneous
// are 1. Both the joined and the separate form of each option appear.
TEST(HotWaterOptions, KeywordsSetTheSelections) {
  EXPECT_EQ(ParsedOrFail({"--medium", "hot-water"}).design.m_mediumKind, 1);
  EXPECT_EQ(ParsedOrFail({"--medium=steam"}).design.m_mediumKind, 0);
  EXPECT_EQ(ParsedOrFail({"--heater", "instantaneous"}).design.m_heaterKind, 1);
  EXPECT_EQ(ParsedOrFail({"--heater=storage"}).design.m_heaterKind, 0);
  EXPECT_TRUE(ParsedOrFail({"--json"}).json);
  EXPECT_EQ(ParsedOrFail({"--report", "r.txt"}).reportPath, "r.txt");
}

// The preset can be applied only after all options are read. If it were applied where --fuel
// stands, a calorific value given before it would be lost.
TEST(HotWaterOptions, TheFuelPresetsHAndEUnlessTheyAreGivenWhateverTheOrder) {
  struct Row {
    std::vector<std::string_view> args;
    int fuel;
    float calorificValue;
    float heaterEfficiency;
  };
  // In "--calorific-value 7000 --fuel 4" the 7000 stays, while the efficiency, which was not
  // given, becomes fuel 4's 75. A given value therefore holds back its own preset and not the
  // other one.
  const Row rows[] = {
      {{"--fuel", "1"}, 1, 11621.0f, 60.0f},
      {{"--fuel=2"}, 2, 8480.0f, 70.0f},
      {{"--fuel", "3"}, 3, 11040.0f, 70.0f},
      {{"--fuel", "4"}, 4, 988.0f, 75.0f},
      {{"--fuel", "0"}, 0, 5810.0f, 50.0f},
      {{"--calorific-value", "7000", "--fuel", "4"}, 4, 7000.0f, 75.0f},
      {{"--fuel", "4", "--calorific-value", "7000"}, 4, 7000.0f, 75.0f},
      {{"--heater-efficiency=55", "--fuel=1"}, 1, 11621.0f, 55.0f},
      {{"--fuel=1", "--heater-efficiency=55", "--calorific-value=1"}, 1, 1.0f, 55.0f},
  };
  for (const Row& row : rows) {
    std::string trace;
    for (std::string_view arg : row.args) trace += std::string(arg) + " ";
    SCOPED_TRACE(trace);
    const HotWaterRequest request = ParsedOrFail(row.args);
    EXPECT_EQ(request.fuel, row.fuel);
    EXPECT_EQ(request.design.m_calorificValue, row.calorificValue);
    EXPECT_EQ(request.design.m_heaterEfficiency, row.heaterEfficiency);
  }
}

// The bounds belong to the range, and the check is on the stored float. Options without a range
// take whatever number the text gives, even infinite ones and NaN.
TEST(HotWaterOptions, TheFormsRangesAreCheckedAndTheOthersAreNot) {
  struct Row {
    const char* option;
    const char* value;
    bool accepted;
  };
  // The close misses are texts whose nearest float really lies outside. Floats above 1000 are
  // about 0.00006 apart, so 1000.0001 does not round back to 1000. The text 0.1 passes because it
  // gives the same float as the bound, while 0.099999994 gives the float just below. NaN is
  // refused wherever a range exists.
  const Row rows[] = {
      {"--max-hourly-flow", "0", true},
      {"--max-hourly-flow", "-0.001", false},
      {"--max-hourly-flow", "1000.0001", false},
      {"--hot-temp", "0", true},
      {"--hot-temp", "100.00001", false},
      {"--cold-temp", "-1", false},
      {"--cold-temp", "50.1", false},
      {"--loss-factor", "5", true},
      {"--loss-factor", "0.99", false},
      {"--loss-factor", "5.01", false},
      {"--scale-factor", "0.1", true},
      {"--scale-factor", "1", true},
      {"--scale-factor", "0.099999994", false},
      {"--scale-factor", "1.01", false},
      {"--medium-out-temp", "100", true},
      {"--medium-out-temp", "-0.5", false},
      {"--max-hourly-flow", "nan", false},
      {"--hot-temp", "inf", false},
      {"--transfer-coeff", "-600", true},
      {"--pipe-temp-drop", "0", true},
      {"--extra-flow-percent", "1e30", true},
      {"--medium-in-temp", "-inf", true},
      {"--calorific-value", "nan", true},
      {"--heater-efficiency", "0", true},
      {"--fuel", "4", true},
      {"--fuel", "5", false},
      {"--fuel", "-1", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.option << " " << row.value);
    HotWaterRequest request;
    std::string error;
    const std::vector<std::string_view> args = {row.option, row.value};
    const ParseStatus status = ParseHotWaterCommand(args, request, error);
    // A value out of range makes the command line invalid, so the calculation is not reached.
    EXPECT_EQ(status, row.accepted ? ParseStatus::Run : ParseStatus::Invalid);
    if (!row.accepted) {
      // The message must name the option as well as the reason, since a command line can hold many
      // numbers.
      EXPECT_NE(error.find(row.option), std::string::npos) << error;
      EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
  }
}

// Every range of the form refuses the values nearest to it from outside, at both bounds.
TEST(HotWaterOptions, EveryRangeRefusesTheNearestValuesBeyondBothBounds) {
  // The form's ranges as written, not taken from where the code keeps them.
  const std::pair<const char*, InputRange> ranged[] = {
      {"--max-hourly-flow", {0, 1000}}, {"--hot-temp", {0, 100}},
      {"--cold-temp", {0, 50}},         {"--loss-factor", {1, 5}},
      {"--scale-factor", {0.1f, 1}},    {"--medium-out-temp", {0, 100}},
  };
  // Walks through every option that has a range, and for each through the texts of the values
  // beyond its two bounds. The texts live as long as the inner loop, so the views in args stay
  // valid.
  for (const auto& [option, range] : ranged) {
    for (const std::string& text : TextsJustOutside(range)) {
      SCOPED_TRACE(testing::Message() << option << " " << text);
      HotWaterRequest request;
      std::string error;
      const std::vector<std::string_view> args = {option, text};
      EXPECT_EQ(ParseHotWaterCommand(args, request, error), ParseStatus::Invalid);
      EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
  }
}

TEST(HotWaterRun, JsonOfTenCubicMetresAnHour) {
  const CommandOutput run = RunHotWater({"--max-hourly-flow", "10", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string& json = run.out;
  // Reading the first character below needs a string that is not empty, so the test stops here
  // otherwise.
  ASSERT_FALSE(json.empty());
  EXPECT_EQ(json.front(), '{');
  // The object ends the output, followed by exactly one line break.
  EXPECT_EQ(json.substr(json.size() - 2), "}\n");

  // The record's results, exactly: the shortest texts of the stored floats.
  EXPECT_EQ(JsonText(json, "results", "hourlyHeat"), "581.94446");
  EXPECT_EQ(JsonText(json, "results", "mediumConsumption"), "1113.2804");
  EXPECT_EQ(JsonText(json, "results", "transferArea"), "16.176846");
  EXPECT_EQ(JsonText(json, "results", "circulationFlow"), "6.5");
  EXPECT_EQ(JsonText(json, "results", "fuelConsumption"), "200.32512");

  // Every input and selection under its field's name.
  const std::pair<const char*, const char*> inputs[] = {
      {"maxHourlyFlow", "10"},    {"hotTemp", "60"},      {"coldTemp", "10"},
      {"lossFactor", "1.15"},     {"scaleFactor", "0.7"}, {"transferCoeff", "600"},
      {"pipeLossPercent", "10"},  {"pipeTempDrop", "10"}, {"extraFlowPercent", "15"},
      {"mediumOutTemp", "70"},    {"mediumInTemp", "90"}, {"steamPressure", "0.2"},
      {"mediumKind", "0"},        {"heaterKind", "0"},    {"heaterEfficiency", "50"},
      {"calorificValue", "5810"}, {"fuel", "0"},
  };
  for (const auto& [key, text] : inputs) EXPECT_EQ(JsonText(json, "inputs", key), text) << key;

  // The working values: the doubles of the run, written so that they read back exactly.
  HotWaterDesign d = ParsedOrFail({"--max-hourly-flow", "10"}).design;
  const HotWaterWorking w = RunHotWaterCalculation(d, 0);
  // The steam values are optional, and the table below reads through them.
  ASSERT_TRUE(w.steam.has_value());
  // Each value is checked twice: exactly against the library's double, and within a tolerance
  // against a figure worked out by hand. The first check catches lost digits, the second an error
  // that the command and the library share.
  const struct {
    const char* key;
    double exact;
    double figure;  // as the worked example gives it
    double within;
  } working[] = {
      {"saturationTemp", w.steam->saturationTemp, 133.5, 1e-6},
      {"latentHeat", w.steam->latentHeat, 2164.1, 1e-6},
      {"tempDifference", w.tempDifference, 98.5, 1e-6},
      {"systemCirculation", w.circulation.system, 5.00, 1e-6},
      {"extraCirculation", w.circulation.extra, 1.50, 1e-6},
      {"pumpCirculation", w.circulation.pump, 6.50, 1e-6},
  };
  for (const auto& row : working) {
    SCOPED_TRACE(row.key);
    const double value = Number(JsonText(json, "working", row.key));
    EXPECT_EQ(value, row.exact);
    EXPECT_NEAR(value, row.figure, row.within);
  }
  // A double, not a float widened: the pump flow's double sum differs from the stored float.
  EXPECT_NE(JsonText(json, "working", "pumpCirculation"), "6.5");
}

// With hot water as the medium there is no saturated steam, so both steam members stay in the JSON
// as null and are not left out.
TEST(HotWaterRun, HotWaterHasNoSteamValues) {
  const CommandOutput run = RunHotWater(
      {"--max-hourly-flow=10", "--medium=hot-water", "--heater=instantaneous", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(JsonText(run.out, "working", "saturationTemp"), "null");
  EXPECT_EQ(JsonText(run.out, "working", "latentHeat"), "null");
  EXPECT_EQ(JsonText(run.out, "inputs", "mediumKind"), "1");
  EXPECT_EQ(JsonText(run.out, "inputs", "heaterKind"), "1");
  // Warming 10000 L/h by 50 degrees takes 25000 L/h of medium cooling by 20 degrees, from 90 to
  // 70. The expected 28750 is 1.15 times that.
  EXPECT_NEAR(Number(JsonText(run.out, "results", "mediumConsumption")), 28750, 0.01);
  // The logarithmic mean of the two end differences: 90 − 10 = 80 and 70 − 60 = 10 give (80 −
  // 10)/ln(80/10), about 33.66 degrees.
  EXPECT_NEAR(Number(JsonText(run.out, "working", "tempDifference")), 70 / std::log(8.0), 1e-5);
  // The same area formula as for steam, with the smaller difference: 581944.46·1.15 /
  // (0.7·600·33.663) = 47.335 m2.
  EXPECT_NEAR(Number(JsonText(run.out, "results", "transferArea")), 47.335, 5e-4);
}

// JSON has no number for NaN or infinity, so these values are written as quoted texts. The object
// stays readable to any JSON parser, and the run still ends with 0.
TEST(HotWaterRun, NonFiniteValuesAreStrings) {
  struct Row {
    std::vector<std::string_view> args;
    const char* object;
    const char* key;
    const char* text;
  };
  // Each row drives one input to a division by zero or to NaN through options that accept it. The
  // sign of a zero counts: a calorific value of -0 gives "-inf", whereas a plain 0 as transfer
  // coefficient gives "inf".
  const Row rows[] = {
      // th = tc: Qf is 0/0, and with it the pump circulation.
      {{"--max-hourly-flow=10", "--hot-temp=10", "--cold-temp=10"},
       "working",
       "extraCirculation",
       "\"nan\""},
      {{"--max-hourly-flow=10", "--hot-temp=10", "--cold-temp=10"},
       "results",
       "circulationFlow",
       "\"nan\""},
      {{"--max-hourly-flow=10", "--transfer-coeff=0"}, "results", "transferArea", "\"inf\""},
      {{"--max-hourly-flow=10", "--pipe-temp-drop=0"}, "working", "systemCirculation", "\"inf\""},
      {{"--max-hourly-flow=10", "--calorific-value=-0"}, "results", "fuelConsumption", "\"-inf\""},
      {{"--max-hourly-flow=10", "--calorific-value=nan"}, "inputs", "calorificValue", "\"nan\""},
      // A NaN with its sign bit set, in a float and in a working double, is written alike.
      {{"--max-hourly-flow=10", "--calorific-value=-nan"}, "inputs", "calorificValue", "\"nan\""},
      {{"--max-hourly-flow=10", "--calorific-value=-nan"}, "results", "fuelConsumption", "\"nan\""},
      {{"--medium=hot-water", "--heater=instantaneous", "--medium-in-temp=nan"},
       "working",
       "tempDifference",
       "\"nan\""},
      {{"--medium=hot-water", "--heater=instantaneous", "--medium-in-temp=-nan"},
       "working",
       "tempDifference",
       "\"nan\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.object << "." << row.key);
    // A copy, since the rows are constant and --json has to be added.
    std::vector<std::string_view> args = row.args;
    args.push_back("--json");
    const CommandOutput run = RunHotWater(args);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonText(run.out, row.object, row.key), row.text);
  }
}

// The value of the JSON's last member, "warnings".
std::string WarningsJson(const std::string& json) {
  const std::string member = "\"warnings\":";
  const std::size_t at = json.find(member);
  // A missing member gives an empty text, which differs from the "[]" of a run without warnings.
  if (at == std::string::npos) return {};
  const std::size_t from = at + member.size();
  // The last closing brace is the one that ends the whole object, so the value runs up to it and
  // the line break after it is dropped. For "warnings":[]} the result is [].
  return json.substr(from, json.rfind('}') - from);
}

// Each warning is a line on standard error and an entry of the JSON's "warnings"; the exit
// status stays 0 and the readable lines are those of a run without warnings.
TEST(HotWaterWarnings, GoToStandardErrorAndIntoTheJson) {
  // Each sentence is written once and used both for the lines on standard error and inside the
  // JSON, so the two must agree to the letter. A pressure outside the table is replaced by the
  // nearer end: 1.2 counts as 0.9 and -0.05 as 0.
  const std::string steam = "蒸汽压力1.2 MPa高于饱和蒸汽表的范围0～0.9 MPa（表压），按0.9 MPa计算";
  const std::string below = "蒸汽压力-0.05 MPa低于饱和蒸汽表的范围0～0.9 MPa（表压），按0 MPa计算";
  const std::string cold = "热水温度5度不高于冷水温度10度，耗热量不大于0";
  const std::string hotEnd = "热媒出水温度60度不高于热水温度60度，即热式的对数平均温差不成立";
  const std::string lossFactor = "热损系数C为1.5，超出计算书推荐的1.1～1.2";
  const std::string calorific = "发热量为3000 W，超出参数选择说明中煤的4648～6973 W";
  const std::string efficiency = "加热器效率为90%，超出参数选择说明中煤的35～65%";
  const struct {
    std::vector<std::string_view> args;
    std::vector<std::string> lines;  // the sentences, in the run's order
    // The exact value of "warnings". An empty text means that the row checks only the lines on
    // standard error.
    std::string json;
  } rows[] = {
      {{}, {}, "[]"},
      {{"--steam-pressure=1.2"},
       {steam},
       "[{\"kind\":\"SteamPressureAboveTable\",\"category\":\"calculation\",\"quantity\":"
       "\"steamPressure\",\"results\":["
       "\"mediumConsumption\",\"transferArea\"],\"text\":\"" +
           steam + "\"}]"},
      {{"--medium=hot-water", "--heater=instantaneous", "--medium-out-temp=60"},
       {hotEnd},
       "[{\"kind\":\"HotEndDifferenceNotPositive\",\"category\":\"calculation\","
       "\"quantity\":\"mediumOutTemp\",\"results\":["
       "\"transferArea\"],\"text\":\"" +
           hotEnd + "\"}]"},
      {{"--heater-efficiency=0"},
       {"加热器效率为0，燃料消耗量不是有限数值"},
       "[{\"kind\":\"InputZero\",\"category\":\"calculation\",\"quantity\":\"heaterEfficiency\","
       "\"results\":["
       "\"fuelConsumption\"],\"text\":\"加热器效率为0，燃料消耗量不是有限数值\"}]"},
      {{"--steam-pressure=-0.05", "--hot-temp=5"}, {below, cold}, ""},
      // Design rules: coal at 3000 W with 90 %, and a factor C the report does not recommend.
      {{"--loss-factor=1.5", "--calorific-value=3000", "--heater-efficiency=90"},
       {lossFactor, calorific, efficiency},
       "[{\"kind\":\"OutsideRecommendedRange\",\"category\":\"designRule\","
       "\"quantity\":\"lossFactor\",\"results\":[\"transferArea\"],\"text\":\"" +
           lossFactor +
           "\"},{\"kind\":\"OutsideFuelRange\",\"category\":\"designRule\","
           "\"quantity\":\"calorificValue\",\"results\":[\"fuelConsumption\"],\"text\":\"" +
           calorific +
           "\"},{\"kind\":\"OutsideFuelRange\",\"category\":\"designRule\","
           "\"quantity\":\"heaterEfficiency\",\"results\":[\"fuelConsumption\"],"
           "\"text\":\"" +
           efficiency + "\"}]"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.lines.empty() ? "no warnings" : row.lines.front());
    std::vector<std::string_view> args = row.args;
    // Every row runs with a flow of 10 m3/h, added here so the rows show only what causes their
    // warnings.
    args.push_back("--max-hourly-flow=10");
    const CommandOutput readable = RunHotWater(args);
    EXPECT_EQ(readable.status, 0);
    std::string expected;
    for (const std::string& line : row.lines)
      expected += "tavo-calc hotwater: warning: " + line + "\n";
    // Equality with the joined lines fixes their number and order, and for the first row it means
    // that nothing is written at all.
    EXPECT_EQ(readable.err, expected);
    // The sentences must stay out of the readable results, so that standard output can be read
    // without sorting warnings out of it.
    for (const std::string& line : row.lines) EXPECT_EQ(readable.out.find(line), std::string::npos);
    EXPECT_EQ(readable.out.find("warning"), std::string::npos);

    args.push_back("--json");
    const CommandOutput json = RunHotWater(args);
    EXPECT_EQ(json.status, 0);
    // Asking for JSON does not move the warnings: the same lines still go to standard error, in
    // addition to the entries in the object.
    EXPECT_EQ(json.err, expected);
    if (!row.json.empty()) {
      EXPECT_EQ(WarningsJson(json.out), row.json);
    }
  }
}

// Each expected line ends with its line break, so nothing may follow the unit. The indentation
// counts as well: selections start at the margin, numbers two spaces in.
TEST(HotWaterRun, ReadableLinesCarryTheFormsLabelsAndUnits) {
  const CommandOutput steam = RunHotWater({"--max-hourly-flow", "10"});
  ASSERT_EQ(steam.status, 0);
  // The label of the fuel consumption ends in a full-width colon and the others in an ASCII one;
  // the search is by bytes, so the two are not interchangeable.
  for (const char* line :
       {"  热水用量: 10 m3/h\n", "热媒型式: 蒸汽\n", "  蒸汽压力: 0.2 MPa (表压)\n",
        "  水垢系数ε: 0.7\n", "  热损系数C: 1.15\n", "加热方式: 容积式\n", "燃料耗量: 煤\n",
        "  发热量: 5810 W\n", "  耗热量: 581.94446 kW\n", "  热媒耗量: 1113.2804 kg/h\n",
        "  传热面积: 16.176846 m2\n", "  循环流量: 6.5 m3/h\n", "  燃料消耗量： 200.32512 kg\n"}) {
    EXPECT_NE(steam.out.find(line), std::string::npos) << line;
  }
  // The fuel's unit on the form, and L/h for the consumption of hot water.
  const CommandOutput electric = RunHotWater({"--max-hourly-flow", "10", "--fuel", "4", "--medium",
                                              "hot-water", "--heater", "instantaneous"});
  ASSERT_EQ(electric.status, 0);
  for (const char* line : {"燃料耗量: 电\n", "  发热量: 988 W\n", "  加热器效率: 75 %\n",
                           "热媒型式: 热水\n", "加热方式: 即热式\n", " L/h\n", " kW\n"}) {
    EXPECT_NE(electric.out.find(line), std::string::npos) << line;
  }
  // With hot water the consumption is in L/h, and fuel 4 is not counted by weight, so the steam
  // run's kg/h may not appear anywhere.
  EXPECT_EQ(electric.out.find("kg/h"), std::string::npos);
}

// The report the library writes by itself for the same record and fuel.
std::string ReferenceReport(const ScratchFolder& folder, HotWaterDesign d, int fuel) {
  const std::string path = folder.Path("reference.txt");
  CalculationReport report;
  EXPECT_TRUE(report.Open(path));
  const HotWaterWorking w = RunHotWaterCalculation(d, fuel);
  EXPECT_TRUE(report.Write(d, w, fuel)) << report.ErrorText();
  // The report object is still alive while its file is read, so Write must have put all the bytes
  // into the file by the time it returns.
  return ReadBytes(path);
}

TEST(HotWaterReport, IsTheRunsWholeReport) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  // The arguments are views, and path is declared before them so that it outlives every use.
  const std::vector<std::string_view> args = {"--max-hourly-flow", "10",        "--fuel",   "2",
                                              "--medium",          "hot-water", "--report", path};
  const CommandOutput run = RunHotWater(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("  耗热量: 581.94446 kW\n"), std::string::npos);  // still printed
  const std::string written = ReadBytes(path);
  // The same command line is parsed again, so the reference has fuel 2's presets of 8480 and 70.
  // The fuel's number is handed over separately because it is not part of the design.
  EXPECT_EQ(written, ReferenceReport(folder, ParsedOrFail(args).design, 2));
  // Lines in the report end in CR LF, unlike the readable output on the screen, which ends them in
  // "\n".
  EXPECT_TRUE(written.ends_with(" m3/h\r\n"));  // the last line: the fuel's report unit
  // Only the two reports may be in the folder, so a helper file left behind by the command would
  // fail here.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"r.txt", "reference.txt"}));
}

// A run with design-rule warnings writes the same report as the library for its record: the
// warnings go to standard error alone.
TEST(HotWaterReport, WarningsLeaveTheReportAsTheLibraryWritesIt) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  const std::vector<std::string_view> args = {
      "--max-hourly-flow=10",   "--loss-factor=1.5", "--calorific-value=3000",
      "--heater-efficiency=90", "--report",          path};
  const CommandOutput run = RunHotWater(args);
  ASSERT_EQ(run.status, 0) << run.err;
  // Makes sure that the run did warn. Otherwise the comparison below would say nothing about
  // warnings.
  EXPECT_NE(run.err.find("热损系数C为1.5"), std::string::npos) << run.err;
  // No --fuel is given, so the reference is written for fuel 0.
  EXPECT_EQ(ReadBytes(path), ReferenceReport(folder, ParsedOrFail(args).design, 0));
}

TEST(HotWaterReport, ATargetThatCannotBeOpenedStopsTheRunAndChangesNothing) {
  ScratchFolder folder;
  const std::string readOnly = folder.Path("earlier.txt");
  WriteBytes(readOnly, "earlier report\r\n");
  // Must succeed, or the run could replace the earlier report and the test would fail for the
  // wrong reason.
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  // Three ways for opening to fail: a file that may not be written, a file in a folder that does
  // not exist, and the folder itself.
  for (const std::string& target : {readOnly, folder.Path("missing/r.txt"), folder.Path("")}) {
    SCOPED_TRACE(target);
    const CommandOutput run = RunHotWater({"--max-hourly-flow=10", "--report", target});
    EXPECT_EQ(run.status, 1);
    // The target is opened before the calculation, so a wrong path costs the user no results that
    // look complete but lack their report.
    EXPECT_EQ(run.out, "");  // nothing computed
    EXPECT_NE(run.err.find("tavo-calc hotwater: "), std::string::npos);
    EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
  }
  // The earlier report keeps its bytes and no new file appears, even after the attempts at the
  // other two targets.
  EXPECT_EQ(ReadBytes(readOnly), "earlier report\r\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"earlier.txt"});
}

// The counterpart of the test above. Here the target opens and only the writing fails, which
// becomes known after the results have been printed, so they stay on standard output while the
// status is 1.
TEST(HotWaterReport, AFailedWriteIsReportedAfterTheResults) {
  const std::optional<FullDevice> full = DeviceThatIsFull();
  // Skipped, not failed, where the system offers no such device, as the case cannot be produced
  // there.
  if (!full) GTEST_SKIP() << "this system has no device that refuses every write";
  const CommandOutput run = RunHotWater({"--max-hourly-flow=10", "--json", "--report", full->path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(JsonText(run.out, "results", "hourlyHeat"), "581.94446");
  EXPECT_NE(run.err.find("tavo-calc hotwater: "), std::string::npos);
  // The message carries the path in full-width quotation marks and then the system's own reason,
  // so the user learns which file failed and why.
  EXPECT_NE(run.err.find(full->path + "”：" + full->reason), std::string::npos) << run.err;
}

}  // namespace
