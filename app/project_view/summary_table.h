// SummaryTable: the calculations of one tool side by side, with the tool's chief inputs and
// results as columns (the book's summary schedule), sortable; its rows copied as tab-separated
// text and exported as CSV with every input and result, as the tool's table of cases in
// tavo-calc's batch has them.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "project/calculation_run.h"
#include "project/project.h"

class QAction;
class QComboBox;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class UiService;

class SummaryTable : public QWidget {
public:
  explicit SummaryTable(UiService& ui, QWidget* parent = nullptr);

  // The rows of the chosen tool's calculations of project, from their runs (one per
  // calculation, in order). The tool chosen stays; at first it is the first tool the project has.
  void ShowProject(const Project& project, const std::vector<CalculationRun>& runs);
  // Shows the calculations of the tool at index (in the tools' order).
  void ChooseTool(int tool);
  int ChosenTool() const;

  // Told the calculation (its index in the project) whose row became current.
  void SetChosen(std::function<void(int)> chosen) { m_chosen = std::move(chosen); }
  // Told the calculation a row opened: double click or Enter.
  void SetOpened(std::function<void(int)> opened) { m_opened = std::move(opened); }
  // Makes the row of the calculation (its index in the project) current and alone selected,
  // telling no one; no row when the calculation is not in the table.
  void SelectCalculation(int calculation);

  // The table of cases (CaseTableHeader) with the selected rows, in the order shown, cells
  // separated by tabs, one line each.
  QString SelectedText() const;
  // Puts SelectedText on the clipboard.
  void CopySelection() const;
  // The table of cases with every row, in the order shown, as CSV: UTF-8 with a BOM, fields
  // quoted where they need it.
  std::string CsvBytes() const;
  // Asks where, then writes CsvBytes there; a failure is told and leaves no file.
  void ExportCsv();

  QTableView* Table() const { return m_table; }
  QAction* CopyCommand() const { return m_copy; }
  QAction* ExportCommand() const { return m_export; }

  // As wide as its columns are.
  QSize sizeHint() const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Fill();
  // The table of cases' header and the cells of the given rows of the view, in its order.
  std::vector<QStringList> Lines(const std::vector<int>& viewRows) const;
  int CalculationAt(int viewRow) const;

  UiService& m_ui;
  QComboBox* m_tools = nullptr;
  QTableView* m_table = nullptr;
  QStandardItemModel* m_model = nullptr;
  QSortFilterProxyModel* m_sorted = nullptr;
  QAction* m_copy = nullptr;
  QAction* m_export = nullptr;
  std::function<void(int)> m_chosen;
  std::function<void(int)> m_opened;
  Project m_project;
  std::vector<CalculationRun> m_runs;
  bool m_toolChosen = false;
};
