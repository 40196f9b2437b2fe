// The dispatch of tavo-calc to its two tools.
#include "cli/tavo_calc.h"

#include <optional>
#include <vector>

#include "cli/hot_water_command.h"
#include "cli/orifice_command.h"
#include "cli/project_command.h"

namespace {

// Parses a tool's options and runs it; the help and a wrong command line stop before any run.
template <class Request>
int RunTool(std::string_view tool, std::span<const std::string_view> args, std::ostream& out,
            std::ostream& err,
            ParseStatus (*parse)(std::span<const std::string_view>, Request&, std::string&),
            int (*run)(const Request&, std::ostream&, std::ostream&), std::string (*help)()) {
  Request request;
  std::string error;
  switch (parse(args, request, error)) {
    case ParseStatus::Help:
      out << help();
      return kStatusDone;
    case ParseStatus::Invalid:
      err << "tavo-calc " << tool << ": " << error << "\n"
          << "see tavo-calc " << tool << " --help\n";
      return kStatusBadCommand;
    case ParseStatus::Run:
      break;
  }
  return run(request, out, err);
}

int NoTool(std::ostream& err) {
  err << "tavo-calc: no tool given; accepts hotwater or orifice\n" << TavoCalcHelp();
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
  out.flush();
  if (!out) {
    err << "tavo-calc: the output could not be written\n";
    return status == kStatusDone ? kStatusFailed : status;
  }
  return status;
}

std::string TavoCalcVersion() { return "tavo-calc " TAVO_VERSION "\n"; }

std::string TavoCalcHelp() {
  return "usage: tavo-calc hotwater [options]     the hot-water system calculation\n"
         "       tavo-calc orifice  [options]     the pressure-reducing orifice plate\n"
         "       tavo-calc project FILE [options] every calculation of a project file (.tavo)\n"
         "       tavo-calc -h | --help            this help (and hotwater --help, orifice --help)\n"
         "       tavo-calc --version              the version\n"
         "\n"
         "Options take their value as --name VALUE or --name=VALUE; numbers are read with a\n"
         "full stop as decimal mark, whatever the locale. A missing option keeps the dialog's\n"
         "opening value. --json prints one JSON object instead of the readable form. Each\n"
         "option is given at most once. As in GNU tools, \"--\" ends the options; as tavo-calc\n"
         "takes no other arguments, only the tool's name may come after it.\n"
         "\n"
         "exit status: 0 done; 1 the calculation failed (a nominal diameter not in the table) or\n"
         "the report could not be written; 2 the command line is wrong (nothing is computed).\n"
         "For project, 1 also when the file is refused (nothing is computed) or any of its\n"
         "calculations failed.\n";
}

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
    pastTheEnd.push_back("--");
    pastTheEnd.insert(pastTheEnd.end(), options.begin() + 1, options.end());
    options = pastTheEnd;
  }
  if (tool == "hotwater") {
    return RunTool<HotWaterRequest>(tool, options, out, err, ParseHotWaterCommand,
                                    RunHotWaterCommand, HotWaterHelp);
  }
  if (tool == "orifice") {
    return RunTool<OrificeRequest>(tool, options, out, err, ParseOrificeCommand, RunOrificeCommand,
                                   OrificeHelp);
  }
  if (tool == "project") {
    return RunTool<ProjectRequest>(tool, options, out, err, ParseProjectCommand, RunProjectCommand,
                                   ProjectHelp);
  }
  err << "tavo-calc: unknown tool \"" << tool
      << "\"; accepts hotwater or orifice (see tavo-calc --help)\n";
  return kStatusBadCommand;
}
