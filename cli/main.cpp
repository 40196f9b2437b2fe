// tavo-calc on POSIX: hands the command line to RunTavoCalcProcess.
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/tavo_calc.h"

int main(int argc, char** argv) {
  // A reader gone away and a file-size limit are failures to report, not deaths by signal: the
  // write then fails with EPIPE or EFBIG.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Standard output keeps its own buffer, emptied when a batch waits for input and at the end.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return RunTavoCalcProcess(args, std::cout, std::cerr);
}
