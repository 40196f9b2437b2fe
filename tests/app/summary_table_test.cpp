// The summary table beside the list or in its place: one tool's calculations with the book
// summary's cells, sorted by any column, its rows opening their calculation, copied as
// tab-separated text and exported as CSV as tavo-calc's batch writes the tool's cases.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/project_view/calculation_list.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/summary_table.h"
#include "app/project_view/view_tool.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/shell_translation.h"
#include "app/report_view/tavo_view.h"
#include "book/book_tool.h"
#include "cli/cli_tool.h"
#include "hotwater_demand/hot_water_demand.h"
#include "orifice/orifice_plate_design.h"
#include "project/calculation_run.h"
#include "project/case_table.h"
#include "project/project_tool.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

// The comma and the double quotes force a CSV cell into quotes, and so does the line feed, which
// would also split a row of tab-separated text in two.
constexpr const char* kAwkwardName = "泵房, \"甲\"\n二层";

// Each test starts with the summary shown beside the list. BookLines and CaseLines work out the
// expected cells from the document's calculations, while ShownLines and RowTexts read what the
// table holds, so a test compares two separate routes to the same texts.
class SummaryTableTest : public ProjectSession {
protected:
  void SetUp() override {
    ProjectSession::SetUp();
    Project project = ExampleProject();
    Calculation demand;
    demand.name = "宿舍";
    // The inputs take the tool's type first, so that As has a HotWaterDemand for the opening
    // values to fill.
    demand.inputs = HotWaterDemand{};
    ApplyOpeningValues(demand.As<HotWaterDemand>());
    project.calculations.push_back(demand);
    // The first calculation gets the awkward name. The copy and CSV tests look for it under tool
    // 0.
    project.calculations.front().name = kAwkwardName;
    Document()->Reset(project, {}, false);
    Frame().resize(1000, 600);
    // The frame is shown before any test runs because a widget counts as visible, and can hold the
    // focus, only inside a shown window.
    Frame().show();
    View().SummaryToggle()->setChecked(true);
  }

  ProjectView& View() const { return app->DocTemplate().Workspace().View(); }
  SummaryTable& Summary() const { return *View().Summary(); }
  QAbstractItemModel& Model() const { return *Summary().Table()->model(); }

  // The row counts in the table's own model, so after a sort it means the row as shown, not the
  // calculation's place in the project.
  QStringList RowTexts(int row) const {
    QStringList texts;
    for (int column = 0; column < Model().columnCount(); ++column)
      texts.push_back(Model().index(row, column).data().toString());
    return texts;
  }

  // The header and the rows the book's summary gives the chosen tool's calculations.
  std::vector<QStringList> BookLines() const {
    // One number serves as the index into BookTools and as the value ToolIndex gives a
    // calculation, so both must keep the tools in the same order.
    const std::size_t tool = static_cast<std::size_t>(Summary().ChosenTool());
    const BookSummary& summary = BookTools()[tool].summary;
    // The book's header has no column for the name, so the first line starts with it, just as each
    // calculation's line starts with its name below.
    std::vector<QStringList> lines(1, QStringList{ShellResString(IDS_COLUMN_NAME)});
    for (const std::string& column : summary.columns().header)
      lines.front().push_back(QString::fromStdString(column));
    for (const Calculation& calculation : Shown().calculations) {
      // The lines keep the project's order, so they match ShownLines only while the table has not
      // been sorted into another.
      if (ToolIndex(calculation) != tool) continue;
      QStringList& line = lines.emplace_back(QString::fromStdString(calculation.name));
      for (const std::string& cell : summary.row(calculation, RunCalculation(calculation)))
        line.push_back(QString::fromStdString(cell));
    }
    return lines;
  }

