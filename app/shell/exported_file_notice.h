// ExportedFileNotice: after a file is written, the status bar's way to open it or its folder.
#pragma once

#include <QLabel>
#include <QString>

class QStatusBar;

// Two links beside the status bar's message, shown with Show and gone with the next message.
class ExportedFileNotice : public QLabel {
public:
  explicit ExportedFileNotice(QStatusBar& bar);

  // The links to path (in the system's own separators), under the message message.
  void Show(const QString& message, const QString& path);
  const QString& Path() const { return m_path; }

private:
  void Follow(const QString& link) const;

  QStatusBar& m_bar;
  QString m_path;
};
