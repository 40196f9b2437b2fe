// Closing a tool's dialog in a project: the inputs at the opening compared with those at the
// closing, by the project's own comparison of inputs.
#include "app/project_view/dialog_closing.h"

#include <QDialog>

#include "app/shell/shell_translation.h"
#include "platform/gui/cdialog.h"
#include "res/dialog_template.h"
#include "res/shell_resource_ids.h"

namespace {

// Runs a tool's dialog and decides which inputs outlast its closing. Run gives the dialog two
// callbacks that share its locals: one notes the inputs at the opening, the other compares them
// with those held now and may ask the user. Both capture by reference, so they must not be called
// once Run has returned.
bool Same(const ToolInputs& a, const ToolInputs& b) {
  Calculation first;
  first.inputs = a;
  Calculation second;
  second.inputs = b;
  return SameInputs(first, second);
}

}  // namespace

std::optional<ToolInputs> DialogClosing::Run(CDialog& dialog,
                                             const std::function<ToolInputs()>& holds,
                                             std::optional<ToolInputs> opened) {
  // The values are positions in the answer list below, so the two must change together.
  enum Answer { kKeep, kDiscard, kBack };
  bool keep = false;
  dialog.SetClosingWatch([&] {
                           if (!opened) opened = holds();
                         },
                         [&] {
                           if (!opened || Same(*opened, holds())) return true;
                           const QString text = ShellResString(IDS_KEEP_DIALOG_INPUTS)
                                                    .arg(dialog.dialog()->windowTitle());
                           const int answer = m_ui.AskChoice(
                               &dialog, text.toStdString(), "",
                               {ShellResString(IDS_ANSWER_KEEP_INPUTS).toStdString(),
                                ShellResString(IDS_ANSWER_ABANDON).toStdString(),
                                ShellResString(IDS_ANSWER_CANCEL).toStdString()},
                               kBack);
                           keep = answer == kKeep;
                           return answer != kBack;
                         });
  // A close that found nothing changed leaves keep false, so it gives nothing unless DoModal
  // returns IDOK.
  if (dialog.DoModal() == IDOK || keep) return holds();
  return std::nullopt;
}
