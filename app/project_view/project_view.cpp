// The project view: its toolbar over the list and the output, side by side in a splitter.
#include "app/project_view/project_view.h"

#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/project_view/calculation_list.h"
#include "app/project_view/link_lines.h"
#include "app/project_view/view_tool.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/shell_translation.h"
#include "res/string_table.h"

namespace {

QStringList RowTexts(const Calculation& calculation, const CalculationRun& run) {
  return {QString::fromStdString(calculation.name), ToolTitle(calculation),
          ViewToolOf(calculation).headline(calculation, run)};
}

}  // namespace

ProjectView::ProjectView(UiService& ui, PrinterSettings& printer,
                         const std::vector<QAction*>& commands, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_toolBar = new QToolBar(ShellResString(IDS_PROJECT_TOOLBAR), this);
  m_toolBar->setAccessibleName(ShellResString(IDS_PROJECT_TOOLBAR));
  m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction* command : commands) {
    if (command == nullptr) {
      m_toolBar->addSeparator();
    } else {
      m_toolBar->addAction(command);
    }
  }
  layout->addWidget(m_toolBar);

  auto* splitter = m_splitter = new QSplitter(Qt::Horizontal, this);
  m_list = new CalculationList(splitter);
  m_list->SetContextCommands(commands);
  m_output = new CTavoView(ui, printer, splitter);
  m_output->setAccessibleName(ShellResString(IDS_PROJECT_OUTPUT));
  splitter->addWidget(m_list);
  splitter->addWidget(m_output);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  layout->addWidget(splitter, 1);
  setFocusProxy(m_list);
}

void ProjectView::ShowProject(const Project& project, int selected) {
  m_project = project;
  m_runs.clear();
  std::vector<QStringList> rows;
  for (const Calculation& calculation : m_project.calculations) {
    m_runs.push_back(RunCalculation(calculation));
    rows.push_back(RowTexts(calculation, m_runs.back()));
  }
  m_list->ShowRows(rows, selected);
  FitList();
  ShowCalculation(selected);
}

void ProjectView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitList();
}

// The list gets what its columns need where the window has room for it, up to two thirds:
// its third of a window that is small in device-independent pixels (a high DPI) cuts them.
void ProjectView::FitList() {
  const QList<int> sizes = m_splitter->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  const int wanted = std::min(m_list->sizeHint().width(), total * 2 / 3);
  if (total > 0 && sizes[0] < wanted) m_splitter->setSizes({wanted, total - wanted});
}

void ProjectView::ShowCalculation(int row) {
  m_list->SelectRow(row);
  if (row < 0 || static_cast<std::size_t>(row) >= m_project.calculations.size()) {
    m_output->ShowLines({}, QString());
    return;
  }
  const Calculation& calculation = m_project.calculations[row];
  m_output->ShowLines(
      LinkLines(m_project, row) + ViewToolOf(calculation).outputLines(calculation, m_runs[row]),
      QString::fromStdString(calculation.name));
}
