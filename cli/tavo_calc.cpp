// The dispatch of tavo-calc to its two tools.
#include "cli/tavo_calc.h"

#include "cli/hot_water_command.h"
#include "cli/orifice_command.h"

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

}  // namespace

std::string TavoCalcHelp() {
  return "usage: tavo-calc hotwater [options]     the hot-water system calculation\n"
         "       tavo-calc orifice  [options]     the pressure-reducing orifice plate\n"
         "       tavo-calc --help                 this help (and hotwater --help, orifice --help)\n"
         "\n"
         "Options take their value as --name VALUE or --name=VALUE; numbers are read with a\n"
         "full stop as decimal mark, whatever the locale. A missing option keeps the dialog's\n"
         "opening value. --json prints one JSON object instead of the readable form.\n"
         "\n"
         "exit status: 0 done; 1 the calculation failed (a nominal diameter not in the table) or\n"
         "the report could not be written; 2 the command line is wrong (nothing is computed).\n";
}

int RunTavoCalc(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "tavo-calc: no tool given; accepts hotwater or orifice\n" << TavoCalcHelp();
    return kStatusBadCommand;
  }
  const std::string_view tool = args.front();
  const std::span<const std::string_view> options = args.subspan(1);
  if (tool == "--help") {
    if (!options.empty()) {
      err << "tavo-calc: --help takes nothing after it\n";
      return kStatusBadCommand;
    }
    out << TavoCalcHelp();
    return kStatusDone;
  }
  if (tool == "hotwater") {
    return RunTool<HotWaterRequest>(tool, options, out, err, ParseHotWaterCommand,
                                    RunHotWaterCommand, HotWaterHelp);
  }
  if (tool == "orifice") {
    return RunTool<OrificeRequest>(tool, options, out, err, ParseOrificeCommand, RunOrificeCommand,
                                   OrificeHelp);
  }
  err << "tavo-calc: unknown tool \"" << tool
      << "\"; accepts hotwater or orifice (see tavo-calc --help)\n";
  return kStatusBadCommand;
}
