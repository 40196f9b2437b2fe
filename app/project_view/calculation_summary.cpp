// A calculation's texts from its run: the report as the report view shows one, or the orifice
// plate's lines in the words of its dialog.
#include "app/project_view/calculation_summary.h"

#include "app/shell/shell_translation.h"
#include "orifice/calculate_orifice.h"
#include "platform/core/format.h"
#include "report/calculation_report.h"
#include "report/warning_text.h"
#include "res/string_table.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A nonzero m_solveFor means the bore diameter is given and the head loss is calculated; zero
// means the reverse.
bool BoreKnown(const OrificePlateDesign& d) { return d.m_solveFor != 0; }

// Why the orifice run gave no result (a nominal size without its pipe); "" when it gave one.
const char* OrificeFailure(const CalculationRun& run) {
  // Callers look at the first character for '\0', so a run that gave a result has to yield an
  // empty string here, not a null pointer.
  return OrificeOutcomeMessage(run.orificeOutcome);
}

// The given values are read from the calculation's own record, the results from run.orifice.
QStringList OrificeLines(const Calculation& calculation, const CalculationRun& run) {
  const OrificePlateDesign& in = calculation.orifice;
  QStringList lines{QStringLiteral("减压孔板计算"), QString(),
                    QStringLiteral("已知条件：") +
                        (BoreKnown(in) ? QStringLiteral("孔板直径") : QStringLiteral("要减压力"))};
  lines << FromUtf8(Format("板前管径D1  DN%d", in.m_upstreamDN))
        << FromUtf8(Format("板后管径D2  DN%d", in.m_downstreamDN))
        << FromUtf8(Format("流量        %.3f L/s", in.m_flow));
  // Of the two values only the known one is listed here; its counterpart appears under the result.
  // With m_solveFor 1 and a diameter of 50 this prints 50.00 mm, and the result line further down
  // gives the head loss.
  lines << (BoreKnown(in) ? FromUtf8(Format("孔板直径Dj  %.2f mm", in.m_orificeDiameter))
                          : FromUtf8(Format("要减压力    %.3f mH2O", in.m_headLoss)));
  lines << QString() << QStringLiteral("结果：");
  const char* failure = OrificeFailure(run);
  // A failed run keeps its inputs on show and ends with the reason; the warnings are left out.
  if (*failure != '\0') {
    lines << QString::fromUtf8(failure);
    return lines;
  }
  lines << (BoreKnown(in) ? FromUtf8(Format("要减压力    %.3f mH2O", run.orifice.m_headLoss))
                          : FromUtf8(Format("孔板直径Dj  %.2f mm", run.orifice.m_orificeDiameter)));
  if (!run.orificeWarnings.empty()) {
    lines << QString() << QStringLiteral("提示：");
    for (const OrificeWarning& warning : run.orificeWarnings)
      lines << FromUtf8(WarningText(warning));
  }
  return lines;
}

QStringList HotWaterLines(const Calculation& calculation, const CalculationRun& run) {
  const std::optional<std::string> report =
      ComposeCalculationReport(run.hotWater, run.working, calculation.fuel);
  // Without a report there are no lines at all, so the warnings of run.working are not shown
  // either.
  if (!report) return {};
  QStringList lines = FromUtf8(*report).split(u'\n');
  // A report that ends in a line feed splits into one empty piece too many. Just that last piece
  // is dropped, so blank lines inside the report stay.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  if (!run.working.warnings.empty()) {
    lines << QString() << QStringLiteral("提示：");
    for (const HotWaterWarning& warning : run.working.warnings)
      lines << FromUtf8(WarningText(warning));
  }
  return lines;
}

}  // namespace

QString ToolTitle(CalculationTool tool) {
  return ShellResString(tool == CalculationTool::HotWater ? IDS_TOOL_HOTWATER : IDS_TOOL_ORIFICE);
}

QString HeadlineResult(const Calculation& calculation, const CalculationRun& run) {
  if (calculation.tool == CalculationTool::HotWater) {
    return FromUtf8(
        Format("Q=%.3f kW  F=%.2f m2", run.hotWater.m_hourlyHeat, run.hotWater.m_transferArea));
  }
  // Tested before the numbers, so that a run without a result shows its reason and not a value
  // from run.orifice.
  const char* failure = OrificeFailure(run);
  if (*failure != '\0') return QString::fromUtf8(failure);
  if (BoreKnown(calculation.orifice))
    return FromUtf8(Format("H=%.3f mH2O", run.orifice.m_headLoss));
  return FromUtf8(Format("Dj=%.2f mm", run.orifice.m_orificeDiameter));
}

QStringList OutputLines(const Calculation& calculation, const CalculationRun& run) {
  return calculation.tool == CalculationTool::HotWater ? HotWaterLines(calculation, run)
                                                       : OrificeLines(calculation, run);
}
