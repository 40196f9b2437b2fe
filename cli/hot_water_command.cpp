// The hot-water tool of tavo-calc over RunHotWaterCalculation.
#include "cli/hot_water_command.h"

#include "cli/batch_run.h"
#include "cli/json_writer.h"
#include "cli/report_names.h"
#include "cli/run_warnings.h"
#include "cli/tool_main.h"
#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_run.h"
#include "hotwater/input_ranges.h"
#include "project/hot_water_project_tool.h"
#include "report/calculation_report.h"
#include "report/warning_text.h"

namespace {

using HotWaterField = Field<HotWaterRequest>;

// Gives a row both halves of its access: reading takes the member from request.design, and writing
// puts the option's number or integer there, as the member's type asks.
template <auto Member>
constexpr FieldAccess<HotWaterRequest> kInput = kDesignInput<HotWaterRequest, Member>;
// Leaves `write` null, so a row built on it must stay a Result: OptionFields passes those over,
// and WriteField calls `write` without testing it.
template <auto Member>
constexpr FieldAccess<HotWaterRequest> kResult = kDesignResult<HotWaterRequest, Member>;

// An input that the form checks: the option checks it against the same range.
constexpr ValueRange<float> FormRange(const InputRange& range) { return {range.min, range.max}; }

// The keywords' positions are the values of the radio selections.
constexpr std::string_view kMediumShown[] = {"蒸汽", "热水"};
// Choice turns a number outside the list into the last entry, so a heater kind of 2 or -1 is shown
// as 即热式, just like 1.
constexpr std::string_view kHeaterShown[] = {"容积式", "即热式"};

// The upper bound is the last index, not the count: ten entries would give 0 to 9. It follows the
// catalogue when entries are added.
constexpr ValueRange<int> kFuelRange{0, static_cast<int>(FuelCatalogue.size()) - 1};

// The lookup's result is dereferenced untested, so r.fuel has to be an index of the catalogue.
// ApplyFuel, the fuel row's text and the unit of the fuel consumption all come through here.
const FuelEntry& ChosenFuel(const HotWaterRequest& r) {
  return *LookupFuel(r.fuel);  // the option's range keeps it in the table
}

// The order of the rows sets the order of the options in the help and of the results in the JSON.
// The inputs in the JSON and the whole readable form are laid out by the key lists below, which
// find their rows by `key`; a renamed key has to be changed there and in kQuantityKeys too.
const HotWaterField kFields[] = {
    {.role = FieldRole::Input,
     .option = {"--max-hourly-flow", ValueKind::Number, "maximum hourly hot-water flow, m3/h",
                FormRange(kMaxHourlyFlowRange)},
     .key = "maxHourlyFlow",
     .label = "热水用量:",
     .unit = "m3/h",
     .access = kInput<&HotWaterDesign::m_maxHourlyFlow>},
    {.role = FieldRole::Input,
     .option = {"--hot-temp", ValueKind::Number, "hot-water temperature th, °C",
                FormRange(kHotTempRange)},
     .key = "hotTemp",
     .label = "热水温度:",
     .unit = "度",
     .access = kInput<&HotWaterDesign::m_hotTemp>},
    {.role = FieldRole::Input,
     .option = {"--cold-temp", ValueKind::Number, "cold-water temperature tc, °C",
                FormRange(kColdTempRange)},
     .key = "coldTemp",
     .label = "冷水温度:",
     .unit = "度",
     .access = kInput<&HotWaterDesign::m_coldTemp>},
    {.role = FieldRole::Input,
     .option = {"--loss-factor", ValueKind::Number, "system heat-loss factor C",
                FormRange(kLossFactorRange)},
     .key = "lossFactor",
     .label = "热损系数C:",
     .access = kInput<&HotWaterDesign::m_lossFactor>},
    {.role = FieldRole::Input,
     .option = {"--scale-factor", ValueKind::Number, "scale factor ε",
                FormRange(kScaleFactorRange)},
     .key = "scaleFactor",
     .label = "水垢系数ε:",
     .access = kInput<&HotWaterDesign::m_scaleFactor>},
    {.role = FieldRole::Input,
     .option = {"--transfer-coeff", ValueKind::Number, "heat-transfer coefficient K, W/(m2·°C)"},
     .key = "transferCoeff",
     .label = "传热系数K:",
     .unit = "W/平米.度",
     .access = kInput<&HotWaterDesign::m_transferCoeff>},
    {.role = FieldRole::Input,
     .option = {"--pipe-loss-percent", ValueKind::Number, "pipe heat loss, % of the hourly heat"},
     .key = "pipeLossPercent",
     .label = "热损占小时耗热:",
     .unit = "%",
     .access = kInput<&HotWaterDesign::m_pipeLossPercent>},
    {.role = FieldRole::Input,
     .option = {"--pipe-temp-drop", ValueKind::Number, "temperature drop in the pipes, °C"},
     .key = "pipeTempDrop",
     .label = "热水温差[5-15]：",
     .unit = "度",
     .access = kInput<&HotWaterDesign::m_pipeTempDrop>},
    {.role = FieldRole::Input,
     .option = {"--extra-flow-percent", ValueKind::Number, "additional circulation, % of the flow"},
     .key = "extraFlowPercent",
     .label = "循环附加流量占小时用量:",
     .unit = "%",
     .access = kInput<&HotWaterDesign::m_extraFlowPercent>},
    {.role = FieldRole::Input,
     .option = {"--medium-out-temp", ValueKind::Number, "heating-water outlet temperature, °C",
                FormRange(kMediumOutTempRange)},
     .key = "mediumOutTemp",
     .label = "出水温度:",
     .unit = "度",
     .access = kInput<&HotWaterDesign::m_mediumOutTemp>},
    {.role = FieldRole::Input,
     .option = {"--medium-in-temp", ValueKind::Number, "heating-water inlet temperature, °C"},
     .key = "mediumInTemp",
     .label = "进水温度:",
     .unit = "度",
     .access = kInput<&HotWaterDesign::m_mediumInTemp>},
    {.role = FieldRole::Input,
     .option = {"--steam-pressure", ValueKind::Number, "steam pressure, MPa gauge"},
     .key = "steamPressure",
     .label = "蒸汽压力:",
     .unit = "MPa (表压)",
     .access = kInput<&HotWaterDesign::m_steamPressure>},
    {.role = FieldRole::Input,
     .option = {"--medium", ValueKind::Keyword, "heating medium", std::nullopt, std::nullopt,
                kMediumWords},
     .key = "mediumKind",
     .label = "热媒型式:",
     .access = kInput<&HotWaterDesign::m_mediumKind>,
     .shown = [](const HotWaterRequest& r) { return Choice(kMediumShown, r.design.m_mediumKind); }},
    {.role = FieldRole::Input,
     .option = {"--heater", ValueKind::Keyword, "water-heater type", std::nullopt, std::nullopt,
                kHeaterWords},
     .key = "heaterKind",
     .label = "加热方式:",
     .access = kInput<&HotWaterDesign::m_heaterKind>,
     .shown = [](const HotWaterRequest& r) { return Choice(kHeaterShown, r.design.m_heaterKind); }},
    {.role = FieldRole::Input,
     .option = {"--fuel", ValueKind::Integer, "fuel list entry (below); presets H and E",
                std::nullopt, kFuelRange},
     .key = "fuel",
     .label = "燃料耗量:",
     .access = {[](const HotWaterRequest& r) -> FieldValue { return r.fuel; },
                [](HotWaterRequest& r, const OptionValue& v) { r.fuel = v.integer; }},
     .shown = [](const HotWaterRequest& r) -> std::string_view { return ChosenFuel(r).listLabel; }},
    // Typed values of H and E are kept apart from the record until ApplyFuel, so that they win
    // over the fuel's presets whatever the order of the options.
    {.role = FieldRole::Input,
     .option = {"--calorific-value", ValueKind::Number,
                "calorific value H, W per fuel unit; overrides the preset"},
     .key = "calorificValue",
     .label = "发热量:",
     .unit = "W",
     .access = {ReadDesign<HotWaterRequest, &HotWaterDesign::m_calorificValue>,
                [](HotWaterRequest& r, const OptionValue& v) { r.calorificValue = v.number; }}},
    {.role = FieldRole::Input,
     .option = {"--heater-efficiency", ValueKind::Number,
                "heater efficiency E, %; overrides the preset"},
     .key = "heaterEfficiency",
     .label = "加热器效率:",
     .unit = "%",
     .access = {ReadDesign<HotWaterRequest, &HotWaterDesign::m_heaterEfficiency>,
                [](HotWaterRequest& r, const OptionValue& v) { r.heaterEfficiency = v.number; }}},
    {.role = FieldRole::Setting,
     .option = {"--report", ValueKind::Path,
                "also write the calculation report (GBK, CR LF) to FILE"},
     .access = {nullptr, [](HotWaterRequest& r,
                            const OptionValue& v) { r.reportPath = std::string(v.text); }}},
    kJsonField<HotWaterRequest>,
    kBatchField<HotWaterRequest>,
    kReportDirField<HotWaterRequest>,
    kEncodingField<HotWaterRequest>,
    kOutputEncodingField<HotWaterRequest>,
    kBomField<HotWaterRequest>,
    kSaveProjectField<HotWaterRequest>,
    {.role = FieldRole::Result,
     .key = "hourlyHeat",
     .label = "耗热量:",
     .unit = "kW",
     .access = kResult<&HotWaterDesign::m_hourlyHeat>},
    // In kg/h with steam and in L/h with hot water, as the record and the form have it.
    {.role = FieldRole::Result,
     .key = "mediumConsumption",
     .label = "热媒耗量:",
     .access = kResult<&HotWaterDesign::m_mediumConsumption>,
     .unitOf = [](const HotWaterRequest& r) -> std::string_view {
       // UnitOf prefers this to the row's empty `unit`. The JSON carries no unit, so its reader
       // has to look at mediumKind among the inputs to know which one the number is in.
       return MediumConsumptionUnit(r.design.m_mediumKind);
     }},
    {.role = FieldRole::Result,
     .key = "transferArea",
     .label = "传热面积:",
     .unit = "m2",
     .access = kResult<&HotWaterDesign::m_transferArea>},
    {.role = FieldRole::Result,
     .key = "circulationFlow",
     .label = "循环流量:",
     .unit = "m3/h",
     .access = kResult<&HotWaterDesign::m_circulationFlow>},
    {.role = FieldRole::Result,
     .key = "fuelConsumption",
     .label = "燃料消耗量：",
     .access = kResult<&HotWaterDesign::m_fuelConsumption>,
     .unitOf = [](const HotWaterRequest& r) -> std::string_view { return ChosenFuel(r).formUnit; }},
};

// The JSON's inputs keep the record's order, the fuel list's selection last; its results come
// in the table's order.
constexpr std::string_view kJsonInputs[] = {
    "maxHourlyFlow",   "hotTemp",      "coldTemp",
    "lossFactor",      "scaleFactor",  "transferCoeff",
    "pipeLossPercent", "pipeTempDrop", "extraFlowPercent",
    "mediumOutTemp",   "mediumInTemp", "steamPressure",
    "mediumKind",      "heaterKind",   "heaterEfficiency",
    "calorificValue",  "fuel",
};

// The readable form follows the dialog: its groups, and in each the fields as they stand there.
struct FormGroup {
  // Printed on a line of its own, without indent.
  std::string_view heading;
  // Views one of the static arrays below. Its order is the order of printing, and each key must
  // name a row of kFields, since FieldOf does not test for a miss.
  std::span<const std::string_view> keys;
};

// Both steamPressure and mediumInTemp are printed whichever medium is selected. The mediumKind
// line stands without the indent, because ReadableLine leaves it out for rows that have `shown`.
constexpr std::string_view kBasicKeys[] = {"maxHourlyFlow", "hotTemp",       "coldTemp",
                                           "mediumKind",    "steamPressure", "mediumInTemp",
                                           "mediumOutTemp"};
// The two factors have no unit, so their lines end after the number: a loss factor of 1.15 gives "
// 热损系数C: 1.15".
constexpr std::string_view kAreaKeys[] = {"scaleFactor", "transferCoeff", "lossFactor",
                                          "heaterKind"};
// The fuel appears by its catalogue label, and the two values after it are read from the design,
// so they show what ApplyFuel settled on, be it a preset or a typed value.
constexpr std::string_view kCirculationKeys[] = {"pipeLossPercent",  "pipeTempDrop",
                                                 "extraFlowPercent", "fuel",
                                                 "calorificValue",   "heaterEfficiency"};
// These are picked by key, while the JSON picks results by role. A new Result row therefore turns
// up in the JSON by itself, but in the readable form only once its key is added here.
constexpr std::string_view kResultKeys[] = {"hourlyHeat", "mediumConsumption", "transferArea",
                                            "circulationFlow", "fuelConsumption"};

// The first three groups together name the same 17 inputs as kJsonInputs, in another order. A new
// input needs its key in both places to appear in both outputs.
constexpr FormGroup kForm[] = {
    {"基本参数", kBasicKeys},
    {"加热面积计算参数", kAreaKeys},
    {"循环流量及扬程参数", kCirculationKeys},
    {"结果", kResultKeys},
};

// Searches the table from the top on each call. The template argument is spelled out because
// Request cannot be deduced from a plain array passed where a span is expected.
const HotWaterField& FieldOf(std::string_view key) {
  return *FindField<HotWaterRequest>(kFields, key);  // the layouts name only rows of the table
}

// By HotWaterQuantity's numbers: the JSON keys of the fields, and of Ts among the working values.
constexpr std::string_view kQuantityKeys[] = {
    "maxHourlyFlow", "hotTemp",           "coldTemp",         "lossFactor",       "scaleFactor",
    "transferCoeff", "pipeLossPercent",   "pipeTempDrop",     "extraFlowPercent", "mediumOutTemp",
    "mediumInTemp",  "steamPressure",     "heaterEfficiency", "calorificValue",   "saturationTemp",
    "hourlyHeat",    "mediumConsumption", "transferArea",     "circulationFlow",  "fuelConsumption",
};
// Takes FuelConsumption as the last quantity: 20 keys need its number to be 19. The check sees a
// missing or surplus key but not two that are swapped, so a new quantity's key has to go in at the
// position of its number.
static_assert(std::size(kQuantityKeys) ==
              static_cast<std::size_t>(HotWaterQuantity::FuelConsumption) + 1);

// By HotWaterWarningKind's numbers, from 1.
constexpr std::string_view kKindNames[] = {
    "SteamPressureBelowTable",
    "SteamPressureAboveTable",
    "SteamPressureNotANumber",
    "HotNotAboveCold",
    "MediumInletNotAboveOutlet",
    "MeanDifferenceNotPositive",
    "ColdEndDifferenceNotPositive",
    "HotEndDifferenceNotPositive",
    "InputNotFinite",
    "InputZero",
    "ResultNotFinite",
    "OutsideRecommendedRange",
    "OutsideFuelRange",
};
// No + 1 here, as the numbering starts at 1 and the last kind's number is itself the count, 13.
// Swapped names would pass this check too.
static_assert(std::size(kKindNames) ==
              static_cast<std::size_t>(HotWaterWarningKind::OutsideFuelRange));

// Number 0 gives "maxHourlyFlow" and 14 gives "saturationTemp". The latter has no row in kFields,
// so a key from here is not fit for FieldOf without a check.
std::string_view KeyOf(HotWaterQuantity q) { return kQuantityKeys[static_cast<std::size_t>(q)]; }

// Turns the calculation's enum-based warnings into the named form that the JSON, the error stream
// and the batch run share, keeping their order.
std::vector<RunWarning> ToRunWarnings(const std::vector<HotWaterWarning>& warnings) {
  std::vector<RunWarning> run;
  for (const HotWaterWarning& warning : warnings) {
    // The reference holds until the next element is added, so each entry is filled completely
    // before the loop goes on.
    RunWarning& out = run.emplace_back();
    // The kinds count from 1 and the array from 0: SteamPressureBelowTable, 1, reads entry 0.
    // Without the - 1 every name would be off by one and the last kind would read past the end.
    out.kind = kKindNames[static_cast<std::size_t>(warning.kind) - 1];
    out.quantity = KeyOf(warning.quantity);
    // Lists the affected results in the order of kHotWaterResults, whatever the warning; one that
    // affects none leaves the list empty.
    for (HotWaterQuantity result : kHotWaterResults) {
      if (warning.Affects(result)) out.results.push_back(KeyOf(result));
    }
    out.text = WarningText(warning);
    out.designRule = warning.IsDesignRule();
  }
  return run;
}

// The members of the run's JSON object.
void AddRunJson(JsonWriter& json, const HotWaterRequest& done, const HotWaterWorking& w) {
  // Needs the request as it stands after the calculation, since inputs and results are both read
  // from its design. The members are added to the object the caller has open, and the caller
  // finishes it.
  json.BeginObject("inputs");
  for (std::string_view key : kJsonInputs) AddJson(json, FieldOf(key), done);
  json.EndObject();
  json.BeginObject("results");
  for (const HotWaterField& field : kFields) {
    // The test on the role also keeps the settings out: their `read` is null, and AddJson calls it
    // untested.
    if (field.role == FieldRole::Result) AddJson(json, field, done);
  }
  json.EndObject();
  json.BeginObject("working");
  // Without steam values both members are still written, as null, so the "working" object has the
  // same members in every run.
  if (w.steam) {
    json.Add("saturationTemp", w.steam->saturationTemp);
    json.Add("latentHeat", w.steam->latentHeat);
  } else {
    json.AddNull("saturationTemp");
    json.AddNull("latentHeat");
  }
  json.Add("tempDifference", w.tempDifference);
  json.Add("systemCirculation", w.circulation.system);
  json.Add("extraCirculation", w.circulation.extra);
  json.Add("pumpCirculation", w.circulation.pump);
  json.EndObject();
  AddWarningsJson(json, ToRunWarnings(w.warnings));
}

// Expects the request after the calculation, because the last group reads its results from the
// same design as the inputs.
std::string Readable(const HotWaterRequest& done) {
  std::string text = "热水计算\n";
  for (const FormGroup& group : kForm) {
    text += std::string(group.heading) + "\n";
    for (std::string_view key : group.keys) text += ReadableLine(FieldOf(key), done, "  ");
  }
  return text;
}

// " 0 煤, 1 重油, ...": the list's entries by their index.
std::string FuelList() {
  // Each entry starts with its own space because the help puts the list straight after "fuels:".
  // The numbers are the ones --fuel takes.
  std::string list;
  for (std::size_t i = 0; i < FuelCatalogue.size(); ++i) {
    list += (i == 0 ? " " : ", ") + std::to_string(i) + " " + FuelCatalogue[i].listLabel;
  }
  return list;
}

// An empty string stands for success, so callers can put the result straight into an error field
// and test it with empty().
std::string CompleteReport(CalculationReport& report) {
  return report.Complete() ? std::string() : report.ErrorText();
}

// One case of a batch. It writes the JSON members when a writer is given and the case was
// computed, but leaves completing the report to the caller, through the function it returns.
CaseRun<HotWaterRequest> RunBatchCase(const HotWaterRequest& request, JsonWriter* json) {
  HotWaterCase run = RunHotWaterCase(request);
  if (json && run.computed) AddRunJson(*json, run.done, run.working);
  std::function<std::string()> keep;
  // The lambda holds its own share of the report, so the report outlives `run`. std::function
  // needs a copyable callable, which a shared pointer allows. With no report the function stays
  // empty.
  if (run.report) keep = [report = run.report] { return CompleteReport(*report); };
  // run.done is moved away here, so the JSON has to be written before this point. The warnings
  // come from run.working, which the moves leave alone.
  return {std::move(run.done), run.computed, std::move(run.reportError),
          ToRunWarnings(run.working.warnings), std::move(keep)};
}

// Opens the request's report: a name in its folder, or a path.
bool OpenReport(CalculationReport& report, const HotWaterRequest& request) {
  // The caller must have checked that reportPath holds a value, as RunHotWaterCase does. With a
  // folder set the path is taken as a name inside it.
  if (request.reportFolder) return report.Open(*request.reportFolder, *request.reportPath);
  return report.Open(*request.reportPath);
}

// The batch run works from the same rows as the single command. ApplyFuel has to complete the
// inputs because the rows for H and E write to the request's optionals, not to the design the
// calculation reads.
const BatchTool<HotWaterRequest> kBatchTool{
    .name = "hotwater",
    .fields = kFields,
    .completeInputs = ApplyFuel,
    .setReportName =
        [](HotWaterRequest& r, const SaveFolder& folder, std::string name) {
          // Keeps the folder's address, not a copy, so the folder has to outlive the request and
          // the copies made of it.
          r.reportFolder = &folder;
          r.reportPath = std::move(name);
        },
    .run = RunBatchCase,
    .calculation = [](const HotWaterRequest& r,
                      std::string name) { return CalculationOf(r, std::move(name)); },
};

}  // namespace

