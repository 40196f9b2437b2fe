// ReportNames: the file names of a batch's reports, one per case, none used twice.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

class ReportNames {
public:
  // The file name for the report of the case in row `row` named `name`: the name with every
  // character that a file name cannot hold (on Linux or Windows) replaced by "_", a "_" before a
  // Windows device name ("CON", "nul.txt", "COM1"), and ".txt".
  // An empty name, one already taken, one too long for a file name, and one of the form
  // "row-N" (so that it can never take another row's name) give "row-<row>.txt" instead.
  std::string Take(std::string_view name, long long row);

private:
  std::unordered_set<std::string> m_taken;  // the names given so far, without ".txt"
};
