// The dispatch of tavo-calc to its tools and the project command.
#include "cli/tavo_calc.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/cli_tool.h"
#include "cli/project_command.h"
#include "cli/tool_main.h"
#include "project/project_tool.h"

namespace {

// The names tavo-calc takes for its tools, for a message: "hotwater or orifice".
std::string AcceptedTools() { return ToolNameList("", "", ", ", " or "); }

// One line of the help's usage, its text from the column where the others' begin.
std::string UsageLine(bool first, std::string_view command, std::string_view text,
                      std::size_t column) {
  // The seven blanks are as wide as "usage: ", so the program's name lines up on every line.
  std::string line = first ? "usage: tavo-calc " : "       tavo-calc ";
  line += command;
  // The comparison keeps the unsigned subtraction from wrapping when a command reaches or passes
  // the column; it then gets a single blank. With column 23, "--version" (9 characters) gets 14
  // blanks.
  line.append(column > command.size() ? column - command.size() : 1, ' ');
  return line.append(text).append("\n");
}

// The help goes to err here, not to out as with --help, because the call is a mistake and out is
// kept for results.
int NoTool(std::ostream& err) {
  err << "tavo-calc: no tool given; accepts " << AcceptedTools() << '\n' << TavoCalcHelp();
  return kStatusBadCommand;
}

// What tavo-calc answers by itself, given alone: its help and its version. nullopt for any
// other argument.
std::optional<int> RunOwnOption(std::string_view option, std::span<const std::string_view> rest,
                                std::ostream& out, std::ostream& err) {
  std::string text;
  if (option == "--help" || option == "-h") {
    text = TavoCalcHelp();
  } else if (option == "--version") {
    text = TavoCalcVersion();
  } else {
    return std::nullopt;
  }
  // Checked only once the option is known to be one of these, so any other first argument still
  // reaches the tools. The text is not printed when something follows.
  if (!rest.empty()) {
    err << "tavo-calc: " << option << " takes nothing after it\n";
    return kStatusBadCommand;
  }
  out << text;
  return kStatusDone;
}

}  // namespace

int RunTavoCalcProcess(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err) {
  const int status = RunTavoCalc(args, out, err);
  // Buffered output may fail only when it is written out, so the flush has to come before the
  // stream is tested.
  out.flush();
  if (!out) {
    err << "tavo-calc: the output could not be written\n";
    // Only a success is changed: 0 becomes 1, while a 2 from a wrong command line stays 2.
    return status == kStatusDone ? kStatusFailed : status;
  }
  return status;
}

// The pieces are joined as adjacent literals, so TAVO_VERSION must be defined as a quoted string.
std::string TavoCalcVersion() { return "tavo-calc " TAVO_VERSION "\n"; }

std::string TavoCalcHelp() {
  const std::span<const ProjectTool> tools = ProjectTools();
  std::size_t nameWidth = 0;
  for (const ProjectTool& tool : tools) nameWidth = std::max(nameWidth, tool.name.size());
  constexpr std::string_view kProject = "project FILE [options]";
  // The 10 is the length of " [options]", which follows each padded name. With a longest name of 8
  // characters the commands are 18 and 22 wide, so the texts begin at column 23, one blank after
  // the longest.
  const std::size_t column = std::max(kProject.size(), nameWidth + 10) + 1;
  std::string usage;
  std::string toolHelps;
  for (std::size_t i = 0; i < tools.size(); ++i) {
    std::string command(tools[i].name);
    command.resize(nameWidth, ' ');
    // CliTools() is read with the index of ProjectTools(), here and in RunTavoCalc, so both must
    // hold the same tools in the same order.
    usage += UsageLine(i == 0, command + " [options]", CliTools()[i].summary, column);
    toolHelps += (i == 0 ? "" : ", ") + std::string(tools[i].name) + " --help";
  }
  usage += UsageLine(false, kProject, "every calculation of a project file (.tavo)", column);
  usage += UsageLine(false, "-h | --help", "this help (and " + toolHelps + ")", column);
  usage += UsageLine(false, "--version", "the version", column);
  return usage +
         "\n"
         "Options take their value as --name VALUE or --name=VALUE; numbers are read with a\n"
         "full stop as decimal mark, whatever the locale. A missing option keeps the dialog's\n"
         "opening value. --json prints one JSON object instead of the readable form. Each\n"
         "option is given at most once. As in GNU tools, \"--\" ends the options; as tavo-calc\n"
         "takes no other arguments, only the tool's name may come after it.\n"
         "\n"
         "exit status: 0 done; 1 the calculation failed (a nominal diameter not in the table, a\n"
         "demand's input refused) or the report could not be written; 2 the command line is\n"
         "wrong (nothing is computed).\n"
         "For project, 1 also when the file is refused (nothing is computed) or any of its\n"
         "calculations failed.\n";
}

// Tries the program's own options, then a leading "--", the tools by name and at last "project";
// the first that matches gives the status. Own options are looked for only in first place, so "--
// --help" ends as an unknown tool.
int RunTavoCalc(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return NoTool(err);
  if (const std::optional<int> status = RunOwnOption(args.front(), args.subspan(1), out, err)) {
    return *status;
  }
  std::string_view tool = args.front();
  std::span<const std::string_view> options = args.subspan(1);
  // After a leading "--" the tool's arguments are past the end of the options as well.
  std::vector<std::string_view> pastTheEnd;
  if (tool == "--") {
    if (options.empty()) return NoTool(err);
    tool = options.front();
    // The mark is put back in front so that the tool's own parser meets it too: "-- orifice
    // --json" hands the tool "-- --json".
    pastTheEnd.push_back("--");
    pastTheEnd.insert(pastTheEnd.end(), options.begin() + 1, options.end());
    // options now views the vector's elements, so the vector is declared outside this block to
    // outlive the tool's run and must not grow after this point.
    options = pastTheEnd;
  }
  const std::span<const ProjectTool> tools = ProjectTools();
  for (std::size_t i = 0; i < tools.size(); ++i) {
    if (tools[i].name == tool) return CliTools()[i].main(options, out, err);
  }
  if (tool == "project") {
    // The project command is not in the tools' table, so it gets its parser, run and help here.
    return RunToolMain<ProjectRequest>(tool, options, out, err, ParseProjectCommand,
                                       RunProjectCommand, ProjectHelp);
  }
  err << "tavo-calc: unknown tool \"" << tool
      << "\"; accepts " << AcceptedTools() << " (see tavo-calc --help)\n";
  return kStatusBadCommand;
}