// The span views the static table, so it stays valid after the call.
std::span<const Field<HotWaterRequest>> HotWaterFields() { return kFields; }

// Copies H and E into the design: the typed value where there is one, else the preset of the
// chosen fuel. With "--calorific-value 9000 --fuel 2", H is 9000 and E comes from entry 2. The
// optionals are left as they are, so it can run again after the fuel changes and still tell typed
// values from presets.
void ApplyFuel(HotWaterRequest& request) {
  const FuelEntry& fuel = ChosenFuel(request);
  request.design.m_calorificValue = request.calorificValue.value_or(fuel.calorificValue);
  request.design.m_heaterEfficiency = request.heaterEfficiency.value_or(fuel.heaterEfficiency);
}

// On Help or Invalid the request is left partly filled, without the fuel's values in its design,
// so it is fit to run only after ParseStatus::Run.
ParseStatus ParseHotWaterCommand(std::span<const std::string_view> args, HotWaterRequest& request,
                                 std::string& error) {
  // Comes before the options are read; afterwards it would overwrite what the user typed.
  ApplyOpeningValues(request.design);
  const ParseStatus status = ParseFields<HotWaterRequest>(args, kFields, request, error);
  if (status != ParseStatus::Run) return status;
  // Checks that concern several options at once wait until all are read, so that the order they
  // were typed in does not matter.
  error = BatchOptionsProblem(request.batch, request.reportPath.has_value());
  // Where "--batch -" is standard input, "--report -" would silently be a file named "-".
  if (error.empty() && request.reportPath == "-") {
    // Set only when the batch options raised no problem, so the first one found is the one told.
    // "./-" does not equal "-" and passes.
    error =
        "--report -: write --report ./- for a file named -, or --report /dev/stdout for the "
        "standard output";
  }
  if (!error.empty()) return ParseStatus::Invalid;
  // Has to follow the options, because the presets depend on the fuel finally chosen.
  ApplyFuel(request);
  return status;
}

