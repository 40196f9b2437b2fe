// CTavoApp: the application: start-up, the application-wide commands and the recent files.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app/report_view/printer_settings.h"
#include "app/shell/recent_file_list.h"
#include "app/shell/shell_translation.h"
#include "app/system/desktop_url_opener.h"
#include "app/system/qt_open_file_chooser.h"
#include "platform/gui/qt_ui_service.h"

class CMainFrame;
class CSingleDocTemplate;
class HelpKeyFilter;
class UserManual;

// The main window's caption after start-up: the welcome line, two spaces, the maker's address.
inline constexpr const char kWelcomeLine[] = "欢迎使用Vemar给排水计算软件";
inline constexpr const char kMakerWebAddress[] = "http://www.vemar.example";
QString WelcomeCaption();

// The settings live under this key and the application's name.
inline constexpr const char kRegistryKey[] = "Local AppWizard-Generated Applications";
inline constexpr int kRecentFileCount = 4;

class CTavoApp {
public:
  // With the real dialogs.
  CTavoApp();
  // With the user's answers coming from elsewhere (tests), and the recovery copy of an unsaved
  // project kept in recoveryFolder (bytes); empty: the user's data folder.
  CTavoApp(UiService& ui, OpenFileChooser& openChooser, std::string recoveryFolder = {});
  // Besides, the user manual opened through urlOpener from manualFolder (tests stand in for the
  // desktop and for the installation).
  CTavoApp(UiService& ui, OpenFileChooser& openChooser, std::string recoveryFolder,
           UrlOpener& urlOpener, QString manualFolder);
  ~CTavoApp();
  CTavoApp(const CTavoApp&) = delete;
  CTavoApp& operator=(const CTavoApp&) = delete;

  // Start-up. arguments as main's argv after Qt took its own, as the bytes the system gave:
  // the program, then an optional file to open. False when start-up failed and the program
  // should end.
  bool InitInstance(const std::vector<std::string>& arguments);

  void OnFileNew();
  void OnFileOpen();
  void OnOpenRecentFile(int index);
  void OnFilePrintSetup();
  void OnAppAbout();
  void OnHelpFinder();

  CMainFrame* MainFrame() const;
  CSingleDocTemplate& DocTemplate() { return *m_docTemplate; }
  const CRecentFileList& RecentFiles() const { return m_recentFiles; }

private:
  bool ProcessShellCommand(const std::vector<std::string>& arguments);
  void ConnectCommands();
  void AddToRecentFileList(const std::string& path);
  void ShowRecentFiles();

  QtUiService m_qtUi;
  QtOpenFileChooser m_qtOpenChooser;
  DesktopUrlOpener m_desktopOpener;
  UiService& m_ui;
  OpenFileChooser& m_openChooser;
  std::string m_recoveryFolder;
  UrlOpener& m_urlOpener;
  QString m_manualFolder;
  std::unique_ptr<UserManual> m_manual;
  std::unique_ptr<HelpKeyFilter> m_helpKeys;  // F1 in the dialogs, for the application's life
  PrinterSettings m_printer;
  CRecentFileList m_recentFiles{kRecentFileCount};
  std::unique_ptr<ShellTranslation> m_translation;  // installed before any window is built
  std::unique_ptr<CSingleDocTemplate> m_docTemplate;
};
