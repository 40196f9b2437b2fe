// The orifice tool of tavo-calc over CalculateOrifice.
#include "cli/orifice_command.h"

#include "cli/batch_run.h"
#include "cli/json_writer.h"
#include "cli/run_warnings.h"
#include "cli/tool_main.h"
#include "orifice/calculate_orifice.h"
#include "project/orifice_project_tool.h"
#include "report/warning_text.h"

namespace {

using OrificeField = Field<OrificeRequest>;

// Fixes the request type, so a row of the table names just the design member it reads and writes.
template <auto Member>
constexpr FieldAccess<OrificeRequest> kInput = kDesignInput<OrificeRequest, Member>;

// The order follows m_solveFor: entry 0 is the head loss as the known quantity, the mode for which
// FoundKey names the bore as the result.
constexpr std::string_view kKnownShown[] = {"要减压力", "孔板直径"};  // the radio buttons' texts

// The form's order; the bore and the head loss are each an input in one mode and the result in
// the other.
const OrificeField kFields[] = {
    {.role = FieldRole::Input,
     .option = {"--upstream-dn", ValueKind::Integer, "nominal diameter D1 before the plate, mm"},
     .key = "upstreamDN",
     .label = "板前管径D1",
     .unit = "mm",
     .access = kInput<&OrificePlateDesign::m_upstreamDN>},
    {.role = FieldRole::Input,
     .option = {"--downstream-dn", ValueKind::Integer, "nominal diameter D2 after the plate, mm"},
     .key = "downstreamDN",
     .label = "板后管径D2",
     .unit = "mm",
     .access = kInput<&OrificePlateDesign::m_downstreamDN>},
    {.role = FieldRole::Input,
     .option = {"--flow", ValueKind::Number, "flow, L/s"},
     .key = "flow",
     .label = "流量",
     .unit = "L/s",
     .access = kInput<&OrificePlateDesign::m_flow>},
    {.role = FieldRole::Input,
     .option = {"--known", ValueKind::Keyword,
                "the known quantity: head-loss gives the bore, diameter the head loss",
                std::nullopt, std::nullopt, kOrificeKnownWords},
     .key = "solveFor",
     .label = "已知条件:",
     .access = kInput<&OrificePlateDesign::m_solveFor>,
     .shown = [](const OrificeRequest& r) { return Choice(kKnownShown, r.design.m_solveFor); }},
    {.role = FieldRole::Input,
     .option = {"--head-loss", ValueKind::Number, "head to take away, mH2O"},
     .key = "headLoss",
     .label = "要减压力",
     .unit = "mH2O",
     .access = kInput<&OrificePlateDesign::m_headLoss>},
    {.role = FieldRole::Input,
     .option = {"--orifice-diameter", ValueKind::Number, "bore Dj of the plate, mm"},
     .key = "orificeDiameter",
     .label = "孔板直径Dj",
     .unit = "mm",
     .access = kInput<&OrificePlateDesign::m_orificeDiameter>},
    kJsonField<OrificeRequest>,
    kBatchField<OrificeRequest>,
    kEncodingField<OrificeRequest>,
    kOutputEncodingField<OrificeRequest>,
    kBomField<OrificeRequest>,
    kSaveProjectField<OrificeRequest>,
};

// The JSON keeps the record's order: the inputs as given, then the outcome and the two
// quantities after the calculation.
constexpr std::string_view kJsonInputs[] = {"orificeDiameter", "headLoss",     "solveFor",
                                            "upstreamDN",      "downstreamDN", "flow"};
// Both quantities are written in either mode, the known one beside the one found. The same keys
// also stand in "inputs", but that is a nested object, so they don't collide.
constexpr std::string_view kJsonResults[] = {"orificeDiameter", "headLoss"};

// The lookup's result is used without a check, so a key renamed in kFields has to be renamed in
// kJsonInputs, kJsonResults and FoundKey as well.
const OrificeField& FieldOf(std::string_view key) {
  return *FindField<OrificeRequest>(kFields, key);  // the layouts name only rows of the table
}

// Any nonzero mode computes the head loss.
std::string_view FoundKey(const OrificePlateDesign& d) {
  return d.m_solveFor == 0 ? "orificeDiameter" : "headLoss";
}

// The names become the JSON's "outcome" value, so programs reading the output depend on the
// spelling. The switch has no default, which lets a compiler that checks enum switches point out
// an outcome without a case.
const char* OutcomeName(OrificeOutcome outcome) {
  switch (outcome) {
    case OrificeOutcome::Calculated:
      return "Calculated";
    case OrificeOutcome::BadUpstreamDiameter:
      return "BadUpstreamDiameter";
    case OrificeOutcome::BadDownstreamDiameter:
      return "BadDownstreamDiameter";
  }
  return "";
}

// By OrificeQuantity's numbers, the fields' JSON keys; by OrificeWarningKind's, from 1, its names.
constexpr std::string_view kQuantityKeys[] = {"flow", "headLoss", "orificeDiameter", "upstreamDN"};
constexpr std::string_view kKindNames[] = {"InputNotFinite",       "ZeroFlow",
                                           "NegativeHeadLoss",     "ZeroBore",
                                           "ResultNotFinite",      "UpstreamBelowMinimum",
                                           "BoreBelowShareOfPipe", "BoreBelowMinimum",
                                           "BoreNotBelowPipe"};
// Quantities count from 0, so four keys need a last number of 3. Just the count is checked: the
// order has to be kept by hand, and a quantity added after UpstreamDN must take its place in this
// check.
static_assert(std::size(kQuantityKeys) ==
              static_cast<std::size_t>(OrificeQuantity::UpstreamDN) + 1);
// Kinds count from 1, so here the last number equals the count of names, nine, with no 1 added.
static_assert(std::size(kKindNames) ==
              static_cast<std::size_t>(OrificeWarningKind::BoreNotBelowPipe));

// Each warning stands for the one result of the case's mode.
std::vector<RunWarning> ToRunWarnings(const std::vector<OrificeWarning>& warnings,
                                      const OrificePlateDesign& d) {
  std::vector<RunWarning> run;
  for (const OrificeWarning& warning : warnings) {
    // The kind's number is lowered by one to index the names: kind 1 gives entry 0,
    // "InputNotFinite". The quantity's number is used as it is.
    run.push_back({kKindNames[static_cast<std::size_t>(warning.kind) - 1],
                   kQuantityKeys[static_cast<std::size_t>(warning.quantity)],
                   {FoundKey(d)},
                   WarningText(warning),
                   warning.IsDesignRule()});
  }
  return run;
}

// The members of the run's JSON object.
void AddRunJson(JsonWriter& json, const OrificeRequest& given, const OrificeRequest& done,
                OrificeOutcome outcome, std::span<const RunWarning> warnings) {
  // The inputs come from `given` and the results from `done` because the calculation writes into
  // its design. With the head loss known, "inputs" keeps the bore as it was before the run, while
  // the outer "orificeDiameter" holds the bore after it.
  json.BeginObject("inputs");
  for (std::string_view key : kJsonInputs) AddJson(json, FieldOf(key), given);
  json.EndObject();
  json.Add("outcome", OutcomeName(outcome));
  for (std::string_view key : kJsonResults) AddJson(json, FieldOf(key), done);
  AddWarningsJson(json, warnings);
}

// The form's labels and units; the quantity that was found comes last.
std::string Readable(const OrificeRequest& done) {
  const std::string_view found = FoundKey(done.design);
  std::string text = "减压孔板计算\n";
  for (const OrificeField& field : kFields) {
    // The role test leaves out rows that aren't inputs, and the key test holds back the result. In
    // mode 0 the text runs D1, D2, flow, known quantity, head loss, and the bore is added after
    // the loop.
    if (field.role == FieldRole::Input && field.key != found) text += ReadableLine(field, done, "");
  }
  return text + ReadableLine(FieldOf(found), done, "");
}

// Runs one case of a batch on a copy, so `request` still holds the inputs for the JSON. Unlike
// RunSingleOrifice it prints nothing: a failed case adds no members to `json` and carries its
// message in `error`, while its warnings are kept either way. `json` may be null.
CaseRun<OrificeRequest> RunBatchCase(const OrificeRequest& request, JsonWriter* json) {
  CaseRun<OrificeRequest> run;
  run.done = request;
  std::vector<OrificeWarning> warnings;
  const OrificeOutcome outcome = CalculateOrifice(run.done.design, warnings);
  run.computed = outcome == OrificeOutcome::Calculated;
  if (!run.computed) run.error = OrificeOutcomeMessage(outcome);
  run.warnings = ToRunWarnings(warnings, run.done.design);
  if (json && run.computed) AddRunJson(*json, request, run.done, outcome, run.warnings);
  return run;
}

// The hooks RunBatch gets for this tool. completeInputs is empty because no input is derived from
// another, and setReportName is null as the table has no report option.
const BatchTool<OrificeRequest> kBatchTool{
    .name = "orifice",
    .fields = kFields,
    .completeInputs = [](OrificeRequest&) {},
    .setReportName = nullptr,
    .run = RunBatchCase,
    .calculation = [](const OrificeRequest& r,
                      std::string name) { return CalculationOf(r, std::move(name)); },
};

}  // namespace

