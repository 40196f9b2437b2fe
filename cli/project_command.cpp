// The project tool of tavo-calc over the project file and the two tools' single runs.
#include "cli/project_command.h"

#include "cli/batch_run.h"
#include "cli/field_table.h"
#include "cli/hot_water_command.h"
#include "cli/orifice_command.h"
#include "cli/report_names.h"
#include "platform/core/save_folder.h"
#include "project/file_keys.h"
#include "project/project_file.h"

namespace {

constexpr std::string_view kPrefix = "tavo-calc project: ";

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
  return std::string(kPrefix) + "calculations[" + std::to_string(index) + "] " + c.name + ": ";
}

// Runs one calculation as its tool's single run does; its report, when a folder is held, named
// after the calculation (its number from 1 where the name cannot be a file's).
int RunOne(const ProjectRequest& request, std::size_t index, const Calculation& c,
           const SaveFolder& folder, ReportNames& names, std::ostream& out, std::ostream& err) {
  JsonWriter json;
  if (request.json) {
    json.AddText("name", c.name);
    json.Add("tool", ToolName(c.tool));
  } else {
    out << (index == 0 ? "" : "\n") << "第" << index + 1 << "项：" << c.name << '\n';
  }
  const std::string prefix = CalculationPrefix(index, c);
  if (c.tool == CalculationTool::Orifice) {
    OrificeRequest orifice = OrificeRequestOf(c);
    orifice.json = request.json;
    return RunSingleOrifice(orifice, std::move(json), prefix, out, err);
  }
  HotWaterRequest hotWater = HotWaterRequestOf(c);
  hotWater.json = request.json;
  if (folder.IsOpen()) {
    hotWater.reportFolder = &folder;
    hotWater.reportPath = names.Take(c.name, static_cast<long long>(index) + 1);
  }
  return RunSingleHotWater(hotWater, std::move(json), prefix, out, err);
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
  if (request.reportDir && !OpenReportFolder(*request.reportDir, folder, problem)) {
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
  for (std::size_t i = 0; i < project->calculations.size() && out; ++i) {
    if (RunOne(request, i, project->calculations[i], folder, names, out, err) != kStatusDone) {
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
