// The design hourly hot-water demand of tavo-calc over CalculateDemand.
#include "cli/demand_command.h"

#include "cli/batch_run.h"
#include "cli/json_writer.h"
#include "cli/run_warnings.h"
#include "cli/tool_main.h"
#include "hotwater_demand/calculate_demand.h"
#include "hotwater_demand/water_density_table.h"
#include "report/demand_warning_text.h"

namespace {

using DemandField = Field<DemandRequest>;

// The member is a template argument, so each row of the table names its field of the design and
// needs no reader or writer of its own.
template <auto Member>
constexpr FieldAccess<DemandRequest> kInput = kDesignInput<DemandRequest, Member>;
template <auto Member>
constexpr FieldAccess<DemandRequest> kResult = kDesignResult<DemandRequest, Member>;

// Indexed by m_densityGiven: 0 is the density looked up from tr, 1 the one given, so the order of
// the two texts is fixed.
constexpr std::string_view kDensityShown[] = {"按热水温度tr查表", "给定"};

// The form's order; ρr given on the command line is an input, else it is looked up from tr.
const DemandField kFields[] = {
    {.role = FieldRole::Input,
     .option = {"--users", ValueKind::Number, "number of users or beds m"},
     .key = "users",
     .label = "用水计算单位数m:",
     .access = kInput<&HotWaterDemand::m_users>},
    {.role = FieldRole::Input,
     .option = {"--quota", ValueKind::Number,
                "hot-water quota qr at 60 °C, L per user or bed a day"},
     .key = "quota",
     .label = "热水用水定额qr:",
     .unit = "L/(人·d)",
     .access = kInput<&HotWaterDemand::m_quota>},
    {.role = FieldRole::Input,
     .option = {"--hourly-factor", ValueKind::Number, "hourly factor Kh"},
     .key = "hourlyFactor",
     .label = "小时变化系数Kh:",
     .access = kInput<&HotWaterDemand::m_hourlyFactor>},
    {.role = FieldRole::Input,
     .option = {"--hours", ValueKind::Number, "hours of use a day T, h (at most 24)"},
     .key = "hours",
     .label = "每日使用时间T:",
     .unit = "h",
     .access = kInput<&HotWaterDemand::m_hours>},
    {.role = FieldRole::Input,
     .option = {"--hot-temp", ValueKind::Number, "hot-water temperature tr, °C"},
     .key = "hotTemp",
     .label = "热水温度tr:",
     .unit = "度",
     .access = kInput<&HotWaterDemand::m_hotTemp>},
    {.role = FieldRole::Input,
     .option = {"--cold-temp", ValueKind::Number, "cold-water temperature tl, °C"},
     .key = "coldTemp",
     .label = "冷水温度tl:",
     .unit = "度",
     .access = kInput<&HotWaterDemand::m_coldTemp>},
    {.role = FieldRole::Input,
     .option = {"--density", ValueKind::Number,
                "density of the hot water ρr, kg/L; unless given, from tr (40 to 100 °C)"},
     .key = "density",
     .label = "热水密度ρr:",
     .unit = "kg/L",
     .access = {ReadDesign<DemandRequest, &HotWaterDemand::m_density>,
                [](DemandRequest& r, const OptionValue& v) {
                  // Value and flag go in together: with the flag left at 0, LookUpDensity would
                  // replace the given value by the one from the table.
                  r.design.m_density = v.number;
                  r.design.m_densityGiven = 1;
                }}},
    {.role = FieldRole::Input,
     .option = {"--loss-factor", ValueKind::Number, "system heat-loss factor Cγ"},
     .key = "lossFactor",
     .label = "热损失系数Cγ:",
     .access = kInput<&HotWaterDemand::m_lossFactor>},
    kJsonField<DemandRequest>,
    kBatchField<DemandRequest>,
    kEncodingField<DemandRequest>,
    kOutputEncodingField<DemandRequest>,
    kBomField<DemandRequest>,
    kSaveProjectField<DemandRequest>,
    // How ρr was had: no option of its own, --density gives it.
    {.role = FieldRole::Result,
     .key = "densityGiven",
     .label = "热水密度取值:",
     .access = kResult<&HotWaterDemand::m_densityGiven>,
     .shown =
         [](const DemandRequest& r) { return Choice(kDensityShown, r.design.m_densityGiven); }},
    {.role = FieldRole::Result,
     .key = "designHourlyFlow",
     .label = "设计小时热水量qrh:",
     .unit = "L/h",
     .access = kResult<&HotWaterDemand::m_hourlyFlow>},
    {.role = FieldRole::Result,
     .key = "designHourlyFlowM3",
     .label = "设计小时热水量qrh:",
     .unit = "m3/h",
     .access = kResult<&HotWaterDemand::m_hourlyFlowM3>},
    {.role = FieldRole::Result,
     .key = "designHourlyHeat",
     .label = "设计小时耗热量Qh:",
     .unit = "kW",
     .access = kResult<&HotWaterDemand::m_hourlyHeatKw>},
    {.role = FieldRole::Result,
     .key = "designHourlyHeatKJ",
     .label = "设计小时耗热量Qh:",
     .unit = "kJ/h",
     .access = kResult<&HotWaterDemand::m_hourlyHeat>},
};

// The JSON keeps the record's order; the results come in the table's order.
constexpr std::string_view kJsonInputs[] = {"users",        "quota",   "hourlyFactor",
                                            "hours",        "hotTemp", "coldTemp",
                                            "densityGiven", "density", "lossFactor"};
// These keys sit under "results" and appear only for a calculated case; the inputs are written
// apart, from kJsonInputs.
constexpr std::string_view kResultKeys[] = {"designHourlyFlow", "designHourlyFlowM3",
                                            "designHourlyHeat", "designHourlyHeatKJ"};
// One list for inputs and results, as the text has no sections. The heat comes in kJ/h before kW
// here, the other way round from the JSON.
constexpr std::string_view kReadableKeys[] = {"users",
                                              "quota",
                                              "hourlyFactor",
                                              "hours",
                                              "hotTemp",
                                              "coldTemp",
                                              "densityGiven",
                                              "density",
                                              "lossFactor",
                                              "designHourlyFlow",
                                              "designHourlyFlowM3",
                                              "designHourlyHeatKJ",
                                              "designHourlyHeat"};

// The result of FindField is dereferenced unchecked, so a key added to one of the layouts above
// needs its row in kFields first.
const DemandField& FieldOf(std::string_view key) {
  return *FindField<DemandRequest>(kFields, key);  // the layouts name only rows of the table
}

// These names are the values of "outcome" in the JSON, so renaming one changes the output. The
// switch has no default, which lets a compiler warn of an enumerator without a case; the empty
// string is reached only by a value outside those listed.
const char* OutcomeName(DemandOutcome outcome) {
  switch (outcome) {
    case DemandOutcome::Calculated:
      return "Calculated";
    case DemandOutcome::BadUsers:
      return "BadUsers";
    case DemandOutcome::BadQuota:
      return "BadQuota";
    case DemandOutcome::BadHourlyFactor:
      return "BadHourlyFactor";
    case DemandOutcome::BadHours:
      return "BadHours";
    case DemandOutcome::BadHotTemp:
      return "BadHotTemp";
    case DemandOutcome::BadColdTemp:
      return "BadColdTemp";
    case DemandOutcome::ColdNotBelowHot:
      return "ColdNotBelowHot";
    case DemandOutcome::DensityOffTable:
      return "DensityOffTable";
    case DemandOutcome::BadDensity:
      return "BadDensity";
    case DemandOutcome::BadLossFactor:
      return "BadLossFactor";
  }
  return "";
}

// By DemandQuantity's numbers, the fields' JSON keys; by DemandWarningKind's, from 1, its names.
constexpr std::string_view kQuantityKeys[] = {"hotTemp", "lossFactor"};
constexpr std::string_view kKindNames[] = {"OutsideRecommendedRange", "OtherThanQuotaTemp"};
// Quantities count from 0, hence the + 1 here, while kinds count from 1 and need none below. Both
// checks look at the last enumerator named, so one added after it has to be named here in its
// place, along with its new text.
static_assert(std::size(kQuantityKeys) == static_cast<std::size_t>(DemandQuantity::LossFactor) + 1);
static_assert(std::size(kKindNames) ==
              static_cast<std::size_t>(DemandWarningKind::OtherThanQuotaTemp));

// Both rules judge an input of the heat alone.
std::vector<RunWarning> ToRunWarnings(const std::vector<DemandWarning>& warnings) {
  std::vector<RunWarning> run;
  for (const DemandWarning& warning : warnings) {
    // The kind is shifted down by one and the quantity is not: a warning of kind 1 about the loss
    // factor takes kKindNames[0], "OutsideRecommendedRange", and kQuantityKeys[1], "lossFactor".
    run.push_back({kKindNames[static_cast<std::size_t>(warning.kind) - 1],
                   kQuantityKeys[static_cast<std::size_t>(warning.quantity)],
                   {"designHourlyHeat"},
                   WarningText(warning),
                   warning.IsDesignRule()});
  }
  return run;
}

// The members of the run's JSON object: the inputs as the run used them (ρr looked up or
// given), the outcome, and the results of a calculated case (null for a refused one).
void AddRunJson(JsonWriter& json, const DemandRequest& done, DemandOutcome outcome,
                std::span<const RunWarning> warnings) {
  json.BeginObject("inputs");
  for (std::string_view key : kJsonInputs) AddJson(json, FieldOf(key), done);
  json.EndObject();
  json.Add("outcome", OutcomeName(outcome));
  if (outcome == DemandOutcome::Calculated) {
    json.BeginObject("results");
    for (std::string_view key : kResultKeys) AddJson(json, FieldOf(key), done);
    json.EndObject();
  } else {
    // The member stays, as null, so that a reader of the JSON finds "results" whatever the
    // outcome.
    json.AddNull("results");
  }
  AddWarningsJson(json, warnings);
}

// Takes a design that already holds its results, since inputs and results are read from the same
// record; RunSingle calls it only for a calculated case.
std::string Readable(const DemandRequest& done) {
  std::string text = "设计小时热水量计算\n";
  for (std::string_view key : kReadableKeys) text += ReadableLine(FieldOf(key), done, "");
  return text;
}

// ρr as the run will take it, so that the batch's inputs show the value used.
void LookUpDensity(DemandRequest& request) {
  HotWaterDemand& d = request.design;
  // A density given by the user is kept as it is, even where the table has another value for tr.
  if (d.m_densityGiven != 0) return;
  // For a tr the table does not cover, the lookup yields nothing and m_density stays as it was;
  // judging the case is left to RunDemand.
  if (const std::optional<float> density = LookupWaterDensity(d.m_hotTemp)) d.m_density = *density;
}

// Runs one row of the batch and packs up the outcome instead of printing it. Unlike RunSingle it
// takes over the run's design even for a refused case, and it adds JSON members only for a
// calculated one; a refusal travels as the error text, with the warnings beside it.
CaseRun<DemandRequest> RunBatchCase(const DemandRequest& request, JsonWriter* json) {
  CaseRun<DemandRequest> run;
  run.done = request;
  const DemandRun demand = RunDemand(request.design);
  run.done.design = demand.design;
  run.computed = demand.outcome == DemandOutcome::Calculated;
  if (!run.computed) run.error = DemandOutcomeMessage(demand.outcome);
  run.warnings = ToRunWarnings(demand.warnings);
  if (json && run.computed) AddRunJson(*json, run.done, demand.outcome, run.warnings);
  return run;
}

// What the shared batch code needs to know of this tool. There is no function for a report name,
// as none of the tool's fields concerns a report.
const BatchTool<DemandRequest> kBatchTool{
    .name = "hotwater-demand",
    .fields = kFields,
    .completeInputs = LookUpDensity,
    .setReportName = nullptr,
    .run = RunBatchCase,
    .calculation = [](const DemandRequest& r,
                      std::string name) { return CalculationOf(r, std::move(name)); },
};

// One case from request to exit status, shared by the command line and by projects: complete the
// density, run, write the result to out, then warnings and any refusal to err. The caller's json
// may already hold members, and prefix begins the messages.
int RunSingle(const DemandRequest& request, JsonWriter json, std::string_view prefix,
              std::ostream& out, std::ostream& err) {
  DemandRequest done = request;
  LookUpDensity(done);
  const DemandRun run = RunDemand(done.design);
  // The run's design is taken over only when it was calculated. For a refused case the JSON thus
  // shows the inputs as the user gave them, with the density LookUpDensity found.
  if (run.outcome == DemandOutcome::Calculated) done.design = run.design;
  const std::vector<RunWarning> warnings = ToRunWarnings(run.warnings);
  if (request.json) {
    // JSON is written for a refused case too, with its outcome and null results, whereas the
    // readable text appears only for a calculated one.
    AddRunJson(json, done, run.outcome, warnings);
    out << json.Finish() << '\n';
  } else if (run.outcome == DemandOutcome::Calculated) {
    out << Readable(done);
  }
  PrintWarnings(err, prefix, warnings);
  // Warnings alone do not make a run fail; they are printed and the status is still kStatusDone.
  if (run.outcome == DemandOutcome::Calculated) return kStatusDone;
  err << prefix << DemandOutcomeMessage(run.outcome) << '\n';
  return kStatusFailed;
}

}  // namespace

