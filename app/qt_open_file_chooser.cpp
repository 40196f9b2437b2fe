// The open dialog: any existing file, as the document has no file type of its own.
#include "app/qt_open_file_chooser.h"

#include <QFileDialog>

std::optional<QString> QtOpenFileChooser::ChooseOpenFile(QWidget* owner) {
  const QString path = QFileDialog::getOpenFileName(owner, QStringLiteral("Open"), QString(),
                                                    QStringLiteral("All Files (*)"));
  if (path.isEmpty()) return std::nullopt;
  return path;
}
