// tavo-calc as a whole: the dispatch to the tools, the help, the refusals of a wrong command
// line, and the real executable's exit status and streams.
#include "cli/tavo_calc.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/hot_water_command.h"
#include "cli/orifice_command.h"
#include "tests/cli/json_text.h"
#include "tests/support/locale_guard.h"
#include "tests/support/scratch_folder.h"

namespace {

// Checks tavo-calc from two sides that share one result type. Call runs the dispatcher inside the
// test process with string streams, which suits the tables of help texts and wrong command lines.
// TavoCalcProcess runs the built executable through the shell and reads its streams back from
// files, which also covers real exit statuses, redirections and write failures. The statuses
// follow one scheme: 0 for success, 1 for a calculation or an output that failed, and 2 for a
// wrong command line, which leaves standard output empty.
struct CommandOutput {
  int status;
  std::string out;
  std::string err;
};

// The views own nothing, so the texts behind them must live until the call returns.
CommandOutput Call(std::vector<std::string_view> args) {
  std::ostringstream out, err;
  const int status = RunTavoCalc(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(TavoCalc, HelpAtEveryLevel) {
  const CommandOutput top = Call({"--help"});
  EXPECT_EQ(top.status, kStatusDone);
  EXPECT_EQ(top.out, TavoCalcHelp());
  EXPECT_EQ(top.err, "");
  EXPECT_NE(top.out.find("tavo-calc hotwater        [options]"), std::string::npos);
  EXPECT_NE(top.out.find("tavo-calc orifice         [options]"), std::string::npos);

  const CommandOutput hotWater = Call({"hotwater", "--help"});
  EXPECT_EQ(hotWater.status, kStatusDone);
  EXPECT_EQ(hotWater.out, HotWaterHelp());
  EXPECT_NE(hotWater.out.find("--max-hourly-flow NUMBER"), std::string::npos);
  EXPECT_NE(hotWater.out.find("--report FILE"), std::string::npos);
  EXPECT_NE(hotWater.out.find("4 电"), std::string::npos);

  // Arguments are judged from left to right: an option that orifice does not know comes before
  // --help and decides the outcome. Below, a valid option precedes the help and the help is
  // printed.
  const CommandOutput orifice = Call({"orifice", "--max-hourly-flow=1", "--help"});
  EXPECT_EQ(orifice.status, kStatusBadCommand);  // a wrong option before the help is still wrong
  const CommandOutput orificeHelp = Call({"orifice", "--flow=1", "--help"});
  EXPECT_EQ(orificeHelp.status, kStatusDone);
  EXPECT_EQ(orificeHelp.out, OrificeHelp());
  EXPECT_NE(orificeHelp.out.find("--known head-loss|diameter"), std::string::npos);
}

TEST(TavoCalc, TheShortHelpIsTheHelp) {
  const struct {
    std::vector<std::string_view> args;
    std::string help;
  } rows[] = {
      {{"-h"}, TavoCalcHelp()},
      {{"hotwater", "-h"}, HotWaterHelp()},
      {{"orifice", "--flow=1", "-h"}, OrificeHelp()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.front());
    const CommandOutput run = Call(row.args);
    EXPECT_EQ(run.status, kStatusDone);
    EXPECT_EQ(run.out, row.help);
    EXPECT_EQ(run.err, "");
  }
  // Both spellings have to be mentioned in each of the three help texts, not merely accepted.
  for (const std::string& help : {TavoCalcHelp(), HotWaterHelp(), OrificeHelp()}) {
    EXPECT_NE(help.find("-h"), std::string::npos) << help;
    EXPECT_NE(help.find("--help"), std::string::npos) << help;
  }
  EXPECT_NE(TavoCalcHelp().find("--version"), std::string::npos);
}

TEST(TavoCalc, VersionIsTheProjects) {
  const CommandOutput run = Call({"--version"});
  EXPECT_EQ(run.status, kStatusDone);
  // The version macro is a string literal, joined to its neighbours at compile time.
  EXPECT_EQ(run.out, "tavo-calc " TAVO_PROJECT_VERSION "\n");
  EXPECT_EQ(run.err, "");
}

TEST(TavoCalc, TheEndOfTheOptionsChangesNothingBeforeIt) {
  // Pairs of command lines that differ only in "--", which may stand after the options, directly
  // after the tool or before it.
  const struct {
    std::vector<std::string_view> withEnd;
    std::vector<std::string_view> without;
  } rows[] = {
      {{"hotwater", "--max-hourly-flow=10", "--json", "--"},
       {"hotwater", "--max-hourly-flow=10", "--json"}},
      {{"orifice", "--"}, {"orifice"}},
      {{"--", "orifice"}, {"orifice"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.withEnd.front());
    const CommandOutput withEnd = Call(row.withEnd), without = Call(row.without);
    // Checked as well as the equal output, since two refusals would also print the same nothing.
    EXPECT_EQ(withEnd.status, kStatusDone);
    EXPECT_EQ(withEnd.out, without.out);
    EXPECT_EQ(withEnd.err, "");
  }
}

// A command line that must be refused, with a text to look for in its error message.
struct BadCommand {
  std::vector<std::string_view> args;
  const char* named;  // what the message must name
};

// The rows cover unknown tools and options, missing, malformed and out-of-range values, and
// repeats. An option is never taken as the value of the one before it, so "--report --json" lacks
// a value. A repeat counts across both spellings, as in "--fuel 4 --fuel=0". After "--" nothing is
// read as an option: "-- --help" asks for a tool of that name, and "hotwater -- -h" would have a
// surplus argument.
const BadCommand kBadCommands[] = {
    {{}, "hotwater, orifice or hotwater-demand"},
    {{"boiler"}, "\"boiler\""},
    {{"--json"}, "\"--json\""},
    {{"--help", "hotwater"}, "--help"},
    {{"hotwater", "--bogus"}, "--bogus"},
    {{"hotwater", "--max-hourly-flow"}, "--max-hourly-flow"},
    {{"hotwater", "--max-hourly-flow", "ten"}, "--max-hourly-flow"},
    {{"hotwater", "--max-hourly-flow", "1500"}, "--max-hourly-flow"},
    {{"hotwater", "--scale-factor=0.09"}, "--scale-factor"},
    {{"hotwater", "--medium", "water"}, "--medium"},
    {{"hotwater", "--heater=fast"}, "--heater"},
    {{"hotwater", "--fuel", "5"}, "--fuel"},
    {{"hotwater", "--fuel", "coal"}, "--fuel"},
    {{"hotwater", "--json=yes"}, "--json"},
    {{"hotwater", "10"}, "\"10\""},
    {{"orifice", "--upstream-dn", "65.5"}, "--upstream-dn"},
    {{"orifice", "--known", "flow"}, "--known"},
    {{"orifice", "--steam-pressure=1"}, "--steam-pressure"},
    {{"hotwater", "--report", "--json"}, "--report needs a value"},
    {{"hotwater", "--report", "a.txt", "--report", "b.txt"}, "--report is given twice"},
    {{"hotwater", "--fuel", "4", "--fuel=0"}, "--fuel is given twice"},
    {{"orifice", "--json", "--json"}, "--json is given twice"},
    {{"--version", "hotwater"}, "--version takes nothing after it"},
    {{"-h", "orifice"}, "-h takes nothing after it"},
    {{"--"}, "hotwater, orifice or hotwater-demand"},
    {{"--", "--help"}, "unknown tool \"--help\""},
    {{"--", "hotwater", "--json"}, "unexpected argument \"--json\""},
    {{"hotwater", "--", "--json"}, "unexpected argument \"--json\""},
    {{"orifice", "--", "-h"}, "unexpected argument \"-h\""},
    {{"hotwater", "--report", "--"}, "--report needs a value"},
    {{"hotwater", "--report", "-h"}, "--report needs a value"},
    {{"hotwater", "--version"}, "unknown option --version"},
};

TEST(TavoCalc, AWrongCommandLineComputesNothingAndNamesTheCulprit) {
  for (const BadCommand& row : kBadCommands) {
    std::string trace;
    for (std::string_view arg : row.args) trace += std::string(arg) + " ";
    SCOPED_TRACE(trace);
    const CommandOutput run = Call(row.args);
    EXPECT_EQ(run.status, kStatusBadCommand);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(row.named), std::string::npos) << run.err;
  }
}

TEST(TavoCalc, AWrongCommandLineWritesNoReport) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  const std::string report = "--report=" + path;
  // The wrong fuel comes after a valid report path, so the whole line has to be checked before
  // anything is written.
  EXPECT_EQ(Call({"hotwater", report, "--fuel=7"}).status, kStatusBadCommand);
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(TavoCalc, TheLocaleChangesNothing) {
  const std::vector<std::vector<std::string_view>> commands = {
      {"hotwater", "--max-hourly-flow=10.5", "--loss-factor", "1.15", "--json"},
      {"hotwater", "--max-hourly-flow=10.5", "--scale-factor=0.75"},
      {"orifice", "--flow=12.5", "--json"},
  };
  // The expected outputs are collected before the locale changes; afterwards there would be
  // nothing independent to compare with.
  std::vector<std::string> inC;
  for (const auto& args : commands) inC.push_back(Call(args).out);
  // German writes a decimal comma, so a number formatted by the locale would turn 10.5 into 10,5
  // and break the JSON.
  LocaleGuard german("de_DE.UTF-8");
  ASSERT_TRUE(german.Active()) << "the de_DE.UTF-8 locale is missing: generate it with locale-gen";
  for (std::size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(commands[i][1]);
    EXPECT_EQ(Call(commands[i]).out, inC[i]);
  }
  // Still under the German locale: reading numbers must not follow it either, so the comma is
  // refused.
  EXPECT_EQ(Call({"hotwater", "--max-hourly-flow=10,5"}).status, kStatusBadCommand);
}

// The executable itself, through the shell, with its streams in files.
class TavoCalcProcess : public testing::Test {
protected:
  // The arguments go to the shell as they are, so the caller quotes what needs it. The prefix is
  // joined in front and must end in a space or a separator.
  CommandOutput Exec(const std::string& arguments, const std::string& prefix = "") {
    const std::string out = folder.Path("stdout"), err = folder.Path("stderr");
    const std::string command =
        prefix + "'" TAVO_CALC_PATH "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    CommandOutput result{WEXITSTATUS(raw), ReadBytes(out), ReadBytes(err)};
    // Both stream files are removed once read, so that a later look at the folder shows only what
    // the command itself left.
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
  }

  ScratchFolder folder;
};

TEST_F(TavoCalcProcess, ExitStatusAndStreams) {
  const CommandOutput hotWater = Exec("hotwater --max-hourly-flow 10 --json");
  EXPECT_EQ(hotWater.status, 0);
  EXPECT_EQ(hotWater.err, "");
  // Compares the text of the number and not its value, so a change in the digits printed fails
  // too.
  EXPECT_EQ(JsonText(hotWater.out, "results", "hourlyHeat"), "581.94446");
  EXPECT_EQ(JsonText(hotWater.out, "results", "fuelConsumption"), "200.32512");

  const CommandOutput orifice = Exec("orifice");
  EXPECT_EQ(orifice.status, 0);
  EXPECT_NE(orifice.out.find("孔板直径Dj 58.050316 mm\n"), std::string::npos);

  // 65 is well formed but no valid diameter, so the tool runs, ends with 1 and still prints JSON
  // with the outcome. A value such as 65.5 is refused earlier, as a wrong command line with status
  // 2.
  const CommandOutput bad = Exec("orifice --upstream-dn=65 --json");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "tavo-calc orifice: D1不是有效的公称直径!\n");
  EXPECT_EQ(JsonText(bad.out, "", "outcome"), "\"BadUpstreamDiameter\"");

  const CommandOutput wrong = Exec("hotwater --fuel 5");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err.find("--fuel"), std::string::npos);

  const CommandOutput help = Exec("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, TavoCalcHelp());

  const CommandOutput version = Exec("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tavo-calc " TAVO_PROJECT_VERSION "\n");

  const CommandOutput afterTheEnd = Exec("hotwater -- extra");
  EXPECT_EQ(afterTheEnd.status, 2);
  EXPECT_EQ(afterTheEnd.out, "");
  EXPECT_NE(afterTheEnd.err.find("unexpected argument \"extra\""), std::string::npos);
}

TEST_F(TavoCalcProcess, ASlipOfTheHandWritesNothing) {
  // Relative names such as "a", or "--json" if it were taken for a file name, would land in this
  // folder, where the check for entries finds them.
  const std::string here = "cd '" + folder.Path("") + "' && ";
  for (const char* arguments : {"hotwater --report --json", "hotwater --report a --report b",
                                "hotwater --report=a --max-hourly-flow 10 --report=b"}) {
    SCOPED_TRACE(arguments);
    const CommandOutput run = Exec(arguments, here);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--report"), std::string::npos) << run.err;
    EXPECT_TRUE(folder.Entries().empty());
  }
}

// "-" is standard input to --batch; to --report it is neither a file nor a stream until said
// which, and the message says how to say either.
TEST_F(TavoCalcProcess, AReportToADashIsAWrongCommandLine) {
  const std::string here = "cd '" + folder.Path("") + "' && ";
  for (const char* arguments : {"hotwater --report -", "hotwater --report=- --json",
                                "hotwater --max-hourly-flow 10 --report -"}) {
    SCOPED_TRACE(arguments);
    const CommandOutput run = Exec(arguments, here);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("./-"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("/dev/stdout"), std::string::npos) << run.err;
    EXPECT_TRUE(folder.Entries().empty());
  }
  // With a folder in front the dash is an ordinary file name, as the message advises, and the
  // report is saved under it.
  const CommandOutput named = Exec("hotwater --report ./-", here);
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"-"});
}

