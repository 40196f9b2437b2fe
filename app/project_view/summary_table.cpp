// The summary table: a model of the book's summary cells for one tool, sorted through a proxy
// on a key that makes a number compare as a number; what leaves it is the table of cases.
#include "app/project_view/summary_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/project_view/view_tool.h"
#include "app/shell/shell_translation.h"
#include "book/book_tool.h"
#include "platform/core/text_file.h"
#include "platform/gui/cwnd.h"
#include "platform/gui/ui_service.h"
#include "project/case_table.h"
#include "project/csv_cell.h"
#include "res/string_table.h"

namespace {

// Sort key of a cell, set by Cell and read by the proxy in place of the display text.
constexpr int kSortRole = Qt::UserRole + 1;
// Position of the row's calculation in m_project.calculations. Fill sets it on the first column
// alone, so a lookup has to go through column 0.
constexpr int kCalculationRole = Qt::UserRole + 2;

// The sort key is a double when the whole trimmed text parses as a number, otherwise the text
// itself. By key "9" sorts before "10"; as text "10" would come first. The display text keeps its
// original form either way.
QStandardItem* Cell(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  auto* cell = new QStandardItem(shown);
  cell->setEditable(false);
  bool number = false;
  const double value = shown.trimmed().toDouble(&number);
  cell->setData(number ? QVariant(value) : QVariant(shown), kSortRole);
  return cell;
}

// A cell as a spreadsheet pastes it into one cell: no tab or line end of its own.
QString PastedCell(QString text) {
  // Each breaking character becomes one space, so a "\r\n" inside a cell turns into two spaces.
  for (QChar breaking : {u'\t', u'\r', u'\n'}) text.replace(breaking, u' ');
  return text;
}

QStringList Texts(const std::vector<std::string>& cells) {
  QStringList texts;
  for (const std::string& cell : cells) texts.push_back(QString::fromStdString(cell));
  return texts;
}

}  // namespace

SummaryTable::SummaryTable(UiService& ui, QWidget* parent) : QWidget(parent), m_ui(ui) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* chooser = new QHBoxLayout;
  auto* label = new QLabel(ShellResString(IDS_SUMMARY_TOOL), this);
  m_tools = new QComboBox(this);
  // The position in this list is the tool's index everywhere else: ChosenTool indexes BookTools()
  // and ProjectTools() with it and Fill compares it with ToolIndex. The lists have to keep the
  // same order.
  for (const ViewTool& tool : ViewTools()) m_tools->addItem(ShellResString(tool.titleId));
  label->setBuddy(m_tools);
  m_tools->setAccessibleName(label->text().remove(u'&'));
  chooser->addWidget(label);
  chooser->addWidget(m_tools, 1);
  layout->addLayout(chooser);

  m_model = new QStandardItemModel(this);
  m_sorted = new QSortFilterProxyModel(this);
  m_sorted->setSourceModel(m_model);
  m_sorted->setSortRole(kSortRole);
  m_table = new QTableView(this);
  m_table->setModel(m_sorted);
  m_table->setAccessibleName(ShellResString(IDS_SUMMARY_VIEW));
  m_table->setSortingEnabled(true);
  // Enabling sorting sorts at once by the header's current section. Column -1 puts the proxy back
  // in source order, so rows follow the project until the user clicks a header.
  m_table->sortByColumn(-1, Qt::AscendingOrder);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->verticalHeader()->hide();
  m_table->installEventFilter(this);
  layout->addWidget(m_table, 1);
  setFocusProxy(m_table);

  m_copy = new QAction(ShellResString(IDS_SUMMARY_COPY), this);
  m_export = new QAction(ShellResString(IDS_SUMMARY_EXPORT_CSV), this);
  m_table->addActions({m_copy, m_export});
  m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(m_copy, &QAction::triggered, this, [this] { CopySelection(); });
  connect(m_export, &QAction::triggered, this, [this] { ExportCsv(); });
  // QComboBox::activated fires only on a user's choice, not on setCurrentIndex. ShowProject can
  // therefore preselect a tool without it counting as chosen.
  connect(m_tools, &QComboBox::activated, this, [this](int tool) { ChooseTool(tool); });
  connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (m_opened) m_opened(CalculationAt(index.row()));
  });
  // The selection model exists only once setModel has run, and a later setModel would replace it
  // and lose this connection. Fill refills m_model rather than swapping it.
  connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid() && m_chosen) m_chosen(CalculationAt(current.row()));
          });
}

