// UserManual: the installed user manual, opened at the page of the window the user asks from.
#pragma once

#include <QString>

class QWidget;
class UiService;
class UrlOpener;

class UserManual {
public:
  // The manual's pages are files in folder (the installed one: InstalledFolder()).
  UserManual(UiService& ui, UrlOpener& opener, QString folder);

  // The installed manual's folder, found from the program's own as the installation lays it out.
  static QString InstalledFolder();
  // The page of the manual about window: that of the first dialog of a tool or of the project
  // information from window up through its owners, else the manual's first page.
  static QString PageFor(const QWidget* window);

  // Opens the page about window (nullptr: the first page) through the desktop; when the manual
  // is not installed, or the desktop cannot show it, says so in a message box owned by window.
  void Open(QWidget* window);

private:
  UiService& m_ui;
  UrlOpener& m_opener;
  QString m_folder;
};
