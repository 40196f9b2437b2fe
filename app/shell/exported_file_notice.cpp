// The links after an export: the file opens in the program the system gives its type, the folder
// in the system's file manager.
#include "app/shell/exported_file_notice.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStatusBar>
#include <QUrl>

#include "app/shell/shell_translation.h"
#include "res/shell_resource_ids.h"

ExportedFileNotice::ExportedFileNotice(QStatusBar& bar) : QLabel(&bar), m_bar(bar) {
  setObjectName(QStringLiteral("exportedFileNotice"));
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setText(ShellResString(IDS_OPEN_EXPORTED));
  hide();
  // Among the permanent panes, which a message never covers.
  bar.addPermanentWidget(this);
  connect(this, &QLabel::linkActivated, this, [this](const QString& link) { Follow(link); });
  // A later message is about something else: the links go with the one they belong to.
  connect(&bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
    if (message.isEmpty() || !message.contains(m_path)) hide();
  });
}

void ExportedFileNotice::Show(const QString& message, const QString& path) {
  m_path = path;
  m_bar.showMessage(message);
  show();
}

void ExportedFileNotice::Follow(const QString& link) const {
  const QFileInfo file(m_path);
  const QString target =
      link == QLatin1String("folder") ? file.absolutePath() : file.absoluteFilePath();
  QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}
