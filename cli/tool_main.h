// RunToolMain: a tool's command line parsed and run, as every tool of tavo-calc does it.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/option_parser.h"
#include "cli/tavo_calc.h"

// Parses a tool's options and runs it; the help and a wrong command line stop before any run.
template <class Request>
int RunToolMain(std::string_view tool, std::span<const std::string_view> args, std::ostream& out,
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
