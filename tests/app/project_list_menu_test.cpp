// The list's context menu acts on the row under the pointer, made current first; on empty space
// it offers only the commands that need no calculation. A row whose run warns of something is
// marked and says so to a screen reader, and a filter shows only such rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/project_view/calculation_list.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/view_tool.h"
#include "orifice/orifice_plate_design.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

class ProjectListMenuTest : public ProjectSession {
protected:
  void SetUp() override {
    ProjectSession::SetUp();
    Document()->Reset(ExampleProject(), {}, false);
    Frame().resize(900, 600);
    Frame().show();
    List().SelectRow(0);
  }

  CalculationList& List() const {
    return *app->DocTemplate().Workspace().View().List();
  }

  // Right-clicks at pos of the list's viewport; then, with the menu shown, records its
  // commands and triggers the one with id (0: none).
  std::vector<QAction*> RightClickAt(QPoint pos, int id) {
    std::vector<QAction*> offered;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr) << "no context menu";
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) offered.push_back(action);
      }
      menu->close();
      if (id != 0) Frame().CommandAction(id)->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, List().viewport()->mapToGlobal(pos));
    QApplication::sendEvent(List().viewport(), &event);
    return offered;
  }

  QPoint RowCentre(int row) const {
    return List().visualItemRect(List().topLevelItem(row)).center();
  }
};

TEST_F(ProjectListMenuTest, DeleteFromTheMenuRemovesTheRowUnderThePointer) {
  const int count = static_cast<int>(Shown().calculations.size());
  ASSERT_GE(count, 4);
  for (const int row : {count - 1, 1, 0}) {
    SCOPED_TRACE(row);
    const std::string name = Shown().calculations[row].name;
    const std::string below = row + 1 < static_cast<int>(Shown().calculations.size())
                                  ? Shown().calculations[row + 1].name
                                  : std::string();
    const std::size_t before = Shown().calculations.size();
    RightClickAt(RowCentre(row), ID_PROJECT_DELETE);
    ASSERT_EQ(Shown().calculations.size(), before - 1);
    for (const Calculation& kept : Shown().calculations) EXPECT_NE(kept.name, name);
    if (!below.empty()) EXPECT_EQ(Shown().calculations[row].name, below);
  }
}

TEST_F(ProjectListMenuTest, TheMenuMakesTheRowUnderThePointerCurrentFirst) {
  RightClickAt(RowCentre(2), 0);
  EXPECT_EQ(List().CurrentRow(), 2);
  EXPECT_EQ(Document()->SelectedRow(), 2);
}

TEST_F(ProjectListMenuTest, EmptySpaceOffersOnlyWhatNeedsNoRow) {
  const QPoint below(10, List().viewport()->height() - 4);
  ASSERT_EQ(List().itemAt(below), nullptr) << "the list fills its viewport";
  const std::vector<QAction*> offered = RightClickAt(below, 0);
  std::vector<QAction*> general;  // each tool's 添加, and 粘贴
  for (const ViewTool& tool : ViewTools()) general.push_back(Frame().CommandAction(tool.addCommand));
  general.push_back(Frame().CommandAction(ID_EDIT_PASTE));
  EXPECT_EQ(offered, general);
  EXPECT_EQ(List().CurrentRow(), 0) << "the current row stays";

  const std::vector<QAction*> onRow = RightClickAt(RowCentre(0), 0);
  EXPECT_GT(onRow.size(), general.size());
  for (int id : {ID_PROJECT_DELETE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
    EXPECT_NE(std::find(onRow.begin(), onRow.end(), Frame().CommandAction(id)), onRow.end()) << id;
}

// Two plates: one by the opening values, one on a DN40 pipe, which GB 50974-2014 §10.3.1 rules
// out (smaller than DN50).
Project PlatesProject() {
  Project project;
  for (const int dn : {100, 40}) {
    Calculation plate;
    plate.name = "孔板 DN" + std::to_string(dn);
    plate.inputs = OrificePlateDesign{};
    ApplyOpeningValues(plate.As<OrificePlateDesign>());
    plate.As<OrificePlateDesign>().m_upstreamDN = dn;
    project.calculations.push_back(plate);
  }
  return project;
}

TEST_F(ProjectListMenuTest, ARowThatBreaksARuleIsMarkedAndTheFilterShowsOnlySuch) {
  Document()->Reset(PlatesProject(), {}, false);
  CalculationList& list = List();
  ASSERT_EQ(list.RowCount(), 2);
  const QTreeWidgetItem* clean = list.topLevelItem(0);
  const QTreeWidgetItem* ruled = list.topLevelItem(1);
  EXPECT_TRUE(clean->icon(2).isNull());
  EXPECT_TRUE(clean->data(0, Qt::AccessibleDescriptionRole).toString().isEmpty());
  EXPECT_FALSE(ruled->icon(2).isNull());
  const QString description = ruled->data(0, Qt::AccessibleDescriptionRole).toString();
  EXPECT_TRUE(description.contains(QStringLiteral("GB 50974-2014"))) << description.toStdString();
  EXPECT_TRUE(description.contains(QStringLiteral("DN50"))) << description.toStdString();
  EXPECT_EQ(ruled->toolTip(2), description);

  QAction* filter = app->DocTemplate().Workspace().View().OnlyNotedFilter();
  list.SelectRow(0);
  Document()->SetSelectedRow(0);
  filter->setChecked(true);
  EXPECT_TRUE(clean->isHidden());
  EXPECT_FALSE(ruled->isHidden());
  EXPECT_EQ(Document()->SelectedRow(), 1) << "the hidden row gave way to the one shown";
  // The filter holds over a change of the project, and lets go when unchecked.
  Command(ID_PROJECT_DUPLICATE);
  ASSERT_EQ(list.RowCount(), 3);
  EXPECT_TRUE(list.topLevelItem(0)->isHidden());
  filter->setChecked(false);
  for (int row = 0; row < list.RowCount(); ++row) EXPECT_FALSE(list.topLevelItem(row)->isHidden());
}

}  // namespace