// Completes the report and lets go of it, so a second call finds none and returns the empty
// string, the same answer as for a case without a report or a completed one.
std::string HotWaterCase::KeepReport() {
  if (!report) return {};
  std::string error = CompleteReport(*report);
  report.reset();
  return error;
}

// Ends in one of three ways. If the report cannot be opened, there is an error and no results; if
// it cannot be filled, there are results and an error; otherwise there are results, with a report
// still to be completed when a path was given. The caller completes it, through KeepReport or the
// batch's function.
HotWaterCase RunHotWaterCase(const HotWaterRequest& request) {
  HotWaterCase run;
  run.done = request;
  // Stays local until Put succeeds, so a report that failed is released on return and run.report
  // remains empty.
  auto report = std::make_shared<CalculationReport>();
  // Opening comes before the calculation, so a path that cannot be written ends the case before
  // any results exist.
  if (request.reportPath && !OpenReport(*report, request)) {
    run.reportError = report->ErrorText();
    return run;
  }
  // Calculates in place: the results go into the copy in run.done, and the caller's request keeps
  // its inputs unchanged.
  run.working = RunHotWaterCalculation(run.done.design, request.fuel);
  run.computed = true;
  if (!request.reportPath) return run;
  if (report->Put(run.done.design, run.working, request.fuel)) {
    run.report = std::move(report);
  } else {
    run.reportError = report->ErrorText();
  }
  return run;
}

