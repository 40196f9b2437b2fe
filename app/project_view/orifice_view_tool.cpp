// An orifice calculation in the window: its inputs, result and warnings in the words of its
// dialog, and the dialog that computes it.
#include "app/project_view/orifice_view_tool.h"

#include "app/project_view/record_dialog.h"
#include "dialogs/orifice_plate_dlg.h"
#include "orifice/calculate_orifice.h"
#include "platform/core/format.h"
#include "report/warning_text.h"
#include "res/shell_resource_ids.h"
#include "res/string_table.h"

namespace {

// Turns an orifice run into the window's texts and joins them with the dialog functions of
// RecordDialog in one tool record. The text functions first look at the outcome's message, where
// an empty one means that there is a result. BoreKnown, asked of the inputs and not of the run,
// then picks which of head loss and bore is the given value and which the result.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Zero solves for the bore from a given head loss; any other value solves for the head loss from a
// given bore.
bool BoreKnown(const OrificePlateDesign& d) { return d.m_solveFor != 0; }

QString Headline(const Calculation& calculation, const CalculationRun& run) {
  const OrificeRun& orifice = std::get<OrificeRun>(run);
  const char* failure = OrificeOutcomeMessage(orifice.outcome);
  // A failure takes the place of the figure, so no result value is shown for a run that has none.
  if (*failure != '\0') return QString::fromUtf8(failure);
  if (BoreKnown(calculation.As<OrificePlateDesign>()))
    return FromUtf8(Format("H=%.3f mH2O", orifice.design.m_headLoss));
  return FromUtf8(Format("Dj=%.2f mm", orifice.design.m_orificeDiameter));
}

QStringList Notes(const CalculationRun& run) {
  const OrificeRun& orifice = std::get<OrificeRun>(run);
  QStringList notes;
  const char* failure = OrificeOutcomeMessage(orifice.outcome);
  // The failure comes before the warnings, so it is the first note.
  if (*failure != '\0') notes << QString::fromUtf8(failure);
  for (const OrificeWarning& warning : orifice.warnings) notes << FromUtf8(WarningText(warning));
  return notes;
}

CaseOutcome Outcome(const CalculationRun& run) {
  const OrificeRun& orifice = std::get<OrificeRun>(run);
  return {WarningLine(orifice.warnings), OrificeOutcomeMessage(orifice.outcome)};
}

QStringList OutputLines(const Calculation& calculation, const CalculationRun& run) {
  const OrificePlateDesign& in = calculation.As<OrificePlateDesign>();
  const OrificeRun& orifice = std::get<OrificeRun>(run);
  QStringList lines{QStringLiteral("减压孔板计算"), QString(),
                    QStringLiteral("已知条件：") +
                        (BoreKnown(in) ? QStringLiteral("孔板直径") : QStringLiteral("要减压力"))};
  lines << FromUtf8(Format("板前管径D1  DN%d", in.m_upstreamDN))
        << FromUtf8(Format("板后管径D2  DN%d", in.m_downstreamDN))
        << FromUtf8(Format("流量        %.3f L/s", in.m_flow));
  // The given value is read from the inputs; the other quantity follows under the results, read
  // from the run. With a known bore, Dj stands here and the head loss below.
  lines << (BoreKnown(in) ? FromUtf8(Format("孔板直径Dj  %.2f mm", in.m_orificeDiameter))
                          : FromUtf8(Format("要减压力    %.3f mH2O", in.m_headLoss)));
  lines << QString() << QStringLiteral("结果：");
  // A nominal size without its pipe gives no result.
  const char* failure = OrificeOutcomeMessage(orifice.outcome);
  if (*failure != '\0') {
    lines << QString::fromUtf8(failure);
    return lines;
  }
  lines << (BoreKnown(in)
                ? FromUtf8(Format("要减压力    %.3f mH2O", orifice.design.m_headLoss))
                : FromUtf8(Format("孔板直径Dj  %.2f mm", orifice.design.m_orificeDiameter)));
  // The failure case has returned above, so Notes adds only warnings here.
  if (!orifice.warnings.empty()) lines << QString() << QStringLiteral("提示：") << Notes(run);
  return lines;
}

using Dialog = RecordDialog<COrificePlateDlg, OrificeRun>;

}  // namespace

ViewTool OrificeViewTool() {
  return {.titleId = IDS_TOOL_ORIFICE,
          .calculateCommand = ID_ORIFICE_CALCULATE,
          .addCommand = ID_PROJECT_ADD_ORIFICE,
          .keptGroup = "OrificeCase",
          .headline = Headline,
          .notes = Notes,
          .caseOutcome = Outcome,
          .outputLines = OutputLines,
          .calculate = Dialog::Calculate,
          .add = Dialog::Add,
          .edit = Dialog::Edit};
}
