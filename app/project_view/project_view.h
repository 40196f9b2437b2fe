// ProjectView: the open project in the main window: its toolbar, the list of its calculations
// and, beside it, the selected calculation's output.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "project/calculation_run.h"
#include "project/project.h"

class CalculationList;
class CTavoView;
class PrinterSettings;
class QAction;
class QSplitter;
class QToolBar;
class UiService;

class ProjectView : public QWidget {
public:
  // commands: the project's commands for its toolbar and the list's context menu, in order;
  // nullptr for a separator.
  ProjectView(UiService& ui, PrinterSettings& printer, const std::vector<QAction*>& commands,
              QWidget* parent = nullptr);

  // Shows the project, every result computed from its inputs, with row selected current (-1:
  // none) and its output beside the list.
  void ShowProject(const Project& project, int selected);
  // Shows the output of row (-1: nothing) and makes it current in the list.
  void ShowCalculation(int row);

  CalculationList* List() const { return m_list; }
  // The selected calculation's output: a report as the report view shows one.
  CTavoView* Output() const { return m_output; }
  QToolBar* ToolBar() const { return m_toolBar; }
  // The results of the rows shown, in order.
  const std::vector<CalculationRun>& Runs() const { return m_runs; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FitList();

  QSplitter* m_splitter = nullptr;
  CalculationList* m_list = nullptr;
  CTavoView* m_output = nullptr;
  QToolBar* m_toolBar = nullptr;
  Project m_project;
  std::vector<CalculationRun> m_runs;
};
