// RunTavoCalc: the whole tavo-calc command line, from its arguments to its exit status.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

// The exit statuses of tavo-calc.
enum TavoCalcStatus : int {
  kStatusDone = 0,
  kStatusFailed = 1,      // the calculation failed, or the report could not be written
  kStatusBadCommand = 2,  // the command line is wrong: nothing was computed or written
};

// args are the arguments after the program's name. Results and help go to out, messages to err.
int RunTavoCalc(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// RunTavoCalc as the program's main runs it: results that never reached their destination (a
// full disk, a closed pipe) turn a success into a failure, with a message.
int RunTavoCalcProcess(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err);

std::string TavoCalcHelp();

// "tavo-calc " and the project's version, as --version prints it.
std::string TavoCalcVersion();