// A batch file sends the whole request to RunBatch; otherwise a fresh JsonWriter makes the run's
// members the entire object.
int RunHotWaterCommand(const HotWaterRequest& request, std::ostream& out, std::ostream& err) {
  if (request.batch.file) return RunBatch(kBatchTool, request, out, err);
  return RunSingleHotWater(request, JsonWriter(), "tavo-calc hotwater: ", out, err);
}

// Prints one case and gives its exit status. The run's members are added to whatever the writer
// passed in already holds, which lets a project run share this code with the plain command.
int RunSingleHotWater(const HotWaterRequest& request, JsonWriter json, std::string_view prefix,
                      std::ostream& out, std::ostream& err) {
  HotWaterCase run = RunHotWaterCase(request);
  // Completes the report before anything is printed, unless an earlier step failed, whose message
  // is then kept.
  if (run.reportError.empty()) run.reportError = run.KeepReport();
  // Tests `computed`, not the error: when the report fails after the calculation, the results are
  // still printed and the status is 1.
  if (run.computed) {
    if (request.json) {
      AddRunJson(json, run.done, run.working);
      out << json.Finish() << '\n';
    } else {
      out << Readable(run.done);
    }
    // Warnings go to `err` in both forms, in addition to the JSON's own list, and do not change
    // the exit status.
    PrintWarnings(err, prefix, ToRunWarnings(run.working.warnings));
  }
  if (run.reportError.empty()) return 0;
  err << prefix << run.reportError << '\n';
  return 1;
}