// The span looks into a static table, so callers may keep it.
std::span<const Field<OrificeRequest>> OrificeFields() { return kFields; }

ParseStatus ParseOrificeCommand(std::span<const std::string_view> args, OrificeRequest& request,
                                std::string& error) {
  // The opening values must be set before the options are read; set afterwards, they would
  // overwrite what was typed.
  ApplyOpeningValues(request.design);
  const ParseStatus status = ParseFields<OrificeRequest>(args, kFields, request, error);
  if (status != ParseStatus::Run) return status;
  // Reached just when the options parsed to Run, so `error` can be reused: an empty text means the
  // batch options fit together.
  error = BatchOptionsProblem(request.batch, false);
  return error.empty() ? status : ParseStatus::Invalid;
}

int RunOrificeCommand(const OrificeRequest& request, std::ostream& out, std::ostream& err) {
  if (request.batch.file) return RunBatch(kBatchTool, request, out, err);
  return RunSingleOrifice(request, JsonWriter(), "tavo-calc orifice: ", out, err);
}

// `json` may already hold members, which the run's members follow. The exit status is 0 for
// Calculated and 1 for any other outcome.
int RunSingleOrifice(const OrificeRequest& request, JsonWriter json, std::string_view prefix,
                     std::ostream& out, std::ostream& err) {
  OrificeRequest done = request;
  std::vector<OrificeWarning> found;
  const OrificeOutcome outcome = CalculateOrifice(done.design, found);
  const std::vector<RunWarning> warnings = ToRunWarnings(found, done.design);
  // JSON is printed even when the calculation fails, with the outcome saying why; the readable
  // text appears on success alone. Warnings and the failure message go to `err`, so `out` carries
  // nothing but the result.
  if (request.json) {
    AddRunJson(json, request, done, outcome, warnings);
    out << json.Finish() << '\n';
  } else if (outcome == OrificeOutcome::Calculated) {
    out << Readable(done);
  }
  PrintWarnings(err, prefix, warnings);
  if (outcome == OrificeOutcome::Calculated) return 0;
  err << prefix << OrificeOutcomeMessage(outcome) << '\n';
  return 1;
}

