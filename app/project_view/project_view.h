// ProjectView: the open project in the main window: its toolbar, the list of its calculations,
// the summary table beside or in place of the list when asked for, and the selected
// calculation's output.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "project/calculation_run.h"
#include "project/project.h"

class CalculationList;
class NoteField;
class CTavoView;
class PrinterSettings;
class QAction;
class QSplitter;
class QToolBar;
class SummaryTable;
class UiService;

class ProjectView : public QWidget {
public:
  // The project's commands for its toolbar and the list's context menu, in order, nullptr for
  // a separator: those that need no calculation, then those on the selected one. The two
  // toggles of the summary table, checkable: shown (also on the toolbar), and in the list's
  // place, which it can be only while shown.
  ProjectView(UiService& ui, PrinterSettings& printer, const std::vector<QAction*>& general,
              const std::vector<QAction*>& onRow, QAction* showSummary, QAction* summaryInstead,
              QWidget* parent = nullptr);

  // Shows the project, every result computed from its inputs, with row selected current (-1:
  // none) and its output beside the list.
  void ShowProject(const Project& project, int selected);
  // Shows the output of row (-1: nothing) and makes it current in the list.
  void ShowCalculation(int row);

  CalculationList* List() const { return m_list; }
  // The selected calculation's output: a report as the report view shows one.
  CTavoView* Output() const { return m_output; }
  // The selected calculation's note, edited below its output.
  NoteField* Note() const { return m_note; }
  QToolBar* ToolBar() const { return m_toolBar; }
  // The toolbar's filter: only the calculations whose run warns of something.
  QAction* OnlyNotedFilter() const { return m_onlyNoted; }
  // The toggles of the summary table of one tool's calculations: shown beside the list, and
  // shown in its place.
  QAction* SummaryToggle() const { return m_showSummary; }
  QAction* SummaryInsteadToggle() const { return m_summaryInstead; }
  SummaryTable* Summary() const { return m_summary; }
  // The results of the rows shown, in order.
  const std::vector<CalculationRun>& Runs() const { return m_runs; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FitList();
  // Makes calculation current in the list as a user's choice of its row would, its row shown
  // even where the filter hid it.
  void ChooseFromSummary(int calculation);
  // Shows the summary and the list as the toggles say; the focus goes to the one just shown.
  void ShowPanes();

  QSplitter* m_splitter = nullptr;
  CalculationList* m_list = nullptr;
  CTavoView* m_output = nullptr;
  NoteField* m_note = nullptr;
  QToolBar* m_toolBar = nullptr;
  QAction* m_onlyNoted = nullptr;
  QAction* m_showSummary = nullptr;
  QAction* m_summaryInstead = nullptr;
  SummaryTable* m_summary = nullptr;
  Project m_project;
  std::vector<CalculationRun> m_runs;
};