// The design comes with the H and E the record holds, and the request's optionals for typed values
// are not set. Running ApplyFuel on this request would therefore replace the record's H and E with
// the fuel's presets.
HotWaterRequest HotWaterRequestOf(const Calculation& calculation) {
  const HotWaterInputs& inputs = calculation.As<HotWaterInputs>();
  HotWaterRequest request;
  request.design = inputs.design;
  // In this tool a report is written when reportPath is set, so the record's own value is not
  // carried over.
  request.design.m_saveReport = 0;
  request.fuel = inputs.fuel;
  return request;
}

// Stores the design and the fuel; output settings and the optionals for H and E are dropped. Typed
// values reach the record through the design, so ApplyFuel must have run before.
Calculation CalculationOf(const HotWaterRequest& request, std::string name) {
  Calculation calculation;
  calculation.name = std::move(name);
  calculation.inputs = HotWaterInputs{request.design, request.fuel};
  return calculation;
}

// Builds the request an empty command line would give. ApplyFuel is part of that, so the defaults
// shown for H and E are the presets of the opening fuel.
std::string HotWaterHelp() {
  HotWaterRequest opening;
  ApplyOpeningValues(opening.design);
  ApplyFuel(opening);
  return "usage: tavo-calc hotwater [options]\n"
         "The hot-water system calculation: hourly heat, heating-medium consumption, transfer\n"
         "area, circulation flow and fuel consumption. A missing option keeps the dialog's\n"
         "opening value.\n\n"
         "options (--name VALUE or --name=VALUE):\n" +
         FieldHelp<HotWaterRequest>(kFields, opening) + "\nfuels:" + FuelList() + "\n";
}

