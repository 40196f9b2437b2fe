// The project command of tavo-calc over the project file and its tools' single runs.
#include "cli/project_command.h"

#include "cli/batch_run.h"
#include "cli/cli_tool.h"
#include "cli/field_table.h"
#include "cli/report_names.h"
#include "platform/core/save_folder.h"
#include "project/calculation_links.h"
#include "project/project_tool.h"
#include "project/project_file.h"

namespace {

// Takes a project file from the command line to its printed results. The options are parsed into a
// ProjectRequest, the file is read, and then each calculation goes in file order to its own tool's
// runInProject, behind a heading or the opening JSON members that name it. The calculations share
// one report folder and one ReportNames, so a name given to one report is known to those after it.
// A calculation that fails is remembered in the exit status and does not stop the next one.
constexpr std::string_view kPrefix = "tavo-calc project: ";

// The same table parses the options and lists them in the help, so an option added here shows up
// in both.
const Field<ProjectRequest> kFields[] = {
    kJsonField<ProjectRequest>,
    {.role = FieldRole::Setting,
     .option = {"--report-dir", ValueKind::Path,
                "one calculation report per hot-water calculation into the folder FILE"},
     .access = {nullptr, [](ProjectRequest& r,
                            const OptionValue& v) { r.reportDir = std::string(v.text); }}},
};

// Where a calculation's messages begin: its place in the file and its name.
std::string CalculationPrefix(std::size_t index, const Calculation& c) {
  // The index counts from zero, unlike the heading RunOne prints: the second calculation is
  // "calculations[1]" here and 第2项 there.
  return std::string(kPrefix) + "calculations[" + std::to_string(index) + "] " + c.name + ": ";
}

// Runs one calculation as its tool's single run does, under its number and name, and where
// its flow comes from another calculation, that one's place.
int RunOne(const ProjectRequest& request, const ProjectCase& place, const Project& project,
           std::ostream& out, std::ostream& err) {
  const Calculation& c = project.calculations[place.index];
  const std::optional<FlowLink> link = FlowLinkOf(project, place.index);
  JsonWriter json;
  if (request.json) {
    json.AddText("name", c.name);
    json.Add("tool", ProjectToolOf(c).name);
    // The key is left out when the flow is not linked, so a reader of the JSON must not expect it
    // in every object.
    if (link) json.Add("flowSource", static_cast<int>(link->source));
  } else {
    out << (place.index == 0 ? "" : "\n") << "第" << place.index + 1 << "项：" << c.name << '\n';
    if (link) out << "热水用量取自" << FlowSourceText(project, place.index) << '\n';
  }
  // The writer is moved into the tool's run, which goes on with the object begun above; without
  // --json it is handed over empty.
  return CliToolOf(c).runInProject(c, place, std::move(json), CalculationPrefix(place.index, c),
                                   out, err);
}

}  // namespace

ParseStatus ParseProjectCommand(std::span<const std::string_view> args, ProjectRequest& request,
                                std::string& error) {
  // The file comes first, so that a name beginning with "--" is never taken for an option.
  if (!args.empty() && args.front() != "--help" && args.front() != "-h") {
    if (args.front().empty()) {
      error = "the project file's name is empty";
      return ParseStatus::Invalid;
    }
    // The name is taken off first, so ParseFields sees only what follows it; a leading --help or
    // -h stays in args.
    request.file = std::string(args.front());
    args = args.subspan(1);
  } else if (args.empty()) {
    error = "no project file given: tavo-calc project FILE [options]";
    return ParseStatus::Invalid;
  }
  return ParseFields<ProjectRequest>(args, kFields, request, error);
}

int RunProjectCommand(const ProjectRequest& request, std::ostream& out, std::ostream& err) {
  SaveFolder folder;
  std::string problem;
  // Opened before the project is read, so a folder that cannot be used ends the command before
  // anything is calculated.
  if (request.reportDir && !OpenReportFolder(*request.reportDir, request.file, folder, problem)) {
    err << kPrefix << problem << '\n';
    return kStatusBadCommand;
  }
  std::string message;
  const std::optional<Project> project = ReadProjectFile(request.file, message);
  if (!project) {
    err << kPrefix << message << '\n';
    return kStatusFailed;
  }
  ReportNames names;
  int status = kStatusDone;
  // Once out has failed no later result could be shown, so the loop ends; the status stays as it
  // is, and RunTavoCalcProcess turns the lost output into a failure.
  for (std::size_t i = 0; i < project->calculations.size() && out; ++i) {
    const ProjectCase place{.index = i,
                            .json = request.json,
                            .reportFolder = folder.IsOpen() ? &folder : nullptr,
                            .reportNames = &names};
    // Any status but done counts as 1, and a later success does not clear it: runs giving 0, 2, 0
    // end in 1.
    if (RunOne(request, place, *project, out, err) != kStatusDone) {
      status = kStatusFailed;
    }
  }
  return status;
}

std::string ProjectHelp() {
  return "usage: tavo-calc project FILE [options]\n"
         "Runs every calculation of the project file FILE (.tavo) in its order and prints each\n"
         "as its tool's own run does, under its number and name.\n\n"
         "options (--name VALUE or --name=VALUE):\n" +
         FieldHelp<ProjectRequest>(kFields, ProjectRequest{});
}