  // The tool's table of cases: its header, then the cells of the rows shown at viewRows.
  std::vector<QStringList> CaseLines(const std::vector<int>& viewRows) const {
    const std::size_t tool = static_cast<std::size_t>(Summary().ChosenTool());
    std::vector<QStringList> lines{Texts(CaseTableHeader(ProjectTools()[tool]))};
    for (int row : viewRows) {
      const QString name = Model().index(row, 0).data().toString();
      const auto& calculations = Shown().calculations;
      // The calculation is found by its name within the tool. The name must therefore be one the
      // project holds, and of two alike the first is taken.
      const auto found = std::find_if(calculations.begin(), calculations.end(), [&](const auto& c) {
        return ToolIndex(c) == tool && QString::fromStdString(c.name) == name;
      });
      const std::size_t i = static_cast<std::size_t>(found - calculations.begin());
      const CalculationRun run = RunCalculation(*found);
      // The case number is the calculation's place in the whole project, counted from 1: the one
      // at index 3 is case 4 even if it is the first of its tool.
      QStringList& line = lines.emplace_back(Texts(CaseTableCells(
          ProjectTools()[tool], static_cast<long long>(i) + 1, *found, run,
          ViewToolOf(*found).caseOutcome(run))));
      // Copied text has a space where a cell has a line end, so the expected cells get the same
      // change.
      for (QString& cell : line) cell.replace(u'\n', u' ');
    }
    return lines;
  }

  static QStringList Texts(const std::vector<std::string>& cells) {
    QStringList texts;
    for (const std::string& cell : cells) texts.push_back(QString::fromStdString(cell));
    return texts;
  }

  // The first line tavo-calc's batch of the tool writes, from a table that names no column
  // but the name.
  std::string BatchHeader(std::size_t tool) const {
    const QString table = File(QStringLiteral("cases.csv"));
    QFile file(table);
    // The five bytes are the four letters and the line end. The file is opened first, as &&
    // evaluates its left side before its right.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("name\n") == 5);
    // Closing writes out what is buffered, so the batch finds the header when it reads the table
    // by its path.
    file.close();
    // The string has a name of its own because args only views its characters, which must last
    // until the batch has run.
    const std::string path = table.toStdString();
    const std::string_view args[] = {"--batch", path};
    std::ostringstream out, err;
    CliTools()[tool].main(std::span<const std::string_view>(args), out, err);
    const std::string written = out.str();
    // The line is cut before its line feed. Output without one would be returned whole.
    return written.substr(0, written.find('\n'));
  }

  // The lines have the same form as BookLines, header first and then one line for each row, so the
  // two compare as a whole.
  std::vector<QStringList> ShownLines() const {
    std::vector<QStringList> lines(1);
    for (int column = 0; column < Model().columnCount(); ++column)
      lines.front().push_back(Model().headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < Model().rowCount(); ++row) lines.push_back(RowTexts(row));
    return lines;
  }
};

TEST_F(SummaryTableTest, EachToolsRowsAreTheBookSummarys) {
  for (std::size_t tool = 0; tool < BookTools().size(); ++tool) {
    SCOPED_TRACE(tool);
    Summary().ChooseTool(static_cast<int>(tool));
    EXPECT_EQ(ShownLines(), BookLines());
    // Without a row, a table of headers alone would equal the book's and prove nothing. The demand
    // calculation added in SetUp gives its tool one.
    EXPECT_GT(Model().rowCount(), 0);
  }
}

TEST_F(SummaryTableTest, RowsAreMarkedAsTheListsAre) {
  const CalculationList& list = *View().List();
  for (std::size_t tool = 0; tool < BookTools().size(); ++tool) {
    Summary().ChooseTool(static_cast<int>(tool));
    for (int row = 0; row < Model().rowCount(); ++row) {
      const QModelIndex name = Model().index(row, 0);
      // The list holds the calculations of every tool, so a summary row has another number there
      // and is found by its name. The search has no bound and relies on the name being in the
      // list.
      int listRow = 0;
      while (list.RowTexts(listRow).front() != name.data().toString()) ++listRow;
      SCOPED_TRACE(name.data().toString().toStdString());
      // A noted calculation has both marks, a description for assistive technology and an icon,
      // and one without notes has neither.
      EXPECT_EQ(!name.data(Qt::AccessibleDescriptionRole).toString().isEmpty(),
                list.IsNoted(listRow));
      EXPECT_EQ(name.data(Qt::DecorationRole).isNull(), !list.IsNoted(listRow));
    }
  }
}

