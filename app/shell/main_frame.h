// CMainFrame: the main window with its menu, toolbar, status bar and accelerators.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "dialogs/kept_case.h"

class CStartPage;
class ExportedFileNotice;
class ProjectDocument;
class QLabel;
class QStackedWidget;
class QMenu;
class QMouseEvent;
class QStatusBar;
class QToolBar;
class UiService;
struct PopupTemplate;

class CMainFrame : public QMainWindow {
public:
  explicit CMainFrame(UiService& ui);
  ~CMainFrame() override;

  // The action of a command of the menu, toolbar or accelerators; nullptr for any other id.
  QAction* CommandAction(int id) const;

  // Shows the recent files in place of "Recent File"; choosing entry i calls open(i).
  void SetRecentFiles(const QStringList& paths, std::function<void(int)> open);

  QToolBar* ToolBar() const { return m_toolBar; }
  QStatusBar* StatusBar() const { return m_statusBar; }
  // The status bar's links to a file just written, hidden until a command shows them.
  ExportedFileNotice& ExportedNotice() const { return *m_exportedNotice; }
  // The text of a status-bar pane: ID_SEPARATOR for the message pane, or an indicator's id.
  QString PaneText(int paneId) const;

  // Reads the lock keys again and shows them in the indicators.
  void UpdateLockIndicators();

  // Where a file dropped on the window, or a report the hot-water tool wrote, is opened; it is
  // given the path as bytes.
  void SetDocumentOpener(std::function<void(const std::string&)> open);

  // The view of the document, shown in place of the start page while a report is shown.
  void SetView(QWidget* view);
  void ShowStartPage(bool show);
  // Another client shown in the start page's place (the open project's view), and showing it.
  void AddClient(QWidget* client);
  void ShowClient(QWidget* client);
  CStartPage* StartPage() const { return m_startPage; }
  bool IsStartPageShown() const;

  // The two tools, each a modal dialog of its own that opens with the case it was last closed
  // with.
  // The tool of that index in the table of tools, on its own.
  void OnCalculate(std::size_t tool);
  // The cases the two tools were last closed with, where a project's new calculation begins.
  // Each tool's last closed case, in the order of the tools.
  std::span<KeptCase> KeptCases() { return m_keptCases; }

  // The project open in the window; nullptr while none is (the start page or a report shows).
  ProjectDocument* OpenProject() const { return m_openProject ? m_openProject() : nullptr; }
  void SetProjectAccess(std::function<ProjectDocument*()> open) { m_openProject = std::move(open); }

  // Asked before the window closes; false keeps it open.
  void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void createStartPage();
  // The size, place and state the window was last closed with, where there are any.
  void RestorePlacement();
  QAction* createAction(int id, const QString& text);
  QMenu* addPopup(const PopupTemplate& popup);
  void ShowPrompt(const QString& prompt);
  void ShowDisabledItemPrompt(QObject* watched, const QMouseEvent& move);

  UiService& m_ui;
  std::map<int, QAction*> m_actions;
  std::vector<QMenu*> m_menus;  // the menu bar's popups, in order
  QMenu* m_fileMenu = nullptr;
  std::vector<QAction*> m_recentActions;
  std::function<void(int)> m_openRecent;
  std::function<void(const std::string&)> m_openDocument;
  std::function<bool()> m_closeQuery;
  std::function<ProjectDocument*()> m_openProject;
  int m_openMenus = 0;  // menus of the menu bar now shown

  QStatusBar* m_statusBar = nullptr;
  QToolBar* m_toolBar = nullptr;
  QLabel* m_messagePane = nullptr;
  ExportedFileNotice* m_exportedNotice = nullptr;
  std::array<QLabel*, 3> m_indicators{};  // CAP, NUM, SCRL

  QStackedWidget* m_client = nullptr;  // the start page or the view
  CStartPage* m_startPage = nullptr;
  QWidget* m_view = nullptr;

  std::vector<KeptCase> m_keptCases;
};
