// TavoCalcCall: tavo-calc run in the test's process on a command line, with what it gave.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tavo_calc.h"

struct CommandOutput {
  int status;
  std::string out;
  std::string err;
};

inline CommandOutput Call(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = RunTavoCalc(views, out, err);
  return {status, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
