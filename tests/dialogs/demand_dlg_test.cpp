// The design hourly hot-water demand dialog on real widgets: opening, the worked example, ρr
// looked up or given, every refusal in a message naming the field, the notes, 默认值 and the
// case it closes with.
#include "dialogs/demand_dlg.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QRadioButton>
#include <QTest>

#include <string>

#include "dialogs/demand_notes.h"
#include "res/demand_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// Drives the demand dialog through its real widgets and checks what it shows, what it refuses and
// what it records. Each test gets its own ui and dlg; SetUp creates the window and waits until it
// is exposed, and small helpers then type, click and read texts by control id. The dialog's
// messages arrive in ui, where the tests read their text, caption and owner. Tests of a result
// type first, press IDC_DEMAND_CALCULATE, then read.
class DemandDlgTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { GuiApplication(); }

  void SetUp() override {
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.dialog()));
  }

  std::string Text(int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
  bool Enabled(int id) { return FindControlWidget(dlg, id)->isEnabled(); }
  void Type(int id, const std::string& text) { TypeIntoControl(dlg, id, text); }
  void Click(int id) { ClickControl(dlg, id); }
  // Fills three fields and leaves the others at their opening texts, so the flow is 500 × 80 × 3.5
  // / 24 = 5833.33.
  void TypeExample() {
    Type(IDC_DEMAND_USERS, "500");
    Type(IDC_DEMAND_QUOTA, "80");
    Type(IDC_DEMAND_HOURLY_FACTOR, "3.5");
  }

  // ui stands before dlg because members are built in this order and destroyed in reverse: dlg is
  // constructed with ui and must go first.
  ScriptedUiService ui;
  CDemandDlg dlg{ui};
};

TEST_F(DemandDlgTest, OpensWithTheStandardsDefaultsAndTheDensityLookedUp) {
  EXPECT_EQ(dlg.dialog()->windowTitle().toStdString(), "设计小时热水量计算");
  EXPECT_EQ(Text(IDC_DEMAND_HOURS), "24");
  EXPECT_EQ(Text(IDC_DEMAND_HOT_TEMP), "60");
  EXPECT_EQ(Text(IDC_DEMAND_COLD_TEMP), "10");
  EXPECT_EQ(Text(IDC_DEMAND_LOSS_FACTOR), "1.1");
  EXPECT_TRUE(FindControl<QRadioButton>(dlg, IDC_DEMAND_DENSITY_LOOKUP)->isChecked());
  EXPECT_FALSE(Enabled(IDC_DEMAND_DENSITY));
}

TEST_F(DemandDlgTest, CalculatesTheWorkedExample) {
  TypeExample();
  Click(IDC_DEMAND_CALCULATE);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(Text(IDC_DEMAND_FLOW), "5833.3335");
  // This is the flow over 1000; likewise the kW field is the heat over 3600: 1320761.4 / 3600 =
  // 366.87817.
  EXPECT_EQ(Text(IDC_DEMAND_FLOW_M3), "5.8333335");
  EXPECT_EQ(Text(IDC_DEMAND_HEAT), "1320761.4");
  EXPECT_EQ(Text(IDC_DEMAND_HEAT_KW), "366.87817");
  EXPECT_EQ(Text(IDC_DEMAND_DENSITY), "0.9832") << "the looked-up ρr is shown";
  EXPECT_EQ(Text(IDC_DEMAND_WARNINGS), "");
  EXPECT_EQ(dlg.ClosedRecord().m_densityGiven, 0);
}

TEST_F(DemandDlgTest, AGivenDensityIsTypedAndUsed) {
  TypeExample();
  Click(IDC_DEMAND_DENSITY_GIVEN);
  ASSERT_TRUE(Enabled(IDC_DEMAND_DENSITY));
  Type(IDC_DEMAND_DENSITY, "0.98");
  // A hot temperature of 35 is accepted, so the run raises no message and leaves its remark in the
  // warnings field instead.
  Type(IDC_DEMAND_HOT_TEMP, "35");
  Click(IDC_DEMAND_CALCULATE);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(Text(IDC_DEMAND_DENSITY), "0.98");
  EXPECT_EQ(dlg.ClosedRecord().m_densityGiven, 1);
  EXPECT_NE(Text(IDC_DEMAND_WARNINGS).find("热水温度tr为35度"), std::string::npos);
  Click(IDC_DEMAND_DENSITY_LOOKUP);
  EXPECT_FALSE(Enabled(IDC_DEMAND_DENSITY));
}

TEST_F(DemandDlgTest, EveryRefusalIsAMessageNamingTheFieldAndKeepsTheResults) {
  TypeExample();
  Click(IDC_DEMAND_CALCULATE);
  // Each row spoils one field. Cold 60 equals the hot 60 on the form, leaving no temperature rise;
  // hot 101 is reported under the density, which is being looked up here.
  const struct {
    int id;
    const char* text;
    const char* named;
  } kBad[] = {
      {IDC_DEMAND_USERS, "0", "用水计算单位数m"},
      {IDC_DEMAND_QUOTA, "-80", "热水用水定额qr"},
      {IDC_DEMAND_HOURLY_FACTOR, "0", "小时变化系数Kh"},
      {IDC_DEMAND_HOURS, "25", "每日使用时间T"},
      {IDC_DEMAND_COLD_TEMP, "60", "冷水温度tl"},
      {IDC_DEMAND_HOT_TEMP, "101", "热水密度ρr"},
      {IDC_DEMAND_LOSS_FACTOR, "0", "热损失系数Cγ"},
  };
  for (const auto& bad : kBad) {
    SCOPED_TRACE(bad.named);
    const std::string before = Text(bad.id);
    Type(bad.id, bad.text);
    Click(IDC_DEMAND_CALCULATE);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_NE(ui.Messages().back().text.find(bad.named), std::string::npos)
        << ui.Messages().back().text;
    EXPECT_EQ(ui.Messages().back().owner, &dlg);
    EXPECT_EQ(Text(IDC_DEMAND_FLOW), "5833.3335");
    // The good text goes back, so the next row fails for its own field alone.
    Type(bad.id, before);
  }
}

TEST_F(DemandDlgTest, NotesTellHowKhIsChosenAndDefaultsComeBack) {
  Click(IDC_DEMAND_NOTES);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, DemandNotes());
  EXPECT_EQ(ui.Messages()[0].caption, "说明");
  for (const char* part : {"表6.4.1", "取低值", "内插法", "表3.2.2", "办公楼"}) {
    EXPECT_NE(DemandNotes().find(part), std::string::npos) << part;
  }
  // A text and the density choice both leave their defaults, so the button has something of each
  // kind to restore.
  Type(IDC_DEMAND_HOURS, "12");
  Click(IDC_DEMAND_DENSITY_GIVEN);
  Click(IDC_DEMAND_DEFAULTS);
  EXPECT_EQ(Text(IDC_DEMAND_HOURS), "24");
  EXPECT_TRUE(FindControl<QRadioButton>(dlg, IDC_DEMAND_DENSITY_LOOKUP)->isChecked());
}

}  // namespace
