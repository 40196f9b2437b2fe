// TemporarySettings: every settings path pointed into one scratch folder.
#include "tests/support/temporary_settings.h"

#include <QCoreApplication>
#include <QSettings>

TemporarySettings::TemporarySettings() {
  if (QCoreApplication::organizationName().isEmpty())
    QCoreApplication::setOrganizationName(QStringLiteral("tavo-tests"));
  if (QCoreApplication::applicationName().isEmpty())
    QCoreApplication::setApplicationName(QStringLiteral("tavo"));
  // Windows' native settings are the registry, which no path moves: settings are files there
  // too while a test runs.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, m_folder.path());
    }
  }
}

QString TemporarySettings::FilePath() const { return QSettings().fileName(); }
