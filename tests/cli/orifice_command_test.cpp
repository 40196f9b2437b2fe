// tavo-calc orifice as a library: its options, both modes, and the output of a failure.
#include "cli/orifice_command.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/json_text.h"

namespace {

// Drives the orifice command in process: option words go through ParseOrificeCommand into a
// request, RunOrificeCommand computes it into two string streams, and the tests compare the exit
// status and the exact text of both streams. JsonText cuts single members out of the JSON, where a
// quantity can stand both at the top level as a result and under inputs as it was given. The tests
// pin the opening values, the refusal of malformed options, both modes of calculation, failures on
// diameters outside the table, and warnings, which leave the exit status at 0.
struct CommandOutput {
  int status;
  std::string out;
  std::string err;
};

// Parses, then runs at once, so it serves only command lines that parse. The check is an EXPECT
// because gtest's ASSERT macros need a function returning void; after a refused parse the run
// still goes on and the error text is in the test's log.
CommandOutput RunOrifice(std::vector<std::string_view> args) {
  OrificeRequest request;
  std::string error;
  EXPECT_EQ(ParseOrificeCommand(args, request, error), ParseStatus::Run) << error;
  std::ostringstream out, err;
  const int status = RunOrificeCommand(request, out, err);
  return {status, out.str(), err.str()};
}

// The first half compares an empty command line with ApplyOpeningValues itself, so it holds when
// those values change; the second half sets each of the fields compared.
TEST(OrificeOptions, SetTheRecordOverTheOpeningValues) {
  OrificeRequest request;
  std::string error;
  ASSERT_EQ(ParseOrificeCommand(std::vector<std::string_view>{}, request, error), ParseStatus::Run);
  OrificePlateDesign opening;
  ApplyOpeningValues(opening);
  EXPECT_EQ(request.design.m_upstreamDN, opening.m_upstreamDN);
  EXPECT_EQ(request.design.m_downstreamDN, opening.m_downstreamDN);
  EXPECT_EQ(request.design.m_solveFor, opening.m_solveFor);
  EXPECT_EQ(request.design.m_headLoss, opening.m_headLoss);
  EXPECT_EQ(request.design.m_flow, opening.m_flow);
  // The bore opens at 0, which is why choosing the known diameter without giving one leads to an
  // infinite head loss further down.
  EXPECT_EQ(request.design.m_orificeDiameter, 0.0f);

  // Both spellings are mixed: a value joined by = and a value as the next word. The -3.5 must be
  // taken as the value of --flow although it starts with a dash.
  const std::vector<std::string_view> args = {"--upstream-dn=100",
                                              "--downstream-dn",
                                              "80",
                                              "--flow",
                                              "-3.5",
                                              "--known",
                                              "diameter",
                                              "--head-loss=2",
                                              "--orifice-diameter=40",
                                              "--json"};
  ASSERT_EQ(ParseOrificeCommand(args, request, error), ParseStatus::Run) << error;
  EXPECT_EQ(request.design.m_upstreamDN, 100);
  EXPECT_EQ(request.design.m_downstreamDN, 80);
  EXPECT_EQ(request.design.m_flow, -3.5f);
  // The keyword diameter is stored as 1; the opening mode, with the head loss known, is 0.
  EXPECT_EQ(request.design.m_solveFor, 1);
  EXPECT_EQ(request.design.m_headLoss, 2.0f);
  EXPECT_EQ(request.design.m_orificeDiameter, 40.0f);
  EXPECT_TRUE(request.json);
}

TEST(OrificeOptions, DiametersAreWholeNumbersAndKeywordsAreKnown) {
  // 1e2 is refused although it equals 100, and Head-loss because keywords are case-sensitive. The
  // last case has an option with no value after it.
  for (std::vector<std::string_view> args :
       std::vector<std::vector<std::string_view>>{{"--upstream-dn", "150.5"},
                                                  {"--downstream-dn=1e2"},
                                                  {"--known", "bore"},
                                                  {"--known=Head-loss"},
                                                  {"--flow", "25 L/s"},
                                                  {"--head-loss"}}) {
    SCOPED_TRACE(args.front());
    OrificeRequest request;
    std::string error;
    EXPECT_EQ(ParseOrificeCommand(args, request, error), ParseStatus::Invalid);
    // Cuts the option's name at the equals sign: --known=Head-loss gives --known. Without one,
    // find returns npos and substr keeps the whole word. The error must name the option.
    const std::string_view name = args.front().substr(0, args.front().find('='));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

TEST(OrificeRun, BothModesInJsonAndReadable) {
  const CommandOutput bore = RunOrifice({"--json"});
  ASSERT_EQ(bore.status, 0) << bore.err;
  EXPECT_EQ(bore.err, "");
  EXPECT_EQ(JsonText(bore.out, "", "outcome"), "\"Calculated\"");
  EXPECT_EQ(JsonText(bore.out, "", "orificeDiameter"), "58.050316");
  EXPECT_EQ(JsonText(bore.out, "", "headLoss"), "10");
  // The same key has two values in one output: 0 under inputs, as given, and 58.050316 at the top
  // level, as calculated.
  EXPECT_EQ(JsonText(bore.out, "inputs", "orificeDiameter"), "0");
  EXPECT_EQ(JsonText(bore.out, "inputs", "upstreamDN"), "150");
  EXPECT_EQ(JsonText(bore.out, "inputs", "downstreamDN"), "150");
  EXPECT_EQ(JsonText(bore.out, "inputs", "flow"), "25");
  EXPECT_EQ(JsonText(bore.out, "inputs", "solveFor"), "0");

  // Feeds the bore printed above back in as the known quantity. The head loss returns as 10.000002
  // rather than 10, so the text pins the rounding too.
  const CommandOutput headLoss =
      RunOrifice({"--known=diameter", "--orifice-diameter=58.050316", "--json"});
  ASSERT_EQ(headLoss.status, 0);
  EXPECT_EQ(JsonText(headLoss.out, "", "headLoss"), "10.000002");
  EXPECT_EQ(JsonText(headLoss.out, "", "orificeDiameter"), "58.050316");

  // No bore: the head loss is infinite, and JSON carries it as a string.
  EXPECT_EQ(JsonText(RunOrifice({"--known=diameter", "--json"}).out, "", "headLoss"), "\"inf\"");
  // With no flow the bore is not a number, and it is also carried as a quoted string, since JSON
  // has no number for it.
  EXPECT_EQ(JsonText(RunOrifice({"--flow=0", "--json"}).out, "", "orificeDiameter"), "\"nan\"");

  const CommandOutput readable = RunOrifice({});
  ASSERT_EQ(readable.status, 0);
  EXPECT_EQ(readable.out,
            "减压孔板计算\n"
            "板前管径D1 150 mm\n"
            "板后管径D2 150 mm\n"
            "流量 25 L/s\n"
            "已知条件: 要减压力\n"
            "要减压力 10 mH2O\n"
            "孔板直径Dj 58.050316 mm\n");
  // The known quantity follows the mode line and the calculated one comes last, so here the bore
  // stands before the head loss, the reverse of the text above.
  const CommandOutput readableHeadLoss =
      RunOrifice({"--known=diameter", "--orifice-diameter=58.050316"});
  EXPECT_NE(readableHeadLoss.out.find(
                "已知条件: 孔板直径\n孔板直径Dj 58.050316 mm\n要减压力 10.000002 mH2O\n"),
            std::string::npos)
      << readableHeadLoss.out;
}

TEST(OrificeRun, ADiameterNotInTheTableFailsWithItsMessage) {
  struct Row {
    std::vector<std::string_view> args;
    const char* outcome;
    const char* message;
  };
  // With both diameters at 65 the upstream one is reported, so it takes precedence. The third row
  // fails in the other mode, and its bore of 50 must come back unchanged.
  const Row rows[] = {
      {{"--upstream-dn=65"}, "\"BadUpstreamDiameter\"", "D1不是有效的公称直径!"},
      {{"--upstream-dn=65", "--downstream-dn=65"},
       "\"BadUpstreamDiameter\"",
       "D1不是有效的公称直径!"},
      {{"--downstream-dn=250", "--known=diameter", "--orifice-diameter=50"},
       "\"BadDownstreamDiameter\"",
       "D2不是有效的公称直径!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    // A copy, because row.args is used again below without --json.
    std::vector<std::string_view> args = row.args;
    args.push_back("--json");
    const CommandOutput json = RunOrifice(args);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, std::string("tavo-calc orifice: ") + row.message + "\n");
    EXPECT_EQ(JsonText(json.out, "", "outcome"), row.outcome);
    // On a failure the two quantities are as they were given.
    EXPECT_EQ(JsonText(json.out, "", "orificeDiameter"),
              JsonText(json.out, "inputs", "orificeDiameter"));
    EXPECT_EQ(JsonText(json.out, "", "headLoss"), JsonText(json.out, "inputs", "headLoss"));

    // A failure prints nothing on standard output in readable form, while --json still prints an
    // object; the message on standard error is the same in both.
    const CommandOutput readable = RunOrifice(row.args);
    EXPECT_EQ(readable.status, 1);
    EXPECT_EQ(readable.out, "");
    EXPECT_EQ(readable.err, json.err);
  }
}

// A result that is no number is told on standard error and in the JSON, with exit status 0; a
// failed calculation has an empty list.
TEST(OrificeWarnings, GoToStandardErrorAndIntoTheJson) {
  const std::string zeroFlow = "流量0 L/s时流速为0，计算结果不是有限数值";
  const CommandOutput readable = RunOrifice({"--flow=0"});
  EXPECT_EQ(readable.status, 0);
  EXPECT_EQ(readable.err, "tavo-calc orifice: warning: " + zeroFlow + "\n");
  EXPECT_EQ(readable.out.find(zeroFlow), std::string::npos);

  const CommandOutput json = RunOrifice({"--flow=0", "--json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_TRUE(
      json.out.ends_with(",\"warnings\":[{\"kind\":\"ZeroFlow\",\"category\":\"calculation\","
                         "\"quantity\":\"flow\","
                         "\"results\":[\"orificeDiameter\"],\"text\":\"" +
                         zeroFlow + "\"}]}\n"))
      << json.out;

  // The results list names the quantity the mode calculates: headLoss here, orificeDiameter in the
  // run above.
  const CommandOutput bore = RunOrifice({"--known=diameter", "--orifice-diameter=0", "--json"});
  EXPECT_NE(bore.out.find("\"results\":[\"headLoss\"]"), std::string::npos) << bore.out;

  const CommandOutput sound = RunOrifice({"--json"});
  EXPECT_TRUE(sound.out.ends_with(",\"warnings\":[]}\n")) << sound.out;
  EXPECT_EQ(sound.err, "");
  // Zero flow alone would give a warning, but the diameter outside the table fails the
  // calculation, so only the error is told.
  const CommandOutput failed = RunOrifice({"--flow=0", "--upstream-dn=65", "--json"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.out.ends_with(",\"warnings\":[]}\n")) << failed.out;
  EXPECT_EQ(failed.err, "tavo-calc orifice: D1不是有效的公称直径!\n");
}

// A design against the rules for a plate is computed as ever, exit status 0, and told with the
// rule's category: a bore of 12.84 mm for DN50 at 2 L/s and 30 mH2O breaks both least bores.
TEST(OrificeWarnings, DesignRulesAreToldWithTheirCategory) {
  // The first limit is a share of the pipe's inner diameter: 30% of 52 mm is 15.6 mm. The second
  // is a fixed 20 mm. A bore of 12.841901 mm is under both, and the share is told first.
  const std::string share =
      "孔板直径12.841901 mm小于板前管内径52 mm的30%即15.6 mm（GB 50974-2014第10.3.1条）";
  const std::string least = "孔板直径12.841901 mm小于20 mm（GB 50974-2014第10.3.1条）";
  const std::vector<std::string_view> args{"--upstream-dn=50", "--downstream-dn=50", "--flow=2",
                                           "--head-loss=30"};
  const CommandOutput readable = RunOrifice(args);
  EXPECT_EQ(readable.status, 0);
  EXPECT_EQ(readable.err, "tavo-calc orifice: warning: " + share +
                              "\ntavo-calc orifice: warning: " + least + "\n");

  std::vector<std::string_view> jsonArgs = args;
  jsonArgs.push_back("--json");
  const CommandOutput json = RunOrifice(jsonArgs);
  EXPECT_EQ(json.status, 0);
  // With --json the warnings still go to standard error, in the same words as the text members.
  EXPECT_EQ(json.err, readable.err);
  EXPECT_TRUE(json.out.ends_with(
      ",\"warnings\":[{\"kind\":\"BoreBelowShareOfPipe\",\"category\":\"designRule\","
      "\"quantity\":\"orificeDiameter\",\"results\":[\"orificeDiameter\"],\"text\":\"" +
      share +
      "\"},{\"kind\":\"BoreBelowMinimum\",\"category\":\"designRule\","
      "\"quantity\":\"orificeDiameter\",\"results\":[\"orificeDiameter\"],\"text\":\"" +
      least + "\"}]}\n"))
      << json.out;

  // Only this entry is searched for, so other warnings may stand beside it in the list.
  const CommandOutput small = RunOrifice({"--upstream-dn=40", "--json"});
  EXPECT_NE(small.out.find("{\"kind\":\"UpstreamBelowMinimum\",\"category\":\"designRule\","
                           "\"quantity\":\"upstreamDN\""),
            std::string::npos)
      << small.out;
}

}  // namespace
