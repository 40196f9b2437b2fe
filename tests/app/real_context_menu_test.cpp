// The list's context menu on a real window, with a window manager: a right-click the system
// delivers on row N, then a click on 删除 in the menu that opens, removes row N and no other.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <string>

#include "app/project_view/calculation_list.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"
#include "tests/support/real_input.h"

namespace {

constexpr int kWaitMs = 20000;  // a loaded machine under Wine takes its time

class RealContextMenuTest : public ProjectSession {};

TEST_F(RealContextMenuTest, DeleteOnTheMenuOfRowNRemovesRowN) {
  Document()->Reset(ExampleProject(), {}, false);
  Frame().resize(900, 600);
  Frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
  Frame().activateWindow();
  CalculationList& list = *app->DocTemplate().Workspace().View().List();
  const int row = 2;
  ASSERT_GT(list.RowCount(), row + 1);
  const std::string removed = Shown().calculations[row].name;
  const std::size_t before = Shown().calculations.size();
  list.SelectRow(0);

  // Once the menu shows, its 删除 is clicked where it is drawn.
  bool menuShown = false;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    poll.stop();
    menuShown = true;
    QAction* remove = Frame().CommandAction(ID_PROJECT_DELETE);
    const QRect place = menu->actionGeometry(remove);
    ASSERT_TRUE(place.isValid()) << "删除 is not on the menu";
    EXPECT_TRUE(RealClick(menu->mapToGlobal(place.center()), MouseButton::Left));
  });
  poll.start();
  const QRect rowPlace = list.visualItemRect(list.topLevelItem(row));
  ASSERT_TRUE(RealClick(list.viewport()->mapToGlobal(rowPlace.center()), MouseButton::Right));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown().calculations.size() < before; }, kWaitMs));
  poll.stop();
  EXPECT_TRUE(menuShown);
  ASSERT_EQ(Shown().calculations.size(), before - 1);
  for (const Calculation& kept : Shown().calculations) EXPECT_NE(kept.name, removed);
  EXPECT_EQ(Shown().calculations[row].name, ExampleProject().calculations[row + 1].name);
}

}  // namespace
