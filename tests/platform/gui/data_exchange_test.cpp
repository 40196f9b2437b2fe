// Data exchange on real widgets: reading stops at the first failing field with the prompt and
// the member states the dialogs rely on; radio groups; the list box and its notifications.
#include <QButtonGroup>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "tests/platform/gui/test_dialog.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/locale_guard.h"

namespace test_dialog {
namespace {

// Each test opens a fresh CTestDlg on the scripted UI service and moves data through UpdateData:
// false copies the members into the widgets, true reads the widgets back into the members. A test
// sets up one side and checks the other, along with the prompts that m_ui recorded. Opening the
// dialog already runs an exchange, so controls are bound and fields filled before a test body
// starts. Prompts accumulate in m_ui, so a test that provokes a second failure clears the records
// before it.
class DataExchangeTest : public GuiTest {
protected:
  void SetUp() override { Open(m_dlg); }

  QRadioButton* Radio(int id) { return FindControl<QRadioButton>(m_dlg, id); }

  // Built from m_ui, which the base class owns, so the service exists before the dialog and
  // outlives it.
  CTestDlg m_dlg{m_ui};
};

// Both directions run under a locale with a decimal comma too: the field text keeps its full stop.
TEST_F(DataExchangeTest, WritingShowsEveryMemberInTheFieldNumberText) {
  const LocaleGuard german("de_DE.utf8");
  m_dlg.m_flow = 581.94446f;
  m_dlg.m_count = -7;
  m_dlg.m_factor = INFINITY;
  // As a double, 0.1f is 0.10000000149, so the expected "0.1" requires text made at float
  // precision. The flow above needs eight digits, more than the six a plain %g would print.
  m_dlg.m_result = 0.1f;
  ASSERT_TRUE(m_dlg.UpdateData(false));
  EXPECT_EQ(m_dlg.Edit(IDC_FLOW)->text(), "581.94446");
  EXPECT_EQ(m_dlg.Edit(IDC_COUNT)->text(), "-7");
  EXPECT_EQ(m_dlg.Edit(IDC_FACTOR)->text(), "inf");
  EXPECT_EQ(m_dlg.Edit(IDC_RESULT)->text(), "0.1");
}

TEST_F(DataExchangeTest, ReadingTakesEveryFieldWhenAllPass) {
  const LocaleGuard german("de_DE.utf8");
  // Blanks around a number, a leading plus sign and an exponent are all accepted input.
  m_dlg.Edit(IDC_FLOW)->setText(" 99.5 ");
  m_dlg.Edit(IDC_COUNT)->setText("+42");
  m_dlg.Edit(IDC_FACTOR)->setText("-1e3");
  m_dlg.Edit(IDC_RESULT)->setText("nan");  // what a result field shows for NaN reads back
  EXPECT_TRUE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_dlg.m_flow, 99.5f);
  EXPECT_EQ(m_dlg.m_count, 42);
  EXPECT_EQ(m_dlg.m_factor, -1000.0f);
  EXPECT_TRUE(std::isnan(m_dlg.m_result));
  EXPECT_TRUE(m_ui.Prompts().empty());
}

// One row per failing field: what is typed, where reading stops, the prompt, and the members
// afterwards (the opening members are flow 1.5, count 2, factor 3.25, result 0).
struct FailureCase {
  const char* name;
  const char* flow;
  const char* count;
  const char* factor;
  // The control that must end up with the focus and with its whole text selected.
  int failingField;
  const char* prompt;
  // A value that parses is stored before its range is checked: "150" leaves 150 in the member
  // although it is refused, while "abc" leaves the opening 1.5.
  float flowAfter;
  int countAfter;
  float factorAfter;
};

// Fields are read in the order flow, count, factor, so a row failing at count still shows the new
// flow of 12.5. 2147483648 is one more than a 32-bit int holds, and 1e39 exceeds the largest
// float, about 3.4e38.
const FailureCase kFailures[] = {
    {"flow not a number", "abc", "5", "9", IDC_FLOW, "请输入一个数字。", 1.5f, 2, 3.25f},
    {"flow with a decimal comma", "1,5", "5", "9", IDC_FLOW, "请输入一个数字。", 1.5f, 2, 3.25f},
    {"flow above its range", "150", "5", "9", IDC_FLOW, "请输入 0 到 100 之间的数字。", 150.0f, 2,
     3.25f},
    {"flow below its range", "-0.5", "5", "9", IDC_FLOW, "请输入 0 到 100 之间的数字。", -0.5f, 2,
     3.25f},
    {"count with a fraction", "12.5", "2.5", "9", IDC_COUNT, "请输入一个整数。", 12.5f, 2, 3.25f},
    {"count beyond 32 bits", "12.5", "2147483648", "9", IDC_COUNT, "请输入一个整数。", 12.5f, 2,
     3.25f},
    {"factor empty", "12.5", "5", "", IDC_FACTOR, "请输入一个数字。", 12.5f, 5, 3.25f},
    {"factor beyond the float range", "12.5", "5", "1e39", IDC_FACTOR, "请输入一个数字。", 12.5f, 5,
     3.25f},
};

TEST_F(DataExchangeTest, ReadingStopsAtTheFirstFailingField) {
  for (const FailureCase& row : kFailures) {
    SCOPED_TRACE(row.name);
    // All rows share one dialog and one service, so records, members and texts are set anew for
    // each; otherwise the check for exactly one prompt would also see those of earlier rows.
    m_ui.ClearRecords();
    m_dlg.m_flow = 1.5f;
    m_dlg.m_count = 2;
    m_dlg.m_factor = 3.25f;
    m_dlg.m_result = 0;
    m_dlg.m_medium = 0;
    m_dlg.Edit(IDC_FLOW)->setText(row.flow);
    m_dlg.Edit(IDC_COUNT)->setText(row.count);
    m_dlg.Edit(IDC_FACTOR)->setText(row.factor);
    // A valid number other than the member's 0, so reading past the failing field would show. The
    // checked water button does the same for m_medium, which would become 1.
    m_dlg.Edit(IDC_RESULT)->setText("77");
    Radio(IDC_WATER)->setChecked(true);

    EXPECT_FALSE(m_dlg.UpdateData(true));

    EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{row.prompt});
    EXPECT_EQ(m_ui.Prompts().front().owner, &m_dlg);
    EXPECT_EQ(m_dlg.m_flow, row.flowAfter);
    EXPECT_EQ(m_dlg.m_count, row.countAfter);
    EXPECT_EQ(m_dlg.m_factor, row.factorAfter);
    EXPECT_EQ(m_dlg.m_result, 0.0f) << "a field after the failing one was read";
    EXPECT_EQ(m_dlg.m_medium, 0) << "the radio group after the failing field was read";
    QLineEdit* failing = m_dlg.Edit(row.failingField);
    EXPECT_EQ(m_dlg.dialog()->focusWidget(), failing);
    EXPECT_EQ(failing->selectedText(), failing->text());
    // The texts stay as typed: the failing reading writes nothing back.
    EXPECT_EQ(m_dlg.Edit(IDC_FLOW)->text(), row.flow);
  }
}

