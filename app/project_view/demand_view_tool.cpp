// A demand calculation in the window: its inputs, results and notes in the words of its dialog,
// and the dialog that computes it.
#include "app/project_view/demand_view_tool.h"

#include "app/project_view/record_dialog.h"
#include "dialogs/demand_dlg.h"
#include "hotwater_demand/calculate_demand.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"
#include "report/demand_warning_text.h"
#include "report/warning_text.h"
#include "res/shell_resource_ids.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// "热水温度tr        60 度": a value as its field shows it, after its label and before its unit.
QString ValueLine(const char* label, float value, const char* unit = "") {
  // The label brings its own padding and the unit its own leading space. Nothing is added between
  // the parts, so a new label has to be padded like the others to line up.
  return QString::fromUtf8(label) + FromUtf8(FieldTextFromFloat(value)) + QString::fromUtf8(unit);
}

QString Headline(const Calculation&, const CalculationRun& run) {
  // std::get throws std::bad_variant_access when run holds another tool's result, so this function
  // and those below have to be given a demand run.
  const DemandRun& demand = std::get<DemandRun>(run);
  if (demand.outcome != DemandOutcome::Calculated) {
    return QString::fromUtf8(DemandOutcomeMessage(demand.outcome));
  }
  // Rounded to fit one short line: 1250.4 L/h and 81.26 kW read qrh=1250 L/h and Qh=81.3 kW.
  return FromUtf8(
      Format("qrh=%.0f L/h  Qh=%.1f kW", demand.design.m_hourlyFlow, demand.design.m_hourlyHeatKw));
}

// The outcome message comes first, then the warnings; a calculated run without warnings gives an
// empty list.
QStringList Notes(const CalculationRun& run) {
  const DemandRun& demand = std::get<DemandRun>(run);
  QStringList notes;
  if (demand.outcome != DemandOutcome::Calculated)
    notes << QString::fromUtf8(DemandOutcomeMessage(demand.outcome));
  for (const DemandWarning& warning : demand.warnings) notes << FromUtf8(WarningText(warning));
  return notes;
}

CaseOutcome Outcome(const CalculationRun& run) {
  const DemandRun& demand = std::get<DemandRun>(run);
  return {WarningLine(demand.warnings), DemandOutcomeMessage(demand.outcome)};
}

QStringList OutputLines(const Calculation& calculation, const CalculationRun& run) {
  const HotWaterDemand& in = calculation.As<HotWaterDemand>();
  const DemandRun& demand = std::get<DemandRun>(run);
  QStringList lines{QStringLiteral("设计小时热水量计算"), QString()};
  lines << ValueLine("用水计算单位数m   ", in.m_users)
        << ValueLine("热水用水定额qr    ", in.m_quota, " L/(人·d)")
        << ValueLine("小时变化系数Kh    ", in.m_hourlyFactor)
        << ValueLine("每日使用时间T     ", in.m_hours, " h")
        << ValueLine("热水温度tr        ", in.m_hotTemp, " 度")
        << ValueLine("冷水温度tl        ", in.m_coldTemp, " 度")
        << (in.m_densityGiven != 0 ? ValueLine("热水密度ρr        ", in.m_density, " kg/L")
                                   : QStringLiteral("热水密度ρr        按tr查表"))
        << ValueLine("热损失系数Cγ      ", in.m_lossFactor);
  lines << QString() << QStringLiteral("结果：");
  // The inputs listed so far stay when the run failed; the reason takes the place of the results.
  if (demand.outcome != DemandOutcome::Calculated) {
    lines << QString::fromUtf8(DemandOutcomeMessage(demand.outcome));
    return lines;
  }
  const HotWaterDemand& d = demand.design;
  // Shown only when the density was not entered, since an entered one already stands among the
  // inputs.
  if (in.m_densityGiven == 0) lines << ValueLine("热水密度ρr        ", d.m_density, " kg/L");
  // The two sides of each equals sign are separate fields of the design; no unit is converted
  // here.
  lines << FromUtf8(
               Format("设计小时热水量qrh %.2f L/h = %.3f m3/h", d.m_hourlyFlow, d.m_hourlyFlowM3))
        << FromUtf8(
               Format("设计小时耗热量Qh  %.1f kJ/h = %.3f kW", d.m_hourlyHeat, d.m_hourlyHeatKw));
  // Past the return above the outcome is Calculated, so Notes adds no outcome message here, just
  // the warnings.
  if (!demand.warnings.empty()) lines << QString() << QStringLiteral("提示：") << Notes(run);
  return lines;
}

using Dialog = RecordDialog<CDemandDlg, DemandRun>;

}  // namespace

ViewTool DemandViewTool() {
  // The functions above are local to this file and reached through these pointers. Designated
  // initializers have to keep the order in which ViewTool declares its members.
  return {.titleId = IDS_TOOL_DEMAND,
          .calculateCommand = ID_DEMAND_CALCULATE,
          .addCommand = ID_PROJECT_ADD_DEMAND,
          .keptGroup = "DemandCase",
          .headline = Headline,
          .notes = Notes,
          .caseOutcome = Outcome,
          .outputLines = OutputLines,
          .calculate = Dialog::Calculate,
          .add = Dialog::Add,
          .edit = Dialog::Edit};
}
