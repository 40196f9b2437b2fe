// The open dialog: any existing file, as the document has no file type of its own; the same
// kind of dialog as the save dialog.
#include "app/system/qt_open_file_chooser.h"

#include <QFileDialog>

#include "app/shell/shell_translation.h"
#include "platform/gui/file_dialog_kind.h"
#include "platform/gui/focus_return.h"
#include "res/shell_resource_ids.h"

std::optional<QString> QtOpenFileChooser::ChooseOpenFile(QWidget* owner) {
  const FocusReturn focus(owner);
  const QString path =
      QFileDialog::getOpenFileName(owner, ShellResString(IDS_OPEN_CAPTION), QString(),
                                   ShellResString(IDS_OPEN_FILTER), nullptr, FileDialogKind());
  if (path.isEmpty()) return std::nullopt;
  return path;
}