TEST_F(DataExchangeTest, DisabledAndReadOnlyFieldsTakePart) {
  m_dlg.GetDlgItem(IDC_FLOW)->EnableWindow(false);
  m_dlg.Edit(IDC_FLOW)->setText("500");
  EXPECT_FALSE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{"请输入 0 到 100 之间的数字。"});
  EXPECT_EQ(m_dlg.m_flow, 500.0f);

  // The flow field stays disabled here, and its 50 must still reach the member before the result
  // field fails.
  m_ui.ClearRecords();
  m_dlg.Edit(IDC_FLOW)->setText("50");
  m_dlg.Edit(IDC_RESULT)->setText("-");
  EXPECT_FALSE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{"请输入一个数字。"});
  EXPECT_EQ(m_dlg.m_flow, 50.0f);
  EXPECT_EQ(m_dlg.dialog()->focusWidget(), m_dlg.Edit(IDC_RESULT));
}

TEST_F(DataExchangeTest, RangeBoundsAreInclusiveAndShownInTheFieldText) {
  for (const char* text : {"0", "100"}) {
    SCOPED_TRACE(text);
    m_dlg.Edit(IDC_FLOW)->setText(text);
    EXPECT_TRUE(m_dlg.UpdateData(true));
  }
  // "nan" parses as a number, so it is stored and only the range check refuses it. Every ordered
  // comparison with NaN is false, so a check that asks only whether the value is below the minimum
  // or above the maximum would let it pass.
  m_dlg.Edit(IDC_FLOW)->setText("nan");
  EXPECT_FALSE(m_dlg.UpdateData(true)) << "NaN lies in no range";
  EXPECT_TRUE(std::isnan(m_dlg.m_flow));

  // The bound 0.1 of a float field is the float nearest 0.1, which passes and prints as "0.1".
  class CBoundDlg : public CTestDlg {
  public:
    using CTestDlg::CTestDlg;
    // Replaces the base class's exchange, so only the factor takes part. The range check has to
    // follow the DDX_Text call, because it tests the member that call has just filled.
    void DoDataExchange(CDataExchange* pDX) override {
      DDX_Text(pDX, IDC_FACTOR, m_factor);
      DDV_MinMaxFloat(pDX, m_factor, 0.1f, 1.0f);
    }
  };
  CBoundDlg bound(m_ui);
  ASSERT_TRUE(bound.Create());
  bound.Edit(IDC_FACTOR)->setText("0.1");
  EXPECT_TRUE(bound.UpdateData(true));
  bound.Edit(IDC_FACTOR)->setText("0.09999");
  // Drops the prompt left by the NaN reading above, so that only the one from 0.09999 is compared.
  m_ui.ClearRecords();
  EXPECT_FALSE(bound.UpdateData(true));
  EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{"请输入 0.1 到 1 之间的数字。"});
}