// Every column of numbers sorts as numbers: text order would put 100 and 20 before 9.
TEST_F(SummaryTableTest, SortsNineBeforeTwenty) {
  Project project;
  // The flows are added out of order. As numbers they sort to 9, 20, 100, and as text to 100, 20,
  // 9, which the check below would reject.
  for (float flow : {20.0f, 9.0f, 100.0f}) {
    Calculation plate;
    plate.name = "孔板";
    plate.inputs = OrificePlateDesign{};
    ApplyOpeningValues(plate.As<OrificePlateDesign>());
    plate.As<OrificePlateDesign>().m_flow = flow;
    project.calculations.push_back(plate);
  }
  Document()->Reset(project, {}, false);
  Summary().ChooseTool(1);
  ASSERT_EQ(Model().rowCount(), 3);
  // Column 0 is the name and is left out.
  for (int column = 1; column < Model().columnCount(); ++column) {
    Summary().Table()->sortByColumn(column, Qt::AscendingOrder);
    std::vector<double> sorted;
    for (int row = 0; row < Model().rowCount(); ++row) {
      bool ok = false;
      sorted.push_back(RowTexts(row)[column].toDouble(&ok));
      // One cell that is not a number marks a column of text. Its values are dropped, and the
      // empty list that remains counts as sorted.
      if (!ok) sorted.clear();
      if (!ok) break;
    }
    SCOPED_TRACE(column);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
  }
}