std::span<const Field<DemandRequest>> DemandFields() { return kFields; }

ParseStatus ParseDemandCommand(std::span<const std::string_view> args, DemandRequest& request,
                               std::string& error) {
  // The opening values must be in place before parsing, which then overwrites those whose options
  // are given; the other way round they would wipe out the user's input.
  ApplyOpeningValues(request.design);
  const ParseStatus status = ParseFields<DemandRequest>(args, kFields, request, error);
  // Anything but Run goes straight back to the caller, so the batch options are checked only once
  // the fields themselves have parsed.
  if (status != ParseStatus::Run) return status;
  // An empty string means that the batch options agree with one another; any text becomes the
  // error and turns the status into Invalid.
  error = BatchOptionsProblem(request.batch, false);
  return error.empty() ? status : ParseStatus::Invalid;
}

int RunDemandCommand(const DemandRequest& request, std::ostream& out, std::ostream& err) {
  // A table named by the batch option decides the mode; the request's other values then go to
  // RunBatch along with it.
  if (request.batch.file) return RunBatch(kBatchTool, request, out, err);
  return RunSingle(request, JsonWriter(), "tavo-calc hotwater-demand: ", out, err);
}

// The calculation must hold a HotWaterDemand. Only the design is filled in; json and the batch
// options keep their defaults, and RunInProject sets json afterwards.
DemandRequest DemandRequestOf(const Calculation& calculation) {
  DemandRequest request;
  request.design = calculation.As<HotWaterDemand>();
  return request;
}

