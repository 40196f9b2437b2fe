// The shell's texts in the user's language: the translation of the texts in res/ and Qt's own.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "platform/gui/shell_text.h"

class QWidget;

// The window's title and the texts of its labels and buttons, each as ShellText gives it.
void TranslateShellWindow(QWidget& window);

// The shell's translation for the first of the locale's languages (most preferred first) that
// the shell has one for, and Qt's own translation for the same language, for its dialogs. English,
// the language of the source texts, ends the search, and so does Chinese in traditional
// characters, which the shell has no translation for. Installed while the object lives.
class ShellTranslation {
public:
  explicit ShellTranslation(const QLocale& locale);
  ~ShellTranslation();
  ShellTranslation(const ShellTranslation&) = delete;
  ShellTranslation& operator=(const ShellTranslation&) = delete;

  // The language of the installed translation ("zh_CN"); empty when the source texts stand.
  QString Language() const;

private:
  QTranslator m_shell;
  QTranslator m_qt;
  bool m_shellInstalled = false;
  bool m_qtInstalled = false;
};
