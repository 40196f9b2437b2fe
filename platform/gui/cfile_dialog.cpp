// CFileDialog: the save-file dialog, over the system's kind of QFileDialog.
#include "platform/gui/cfile_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "platform/gui/cwnd.h"
#include "platform/gui/focus_return.h"
#include "platform/gui/wildcard_file_dialog.h"
#include "res/dialog_template.h"

// Runs a save dialog once per DoModal call and keeps the chosen path for GetPathName. The request
// is copied, so the caller's may go away, while the owner is only pointed to. DoModal sets the
// chooser up from the request, lets ShowTypes add the file types, runs it and stores the result.
CFileDialog::CFileDialog(const SaveFileRequest& request, CWnd* owner)
    : m_request(request), m_owner(owner), m_folder(QDir::currentPath()) {}

void CFileDialog::SetInitialFolder(const QString& folder) { m_folder = folder; }

int CFileDialog::DoModal() {
  const FocusReturn focus(WindowOf(m_owner));
  // Owned by the owner's window while it runs, so it stays above it; gone when it returns.
  QPointer<WildcardFileDialog> chooser = new WildcardFileDialog(WindowOf(m_owner));
  chooser->setDirectory(m_folder);
  chooser->setDefaultSuffix(QString::fromStdString(m_request.defaultExtension));
  chooser->setOption(QFileDialog::DontConfirmOverwrite, !m_request.overwritePrompt);
  // Comes after the request's default suffix is set, because any offered types replace it with the
  // first type's extension.
  ShowTypes(*chooser);
  chooser->SetFileName(QString::fromStdString(m_request.initialName));
  // The chooser is a child of the owner's window and may be destroyed with it while exec runs, so
  // the pointer is tested again before its files are read.
  const bool chosen =
      chooser->exec() == QDialog::Accepted && chooser && !chooser->selectedFiles().isEmpty();
  // In the system's own separators, as its messages and its users write a path.
  m_path =
      chosen
          ? QDir::toNativeSeparators(QFileInfo(chooser->selectedFiles().front()).absoluteFilePath())
                .toStdString()
          : std::string();
  delete chooser.data();
  return chosen ? IDOK : IDCANCEL;
}

// Empty before DoModal and after a cancelled run, which clears an earlier path.
std::string CFileDialog::GetPathName() const { return m_path; }

void CFileDialog::ShowTypes(WildcardFileDialog& chooser) const {
  const std::vector<SaveFileType>& types = m_request.types;
  if (types.empty()) return;
  QStringList filters;
  for (const SaveFileType& type : types) {
    // A type named "Text" with extension "txt" gives "Text (*.txt)". Both values go into one arg
    // call, so a "%2" within a name is not replaced.
    filters << QStringLiteral("%1 (*.%2)")
                   .arg(QString::fromStdString(type.name), QString::fromStdString(type.extension));
  }
  chooser.ShowFileTypes(filters);
  chooser.setDefaultSuffix(QString::fromStdString(types.front().extension));
  // The handler holds copies of types and filters, as it runs after ShowTypes has returned.
  QObject::connect(&chooser, &QFileDialog::filterSelected, &chooser,
                   [&chooser, types, filters](const QString& filter) {
                     // Filters were built in the order of types, so a position in one is valid in
                     // the other.
                     const qsizetype index = filters.indexOf(filter);
                     if (index >= 0) {
                       chooser.setDefaultSuffix(QString::fromStdString(types[index].extension));
                     }
                   });
}
