// TemporarySettings: QSettings of every format and scope kept in a fresh folder while the object
// lives, so that no test reads or writes the user's own settings.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TemporarySettings {
public:
  // Gives the application names for QSettings() where nothing gave them yet.
  TemporarySettings();
  TemporarySettings(const TemporarySettings&) = delete;
  TemporarySettings& operator=(const TemporarySettings&) = delete;

  bool IsValid() const { return m_folder.isValid(); }
  // The file a default QSettings reads and writes now.
  QString FilePath() const;

private:
  QTemporaryDir m_folder;
};
