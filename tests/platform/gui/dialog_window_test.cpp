// The dialog as a window: closing by OK, Cancel, Escape and the close box, the Enter key and
// the default button, modal runs, focus and tab order, radio groups by keyboard, names for screen
// readers and scripts.
#include <QAccessible>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "platform/gui/dialog_font.h"
#include "platform/gui/dialog_units.h"
#include "res/hot_water_template.h"
#include "tests/platform/gui/test_dialog.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/system_facts.h"

namespace test_dialog {
namespace {

class DialogWindowTest : public GuiTest {};

TEST_F(DialogWindowTest, OpeningWritesTheMembersAndFocusesTheFirstTabStop) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  EXPECT_EQ(dlg.dialog()->windowTitle(), "测试");
  EXPECT_EQ(dlg.Edit(IDC_FLOW)->text(), "1.5");
  EXPECT_EQ(dlg.Edit(IDC_COUNT)->text(), "2");
  EXPECT_EQ(dlg.Edit(IDC_FACTOR)->text(), "3.25");
  EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(IDC_FLOW));
  EXPECT_EQ(dlg.Edit(IDC_FLOW)->selectedText(), "1.5");
  EXPECT_TRUE(m_ui.Prompts().empty());
}

TEST_F(DialogWindowTest, AnInitialisationReturningFalseKeepsItsOwnFocus) {
  class CFocusDlg : public CTestDlg {
  public:
    using CTestDlg::CTestDlg;
    bool OnInitDialog() override {
      CTestDlg::OnInitDialog();
      GetDlgItem(IDC_CALCULATE)->widget()->setFocus();
      return false;
    }
  };
  CFocusDlg dlg(m_ui);
  Open(dlg);
  EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, IDC_CALCULATE));
}

TEST_F(DialogWindowTest, OkStaysOpenOnABadFieldAndClosesOnceEveryFieldPasses) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  TypeIntoControl(dlg, IDC_COUNT, "zwei");
  ClickControl(dlg, IDOK);
  EXPECT_TRUE(dlg.dialog()->isVisible());
  EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{"请输入一个整数。"});
  EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(IDC_COUNT));

  TypeIntoControl(dlg, IDC_COUNT, "20");
  ClickControl(dlg, IDOK);
  EXPECT_FALSE(dlg.dialog()->isVisible());
  EXPECT_EQ(dlg.dialog()->result(), IDOK);
  EXPECT_EQ(dlg.m_count, 20);
}

