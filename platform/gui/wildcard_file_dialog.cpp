// WildcardFileDialog: Qt's save dialog, where a name with wildcards filters instead of naming.
#include "platform/gui/wildcard_file_dialog.h"

#include <QLineEdit>

#include "platform/gui/file_dialog_kind.h"

namespace {

bool HasWildcards(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

}  // namespace

WildcardFileDialog::WildcardFileDialog(QWidget* parent) : QFileDialog(parent) {
  setOptions(FileDialogKind());
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  for (const char* name : {"fileTypeCombo", "fileTypeLabel"}) {
    if (QWidget* part = findChild<QWidget*>(QLatin1String(name))) part->hide();
  }
}

void WildcardFileDialog::SetFileName(const QString& name) {
  if (HasWildcards(name)) setNameFilter(name);
  selectFile(name);
}

void WildcardFileDialog::accept() {
  const QString name = NameBoxText().trimmed();
  if (HasWildcards(name)) {
    setNameFilter(name);
    return;
  }
  QFileDialog::accept();
}

QString WildcardFileDialog::NameBoxText() const {
  const auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  return box != nullptr ? box->text() : QString();
}
