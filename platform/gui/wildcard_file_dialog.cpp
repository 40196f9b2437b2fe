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
  // Qt's own dialog titles itself so; Windows' gets no title of its own from Qt (Wine's then
  // shows none). In the user's language through Qt's own translation.
  setWindowTitle(QFileDialog::tr("Save As"));
  for (const char* name : {"fileTypeCombo", "fileTypeLabel"}) {
    if (QWidget* part = findChild<QWidget*>(QLatin1String(name))) part->hide();
  }
}

void WildcardFileDialog::SetFileName(const QString& name) {
  if (HasWildcards(name)) setNameFilter(name);
  selectFile(name);
}

void WildcardFileDialog::ShowFileTypes(const QStringList& filters) {
  setNameFilters(filters);
  for (const char* name : {"fileTypeCombo", "fileTypeLabel"}) {
    if (QWidget* part = findChild<QWidget*>(QLatin1String(name))) part->show();
  }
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