TEST_F(DialogWindowTest, CancelEscapeAndTheCloseBoxCloseWithoutReading) {
  struct Way {
    const char* name;
    void (*close)(CTestDlg&);
  };
  const Way ways[] = {
      {"Cancel button", [](CTestDlg& dlg) { ClickControl(dlg, IDCANCEL); }},
      {"Escape in a field", [](CTestDlg& dlg) { PressKeyOn(dlg, IDC_FLOW, Qt::Key_Escape); }},
      {"close box", [](CTestDlg& dlg) { dlg.dialog()->close(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ScriptedUiService ui;
    CTestDlg dlg(ui);
    Open(dlg);
    TypeIntoControl(dlg, IDC_FLOW, "500");  // out of range: OK could not close
    way.close(dlg);
    EXPECT_FALSE(dlg.dialog()->isVisible());
    EXPECT_EQ(dlg.dialog()->result(), IDCANCEL);
    EXPECT_EQ(dlg.m_flow, 1.5f);
    EXPECT_TRUE(ui.Prompts().empty());
  }
}

TEST_F(DialogWindowTest, ACancelThatDeclinesKeepsTheWindowOpen) {
  class CStubbornDlg : public CTestDlg {
  public:
    using CTestDlg::CTestDlg;
    void OnCancel() override { ++m_cancels; }
    int m_cancels = 0;
  };
  CStubbornDlg dlg(m_ui);
  Open(dlg);
  PressKeyOn(dlg, IDC_FLOW, Qt::Key_Escape);
  dlg.dialog()->close();
  EXPECT_TRUE(dlg.dialog()->isVisible());
  EXPECT_EQ(dlg.m_cancels, 2);
}

TEST_F(DialogWindowTest, EnterClicksTheFocusedPushButtonElseTheDefaultOne) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  PressKeyOn(dlg, IDC_CALCULATE, Qt::Key_Return);
  EXPECT_EQ(dlg.m_calculateClicks, 1);
  EXPECT_TRUE(dlg.dialog()->isVisible());

  TypeIntoControl(dlg, IDC_FLOW, "x");
  QTest::keyClick(dlg.Edit(IDC_FLOW), Qt::Key_Return);
  EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{"请输入一个数字。"}) << "Enter is OK";
  EXPECT_TRUE(dlg.dialog()->isVisible());

  TypeIntoControl(dlg, IDC_FLOW, "7");
  QTest::keyClick(dlg.Edit(IDC_FLOW), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(dlg.dialog()->isVisible());
  EXPECT_EQ(dlg.dialog()->result(), IDOK);
  EXPECT_EQ(dlg.m_calculateClicks, 1);
}

// The same controls with the button styles changed: (calculate, OK) default styles, and which
// of them Enter in a field clicks.
struct DefaultCase {
  const char* name;
  ControlKind calculateKind;
  ControlKind okKind;
  bool calculateFirst;
  int enterClicks;  // IDC_CALCULATE or IDOK
};

const DefaultCase kDefaults[] = {
    {"only OK is default", ControlKind::PushButton, ControlKind::DefPushButton, false, IDOK},
    {"both, calculate first", ControlKind::DefPushButton, ControlKind::DefPushButton, true, IDOK},
    {"both, OK first", ControlKind::DefPushButton, ControlKind::DefPushButton, false,
     IDC_CALCULATE},
    {"none is default", ControlKind::PushButton, ControlKind::PushButton, false, IDOK},
};

TEST_F(DialogWindowTest, TheLastDefaultButtonInTemplateOrderAnswersEnter) {
  for (const DefaultCase& row : kDefaults) {
    SCOPED_TRACE(row.name);
    std::array<ControlTemplate, std::size(kControls)> controls;
    std::copy(std::begin(kControls), std::end(kControls), controls.begin());
    auto ok = std::find_if(controls.begin(), controls.end(), [](auto& c) { return c.id == IDOK; });
    auto calc = std::find_if(controls.begin(), controls.end(),
                             [](auto& c) { return c.id == IDC_CALCULATE; });
    ok->kind = row.okKind;
    calc->kind = row.calculateKind;
    if (row.calculateFirst) std::iter_swap(ok, calc);
    const DialogTemplate tmpl{IDD_TEST, "测试", 210, 120, "System", 10, controls};

    ScriptedUiService ui;
    CTestDlg dlg(ui, nullptr, tmpl);
    Open(dlg);
    const bool okDefault = row.enterClicks == IDOK && row.okKind == ControlKind::DefPushButton;
    EXPECT_EQ(FindControl<QPushButton>(dlg, IDOK)->isDefault(), okDefault);
    EXPECT_EQ(FindControl<QPushButton>(dlg, IDC_CALCULATE)->isDefault(),
              row.enterClicks == IDC_CALCULATE);
    QTest::keyClick(dlg.Edit(IDC_FLOW), Qt::Key_Return);
    EXPECT_EQ(dlg.m_calculateClicks, row.enterClicks == IDC_CALCULATE ? 1 : 0);
    EXPECT_EQ(dlg.dialog()->isVisible(), row.enterClicks != IDOK);
  }
}

TEST_F(DialogWindowTest, DoModalRunsUntilClosedAndReturnsTheResult) {
  CTestDlg dlg(m_ui);
  QWidget* seen = nullptr;
  Qt::WindowModality modality = Qt::NonModal;
  WhenModalAppears([&](QWidget* modal) {
    seen = modal;
    modality = modal->windowModality();
    QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(seen, dlg.dialog());
  EXPECT_EQ(modality, Qt::ApplicationModal) << "without a parent the whole application waits";
  EXPECT_EQ(dlg.DoModal(), -1) << "a dialog runs once";

  // A parent that has no window yet owns nothing: the application waits as without one.
  CTestDlg unopened(m_ui);
  CTestDlg child(m_ui, &unopened);
  WhenModalAppears([&](QWidget* modal) {
    modality = modal->windowModality();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(child.DoModal(), IDCANCEL);
  EXPECT_EQ(modality, Qt::ApplicationModal);
}

TEST_F(DialogWindowTest, AModalDialogWithAParentBlocksThatWindow) {
  CTestDlg owner(m_ui);
  Open(owner);
  CTestDlg dlg(m_ui, &owner);
  QWidget* parent = nullptr;
  Qt::WindowModality modality = Qt::NonModal;
  WhenModalAppears([&](QWidget* modal) {
    parent = modal->parentWidget();
    modality = modal->windowModality();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(parent, owner.dialog());
  EXPECT_EQ(modality, Qt::WindowModal);
}

// The controls that Tab (or Backtab) visits from the focused one until it is back there.
std::vector<int> TabRound(Qt::Key key) {
  QWidget* start = QApplication::focusWidget();
  std::vector<int> visited;
  for (std::size_t i = 0; i <= std::size(kControls); ++i) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QWidget* focus = QApplication::focusWidget();
    visited.push_back(focus != nullptr ? focus->objectName().toInt() : 0);
    if (focus == start) break;
  }
  return visited;
}

// A radio group is one Tab stop, at the place of its checked button in template order (of its
// first button while none is checked), whether a click or the program checked it; a button that
// the mouse has checked once and the check has left is no stop any more.
struct TabRoundCase {
  const char* name;
  std::vector<int> clicks;  // by mouse; the focus stays on the last one
  int pressedAway;          // then a button pressed and the mouse let go outside it (no click)
  bool write;               // then m_medium and m_heater written by program
  int medium;
  int heater;
  int start;               // the control focused then; 0: where the focus is
  std::vector<int> round;  // the Tab round from there
};

const TabRoundCase kTabRounds[] = {
    {"none checked: each group at its first button",
     {},
     0,
     false,
     0,
     0,
     0,
     {IDC_COUNT, IDC_FACTOR, IDC_RESULT, IDC_STEAM, IDC_STORAGE, IDC_HELP, IDC_FUEL, IDOK, IDCANCEL,
      IDC_CALCULATE, IDC_FLOW}},
    {"the clicked buttons, the second group's after the push button in its run",
     {IDC_WATER, IDC_INSTANT},
     0,
     false,
     0,
     0,
     0,
     {IDC_FUEL, IDOK, IDCANCEL, IDC_CALCULATE, IDC_FLOW, IDC_COUNT, IDC_FACTOR, IDC_RESULT,
      IDC_WATER, IDC_HELP, IDC_INSTANT}},
    {"the check moved back by mouse takes the stop along",
     {IDC_WATER, IDC_STEAM},
     0,
     false,
     0,
     0,
     0,
     {IDC_STORAGE, IDC_HELP, IDC_FUEL, IDOK, IDCANCEL, IDC_CALCULATE, IDC_FLOW, IDC_COUNT,
      IDC_FACTOR, IDC_RESULT, IDC_STEAM}},
    {"a button pressed without a click takes no stop",
     {IDC_WATER},
     IDC_STEAM,
     false,
     0,
     0,
     IDC_FLOW,
     {IDC_COUNT, IDC_FACTOR, IDC_RESULT, IDC_WATER, IDC_STORAGE, IDC_HELP, IDC_FUEL, IDOK, IDCANCEL,
      IDC_CALCULATE, IDC_FLOW}},
    {"checked by program",
     {},
     0,
     true,
     1,
     1,
     0,
     {IDC_COUNT, IDC_FACTOR, IDC_RESULT, IDC_WATER, IDC_HELP, IDC_INSTANT, IDC_FUEL, IDOK, IDCANCEL,
      IDC_CALCULATE, IDC_FLOW}},
    {"unchecked by program after a click",
     {IDC_WATER},
     0,
     true,
     -1,
     1,
     IDC_FLOW,
     {IDC_COUNT, IDC_FACTOR, IDC_RESULT, IDC_STEAM, IDC_HELP, IDC_INSTANT, IDC_FUEL, IDOK, IDCANCEL,
      IDC_CALCULATE, IDC_FLOW}},
};

TEST_F(DialogWindowTest, TabVisitsTheTabStopsInTemplateOrderAndEachRadioGroupOnce) {
  for (const TabRoundCase& row : kTabRounds) {
    SCOPED_TRACE(row.name);
    ScriptedUiService ui;
    CTestDlg dlg(ui);
    Open(dlg);
    for (int id : row.clicks) ClickControl(dlg, id);
    if (row.pressedAway != 0) {
      QWidget* button = FindControlWidget(dlg, row.pressedAway);
      QTest::mousePress(button, Qt::LeftButton);
      QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
      ASSERT_EQ(QApplication::focusWidget(), button);
      ASSERT_FALSE(FindControl<QRadioButton>(dlg, row.pressedAway)->isChecked());
    }
    if (row.write) {
      dlg.m_medium = row.medium;
      dlg.m_heater = row.heater;
      ASSERT_TRUE(dlg.UpdateData(false));
    }
    if (row.start != 0) FindControlWidget(dlg, row.start)->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(dlg.m_radioClicks.size(), row.clicks.size()) << "the program's check notified";
    QWidget* start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr);

    EXPECT_EQ(TabRound(Qt::Key_Tab), row.round);
    std::vector<int> back(row.round.rbegin() + 1, row.round.rend());
    back.push_back(start->objectName().toInt());
    EXPECT_EQ(TabRound(Qt::Key_Backtab), back);
  }
}

TEST_F(DialogWindowTest, OpeningFocusesTheCheckedButtonOfALeadingRadioGroup) {
  const ControlTemplate controls[] = {
      {ControlKind::RadioButton, 11, "甲", {5, 5, 40, 10}, kGroup},
      {ControlKind::RadioButton, 12, "乙", {5, 20, 40, 10}, kNoStyle},
      {ControlKind::Edit, 13, "", {60, 5, 40, 12}, kGroup | kField},
  };
  const DialogTemplate tmpl{IDD_TEST, "单选", 120, 40, "System", 10, controls};
  class CChoiceDlg : public CDialog {
  public:
    using CDialog::CDialog;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, 11, m_choice); }
    int m_choice = 1;
  };
  CChoiceDlg dlg(tmpl, m_ui);
  Open(dlg);
  EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, 12));
}

// Arrow keys walk the group in template order, round at either end and past the push button in
// the second group's run, skipping a disabled button: the check goes with the focus and the
// button's clicked notification runs with the button already checked, the other group as it was.
struct ArrowCase {
  const char* name;
  int from;  // clicked first, so checked and focused
  Qt::Key key;
  int to;  // focused and checked after the key
  int disabled = 0;
};

const ArrowCase kArrows[] = {
    {"Down to the next", IDC_STEAM, Qt::Key_Down, IDC_WATER},
    {"Right to the next, though it lies below", IDC_STEAM, Qt::Key_Right, IDC_WATER},
    {"Down from the last round to the first", IDC_WATER, Qt::Key_Down, IDC_STEAM},
    {"Up to the previous", IDC_WATER, Qt::Key_Up, IDC_STEAM},
    {"Left from the first round to the last", IDC_STEAM, Qt::Key_Left, IDC_WATER},
    {"Down over the push button in the run", IDC_STORAGE, Qt::Key_Down, IDC_INSTANT},
    {"Up from the last past the push button", IDC_INSTANT, Qt::Key_Up, IDC_STORAGE},
    {"no other enabled button: nothing moves", IDC_STEAM, Qt::Key_Down, IDC_STEAM, IDC_WATER},
};

TEST_F(DialogWindowTest, ArrowKeysMoveTheCheckWithinItsGroupAndNotifyAsAClick) {
  for (const ArrowCase& row : kArrows) {
    SCOPED_TRACE(row.name);
    ScriptedUiService ui;
    CTestDlg dlg(ui);
    Open(dlg);
    const bool firstGroup = row.from == IDC_STEAM || row.from == IDC_WATER;
    const int otherGroupButton = firstGroup ? IDC_INSTANT : IDC_WATER;
    ClickControl(dlg, otherGroupButton);
    ClickControl(dlg, row.from);
    if (row.disabled != 0) dlg.GetDlgItem(row.disabled)->EnableWindow(false);
    dlg.m_radioClicks.clear();

    QTest::keyClick(QApplication::focusWidget(), row.key);
    EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, row.to));
    EXPECT_TRUE(FindControl<QRadioButton>(dlg, row.to)->isChecked());
    using Click = CTestDlg::RadioClick;
    const std::vector<Click> expected =
        row.to == row.from ? std::vector<Click>{} : std::vector<Click>{{row.to, true}};
    EXPECT_EQ(dlg.m_radioClicks, expected);
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(firstGroup ? dlg.m_heater : dlg.m_medium, 1) << "the other group changed";
    EXPECT_EQ(firstGroup ? dlg.m_medium : dlg.m_heater,
              row.to == IDC_STEAM || row.to == IDC_STORAGE ? 0 : 1);
  }
}