int SummaryTable::CalculationAt(int viewRow) const {
  return m_sorted->index(viewRow, 0).data(kCalculationRole).toInt();
}

// Wide enough for all columns plus the frame and a vertical scroll bar, so that the table needs no
// horizontal scrolling at its preferred size.
QSize SummaryTable::sizeHint() const {
  const int width = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                    m_table->verticalScrollBar()->sizeHint().width();
  return {std::max(width, QWidget::sizeHint().width()), QWidget::sizeHint().height()};
}

void SummaryTable::SelectCalculation(int calculation) {
  // Kept even when no row matches, as when the calculation belongs to another tool: Fill selects
  // it again once its tool is shown.
  m_selected = calculation;
  // Without the block, setting the current row would call m_chosen, as if the user had picked the
  // row.
  const QSignalBlocker blocker(m_table->selectionModel());
  for (int row = 0; row < m_sorted->rowCount(); ++row) {
    if (CalculationAt(row) != calculation) continue;
    const QModelIndex index = m_sorted->index(row, 0);
    m_table->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
    return;
  }
  m_table->selectionModel()->clear();
}

// Keeps copies, since filling may happen later, on show or on a change of tool. Both are read with
// the same index, so runs must hold one entry for each calculation, in the same order. Until the
// user chooses a tool, the list follows the project's first calculation.
void SummaryTable::ShowProject(const Project& project, const std::vector<CalculationRun>& runs) {
  m_project = project;
  m_runs = runs;
  if (!m_toolChosen && !project.calculations.empty())
    m_tools->setCurrentIndex(static_cast<int>(ToolIndex(project.calculations.front())));
  // Hidden, it waits to be shown: every change of a large project would fill it again.
  m_filled = false;
  if (isVisible()) Fill();
}

void SummaryTable::showEvent(QShowEvent* event) {
  if (!m_filled) Fill();
  QWidget::showEvent(event);
}

void SummaryTable::ChooseTool(int tool) {
  m_toolChosen = true;
  m_tools->setCurrentIndex(tool);
  Fill();
}

int SummaryTable::ChosenTool() const { return m_tools->currentIndex(); }

void SummaryTable::Fill() {
  m_filled = true;
  const std::size_t tool = static_cast<std::size_t>(ChosenTool());
  const BookSummary& summary = BookTools()[tool].summary;
  // Clearing drops the header labels and the selection along with the rows, so the labels are set
  // again below and the selection is restored at the end.
  m_model->clear();
  QStringList header{ShellResString(IDS_COLUMN_NAME)};
  for (const std::string& column : summary.columns().header)
    header.push_back(QString::fromStdString(column));
  m_model->setHorizontalHeaderLabels(header);
  const QIcon marker = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (std::size_t i = 0; i < m_project.calculations.size(); ++i) {
    const Calculation& calculation = m_project.calculations[i];
    if (ToolIndex(calculation) != tool) continue;
    QList<QStandardItem*> row{Cell(calculation.name)};
    for (const std::string& text : summary.row(calculation, m_runs[i])) row.push_back(Cell(text));
    const QString notes = ViewToolOf(calculation).notes(m_runs[i]).join(u'\n');
    // The index in the project, not the row: if calculations 0 and 2 use this tool, rows 0 and 1
    // carry 0 and 2.
    row.front()->setData(static_cast<int>(i), kCalculationRole);
    if (!notes.isEmpty()) row.front()->setIcon(marker);
    // The icon alone says nothing to a screen reader, so the notes are also given as the
    // accessible description.
    row.front()->setData(notes, Qt::AccessibleDescriptionRole);
    row.front()->setToolTip(notes);
    m_model->appendRow(row);
  }
  m_table->resizeColumnsToContents();
  SelectCalculation(m_selected);
}