// The reverse of DemandRequestOf: only the design and the name are stored. How the output was
// asked for, as JSON or as a batch, belongs to the command and is not kept.
Calculation CalculationOf(const DemandRequest& request, std::string name) {
  Calculation calculation;
  calculation.name = std::move(name);
  calculation.inputs = request.design;
  return calculation;
}

// The opening values are filled in just as ParseDemandCommand does it, so the defaults FieldHelp
// is given are those a run starts from.
std::string DemandHelp() {
  DemandRequest opening;
  ApplyOpeningValues(opening.design);
  return "usage: tavo-calc hotwater-demand [options]\n"
         "The design hourly hot-water demand of full-day central supply (GB 50015-2019 §6.4):\n"
         "qrh = Kh·m·qr/T and Qh = qrh·C·(tr - tl)·ρr·Cγ, C = 4.187 kJ/(kg·°C). A missing\n"
         "option keeps the dialog's opening value.\n\n"
         "options (--name VALUE or --name=VALUE):\n" +
         FieldHelp<DemandRequest>(kFields, opening);
}

namespace {

int DemandMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  return RunToolMain<DemandRequest>("hotwater-demand", args, out, err, ParseDemandCommand,
                                    RunDemandCommand, DemandHelp);
}

// Goes through the same RunSingle as the command line, so a project's case gives the same results
// and messages apart from the prefix. Of the project only json is used: the report folder and
// names have no part here, as this tool writes no report.
int RunInProject(const Calculation& c, const ProjectCase& project, JsonWriter json,
                 std::string_view prefix, std::ostream& out, std::ostream& err) {
  DemandRequest request = DemandRequestOf(c);
  request.json = project.json;
  return RunSingle(request, std::move(json), prefix, out, err);
}

}  // namespace

// The two functions are local to this file, so the tool's entry is built here and CliTools() only
// collects it.
CliTool DemandCliTool() {
  return {.summary = "the design hourly hot-water demand",
          .main = DemandMain,
          .runInProject = RunInProject};
}