// Space on the focused button clicks it, as the mouse does: it checks an unchecked button, and
// on a checked one the notification comes again, as a second mouse click sends it.
TEST_F(DialogWindowTest, SpaceClicksTheFocusedRadioButtonAsTheMouseDoes) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  FindControlWidget(dlg, IDC_RESULT)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, IDC_STEAM));
  ASSERT_FALSE(FindControl<QRadioButton>(dlg, IDC_STEAM)->isChecked()) << "Tab checked it";

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(FindControl<QRadioButton>(dlg, IDC_STEAM)->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  ClickControl(dlg, IDC_STEAM);
  using Click = CTestDlg::RadioClick;
  EXPECT_EQ(dlg.m_radioClicks,
            (std::vector<Click>{{IDC_STEAM, true}, {IDC_STEAM, true}, {IDC_STEAM, true}}));
  EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, IDC_STEAM));
}

TEST_F(DialogWindowTest, ControlsCarryTheirIdentifierAndTheirLabelForScreenReaders) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  const std::pair<int, const char*> names[] = {
      {IDC_FLOW, "流量"},  {IDC_COUNT, "次数"},     {IDC_FACTOR, "系数"}, {IDC_RESULT, "结果"},
      {IDC_STEAM, "蒸汽"}, {IDC_INSTANT, "即热式"}, {IDC_FUEL, "燃料"},
  };
  for (const auto& [id, name] : names) {
    SCOPED_TRACE(id);
    QWidget* control = FindControlWidget(dlg, id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), QString::number(id));
    EXPECT_EQ(control->accessibleName().toStdString(), name);
  }
}