namespace {

// Hands the parse, run and help functions to RunToolMain, which the tools share.
int HotWaterMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  return RunToolMain<HotWaterRequest>("hotwater", args, out, err, ParseHotWaterCommand,
                                      RunHotWaterCommand, HotWaterHelp);
}

// Its report, when the project's run has a folder, named after the calculation (its number from
// 1 where the name cannot be a file's).
int RunInProject(const Calculation& c, const ProjectCase& project, JsonWriter json,
                 std::string_view prefix, std::ostream& out, std::ostream& err) {
  // The request comes from the project's record, so no options are parsed and ApplyFuel is not
  // called.
  HotWaterRequest request = HotWaterRequestOf(c);
  request.json = project.json;
  if (project.reportFolder != nullptr) {
    request.reportFolder = project.reportFolder;
    // Set together with reportFolder, which makes OpenReport take it as a name in that folder. The
    // index counts from 0, so the first calculation passes 1.
    request.reportPath = project.reportNames->Take(c.name, static_cast<long long>(project.index) + 1);
  }
  // Goes past RunHotWaterCommand and its batch branch, since a project's calculation is a single
  // case.
  return RunSingleHotWater(request, std::move(json), prefix, out, err);
}

}  // namespace

// The two entry points end in the same RunSingleHotWater for a single case: `main` starts from
// command-line options, `runInProject` from a stored calculation.
CliTool HotWaterCliTool() {
  return {.summary = "the hot-water system calculation", .main = HotWaterMain,
          .runInProject = RunInProject};
}
