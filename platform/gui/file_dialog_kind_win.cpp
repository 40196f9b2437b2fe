// Windows' own file dialog: it takes a name with wildcards as a filter itself, and it has no
// read-only box to hide.
#include "platform/gui/file_dialog_kind.h"

QFileDialog::Options FileDialogKind() { return {}; }

QFileDialog* NewSaveChooser(QWidget* owner, const QString& name) {
  auto* chooser = new QFileDialog(owner);
  chooser->setAcceptMode(QFileDialog::AcceptSave);
  chooser->setFileMode(QFileDialog::AnyFile);
  chooser->selectFile(name);
  return chooser;
}
