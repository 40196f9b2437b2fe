// The summary table beside the list: one tool's calculations with the book summary's cells,
// sorted by any column, its rows opening their calculation, copied as tab-separated text and
// exported as CSV.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/project_view/calculation_list.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/summary_table.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/shell_translation.h"
#include "book/book_tool.h"
#include "hotwater_demand/hot_water_demand.h"
#include "orifice/orifice_plate_design.h"
#include "project/calculation_run.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

constexpr const char* kAwkwardName = "泵房, \"甲\"\n二层";

class SummaryTableTest : public ProjectSession {
protected:
  void SetUp() override {
    ProjectSession::SetUp();
    Project project = ExampleProject();
    Calculation demand;
    demand.name = "宿舍";
    demand.inputs = HotWaterDemand{};
    ApplyOpeningValues(demand.As<HotWaterDemand>());
    project.calculations.push_back(demand);
    project.calculations.front().name = kAwkwardName;
    Document()->Reset(project, {}, false);
    Frame().resize(1000, 600);
    Frame().show();
    View().SummaryToggle()->setChecked(true);
  }

  ProjectView& View() const { return app->DocTemplate().Workspace().View(); }
  SummaryTable& Summary() const { return *View().Summary(); }
  QAbstractItemModel& Model() const { return *Summary().Table()->model(); }

  QStringList RowTexts(int row) const {
    QStringList texts;
    for (int column = 0; column < Model().columnCount(); ++column)
      texts.push_back(Model().index(row, column).data().toString());
    return texts;
  }

  // The header and the rows the book's summary gives the chosen tool's calculations.
  std::vector<QStringList> BookLines() const {
    const std::size_t tool = static_cast<std::size_t>(Summary().ChosenTool());
    const BookSummary& summary = BookTools()[tool].summary;
    std::vector<QStringList> lines(1, QStringList{ShellResString(IDS_COLUMN_NAME)});
    for (const std::string& column : summary.columns().header)
      lines.front().push_back(QString::fromStdString(column));
    for (const Calculation& calculation : Shown().calculations) {
      if (ToolIndex(calculation) != tool) continue;
      QStringList& line = lines.emplace_back(QString::fromStdString(calculation.name));
      for (const std::string& cell : summary.row(calculation, RunCalculation(calculation)))
        line.push_back(QString::fromStdString(cell));
    }
    return lines;
  }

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
    EXPECT_GT(Model().rowCount(), 0);
  }
}

TEST_F(SummaryTableTest, RowsAreMarkedAsTheListsAre) {
  const CalculationList& list = *View().List();
  for (std::size_t tool = 0; tool < BookTools().size(); ++tool) {
    Summary().ChooseTool(static_cast<int>(tool));
    for (int row = 0; row < Model().rowCount(); ++row) {
      const QModelIndex name = Model().index(row, 0);
      int listRow = 0;
      while (list.RowTexts(listRow).front() != name.data().toString()) ++listRow;
      SCOPED_TRACE(name.data().toString().toStdString());
      EXPECT_EQ(!name.data(Qt::AccessibleDescriptionRole).toString().isEmpty(),
                list.IsNoted(listRow));
      EXPECT_EQ(name.data(Qt::DecorationRole).isNull(), !list.IsNoted(listRow));
    }
  }
}

// Every column of numbers sorts as numbers: text order would put 100 and 20 before 9.
TEST_F(SummaryTableTest, SortsNineBeforeTwenty) {
  Project project;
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
  for (int column = 1; column < Model().columnCount(); ++column) {
    Summary().Table()->sortByColumn(column, Qt::AscendingOrder);
    std::vector<double> sorted;
    for (int row = 0; row < Model().rowCount(); ++row) {
      bool ok = false;
      sorted.push_back(RowTexts(row)[column].toDouble(&ok));
      if (!ok) sorted.clear();
      if (!ok) break;
    }
    SCOPED_TRACE(column);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
  }
}

TEST_F(SummaryTableTest, CopiedSelectionPastesIntoTheSameColumns) {
  Summary().ChooseTool(1);
  QTableView& table = *Summary().Table();
  table.setFocus();
  table.selectRow(0);
  table.selectionModel()->select(Model().index(Model().rowCount() - 1, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QApplication::clipboard()->clear();
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  const std::vector<QStringList> shown = ShownLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].split(u'\t'), shown.front());
  EXPECT_EQ(lines[1].split(u'\t'), shown[1]);
  EXPECT_EQ(lines[2].split(u'\t'), shown.back());

  // The awkward name keeps its cell: its line end becomes a space.
  Summary().ChooseTool(0);
  table.selectAll();
  Summary().CopyCommand()->trigger();
  const QStringList all = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(all.size(), Model().rowCount() + 1);
  for (const QString& line : all) EXPECT_EQ(line.split(u'\t').size(), Model().columnCount());
  EXPECT_TRUE(all.join(u'\n').contains(QStringLiteral("泵房, \"甲\" 二层\t")));
}

TEST_F(SummaryTableTest, CsvHasBomQuotingAndEveryRow) {
  Summary().ChooseTool(0);
  const std::string csv = Summary().CsvBytes();
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(csv.find("\r\n\"泵房, \"\"甲\"\"\n二层\","), std::string::npos);
  const std::vector<QStringList> shown = ShownLines();
  EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3), shown.front().join(u',').toStdString());

  const QString path = File(QStringLiteral("汇总.csv"));
  ui.AnswerSaveWith(path.toStdString());
  Summary().ExportCommand()->trigger();
  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_NE(ui.SaveRequests().front().owner, nullptr);
  EXPECT_TRUE(ui.Messages().empty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), csv);
}

TEST_F(SummaryTableTest, FailedCsvWriteIsToldAndLeavesNoFile) {
  const QString path = File(QStringLiteral("没有的文件夹/汇总.csv"));
  ui.AnswerSaveWith(path.toStdString());
  Summary().ExportCommand()->trigger();
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages().front().owner, nullptr);
  EXPECT_FALSE(ui.Messages().front().text.empty());
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SummaryTableTest, EnterOpensTheRowsCalculationInTheList) {
  Summary().ChooseTool(1);
  QTableView& table = *Summary().Table();
  table.sortByColumn(0, Qt::DescendingOrder);
  table.setFocus();
  table.setCurrentIndex(Model().index(0, 0));
  const QString name = Model().index(0, 0).data().toString();
  QTest::keyClick(&table, Qt::Key_Return);
  EXPECT_FALSE(View().SummaryToggle()->isChecked());
  EXPECT_TRUE(View().List()->isVisible());
  const int current = View().List()->CurrentRow();
  ASSERT_GE(current, 0);
  EXPECT_EQ(View().List()->RowTexts(current).front(), name);
  EXPECT_EQ(Document()->SelectedRow(), current);
}

}  // namespace