TEST_F(TavoCalcProcess, OutputThatCannotBeWrittenIsAFailure) {
  const std::string err = folder.Path("stderr");
  // Every write to /dev/full fails with ENOSPC. Exec is not used here because it sends standard
  // output to a file of its own.
  const int raw = std::system(("'" TAVO_CALC_PATH "' orifice >/dev/full 2>'" + err + "'").c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_NE(ReadBytes(err).find("output could not be written"), std::string::npos);
}

TEST_F(TavoCalcProcess, TheReportIsWrittenWholeOrNotAtAll) {
  const std::string path = folder.Path("report.txt");
  const CommandOutput written = Exec("hotwater --max-hourly-flow 10 --report '" + path + "'");
  ASSERT_EQ(written.status, 0) << written.err;
  const std::string report = ReadBytes(path);
  EXPECT_TRUE(report.ends_with(" kg/h\r\n"));  // the coal's unit closes the last line
  // The limit below stops the second report only if a report is longer than 1 KiB.
  ASSERT_GT(report.size(), 1024u);

  // A file-size limit of 1 KiB, below the report's size, makes a write fail part-way (EFBIG,
  // with SIGXFSZ ignored): the earlier report must stay as it was, and nothing be left beside
  // it. The JSON on stdout is shorter than the limit.
  const CommandOutput limited = Exec("hotwater --max-hourly-flow 20 --json --report '" + path + "'",
                                     "trap '' XFSZ; ulimit -f 1; ");
  EXPECT_EQ(limited.status, 1);
  EXPECT_NE(limited.err.find("tavo-calc hotwater: "), std::string::npos);
  // The results are still printed when the report fails. Twice the flow of 10 gives twice
  // 581.94446, that is 1163.88892, printed to eight digits as 1163.8889.
  EXPECT_EQ(JsonText(limited.out, "results", "hourlyHeat"), "1163.8889") << limited.out;
  // The failed run used a flow of 20, so even a complete replacement would differ from the report
  // saved for 10.
  EXPECT_EQ(ReadBytes(path), report);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.txt"});
}

}  // namespace
