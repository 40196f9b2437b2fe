// tavo-calc project: every calculation of a project file run in its order, as the tool's own
// single run gives it, with its reports when asked for.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/option_parser.h"

struct ProjectRequest {
  std::string file;  // the project file
  bool json = false;
  std::optional<std::string> reportDir;  // one report per hot-water calculation in this folder
};

// Reads "FILE [options]" after "project"; on Invalid `error` says what is wrong.
ParseStatus ParseProjectCommand(std::span<const std::string_view> args, ProjectRequest& request,
                                std::string& error);

// Runs every calculation and prints each under its name (with --json one object per line).
// Gives 0 when all ran; 1 when the file is refused (the message goes to `err`, nothing to
// `out`), a calculation failed or a report was not written; 2 when the report folder is none.
int RunProjectCommand(const ProjectRequest& request, std::ostream& out, std::ostream& err);

std::string ProjectHelp();
