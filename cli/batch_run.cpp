// The parts of a batch run that are the same for every tool: the header's check and the report
// folder's opening.
#include "cli/batch_run.h"

#include <algorithm>

namespace {

// Checks that every title in a table's header is known and appears once, reporting the first
// offender, and opens the folder for reports. Names from the user are quoted in the messages.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  return quoted += '"';
}

std::string Listed(std::span<const std::string_view> names) {
  std::string list;
  for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// The file an input names; nothing for standard input ("-"), which names no file here.
std::optional<FileIdentity> InputIdentity(const std::string& input) {
  if (input == "-") return std::nullopt;
  return IdentityOf(input);
}

}  // namespace

std::string HeaderProblem(const std::vector<std::string>& header,
                          std::span<const std::string_view> known) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (std::find(known.begin(), known.end(), header[i]) == known.end()) {
      return "unknown column " + Quoted(header[i]) + "; accepts " + Listed(known);
    }
    // Only the titles before this one are searched, so for name,a,a the complaint comes at index
    // 2, the second a.
    if (std::find(header.begin(), header.begin() + i, header[i]) != header.begin() + i) {
      return "the column " + Quoted(header[i]) + " is named twice; name each column once";
    }
  }
  return {};
}

bool OpenReportFolder(const std::string& path, const std::string& input, SaveFolder& folder,
                      std::string& error) {
  if (folder.Open(path)) {
    error = "--report-dir: " + Quoted(path) + " is not a folder";
    return false;
  }
  if (const std::optional<FileIdentity> read = InputIdentity(input)) folder.Guard(*read);
  return true;
}

std::string SaveProjectProblem(const std::string& project, const std::string& table) {
  const std::optional<FileIdentity> written = IdentityOf(project);
  if (!written || written != InputIdentity(table)) return {};
  return "--save-project: " + Quoted(project) +
         " is the table given to --batch, which the project would replace; name another file";
}