// The header line, then one line for each view row in the order given. The case number is the
// project position plus one, so calculation 2 is numbered 3 however the table is sorted.
std::vector<QStringList> SummaryTable::Lines(const std::vector<int>& viewRows) const {
  const ProjectTool& tool = ProjectTools()[static_cast<std::size_t>(ChosenTool())];
  std::vector<QStringList> lines{Texts(CaseTableHeader(tool))};
  for (int row : viewRows) {
    const std::size_t i = static_cast<std::size_t>(CalculationAt(row));
    const Calculation& calculation = m_project.calculations[i];
    const CaseOutcome outcome = ViewToolOf(calculation).caseOutcome(m_runs[i]);
    lines.push_back(Texts(CaseTableCells(tool, static_cast<long long>(i) + 1, calculation,
                                         m_runs[i], outcome)));
  }
  return lines;
}

QString SummaryTable::SelectedText() const {
  std::vector<int> rows;
  for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) rows.push_back(index.row());
  // selectedRows promises no order; sorting makes the copy follow the screen. With nothing
  // selected, only the header line results.
  std::sort(rows.begin(), rows.end());
  QString text;
  for (const QStringList& line : Lines(rows)) {
    QStringList cells;
    for (const QString& cell : line) cells.push_back(PastedCell(cell));
    text += cells.join(u'\t') + u'\n';
  }
  return text;
}

void SummaryTable::CopySelection() const { QApplication::clipboard()->setText(SelectedText()); }

// Every row of the chosen tool in the order shown, whatever is selected.
std::string SummaryTable::CsvBytes() const {
  std::vector<int> rows(static_cast<std::size_t>(m_sorted->rowCount()));
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
  // The UTF-8 byte order mark, by which spreadsheets recognise the encoding.
  std::string text = "\xEF\xBB\xBF";
  for (const QStringList& line : Lines(rows)) {
    for (qsizetype i = 0; i < line.size(); ++i) AppendCsvCell(text, line[i].toStdString(), i == 0);
    text += "\r\n";
  }
  return text;
}

void SummaryTable::ExportCsv() {
  CWnd owner(window(), 0);
  SaveFileRequest request;
  request.defaultExtension = "csv";
  request.initialName = m_tools->currentText().toStdString() + ".csv";
  request.types = {{ShellResString(IDS_CSV_FILES).toStdString(), "csv"}};
  request.caption = ShellResString(IDS_SUMMARY_EXPORT_CAPTION).toStdString();
  const std::optional<std::string> path = m_ui.ChooseSaveFile(&owner, request);
  if (!path) return;
  CStdioFile file;
  if (file.Open(*path)) file.WriteBytes(CsvBytes());
  // Open's result only decides whether bytes are written; the message depends on Close.
  if (!file.Close()) m_ui.MessageBox(&owner, file.ErrorText(), "", MB_OK | MB_ICONWARNING);
}

bool SummaryTable::eventFilter(QObject* watched, QEvent* event) {
  // Copy is the table's own while it has the focus: it claims the key before the menus' copy.
  const bool copyKey = (event->type() == QEvent::ShortcutOverride ||
                        event->type() == QEvent::KeyPress) &&
                       static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
  if (watched != m_table || !copyKey) return QWidget::eventFilter(watched, event);
  // Accepting the ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
  // triggering a shortcut. The copy happens on that second event, so it runs once.
  event->accept();
  if (event->type() == QEvent::KeyPress) CopySelection();
  // True stops the KeyPress here; otherwise QTableView's own copy would replace the clipboard with
  // the current cell's text.
  return event->type() == QEvent::KeyPress;
}