// A group's member holds the position of the checked button among its radio buttons: steam 0 and
// water 1 for m_medium, storage 0 and instant 1 for m_heater.
TEST_F(DataExchangeTest, TwoRadioGroupsSideBySideKeepTheirOwnChoice) {
  EXPECT_FALSE(Radio(IDC_STEAM)->isChecked());
  EXPECT_FALSE(Radio(IDC_STORAGE)->isChecked());

  ClickControl(m_dlg, IDC_WATER);
  ClickControl(m_dlg, IDC_INSTANT);
  ASSERT_TRUE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_dlg.m_medium, 1);
  EXPECT_EQ(m_dlg.m_heater, 1) << "the push button inside the group's run is no choice";
  EXPECT_EQ(m_dlg.m_waterClicks, 1);

  ClickControl(m_dlg, IDC_STORAGE);
  ASSERT_TRUE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_dlg.m_medium, 1) << "a click in one group changed the other";
  EXPECT_EQ(m_dlg.m_heater, 0);
  EXPECT_TRUE(Radio(IDC_WATER)->isChecked());
  EXPECT_FALSE(Radio(IDC_INSTANT)->isChecked());

  ClickControl(m_dlg, IDC_STEAM);
  EXPECT_FALSE(Radio(IDC_WATER)->isChecked());
  EXPECT_TRUE(Radio(IDC_STORAGE)->isChecked());
}

TEST_F(DataExchangeTest, WritingAChoiceOutsideTheGroupUnchecksAllOfIt) {
  // The group has positions 0 and 1, so 2 is the first one past its end. Both values must read
  // back as -1.
  for (int choice : {-1, 2}) {
    SCOPED_TRACE(choice);
    // Starts each pass with a button checked, so there is a check to remove; storage is checked to
    // show that the other group is left alone.
    m_dlg.m_medium = 1;
    m_dlg.m_heater = 0;
    ASSERT_TRUE(m_dlg.UpdateData(false));
    ASSERT_TRUE(Radio(IDC_WATER)->isChecked());
    m_dlg.m_medium = choice;
    ASSERT_TRUE(m_dlg.UpdateData(false));
    EXPECT_FALSE(Radio(IDC_STEAM)->isChecked());
    EXPECT_FALSE(Radio(IDC_WATER)->isChecked());
    EXPECT_TRUE(Radio(IDC_STORAGE)->isChecked());
    ASSERT_TRUE(m_dlg.UpdateData(true));
    EXPECT_EQ(m_dlg.m_medium, -1);
  }
  // The group is still exclusive after being emptied.
  ClickControl(m_dlg, IDC_STEAM);
  // An exclusive QButtonGroup does not let its checked button simply be unchecked, so emptying it
  // can involve suspending exclusivity. Two clicks in a row show that it is in force: the second
  // must clear the first.
  ClickControl(m_dlg, IDC_WATER);
  EXPECT_FALSE(Radio(IDC_STEAM)->isChecked());
}

