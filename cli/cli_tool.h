// CliTool: what tavo-calc knows of one calculation tool, and the table of the tools, in the
// order of the project's tools (project/project_tool.h), whose names are the tools' commands.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/json_writer.h"
#include "project/project.h"

class ReportNames;
class SaveFolder;

// What `tavo-calc project` gives a calculation besides itself.
struct ProjectCase {
  std::size_t index = 0;  // its place in the file, from 0
  bool json = false;
  const SaveFolder* reportFolder = nullptr;  // --report-dir, where the tool writes reports
  ReportNames* reportNames = nullptr;        // the names taken in that folder so far
};

struct CliTool {
  std::string_view summary;  // the help's line: "the hot-water system calculation"
  // The whole command line after the tool's name, to its exit status.
  int (*main)(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
  // One calculation of a project as the tool's single run runs it: its JSON object goes on from
  // the members already in `json`, and its messages begin with `prefix`.
  int (*runInProject)(const Calculation& c, const ProjectCase& project, JsonWriter json,
                      std::string_view prefix, std::ostream& out, std::ostream& err);
};

std::span<const CliTool> CliTools();
const CliTool& CliToolOf(const Calculation& c);
