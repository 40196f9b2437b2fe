// Qt's own file dialog, where a name with wildcards filters instead of naming a file.
#include "platform/gui/file_dialog_kind.h"

#include "platform/gui/wildcard_file_dialog.h"

QFileDialog::Options FileDialogKind() { return QFileDialog::DontUseNativeDialog; }

QFileDialog* NewSaveChooser(QWidget* owner, const QString& name) {
  auto* chooser = new WildcardFileDialog(owner);
  chooser->SetFileName(name);
  return chooser;
}