// Fills the design alone; the output and batch settings keep their defaults, and the caller sets
// what it needs.
OrificeRequest OrificeRequestOf(const Calculation& calculation) {
  OrificeRequest request;
  request.design = calculation.As<OrificePlateDesign>();
  return request;
}

// Keeps the name and the design; settings of the run, such as JSON output, are not part of the
// calculation.
Calculation CalculationOf(const OrificeRequest& request, std::string name) {
  Calculation calculation;
  calculation.name = std::move(name);
  calculation.inputs = request.design;
  return calculation;
}

std::string OrificeHelp() {
  // Takes the same opening values as ParseOrificeCommand, so the help shows what a missing option
  // really gives.
  OrificeRequest opening;
  ApplyOpeningValues(opening.design);
  return "usage: tavo-calc orifice [options]\n"
         "The pressure-reducing orifice plate: the bore for a head loss, or the head loss of a\n"
         "bore. A missing option keeps the dialog's opening value.\n\n"
         "options (--name VALUE or --name=VALUE):\n" +
         FieldHelp<OrificeRequest>(kFields, opening);
}

namespace {

int OrificeMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  return RunToolMain<OrificeRequest>("orifice", args, out, err, ParseOrificeCommand,
                                     RunOrificeCommand, OrificeHelp);
}

int RunInProject(const Calculation& c, const ProjectCase& project, JsonWriter json,
                 std::string_view prefix, std::ostream& out, std::ostream& err) {
  OrificeRequest request = OrificeRequestOf(c);
  // OrificeRequestOf leaves this flag at its default, so the project's choice of output has to be
  // copied before the run.
  request.json = project.json;
  return RunSingleOrifice(request, std::move(json), prefix, out, err);
}

}  // namespace

CliTool OrificeCliTool() {
  return {.summary = "the pressure-reducing orifice plate", .main = OrificeMain,
          .runInProject = RunInProject};
}
