// The option walk of tavo-calc's tools: both value forms, flags, the help, and the checks and
// messages of each kind of value.
#include "cli/option_parser.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/field_table.h"

namespace {

// Runs ParseFields over a small table of options and checks the status, the request and the error
// text it leaves. kOptions ties each option to a member of Request or of the Design inside it, and
// Parse passes that table with the test's arguments. Numeric members start at -1, so a test can
// tell a member that was written from one left alone. Refused command lines are rows of kRefusals,
// and the last test reads the help made from the same table.
struct Design {
  float number = -1;
  int integer = -1;
};

struct Request {
  Design design;
  float ranged = -1;
  int keyword = -1;
  std::string path;
  bool flag = false;
};

// The position in this list is the value stored: "hot-water" is entry 1, which the first test
// expects in keyword. Messages and help also show the words in this order.
constexpr std::string_view kWords[] = {"steam", "hot-water"};

// Only --integer and --ranged carry a range. --number must stay without one, because the infinity
// and NaN test relies on it.
const Field<Request> kOptions[] = {
    {.role = FieldRole::Input,
     .option = {"--number", ValueKind::Number, "a float field"},
     .access = kDesignInput<Request, &Design::number>},
    {.role = FieldRole::Input,
     .option = {"--integer", ValueKind::Integer, "an int field", std::nullopt,
                ValueRange<int>{0, 4}},
     .access = kDesignInput<Request, &Design::integer>},
    {.role = FieldRole::Setting,
     .option = {"--ranged", ValueKind::Number, "a ranged float", ValueRange<float>{0.1f, 1.0f}},
     .access = {nullptr, [](Request& r, const OptionValue& v) { r.ranged = v.number; }}},
    {.role = FieldRole::Setting,
     .option = {"--word", ValueKind::Keyword, "a keyword", std::nullopt, std::nullopt, kWords},
     .access = {nullptr, [](Request& r, const OptionValue& v) { r.keyword = v.integer; }}},
    {.role = FieldRole::Setting,
     .option = {"--path", ValueKind::Path, "a file"},
     .access = {nullptr, [](Request& r, const OptionValue& v) { r.path = std::string(v.text); }}},
    {.role = FieldRole::Setting,
     .option = {"--flag", ValueKind::Flag, "a flag"},
     .access = {nullptr, [](Request& r, const OptionValue&) { r.flag = true; }}},
};

// Does not reset the request: what an earlier call set stays, so a test that checks for untouched
// members needs a new Request.
ParseStatus Parse(std::vector<std::string_view> args, Request& request, std::string& error) {
  return ParseFields<Request>(args, kOptions, request, error);
}

TEST(ParseOptions, TakesValuesInBothFormsAndAppliesThemInOrder) {
  Request r;
  std::string error;
  ASSERT_EQ(Parse({"--number", "2.5", "--integer=3", "--ranged=0.1", "--word", "hot-water",
                   "--path=out.txt", "--flag"},
                  r, error),
            ParseStatus::Run)
      << error;
  EXPECT_EQ(r.design.number, 2.5f);
  EXPECT_EQ(r.design.integer, 3);
  EXPECT_EQ(r.ranged, 0.1f);  // the bound itself is inside
  EXPECT_EQ(r.keyword, 1);
  EXPECT_EQ(r.path, "out.txt");
  EXPECT_TRUE(r.flag);
  EXPECT_TRUE(error.empty());
}

TEST(ParseOptions, TakesTheNextArgumentAsTheValueUnlessItIsAnOption) {
  Request r;
  std::string error;
  // "-5" and "-p" start with a dash but are not in the table, so they count as values. "-h", "--"
  // and the table's own options in that place are refused, as kRefusals shows.
  ASSERT_EQ(Parse({"--number", "-5", "--path", "-p", "--flag"}, r, error), ParseStatus::Run)
      << error;
  EXPECT_EQ(r.design.number, -5.0f);
  EXPECT_EQ(r.path, "-p");
  EXPECT_TRUE(r.flag);
}

TEST(ParseOptions, NothingAfterTheEndOfTheOptionsIsAnOption) {
  Request r;
  std::string error;
  ASSERT_EQ(Parse({"--number=1", "--flag", "--"}, r, error), ParseStatus::Run) << error;
  EXPECT_EQ(r.design.number, 1.0f);
  EXPECT_TRUE(r.flag);
  for (std::string_view after : {"--help", "-h", "--number=2", "--", "file.txt"}) {
    SCOPED_TRACE(after);
    // A new request for each argument, so that number still being -1 proves "--number=2" was not
    // applied.
    Request untouched;
    ASSERT_EQ(Parse({"--", after}, untouched, error), ParseStatus::Invalid);
    EXPECT_NE(error.find("unexpected argument \"" + std::string(after) + "\""), std::string::npos)
        << error;
    EXPECT_EQ(untouched.design.number, -1.0f);
  }
}

// The spelled-out infinity is accepted, while "1e39", a finite number too large for a float (about
// 3.4e38 at most), is refused in kRefusals.
TEST(ParseOptions, InfinityAndNaNPassWhereNoRangeIsChecked) {
  Request r;
  std::string error;
  ASSERT_EQ(Parse({"--number=-inf"}, r, error), ParseStatus::Run);
  EXPECT_EQ(r.design.number, -std::numeric_limits<float>::infinity());
  ASSERT_EQ(Parse({"--number", "nan"}, r, error), ParseStatus::Run);
  // NaN is unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(r.design.number));
}

TEST(ParseOptions, HelpStopsTheWalk) {
  Request r;
  std::string error;
  // Arguments are taken from left to right, so help ends the walk before --bogus is looked at.
  EXPECT_EQ(Parse({"--help", "--bogus"}, r, error), ParseStatus::Help);
  EXPECT_EQ(Parse({"--number=1", "--help"}, r, error), ParseStatus::Help);
  EXPECT_EQ(Parse({"--number=1", "-h", "--bogus"}, r, error), ParseStatus::Help);
  // A wrong option before it is still wrong.
  EXPECT_EQ(Parse({"--bogus", "--help"}, r, error), ParseStatus::Invalid);
}

struct Refusal {
  std::vector<std::string_view> args;
  std::vector<std::string_view> messageParts;  // each must appear in the message
};

const Refusal kRefusals[] = {
    {{"--bogus"}, {"unknown option --bogus"}},
    {{"--bogus=1"}, {"unknown option --bogus"}},
    {{"number"}, {"\"number\" is not an option"}},
    {{"-n", "1"}, {"\"-n\" is not an option"}},
    {{"--number"}, {"--number needs a value", "a number"}},
    {{"--flag=yes"}, {"--flag takes no value"}},
    {{"--help=yes"}, {"--help takes no value"}},
    {{"--number", "abc"}, {"--number", "\"abc\" is not a number", "accepts a number"}},
    {{"--number="}, {"--number", "\"\" is not a number"}},
    {{"--number", "1,5"}, {"--number", "\"1,5\" is not a number"}},
    {{"--number", "1e39"}, {"--number", "\"1e39\" is not a number"}},
    {{"--ranged", "0.099999994"}, {"--ranged", "out of range", "from 0.1 to 1"}},
    {{"--ranged", "1.0000001"}, {"--ranged", "out of range", "from 0.1 to 1"}},
    {{"--ranged", "nan"}, {"--ranged", "out of range"}},
    {{"--ranged", "inf"}, {"--ranged", "out of range"}},
    {{"--integer", "5"}, {"--integer", "\"5\" is out of range", "a whole number from 0 to 4"}},
    {{"--integer", "-1"}, {"--integer", "out of range"}},
    {{"--integer", "1.5"}, {"--integer", "\"1.5\" is not a 32-bit whole number"}},
    {{"--integer", "4294967296"}, {"--integer", "is not a 32-bit whole number"}},
    {{"--word", "water"}, {"--word", "\"water\"", "accepts steam or hot-water"}},
    {{"--word", "Steam"}, {"--word", "accepts steam or hot-water"}},
    {{"--path="}, {"--path", "empty"}},
    {{"--number=1", "--word"}, {"--word needs a value", "steam or hot-water"}},
    // A value that is one of the options is a value forgotten.
    {{"--path", "--flag"}, {"--path needs a value", "a file name"}},
    {{"--path", "--word=steam"}, {"--path needs a value"}},
    {{"--number", "--help"}, {"--number needs a value"}},
    {{"--path", "-h"}, {"--path needs a value"}},
    {{"--path", "--"}, {"--path needs a value"}},
    // A second one would silently win over the first.
    {{"--number=1", "--number=2"}, {"--number is given twice"}},
    {{"--path", "a", "--flag", "--path=b"}, {"--path is given twice"}},
    {{"--flag", "--flag"}, {"--flag is given twice"}},
};

TEST(ParseOptions, RefusesWhatItCannotUseAndSaysWhatTheOptionAccepts) {
  for (const Refusal& row : kRefusals) {
    std::string trace;
    for (std::string_view arg : row.args) trace += std::string(arg) + " ";
    SCOPED_TRACE(trace);
    Request r;
    std::string error;
    ASSERT_EQ(Parse(row.args, r, error), ParseStatus::Invalid);
    // Each part is searched for on its own, so their order in the message is free.
    for (std::string_view part : row.messageParts) {
      EXPECT_NE(error.find(part), std::string::npos) << "message: " << error;
    }
  }
}

TEST(FieldHelp, ListsEveryOptionWithItsValueRangeAndOpeningValue) {
  Request opening;
  // Differs from Design's own -1, so "opens at 2.5" can only come from the request passed in.
  opening.design.number = 2.5f;
  const std::string help = FieldHelp<Request>(kOptions, opening);
  for (std::string_view part :
       {"--number NUMBER", "opens at 2.5", "--integer N", "from 0 to 4", "--ranged NUMBER",
        "from 0.1 to 1", "--word steam|hot-water", "--path FILE", "--flag ", "--help "}) {
    EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;
  }
}

}  // namespace
