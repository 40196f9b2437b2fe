// A demand calculation in the window: its inputs, results and notes in the words of its dialog,
// and the dialog that computes it.
#include "app/project_view/demand_view_tool.h"

#include "app/project_view/record_dialog.h"
#include "dialogs/demand_dlg.h"
#include "hotwater_demand/calculate_demand.h"
#include "platform/core/format.h"
#include "report/demand_warning_text.h"
#include "report/warning_text.h"
#include "res/shell_resource_ids.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString Headline(const Calculation&, const CalculationRun& run) {
  const DemandRun& demand = std::get<DemandRun>(run);
  if (demand.outcome != DemandOutcome::Calculated) {
    return QString::fromUtf8(DemandOutcomeMessage(demand.outcome));
  }
  return FromUtf8(
      Format("qrh=%.0f L/h  Qh=%.1f kW", demand.design.m_hourlyFlow, demand.design.m_hourlyHeatKw));
}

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
  lines << FromUtf8(Format("用水计算单位数m   %g", in.m_users))
        << FromUtf8(Format("热水用水定额qr    %g L/(人·d)", in.m_quota))
        << FromUtf8(Format("小时变化系数Kh    %g", in.m_hourlyFactor))
        << FromUtf8(Format("每日使用时间T     %g h", in.m_hours))
        << FromUtf8(Format("热水温度tr        %g 度", in.m_hotTemp))
        << FromUtf8(Format("冷水温度tl        %g 度", in.m_coldTemp))
        << (in.m_densityGiven != 0 ? FromUtf8(Format("热水密度ρr        %g kg/L", in.m_density))
                                   : QStringLiteral("热水密度ρr        按tr查表"))
        << FromUtf8(Format("热损失系数Cγ      %g", in.m_lossFactor));
  lines << QString() << QStringLiteral("结果：");
  if (demand.outcome != DemandOutcome::Calculated) {
    lines << QString::fromUtf8(DemandOutcomeMessage(demand.outcome));
    return lines;
  }
  const HotWaterDemand& d = demand.design;
  if (in.m_densityGiven == 0) lines << FromUtf8(Format("热水密度ρr        %g kg/L", d.m_density));
  lines << FromUtf8(
               Format("设计小时热水量qrh %.2f L/h = %.3f m3/h", d.m_hourlyFlow, d.m_hourlyFlowM3))
        << FromUtf8(
               Format("设计小时耗热量Qh  %.1f kJ/h = %.3f kW", d.m_hourlyHeat, d.m_hourlyHeatKw));
  if (!demand.warnings.empty()) lines << QString() << QStringLiteral("提示：") << Notes(run);
  return lines;
}

using Dialog = RecordDialog<CDemandDlg, DemandRun>;

}  // namespace

ViewTool DemandViewTool() {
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