// Assistive technology tells a radio button from a check box by its role; the check it reports
// follows the group's.
TEST_F(DialogWindowTest, RadioButtonsAreRadioButtonsToAssistiveTechnology) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  ClickControl(dlg, IDC_WATER);
  const std::pair<int, bool> buttons[] = {
      {IDC_STEAM, false}, {IDC_WATER, true}, {IDC_STORAGE, false}, {IDC_INSTANT, false}};
  for (const auto& [id, checked] : buttons) {
    SCOPED_TRACE(id);
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(FindControlWidget(dlg, id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::RadioButton);
    EXPECT_TRUE(button->state().checkable);
    EXPECT_EQ(bool(button->state().checked), checked);
  }
  // Still one check per group, each group on its own.
  ClickControl(dlg, IDC_INSTANT);
  ClickControl(dlg, IDC_STEAM);
  EXPECT_EQ(dlg.RadioGroup(IDC_STEAM)->checkedId(), 0);
  EXPECT_EQ(dlg.RadioGroup(IDC_STORAGE)->checkedId(), 1);
}

// At 192 DPI a 1920 x 1080 screen has 960 x 540 device-independent pixels, less than the
// hot-water dialog needs in its own font: a dialog too large for the room on its screen is laid
// out in a font made smaller until it fits; one that fits keeps its own.
TEST_F(DialogWindowTest, ADialogTooLargeForItsScreenTakesASmallerFontAndFits) {
  const QFont own = DialogFont(kHotWaterTemplate.fontName, kHotWaterTemplate.pointSize);
  EXPECT_EQ(DialogFontWithin(kHotWaterTemplate, QSize(4000, 4000)), own);
  for (const QSize room : {QSize(940, 470), QSize(600, 440)}) {
    SCOPED_TRACE(room.height());
    const QFont fitted = DialogFontWithin(kHotWaterTemplate, room);
    EXPECT_EQ(fitted.families(), own.families());
    EXPECT_LT(fitted.pointSizeF(), own.pointSizeF());
    const DialogBaseUnits units = MeasureDialogBaseUnits(fitted);
    EXPECT_LE(MulDiv(kHotWaterTemplate.cx, units.baseX, 4), room.width());
    EXPECT_LE(MulDiv(kHotWaterTemplate.cy, units.baseY, 8), room.height());
  }

  // One and a half times the screen's width in its own font: shown, it lies within the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int wide = 3 * screen.width() * 4 / 2 / MeasureDialogBaseUnits(own).baseX;
  const DialogTemplate tmpl{IDD_TEST, "宽", wide, 60, "System", 10, kControls};
  CDialog dlg(tmpl, m_ui);
  ASSERT_TRUE(dlg.Create());
  EXPECT_LE(dlg.dialog()->width(), screen.width());
  EXPECT_LT(dlg.dialog()->font().pointSizeF(), own.pointSizeF());
}

