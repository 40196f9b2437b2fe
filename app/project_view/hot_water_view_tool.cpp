// A hot-water calculation in the window: the report as the report view shows one, with its
// warnings, and the dialog that computes it.
#include "app/project_view/hot_water_view_tool.h"

#include "app/project_view/dialog_closing.h"
#include "dialogs/hot_water_dlg.h"
#include "platform/core/format.h"
#include "report/calculation_report.h"
#include "report/warning_text.h"
#include "res/dialog_template.h"
#include "res/shell_resource_ids.h"
#include "res/string_table.h"

namespace {

// Fills the window's tool record with the functions for hot water. Headline, Notes, Outcome and
// OutputLines turn a finished run into text, while Calculate, Add and Edit open the dialog. Add
// and Edit leave the closing to DialogClosing, which reads the inputs back through Holds;
// Calculate runs the dialog by itself and returns a report path. The text functions expect a run
// that holds a HotWaterRun.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString Headline(const Calculation&, const CalculationRun& run) {
  const HotWaterDesign& d = std::get<HotWaterRun>(run).design;
  return FromUtf8(Format("Q=%.3f kW  F=%.2f m2", d.m_hourlyHeat, d.m_transferArea));
}

QStringList Notes(const CalculationRun& run) {
  QStringList notes;
  for (const HotWaterWarning& warning : std::get<HotWaterRun>(run).working.warnings)
    notes << FromUtf8(WarningText(warning));
  return notes;
}

// A hot-water run always gives its results.
CaseOutcome Outcome(const CalculationRun& run) {
  return {WarningLine(std::get<HotWaterRun>(run).working.warnings), {}};
}

QStringList OutputLines(const Calculation& calculation, const CalculationRun& run) {
  const HotWaterRun& hotWater = std::get<HotWaterRun>(run);
  const std::optional<std::string> report = ComposeCalculationReport(
      hotWater.design, hotWater.working, calculation.As<HotWaterInputs>().fuel);
  // Without a report there are no lines at all, not even the warnings.
  if (!report) return {};
  QStringList lines = FromUtf8(*report).split(u'\n');
  // A text that ends in a line end splits with an empty last part: "a\nb\n" gives three parts, of
  // which two stay.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  if (!hotWater.working.warnings.empty()) lines << QString() << QStringLiteral("提示：") << Notes(run);
  return lines;
}

std::string Calculate(UiService& ui, KeptCase& kept, CWnd* owner) {
  CHotWaterDlg dlg(ui, kept, owner);
  dlg.DoModal();
  return dlg.WrittenReportPath();
}

ToolInputs Holds(const CHotWaterDlg& dlg) {
  return HotWaterInputs{dlg.ClosedRecord(), dlg.ClosedFuel()};
}

std::optional<ToolInputs> Add(UiService& ui, KeptCase& kept, CWnd* owner,
                              DialogClosing& closing) {
  CHotWaterDlg dlg(ui, kept, owner);
  // No opening inputs are given, so Run reads them from the dialog itself.
  return closing.Run(dlg, [&dlg] { return Holds(dlg); });
}

std::optional<ToolInputs> Edit(UiService& ui, const Calculation& calculation,
                               const CalculationRun& run, const std::string& flowSource,
                               CWnd* owner, DialogClosing& closing) {
  const HotWaterInputs& inputs = calculation.As<HotWaterInputs>();
  HotWaterDesign shown = inputs.design;
  // The dialog opens on a copy of the inputs with these five results taken from the run, so the
  // calculation itself stays as it was. A further result to be shown at the opening has to join
  // this list.
  for (float HotWaterDesign::*result :
       {&HotWaterDesign::m_transferArea, &HotWaterDesign::m_hourlyHeat,
        &HotWaterDesign::m_circulationFlow, &HotWaterDesign::m_mediumConsumption,
        &HotWaterDesign::m_fuelConsumption})
    shown.*result = std::get<HotWaterRun>(run).design.*result;
  CHotWaterDlg dlg(ui, shown, inputs.fuel, owner);
  if (!flowSource.empty()) dlg.TakeFlowFrom(flowSource);
  // The comparison at the closing starts from the stored inputs, not from the copy with the
  // results filled in.
  return closing.Run(dlg, [&dlg] { return Holds(dlg); }, calculation.inputs);
}

}  // namespace

ViewTool HotWaterViewTool() {
  return {.titleId = IDS_TOOL_HOTWATER,
          .calculateCommand = ID_HOTWATER_CALCULATE,
          .addCommand = ID_PROJECT_ADD_HOTWATER,
          .keptGroup = "HotWaterCase",
          .headline = Headline,
          .notes = Notes,
          .caseOutcome = Outcome,
          .outputLines = OutputLines,
          .calculate = Calculate,
          .add = Add,
          .edit = Edit};
}