// The selected rows as the table of cases, in the order shown, one cell to a column: a
// spreadsheet pastes them into the batch's columns.
TEST_F(SummaryTableTest, CopiedSelectionPastesIntoTheBatchColumns) {
  Summary().ChooseTool(1);
  QTableView& table = *Summary().Table();
  table.sortByColumn(0, Qt::DescendingOrder);
  table.setFocus();
  table.selectRow(0);
  const int last = Model().rowCount() - 1;
  // Select adds the last row to the first instead of replacing it, so the selection can have a gap
  // that the copy must skip.
  table.selectionModel()->select(Model().index(last, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // An emptied clipboard keeps text from an earlier copy from passing for this one.
  QApplication::clipboard()->clear();
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  const std::vector<QStringList> cases = CaseLines({0, last});
  // The header and the two selected rows. The tool needs at least two calculations, or the first
  // and the last row would be the same.
  ASSERT_EQ(lines.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].split(u'\t'), cases[static_cast<std::size_t>(i)]);

  // The awkward name keeps its cell: its line end becomes a space.
  Summary().ChooseTool(0);
  table.selectAll();
  Summary().CopyCommand()->trigger();
  const QStringList all = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(all.size(), Model().rowCount() + 1);
  // A line end or a TAB left inside a cell would give some line another number of columns than the
  // header has.
  const qsizetype columns = all.front().split(u'\t').size();
  for (const QString& line : all) EXPECT_EQ(line.split(u'\t').size(), columns);
  // The TAB on either side shows the name as one whole cell, and its double quotes stand as they
  // are, without the CSV's quoting.
  EXPECT_TRUE(all.join(u'\n').contains(QStringLiteral("\t泵房, \"甲\" 二层\t")));
}

// Each tool's CSV is headed as its batch's output is; the rows follow the order shown.
TEST_F(SummaryTableTest, CsvIsHeadedAsTheToolsBatchOutput) {
  for (std::size_t tool = 0; tool < ProjectTools().size(); ++tool) {
    SCOPED_TRACE(ProjectTools()[tool].name);
    Summary().ChooseTool(static_cast<int>(tool));
    Summary().Table()->sortByColumn(0, Qt::DescendingOrder);
    const std::string csv = Summary().CsvBytes();
    // The bytes are the UTF-8 byte order mark, which is why the header is read from offset 3.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    const std::size_t end = csv.find("\r\n");
    EXPECT_EQ(csv.substr(3, end - 3), BatchHeader(tool));
    std::vector<int> rows(static_cast<std::size_t>(Model().rowCount()));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    const std::vector<QStringList> cases = CaseLines(rows);
    // The line after the header, without its line end. With line ends at 40 and 90 it starts at 42
    // and is 90 - 40 - 2 = 48 bytes long.
    const std::string second = csv.substr(end + 2, csv.find("\r\n", end + 2) - end - 2);
    // Cells joined by bare commas equal the CSV only where none needs quoting. Tool 0 holds the
    // awkward name, so its line is not compared here.
    if (tool != 0) EXPECT_EQ(second, cases[1].join(u',').toStdString());
  }
}

TEST_F(SummaryTableTest, CsvHasBomQuotingAndEveryRow) {
  Summary().ChooseTool(0);
  const std::string csv = Summary().CsvBytes();
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  // Unlike the copied text, the CSV keeps the line feed inside the cell, quotes the whole cell and
  // doubles the quotes within it.
  EXPECT_NE(csv.find(",\"泵房, \"\"甲\"\"\n二层\","), std::string::npos);
  // Carriage returns count the lines, header included, because the line end inside the awkward
  // name is a line feed alone.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), Model().rowCount() + 1);

  const QString path = File(QStringLiteral("汇总.csv"));
  // The answer is set before the command runs, since the save request is made while the command is
  // being carried out.
  ui.AnswerSaveWith(path.toStdString());
  Summary().ExportCommand()->trigger();
  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_NE(ui.SaveRequests().front().owner, nullptr);
  EXPECT_TRUE(ui.Messages().empty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file is opened without text translation, so the comparison covers the byte order mark and
  // the line ends too.
  EXPECT_EQ(file.readAll().toStdString(), csv);
}

TEST_F(SummaryTableTest, FailedCsvWriteIsToldAndLeavesNoFile) {
  // The folder in this path is not created, so the file cannot be opened for writing.
  const QString path = File(QStringLiteral("没有的文件夹/汇总.csv"));
  ui.AnswerSaveWith(path.toStdString());
  Summary().ExportCommand()->trigger();
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages().front().owner, nullptr);
  EXPECT_FALSE(ui.Messages().front().text.empty());
  EXPECT_FALSE(QFile::exists(path));
}

// In the list's place, Enter on a row brings the list back with the row's calculation current.
TEST_F(SummaryTableTest, EnterOpensTheRowsCalculationInTheList) {
  View().SummaryInsteadToggle()->setChecked(true);
  ASSERT_FALSE(View().List()->isVisible());
  Summary().ChooseTool(1);
  QTableView& table = *Summary().Table();
  table.sortByColumn(0, Qt::DescendingOrder);
  table.setFocus();
  table.setCurrentIndex(Model().index(0, 0));
  // The name is read before Enter is pressed, and the calculation is then traced by name because
  // the sorted table and the list number their rows differently.
  const QString name = Model().index(0, 0).data().toString();
  QTest::keyClick(&table, Qt::Key_Return);
  EXPECT_FALSE(View().SummaryInsteadToggle()->isChecked());
  EXPECT_TRUE(View().List()->isVisible());
  EXPECT_EQ(Frame().focusWidget(), View().List());
  const int current = View().List()->CurrentRow();
  // Without a current row there would be no texts to read, so the test stops here.
  ASSERT_GE(current, 0);
  EXPECT_EQ(View().List()->RowTexts(current).front(), name);
  EXPECT_EQ(Document()->SelectedRow(), current);
}

// Beside the list, a row chosen in either is the calculation shown, and current in both.
TEST_F(SummaryTableTest, BesideTheListEitherChoosesTheCalculationShown) {
  CalculationList& list = *View().List();
  EXPECT_TRUE(list.isVisible());
  EXPECT_TRUE(Summary().isVisible());
  Summary().ChooseTool(1);
  QTableView& table = *Summary().Table();
  table.sortByColumn(0, Qt::DescendingOrder);
  // Choosing the first row and then the last makes the list's current row move, so a selection
  // left from before cannot satisfy the checks.
  for (int row : {0, Model().rowCount() - 1}) {
    const QString name = Model().index(row, 0).data().toString();
    SCOPED_TRACE(name.toStdString());
    table.setFocus();
    table.setCurrentIndex(Model().index(row, 0));
    const int current = list.CurrentRow();
    ASSERT_GE(current, 0);
    EXPECT_EQ(list.RowTexts(current).front(), name);
    EXPECT_EQ(Document()->SelectedRow(), current);
    EXPECT_EQ(View().Output()->Title(), name);
    // The list follows the choice without taking the focus, so the arrow keys would go on moving
    // through the table.
    EXPECT_EQ(Frame().focusWidget(), &table);
  }
  // A row of the tool chosen in the list is the summary's current and only selected row.
  const int first = static_cast<int>(std::find_if(Shown().calculations.begin(),
                                                  Shown().calculations.end(),
                                                  [](const Calculation& c) {
                                                    return ToolIndex(c) == 1;
                                                  }) -
                                     Shown().calculations.begin());
  // The calculation's index in the project serves as the list's row, which holds while the list
  // shows its items in the project's order.
  list.setCurrentItem(list.topLevelItem(first));
  const QModelIndexList selected = table.selectionModel()->selectedRows();
  // The row chosen in the table before must be given up, not kept beside the new one.
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.front().data().toString(), list.RowTexts(first).front());
  EXPECT_EQ(table.currentIndex().row(), selected.front().row());
}