// A desktop font enlarged to one and a half times the customary 9 points makes the dialog about
// one and a half times as large (twice would not fit the test's 800 x 600 screen: see above).
TEST_F(DialogWindowTest, TheDialogFollowsTheDesktopFontSize) {
  if (RunsUnderWine()) GTEST_SKIP() << "Wine's fonts grow unlike Windows' own";
  const QFont desktop = QApplication::font();
  ASSERT_EQ(desktop.pointSizeF(), 9.0);
  CTestDlg customary(m_ui);
  ASSERT_TRUE(customary.Create());
  QFont enlarged = desktop;
  enlarged.setPointSizeF(13.5);
  QApplication::setFont(enlarged);
  CTestDlg large(m_ui);
  const bool created = large.Create();
  QApplication::setFont(desktop);
  ASSERT_TRUE(created);
  EXPECT_EQ(customary.dialog()->font().pointSizeF(), 10.0);
  EXPECT_EQ(large.dialog()->font().pointSizeF(), 15.0);
  const QSize small = customary.dialog()->size();
  const QSize big = large.dialog()->size();
  EXPECT_NEAR(double(big.width()) / small.width(), 1.5, 0.15);
  EXPECT_NEAR(double(big.height()) / small.height(), 1.5, 0.15);
}

TEST_F(DialogWindowTest, ControlsSitAtTheirRectanglesInTheDialogFont) {
  // DejaVu Sans 10 pt at 96 dpi: "A..Za..z" is 417 px wide, so baseX = (417 / 26 + 1) / 2 = 8
  // (its average character width, 7, is another figure); the font is 15 px high, so baseY = 15.
  const ControlTemplate controls[] = {
      {ControlKind::Edit, 7, "", {40, 6, 40, 12}, kField},
      {ControlKind::Static, 8, "x", {3, 5, 9, 3}, kNoStyle},
  };
  const DialogTemplate tmpl{IDD_TEST, "像素", 210, 120, "DejaVu Sans", 10, controls};
  CDialog dlg(tmpl, m_ui);
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(QFontInfo(dlg.dialog()->font()).family(), "DejaVu Sans");
  EXPECT_EQ(dlg.dialog()->size(), QSize(420, 225));
  // 6 * 15 / 8 = 11.25 → 11; 12 * 15 / 8 = 22.5 → 23 (MulDiv rounds halves up).
  EXPECT_EQ(FindControlWidget(dlg, 7)->geometry(), QRect(80, 11, 80, 23));
  // 5 * 15 / 8 = 9.375 → 9; 9 * 8 / 4 = 18; 3 * 15 / 8 = 5.625 → 6.
  EXPECT_EQ(FindControlWidget(dlg, 8)->geometry(), QRect(6, 9, 18, 6));
}

TEST_F(DialogWindowTest, StaticTextsWrapAndTheCentredOnesAreCentred) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  for (QLabel* label : dlg.dialog()->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_TRUE(label->wordWrap());
    const bool centred = label->text() == "循环附加流量占小时用量:";
    EXPECT_EQ(label->alignment(), (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  }
}

TEST_F(DialogWindowTest, MessageBoxesGoThroughTheServiceOwnedByTheDialog) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  dlg.MessageBox("D1不是有效的公称直径!");
  dlg.MessageBox("说明文字", "说明", MB_OK | MB_ICONINFORMATION);
  ASSERT_EQ(m_ui.Messages().size(), 2u);
  EXPECT_EQ(m_ui.Messages()[0].owner, &dlg);
  EXPECT_EQ(m_ui.Messages()[0].text, "D1不是有效的公称直径!");
  EXPECT_EQ(m_ui.Messages()[0].caption, "");
  EXPECT_EQ(m_ui.Messages()[0].style, MB_OK);
  EXPECT_EQ(m_ui.Messages()[1].caption, "说明");
  EXPECT_EQ(m_ui.Messages()[1].style, MB_OK | MB_ICONINFORMATION);
}

}  // namespace
}  // namespace test_dialog
