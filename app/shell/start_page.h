// CStartPage: what the main window shows while it has no report: the tools, the commands that
// start or open a project (Open offers reports too) and the recent projects and reports.
#pragma once

#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QBoxLayout;
class QLabel;
class QVBoxLayout;
class StartPageEntry;

// Each entry is a button that Tab reaches and Enter or Space presses, named for assistive tools
// by its title and described by its line below it. A tool's button shows its command's icon,
// tooltip and prompt and triggers the command, as the toolbar's button does.
class CStartPage : public QScrollArea {
public:
  // newProject and open are the frame's New and Open commands; open offers projects and reports.
  CStartPage(const std::vector<QAction*>& tools, QAction* newProject, QAction* open,
             QWidget* parent = nullptr);

  // The recent reports, newest first; choosing entry i calls open(i).
  void SetRecentFiles(const QStringList& paths, std::function<void(int)> open);

  // The buttons in the order Tab visits them.
  std::vector<StartPageEntry*> Entries() const;

  // Puts the focus on the first button.
  void FocusFirstEntry();

private:
  StartPageEntry* AddEntry(QBoxLayout* layout, const QString& title, const QString& description);
  // An entry titled and described by the string's two lines, pressing command.
  StartPageEntry* AddCommandEntry(QBoxLayout* layout, int textId, QAction* command);
  void UpdateTabOrder();

  std::vector<StartPageEntry*> m_tools;  // the tools, then New and Open Project
  QVBoxLayout* m_recentLayout = nullptr;
  QLabel* m_noRecent = nullptr;
  std::vector<StartPageEntry*> m_recent;
  std::function<void(int)> m_openRecent;
};
