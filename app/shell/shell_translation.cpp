// The shell's texts in the user's language: the translation of the texts in res/ and Qt's own.
#include "app/shell/shell_translation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QWidget>

namespace {

// The embedded translation of the shell's texts for this language.
QString ShellTranslationFile(const QString& language) {
  return QStringLiteral(":/i18n/tavo_") + language + QStringLiteral(".qm");
}

// The language of the shell's translation for the first of the user's languages it serves.
QString TranslationLanguage(const QLocale& locale) {
  for (const QString& name : locale.uiLanguages()) {
    const QLocale language(name);
    if (language.language() == QLocale::English) return {};
    if (language.language() == QLocale::Chinese) {
      return language.script() == QLocale::SimplifiedHanScript ? QStringLiteral("zh_CN")
                                                               : QString();
    }
  }
  return {};
}

QString Translated(const QString& text) {
  return QCoreApplication::translate(kShellContext, text.toUtf8().constData());
}

}  // namespace

void TranslateShellWindow(QWidget& window) {
  window.setWindowTitle(Translated(window.windowTitle()));
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) label->setText(Translated(label->text()));
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    button->setText(Translated(button->text()));
  }
}

ShellTranslation::ShellTranslation(const QLocale& locale) {
  const QString language = TranslationLanguage(locale);
  if (language.isEmpty() || !m_shell.load(ShellTranslationFile(language))) return;
  m_shellInstalled = QCoreApplication::installTranslator(&m_shell);
  // Without Qt's own translation installed, its dialogs keep their English.
  if (m_qt.load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
  }
}

ShellTranslation::~ShellTranslation() {
  if (m_qtInstalled) QCoreApplication::removeTranslator(&m_qt);
  if (m_shellInstalled) QCoreApplication::removeTranslator(&m_shell);
}

QString ShellTranslation::Language() const {
  return m_shellInstalled ? m_shell.language() : QString();
}