// No UpdateData call is made here: the exchange run while opening has already attached the members
// to their widgets.
TEST_F(DataExchangeTest, ControlMembersAreBoundOnTheFirstExchange) {
  EXPECT_EQ(m_dlg.m_fuel.widget(), FindControlWidget(m_dlg, IDC_FUEL));
  EXPECT_EQ(m_dlg.m_fuel.GetDlgCtrlID(), IDC_FUEL);
  m_dlg.m_unit.SetWindowText("m3");
  EXPECT_EQ(m_dlg.GetDlgItem(IDC_UNIT)->GetWindowText(), "m3");
}

TEST_F(DataExchangeTest, ListKeepsInsertionOrderAndReportsItsSelection) {
  CListBox& list = m_dlg.m_fuel;
  ASSERT_EQ(list.GetCount(), 5);
  auto* widget = FindControl<QListWidget>(m_dlg, IDC_FUEL);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(widget->item(row)->text().toStdString(), kFuels[row]);
  EXPECT_EQ(list.GetCurSel(), 0);
  EXPECT_EQ(list.SetCurSel(3), 3);
  EXPECT_EQ(list.GetCurSel(), 3);
  // Clearing the selection with -1 works yet returns LB_ERR, the same result as an index out of
  // range, so the return value alone does not tell the two apart.
  EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), -1);
  EXPECT_EQ(list.SetCurSel(5), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), -1);
  // Returns the row of the new entry: with rows 0 to 4 taken, that is 5.
  EXPECT_EQ(list.AddString("其他"), 5);
  EXPECT_EQ(m_dlg.m_selChanges, 0) << "a change by program notified";
}

TEST_F(DataExchangeTest, UserChangesOfTheListNotifyAndProgramChangesNever) {
  EXPECT_EQ(m_dlg.m_selChanges, 0) << "the selection made while opening notified";

  ClickListRow(m_dlg, IDC_FUEL, 2);
  EXPECT_EQ(m_dlg.m_selChanges, 1);
  EXPECT_EQ(m_dlg.m_lastSelection, 2);

  // The current row does not change here, so a notification tied only to row changes would miss
  // this click.
  ClickListRow(m_dlg, IDC_FUEL, 2);
  EXPECT_EQ(m_dlg.m_selChanges, 2) << "a click on the selected entry notifies too";

  PressKeyOn(m_dlg, IDC_FUEL, Qt::Key_Down);
  EXPECT_EQ(m_dlg.m_selChanges, 3);
  EXPECT_EQ(m_dlg.m_lastSelection, 3);
  PressKeyOn(m_dlg, IDC_FUEL, Qt::Key_Up);
  EXPECT_EQ(m_dlg.m_selChanges, 4);
  EXPECT_EQ(m_dlg.m_lastSelection, 2);

  m_dlg.m_fuel.SetCurSel(4);
  m_dlg.m_fuel.SetCurSel(-1);
  EXPECT_EQ(m_dlg.m_selChanges, 4);

  // Focus arriving at a list without selection makes no entry current by itself.
  FindControlWidget(m_dlg, IDC_FLOW)->setFocus();
  // Qt's item views tend to pick a current entry when focus arrives and none is set. The focus
  // goes to the flow field first so that it really arrives at the list, which SetCurSel(-1) above
  // left without a selection.
  FindControlWidget(m_dlg, IDC_FUEL)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(m_dlg.m_selChanges, 4);
  EXPECT_EQ(m_dlg.m_fuel.GetCurSel(), -1);
}

TEST_F(DataExchangeTest, EnablingByIdentifier) {
  CWnd* flow = m_dlg.GetDlgItem(IDC_FLOW);
  ASSERT_NE(flow, nullptr);
  flow->EnableWindow(false);
  EXPECT_FALSE(flow->IsWindowEnabled());
  EXPECT_FALSE(FindControlWidget(m_dlg, IDC_FLOW)->isEnabled());
  flow->EnableWindow(true);
  EXPECT_TRUE(FindControlWidget(m_dlg, IDC_FLOW)->isEnabled());
  // An identifier that finds no control gives a null pointer, so callers must check before using
  // the result; IDC_STATIC is not found either.
  EXPECT_EQ(m_dlg.GetDlgItem(999), nullptr);
  EXPECT_EQ(m_dlg.GetDlgItem(IDC_STATIC), nullptr);
}

}  // namespace
}  // namespace test_dialog
