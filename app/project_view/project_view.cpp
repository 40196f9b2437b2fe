// The project view: its toolbar over the list, the summary table and the output, side by side
// in a splitter.
#include "app/project_view/project_view.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/project_view/calculation_list.h"
#include "app/project_view/link_lines.h"
#include "app/project_view/note_field.h"
#include "app/project_view/summary_table.h"
#include "app/project_view/view_tool.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/shell_translation.h"
#include "res/string_table.h"

namespace {

CalculationList::Row RowOf(const Calculation& calculation, const CalculationRun& run) {
  const ViewTool& tool = ViewToolOf(calculation);
  return {{QString::fromStdString(calculation.name), ToolTitle(calculation),
           tool.headline(calculation, run)},
          tool.notes(run)};
}

// A menu text's name alone, as Qt's buttons show one: without its access key, whether "(&X)"
// after it or "&" within it, and without the ellipsis of a command that asks more.
QString ButtonText(QString text) {
  static const QRegularExpression kBracketed(QStringLiteral("\\(&.\\)"));
  text.remove(kBracketed).remove(u'&');
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  return text;
}

}  // namespace

ProjectView::ProjectView(UiService& ui, PrinterSettings& printer,
                         const std::vector<QAction*>& general, const std::vector<QAction*>& onRow,
                         QAction* showSummary, QAction* summaryInstead, QWidget* parent)
    : QWidget(parent), m_showSummary(showSummary), m_summaryInstead(summaryInstead) {
  std::vector<QAction*> commands = general;
  commands.insert(commands.end(), onRow.begin(), onRow.end());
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
      // The menus own the access keys: a button shows its command's name without one.
      command->setIconText(ButtonText(command->text()));
      m_toolBar->addAction(command);
    }
  }
  m_toolBar->addSeparator();
  m_onlyNoted = m_toolBar->addAction(ShellResString(IDS_FILTER_NOTED));
  m_onlyNoted->setCheckable(true);
  m_showSummary->setIconText(ButtonText(m_showSummary->text()));
  m_toolBar->addAction(m_showSummary);
  layout->addWidget(m_toolBar);

  auto* splitter = m_splitter = new QSplitter(Qt::Horizontal, this);
  m_list = new CalculationList(splitter);
  m_list->SetContextCommands(general, onRow);
  m_summary = new SummaryTable(ui, splitter);
  m_summary->hide();
  m_summary->SetChosen([this](int calculation) { ChooseFromSummary(calculation); });
  // Opening a row goes to its calculation in the list, which comes back if the summary stood
  // in its place.
  m_summary->SetOpened([this](int calculation) {
    m_summaryInstead->setChecked(false);
    ChooseFromSummary(calculation);
    m_list->setFocus();
  });
  // The output over the note, which keeps a few lines of room.
  auto* right = new QSplitter(Qt::Vertical, splitter);
  m_output = new CTavoView(ui, printer, right);
  m_output->setAccessibleName(ShellResString(IDS_PROJECT_OUTPUT));
  auto* notePane = new QWidget(right);
  auto* noteLayout = new QVBoxLayout(notePane);
  noteLayout->setContentsMargins(0, 0, 0, 0);
  auto* noteLabel = new QLabel(ShellResString(IDS_NOTE_LABEL), notePane);
  m_note = new NoteField(notePane);
  noteLabel->setBuddy(m_note);
  m_note->setAccessibleName(noteLabel->text().remove(u'&'));
  noteLayout->addWidget(noteLabel);
  noteLayout->addWidget(m_note);
  right->addWidget(m_output);
  right->addWidget(notePane);
  right->setStretchFactor(0, 4);
  right->setStretchFactor(1, 1);
  splitter->addWidget(m_list);
  splitter->addWidget(m_summary);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  splitter->setStretchFactor(2, 2);
  layout->addWidget(splitter, 1);
  setFocusProxy(m_list);
  connect(m_onlyNoted, &QAction::toggled, m_list, [this](bool only) { m_list->ShowOnlyNoted(only); });
  connect(m_showSummary, &QAction::toggled, this, [this](bool shown) {
    if (!shown) m_summaryInstead->setChecked(false);
    ShowPanes();
  });
  connect(m_summaryInstead, &QAction::toggled, this, [this] { ShowPanes(); });
  ShowPanes();
}

void ProjectView::ShowPanes() {
  const bool summary = m_showSummary->isChecked();
  const bool list = !(summary && m_summaryInstead->isChecked());
  const bool summaryCame = summary && !m_summary->isVisibleTo(this);
  const QList<int> sizes = m_splitter->sizes();
  const int total = sizes.value(0) + sizes.value(1) + sizes.value(2);
  m_list->setVisible(list);
  m_summary->setVisible(summary);
  // A summary that comes gets the room its columns need, up to two thirds of what the list
  // leaves: beside it the list keeps a quarter at most, the names and results it can show there.
  if (summaryCame && total > 0) {
    const int listWidth = list ? std::min(sizes.value(0), total / 4) : 0;
    const int summaryWidth = std::min(m_summary->sizeHint().width(), (total - listWidth) * 2 / 3);
    m_splitter->setSizes({listWidth, summaryWidth, total - listWidth - summaryWidth});
  }
  if (!summary) FitList();
  setFocusProxy(list ? static_cast<QWidget*>(m_list) : m_summary);
  (summaryCame ? static_cast<QWidget*>(m_summary) : focusProxy())->setFocus();
}

void ProjectView::ShowProject(const Project& project, int selected) {
  m_project = project;
  m_runs.clear();
  std::vector<CalculationList::Row> rows;
  for (const Calculation& calculation : m_project.calculations) {
    m_runs.push_back(RunCalculation(calculation));
    rows.push_back(RowOf(calculation, m_runs.back()));
  }
  m_list->ShowRows(rows, selected);
  m_summary->ShowProject(m_project, m_runs);
  FitList();
  ShowCalculation(selected);
}

void ProjectView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitList();
}

// The list gets what its columns need where the window has room for it, up to two thirds:
// its third of a window that is small in device-independent pixels (a high DPI) cuts them.
// Beside the summary the list keeps the room it has.
void ProjectView::FitList() {
  const QList<int> sizes = m_splitter->sizes();  // the list, the summary, the output
  if (m_summary->isVisibleTo(this)) return;
  const int total = sizes.value(0) + sizes.value(2);
  const int wanted = std::min(m_list->sizeHint().width(), total * 2 / 3);
  if (total > 0 && sizes[0] < wanted) m_splitter->setSizes({wanted, 0, total - wanted});
}

void ProjectView::ChooseFromSummary(int calculation) {
  QTreeWidgetItem* row = m_list->topLevelItem(calculation);
  if (row == nullptr) return;
  if (row->isHidden()) m_onlyNoted->setChecked(false);
  m_list->setCurrentItem(row);
}

void ProjectView::ShowCalculation(int row) {
  // A row the user is choosing in the list keeps the rows chosen with it.
  if (m_list->CurrentRow() != row) m_list->SelectRow(row);
  m_summary->SelectCalculation(row);
  if (row < 0 || static_cast<std::size_t>(row) >= m_project.calculations.size()) {
    m_output->ShowLines({}, QString());
    m_note->ShowNote(QString());
    m_note->setEnabled(false);
    return;
  }
  const Calculation& calculation = m_project.calculations[row];
  m_note->setEnabled(true);
  m_note->ShowNote(QString::fromStdString(calculation.note));
  m_output->ShowLines(
      LinkLines(m_project, row) + ViewToolOf(calculation).outputLines(calculation, m_runs[row]),
      QString::fromStdString(calculation.name));
}
