// The open dialog: a project, a report or any existing file; the same kind of dialog as the
// save dialog.
#include "app/system/qt_open_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/shell/shell_translation.h"
#include "app/system/document_file_types.h"
#include "platform/gui/cfile_dialog.h"
#include "platform/gui/file_dialog_kind.h"
#include "platform/gui/focus_return.h"
#include "res/shell_resource_ids.h"

std::optional<QString> QtOpenFileChooser::ChooseOpenFile(QWidget* owner) {
  const FocusReturn focus(owner);
  const QString folder = m_folder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : m_folder;
  const QString path = QFileDialog::getOpenFileName(
      owner, ShellResString(IDS_OPEN_CAPTION), folder,
      FileTypeFilters(OpenFileTypes()).join(QStringLiteral(";;")), nullptr, FileDialogKind());
  if (path.isEmpty()) return std::nullopt;
  m_folder = QFileInfo(path).absolutePath();
  return path;
}