// 编辑 → 复制 and the toolbar's copy, one command, copy the summary's rows while it has the focus.
TEST_F(SummaryTableTest, EditCopyWithTheFocusInTheSummaryCopiesItsRows) {
  Summary().ChooseTool(1);
  QTableView& table = *Summary().Table();
  table.setFocus();
  table.selectRow(1);
  // The copy command acts on whatever has the focus, so the test makes sure of it before
  // triggering.
  ASSERT_EQ(Frame().focusWidget(), &table);
  QAction* copy = Frame().CommandAction(ID_EDIT_COPY);
  EXPECT_TRUE(copy->isEnabled());
  QApplication::clipboard()->clear();
  copy->trigger();
  const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  const std::vector<QStringList> cases = CaseLines({1});
  // The header comes along even when a single row is copied.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].split(u'\t'), cases[0]);
  EXPECT_EQ(lines[1].split(u'\t'), cases[1]);
}

// A row hidden by the filter comes back when the summary chooses it.
TEST_F(SummaryTableTest, ChoosingARowTheFilterHidesLiftsTheFilter) {
  View().OnlyNotedFilter()->setChecked(true);
  Summary().ChooseTool(1);
  QTableView& table = *Summary().Table();
  // Looks for the first row without notes, one that the filter hides from the list. Past the last
  // row the index is invalid and its text empty, so the loop ends there and the next check fails
  // instead of the search running on.
  int clean = 0;
  while (!Model().index(clean, 0).data(Qt::AccessibleDescriptionRole).toString().isEmpty()) ++clean;
  ASSERT_LT(clean, Model().rowCount());
  table.setCurrentIndex(Model().index(clean, 0));
  EXPECT_FALSE(View().OnlyNotedFilter()->isChecked());
  EXPECT_EQ(View().List()->RowTexts(View().List()->CurrentRow()).front(),
            Model().index(clean, 0).data().toString());
}

// The 查看 menu's toggles and the project toolbar's button are one: each shows what the other
// says, and the summary stands in the list's place only while it is shown.
TEST_F(SummaryTableTest, TheViewMenusTogglesAreInStepWithTheToolbar) {
  QAction* shown = Frame().CommandAction(ID_VIEW_SUMMARY);
  QAction* instead = Frame().CommandAction(ID_VIEW_SUMMARY_INSTEAD);
  ASSERT_TRUE(View().ToolBar()->actions().contains(shown));
  // The toolbar's button is made for the same action that the menu holds, so a click on it and a
  // trigger change one state.
  QWidget* button = View().ToolBar()->widgetForAction(shown);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(shown->isChecked());
  EXPECT_TRUE(instead->isEnabled());

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(shown->isChecked());
  EXPECT_FALSE(Summary().isVisible());
  EXPECT_FALSE(instead->isEnabled());

  shown->trigger();  // as the menu's item does
  EXPECT_TRUE(shown->isChecked());
  EXPECT_TRUE(Summary().isVisible());
  EXPECT_TRUE(View().List()->isVisible());
  // The list gives up its place, and the focus goes to the table that replaces it.
  instead->trigger();
  EXPECT_TRUE(Summary().isVisible());
  EXPECT_FALSE(View().List()->isVisible());
  EXPECT_EQ(Frame().focusWidget(), Summary().Table());

  // Hiding the summary takes it out of the list's place too.
  QTest::mouseClick(button, Qt::LeftButton);
  // If this stayed checked, both the list and the summary would be hidden and the view left with
  // neither.
  EXPECT_FALSE(instead->isChecked());
  EXPECT_TRUE(View().List()->isVisible());
  EXPECT_FALSE(Summary().isVisible());
  // The focus was in the table that has just been hidden, so it returns to the list.
  EXPECT_EQ(Frame().focusWidget(), View().List());
}

}  // namespace
