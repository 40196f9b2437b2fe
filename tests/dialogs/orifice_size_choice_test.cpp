// The orifice dialog's D1 and D2 offer the pipe-size table's sizes to pick from: the list holds
// exactly the table's sizes, picking one fills the field and only the field, the calculation
// takes every size offered, and the tooltip and the notes tell where DN65 stands.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "dialogs/installation_notes.h"
#include "dialogs/orifice_plate_dlg.h"
#include "orifice/nominal_diameter_table.h"
#include "res/orifice_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

namespace {

constexpr int kSizeFields[] = {IDC_ORIFICE_UPSTREAM_DN, IDC_ORIFICE_DOWNSTREAM_DN};

std::vector<std::string> TableSizes() {
  std::vector<std::string> sizes;
  for (const NominalDiameter& entry : NominalDiameterTable) {
    sizes.push_back(std::to_string(entry.nominal));
  }
  return sizes;
}

class OrificeSizeChoiceTest : public ::testing::TestWithParam<int> {
protected:
  static void SetUpTestSuite() { GuiApplication(); }

  void SetUp() override {
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.dialog()));
    field = FindControl<QLineEdit>(dlg, GetParam());
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->completer(), nullptr);
    field->setFocus(Qt::TabFocusReason);
  }

  QAbstractItemView* List() { return field->completer()->popup(); }

  // The choices the open list shows, top to bottom.
  std::vector<std::string> Shown() {
    std::vector<std::string> rows;
    QAbstractItemModel* model = List()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      rows.push_back(model->index(row, 0).data().toString().toStdString());
    }
    return rows;
  }

  std::string Current() { return List()->currentIndex().data().toString().toStdString(); }

  void OpenList() {
    QTest::keyClick(field, Qt::Key_Down);
    ASSERT_TRUE(List()->isVisible());
  }

  // From the open list: down the rows to the size, then Enter, as a user would.
  void PickByKeyboard(const std::string& size) {
    for (int step = 0; step < 20 && Current() != size; ++step) {
      QTest::keyClick(List(), Qt::Key_Down);
    }
    ASSERT_EQ(Current(), size);
    QTest::keyClick(List(), Qt::Key_Return);
  }

  std::string Text(int id) { return dlg.GetDlgItem(id)->GetWindowText(); }

  ScriptedUiService ui;
  COrificePlateDlg dlg{ui};
  QLineEdit* field = nullptr;
};

TEST_P(OrificeSizeChoiceTest, DownListsExactlyTheTablesSizesAtTheOneTheFieldHolds) {
  OpenList();
  EXPECT_EQ(Shown(), TableSizes());
  EXPECT_EQ(Current(), "150");
  // Every row stands whole in the list, with no scroll bar taking a part of it.
  EXPECT_FALSE(List()->verticalScrollBar()->isVisible());
  for (int row = 0; row < List()->model()->rowCount(); ++row) {
    const QModelIndex index = List()->model()->index(row, 0);
    EXPECT_TRUE(List()->viewport()->rect().contains(List()->visualRect(index)))
        << index.data().toString().toStdString();
  }
}

TEST_P(OrificeSizeChoiceTest, TypingOffersTheSizesThatBeginWithTheText) {
  field->selectAll();
  QTest::keyClicks(field, "1");
  ASSERT_TRUE(List()->isVisible());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"15", "100", "125", "150"}));
  QTest::keyClicks(field, "6");
  EXPECT_FALSE(List()->isVisible()) << "no size begins with 16";
}

// Enter picks, and presses no button: the dialog stays open and nothing is calculated; the
// calculation then takes the size picked.
TEST_P(OrificeSizeChoiceTest, EnterPicksASizeThatTheCalculationTakes) {
  OpenList();
  PickByKeyboard("100");
  EXPECT_FALSE(List()->isVisible());
  EXPECT_EQ(field->text().toStdString(), "100");
  EXPECT_TRUE(dlg.dialog()->isVisible());
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "0") << "picking calculated";
  EXPECT_TRUE(ui.Messages().empty());

  ClickControl(dlg, IDC_ORIFICE_CALCULATE);
  EXPECT_TRUE(ui.Messages().empty());
  // D1 150 before D2 100, and D1 100 before D2 150, as the orifice calculation has them.
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER),
            GetParam() == IDC_ORIFICE_UPSTREAM_DN ? "39.32441" : "81.15959");
}

TEST_P(OrificeSizeChoiceTest, EscapeClosesTheListOnly) {
  OpenList();
  QTest::keyClick(List(), Qt::Key_Down);
  QTest::keyClick(List(), Qt::Key_Escape);
  EXPECT_FALSE(List()->isVisible());
  EXPECT_TRUE(dlg.dialog()->isVisible());
  EXPECT_EQ(field->text().toStdString(), "150");
}

// Each size of the list, clicked, fills the field, and 计算 takes it without a message.
TEST_P(OrificeSizeChoiceTest, EverySizeClickedIsTakenByTheCalculation) {
  for (const std::string& size : TableSizes()) {
    SCOPED_TRACE(size);
    OpenList();
    const QModelIndexList rows = List()->model()->match(
        List()->model()->index(0, 0), Qt::DisplayRole, QString::fromStdString(size));
    ASSERT_EQ(rows.size(), 1);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualRect(rows.front()).center());
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(field->text().toStdString(), size);
    ClickControl(dlg, IDC_ORIFICE_CALCULATE);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_NE(Text(IDC_ORIFICE_DIAMETER), "0");
    field->setFocus(Qt::TabFocusReason);
  }
}

// The table's sizes, and DN65 as its DN70, in the field's tooltip.
TEST_P(OrificeSizeChoiceTest, TheTooltipListsTheSizesAndPlacesDn65) {
  const std::string tip = field->toolTip().toStdString();
  EXPECT_NE(tip.find("15, 20, 25, 32, 40, 50, 70, 80, 100, 125, 150, 200"), std::string::npos)
      << tip;
  EXPECT_NE(tip.find("DN65 is the table's DN70 (2-1/2″)"), std::string::npos) << tip;
}

INSTANTIATE_TEST_SUITE_P(SizeFields, OrificeSizeChoiceTest, ::testing::ValuesIn(kSizeFields),
                         [](const auto& info) {
                           return info.param == IDC_ORIFICE_UPSTREAM_DN ? "D1" : "D2";
                         });

TEST(OrificeSizeNotes, ListTheTablesSizesAndPlaceDn65) {
  EXPECT_EQ(PipeSizeNotes(),
            "管径表的公称直径（mm）：\n"
            "    15、20、25、32、40、50、70、80、100、125、150、200；\n"
            "    DN65即表中的DN70（2-1/2″）。\n");
  EXPECT_EQ(PipeSizes(), TableSizes());
}

}  // namespace
