// CStartPage: what the main window shows while it has no report: the two tools, the recent
// reports and the command to open one.
#pragma once

#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QVBoxLayout;
class StartPageEntry;

// Each entry is a button that Tab reaches and Enter or Space presses, named for assistive tools
// by its title and described by its line below it. A tool's button shows its command's icon,
// tooltip and prompt and triggers the command, as the toolbar's button does.
class CStartPage : public QScrollArea {
public:
  CStartPage(const std::vector<QAction*>& tools, QAction* open, QWidget* parent = nullptr);

  // The recent reports, newest first; choosing entry i calls open(i).
  void SetRecentFiles(const QStringList& paths, std::function<void(int)> open);

  // The buttons in the order Tab visits them.
  std::vector<StartPageEntry*> Entries() const;

  // Puts the focus on the first button.
  void FocusFirstEntry();

private:
  StartPageEntry* AddEntry(QVBoxLayout* layout, const QString& title, const QString& description);
  void UpdateTabOrder();

  std::vector<StartPageEntry*> m_tools;
  StartPageEntry* m_open = nullptr;
  QVBoxLayout* m_recentLayout = nullptr;
  QLabel* m_noRecent = nullptr;
  std::vector<StartPageEntry*> m_recent;
  std::function<void(int)> m_openRecent;
};
