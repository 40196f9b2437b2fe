// The orifice plate dialog on real widgets: opening, both modes, diameters not in the table,
// fields that cannot be read, the notes, closing, and the whole tool by keyboard alone.
#include "dialogs/orifice_plate_dlg.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "dialogs/installation_notes.h"
#include "orifice/calculate_orifice.h"
#include "platform/core/field_text.h"
#include "res/orifice_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// The five number fields in the order of the form's rows, with the texts the dialog opens with.
struct FieldText {
  int id;
  const char* text;
};
constexpr FieldText kOpeningTexts[] = {
    {IDC_ORIFICE_UPSTREAM_DN, "150"}, {IDC_ORIFICE_DOWNSTREAM_DN, "150"}, {IDC_ORIFICE_FLOW, "25"},
    {IDC_ORIFICE_HEAD_LOSS, "10"},    {IDC_ORIFICE_DIAMETER, "0"},
};

// Every control with an identifier other than the two quantity fields, which stays enabled.
constexpr int kAlwaysEnabled[] = {IDC_ORIFICE_CALCULATE,
                                  IDC_ORIFICE_UPSTREAM_DN,
                                  IDC_ORIFICE_DOWNSTREAM_DN,
                                  IDC_ORIFICE_NOTES,
                                  IDC_ORIFICE_KNOWN_HEAD_LOSS,
                                  IDC_ORIFICE_KNOWN_DIAMETER,
                                  IDOK,
                                  IDC_ORIFICE_FLOW,
                                  IDC_ORIFICE_DEFAULTS};

constexpr int kHeadLossKnown = 0;
constexpr int kBoreKnown = 1;

// Controls in some order that depends on the mode.
struct ModeControls {
  int mode;
  std::vector<int> ids;
};

class OrificePlateDlgTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { GuiApplication(); }

  void SetUp() override {
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.dialog()));
  }

  QWidget* Widget(int id) { return FindControlWidget(dlg, id); }
  std::string Text(int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
  bool Enabled(int id) { return Widget(id)->isEnabled(); }
  bool Checked(int id) { return FindControl<QRadioButton>(dlg, id)->isChecked(); }
  QWidget* Focus() { return dlg.dialog()->focusWidget(); }
  // Types over the field's whole text; typing nothing deletes it.
  void Type(int id, const std::string& text) {
    TypeIntoControl(dlg, id, text);
    if (text.empty()) QTest::keyClick(Widget(id), Qt::Key_Delete);
  }
  void Click(int id) { ClickControl(dlg, id); }
  // A key pressed where the focus is now.
  void Key(Qt::Key key) { QTest::keyClick(Focus(), key); }

  void SelectMode(int mode) {
    Click(mode == kHeadLossKnown ? IDC_ORIFICE_KNOWN_HEAD_LOSS : IDC_ORIFICE_KNOWN_DIAMETER);
  }

  std::vector<std::string> FieldTexts() {
    std::vector<std::string> texts;
    for (const FieldText& field : kOpeningTexts) texts.push_back(Text(field.id));
    return texts;
  }

  // Mode 0 opens the head loss and shows the bore; mode 1 the other way round. Nothing else
  // ever changes its enabling.
  void ExpectMode(int mode) {
    EXPECT_EQ(Checked(IDC_ORIFICE_KNOWN_HEAD_LOSS), mode == kHeadLossKnown);
    EXPECT_EQ(Checked(IDC_ORIFICE_KNOWN_DIAMETER), mode == kBoreKnown);
    EXPECT_EQ(Enabled(IDC_ORIFICE_HEAD_LOSS), mode == kHeadLossKnown);
    EXPECT_EQ(Enabled(IDC_ORIFICE_DIAMETER), mode == kBoreKnown);
    for (int id : kAlwaysEnabled) EXPECT_TRUE(Enabled(id)) << "control " << id;
  }

  bool IsOpen() { return dlg.dialog()->isVisible(); }

  ScriptedUiService ui;
  COrificePlateDlg dlg{ui};
};

TEST_F(OrificePlateDlgTest, OpensWithTheOpeningValuesHeadLossKnownAndFocusOnCalculate) {
  EXPECT_EQ(dlg.dialog()->windowTitle().toStdString(), "减压孔板计算");
  for (const FieldText& field : kOpeningTexts) {
    SCOPED_TRACE("field " + std::to_string(field.id));
    EXPECT_EQ(Text(field.id), field.text);
  }
  ExpectMode(kHeadLossKnown);
  EXPECT_EQ(Focus(), Widget(IDC_ORIFICE_CALCULATE));
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(OrificePlateDlgTest, CalculateAtOnceGivesTheBoreAndRewritesNothingElse) {
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "58.050316");
  EXPECT_EQ(Text(IDC_ORIFICE_HEAD_LOSS), "10");
  EXPECT_EQ(Text(IDC_ORIFICE_UPSTREAM_DN), "150");
  EXPECT_EQ(Text(IDC_ORIFICE_DOWNSTREAM_DN), "150");
  EXPECT_EQ(Text(IDC_ORIFICE_FLOW), "25");
  ExpectMode(kHeadLossKnown);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(OrificePlateDlgTest, TheBoreOfOneModeGivesBackTheHeadLossInTheOther) {
  Click(IDC_ORIFICE_CALCULATE);
  SelectMode(kBoreKnown);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "58.050316");
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_HEAD_LOSS), "10.000002");
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "58.050316");
}

TEST_F(OrificePlateDlgTest, BoreZeroGivesAnInfiniteHeadLossThatReadsBack) {
  SelectMode(kBoreKnown);
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_HEAD_LOSS), "inf");

  Click(IDC_ORIFICE_CALCULATE);
  SelectMode(kHeadLossKnown);
  EXPECT_TRUE(ui.Prompts().empty()) << "the shown infinity is a readable number";
  EXPECT_EQ(Text(IDC_ORIFICE_HEAD_LOSS), "inf");
  ExpectMode(kHeadLossKnown);
}

// Nominal diameters that the table does not hold. D1 is looked at first.
struct BadDiameterCase {
  const char* name;
  int mode;
  const char* upstream;
  const char* downstream;
  const char* message;
};
constexpr BadDiameterCase kBadDiameters[] = {
    {"D1 65", kHeadLossKnown, "65", "150", "D1不是有效的公称直径!"},
    {"D1 and D2 65", kHeadLossKnown, "65", "65", "D1不是有效的公称直径!"},
    {"D1 0, bore known", kBoreKnown, "0", "100", "D1不是有效的公称直径!"},
    {"D2 65", kHeadLossKnown, "150", "65", "D2不是有效的公称直径!"},
    {"D2 250, bore known", kBoreKnown, "150", "250", "D2不是有效的公称直径!"},
};

TEST_F(OrificePlateDlgTest, ADiameterNotInTheTableShowsItsMessageAndLeavesEveryField) {
  Click(IDC_ORIFICE_CALCULATE);  // a result in the bore field, to see that it stays
  for (const BadDiameterCase& bad : kBadDiameters) {
    SCOPED_TRACE(bad.name);
    SelectMode(bad.mode);
    Type(IDC_ORIFICE_UPSTREAM_DN, bad.upstream);
    Type(IDC_ORIFICE_DOWNSTREAM_DN, bad.downstream);
    Type(IDC_ORIFICE_FLOW, "25.0");  // read as 25, but shown as typed until written
    const std::vector<std::string> typed = FieldTexts();
    ui.ClearRecords();

    Click(IDC_ORIFICE_CALCULATE);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const ScriptedUiService::Message& box = ui.Messages().front();
    EXPECT_EQ(box.text, bad.message);
    EXPECT_EQ(box.caption, "") << "the application title shows";
    EXPECT_EQ(box.style, static_cast<unsigned>(MB_OK)) << "no icon";
    EXPECT_EQ(box.owner, static_cast<CWnd*>(&dlg));
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_EQ(FieldTexts(), typed);
    ExpectMode(bad.mode);
  }
}

// A text that does not read as the field's number, in a field that is open in that mode.
struct UnreadableCase {
  const char* name;
  int mode;
  int id;
  const char* text;
};
constexpr UnreadableCase kUnreadable[] = {
    {"D1 a word", kHeadLossKnown, IDC_ORIFICE_UPSTREAM_DN, "abc"},
    {"D1 not whole", kBoreKnown, IDC_ORIFICE_UPSTREAM_DN, "150.5"},
    {"D2 empty", kHeadLossKnown, IDC_ORIFICE_DOWNSTREAM_DN, ""},
    {"flow with two points", kHeadLossKnown, IDC_ORIFICE_FLOW, "2.5.0"},
    {"flow with a unit", kBoreKnown, IDC_ORIFICE_FLOW, "25L/s"},
    {"head loss a word", kHeadLossKnown, IDC_ORIFICE_HEAD_LOSS, "ten"},
    {"bore with a comma", kBoreKnown, IDC_ORIFICE_DIAMETER, "58,05"},
};

// After the prompt for an unreadable field nothing is calculated from older values and nothing
// the user typed is overwritten: every field shows what it showed before the press.
TEST_F(OrificePlateDlgTest, CalculateWithAnUnreadableFieldOnlyPromptsAndFocusesIt) {
  for (const UnreadableCase& bad : kUnreadable) {
    SCOPED_TRACE(bad.name);
    SelectMode(bad.mode);
    Type(IDC_ORIFICE_DOWNSTREAM_DN, "100");  // changed, and read only when before the bad field
    Type(IDC_ORIFICE_FLOW, "25.0");
    Type(bad.id, bad.text);
    const std::vector<std::string> typed = FieldTexts();
    ui.ClearRecords();

    Click(IDC_ORIFICE_CALCULATE);
    EXPECT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(Focus(), Widget(bad.id));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(FieldTexts(), typed);
    ExpectMode(bad.mode);

    Type(bad.id, bad.id == IDC_ORIFICE_DIAMETER ? "58.050316" : "150");
    Type(IDC_ORIFICE_FLOW, "25");
    Type(IDC_ORIFICE_DOWNSTREAM_DN, "150");
    ui.ClearRecords();
  }
}

TEST_F(OrificePlateDlgTest, CalculatesOnceTheUnreadableFieldIsMended) {
  Type(IDC_ORIFICE_FLOW, "x");
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "0");

  Type(IDC_ORIFICE_FLOW, "25");
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "58.050316");
  EXPECT_EQ(ui.Prompts().size(), 1u);
}

// Fields are read bore, head loss, mode, D1, D2, flow; the first that fails is the one reported.
TEST_F(OrificePlateDlgTest, OfSeveralUnreadableFieldsTheFirstReadIsReported) {
  const ModeControls kModes[] = {
      {kHeadLossKnown,
       {IDC_ORIFICE_HEAD_LOSS, IDC_ORIFICE_UPSTREAM_DN, IDC_ORIFICE_DOWNSTREAM_DN,
        IDC_ORIFICE_FLOW}},
      {kBoreKnown,
       {IDC_ORIFICE_DIAMETER, IDC_ORIFICE_UPSTREAM_DN, IDC_ORIFICE_DOWNSTREAM_DN,
        IDC_ORIFICE_FLOW}},
  };
  for (const ModeControls& mode : kModes) {
    SCOPED_TRACE("mode " + std::to_string(mode.mode));
    SelectMode(mode.mode);
    for (auto id = mode.ids.rbegin(); id != mode.ids.rend(); ++id) {
      Type(*id, "?");
    }
    for (int id : mode.ids) {
      ui.ClearRecords();
      Click(IDC_ORIFICE_CALCULATE);
      EXPECT_EQ(ui.Prompts().size(), 1u);
      EXPECT_EQ(Focus(), Widget(id)) << "expected field " << id;
      Type(id, "150");
    }
    ui.ClearRecords();
    Click(IDC_ORIFICE_CALCULATE);
    EXPECT_TRUE(ui.Prompts().empty());
  }
}

// The radio buttons still change the mode and the enabling after a failed reading, and still
// write no field.
TEST_F(OrificePlateDlgTest, SwitchingModeWithAnUnreadableFieldMovesOnlyTheEnabling) {
  for (const UnreadableCase& bad : kUnreadable) {
    SCOPED_TRACE(bad.name);
    SelectMode(bad.mode);
    Type(IDC_ORIFICE_FLOW, "25.0");
    Type(bad.id, bad.text);
    const std::vector<std::string> typed = FieldTexts();
    ui.ClearRecords();

    const int other = bad.mode == kHeadLossKnown ? kBoreKnown : kHeadLossKnown;
    SelectMode(other);
    EXPECT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(FieldTexts(), typed);
    ExpectMode(other);

    SelectMode(bad.mode);  // the field is open again to be mended
    EXPECT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(FieldTexts(), typed);
    ExpectMode(bad.mode);

    Type(bad.id, bad.id == IDC_ORIFICE_DIAMETER ? "0" : "150");
    Type(IDC_ORIFICE_FLOW, "25");
    ui.ClearRecords();
  }
}

TEST_F(OrificePlateDlgTest, SwitchingModesKeepsTheValuesAndMovesOnlyTheEnabling) {
  Type(IDC_ORIFICE_UPSTREAM_DN, " 100");
  Type(IDC_ORIFICE_FLOW, "25.50");
  Type(IDC_ORIFICE_HEAD_LOSS, "1e1");
  const std::vector<std::string> rewritten{"100", "150", "25.5", "10", "0"};

  SelectMode(kBoreKnown);
  EXPECT_EQ(FieldTexts(), rewritten) << "the values as the form writes numbers";
  ExpectMode(kBoreKnown);
  Type(IDC_ORIFICE_DIAMETER, "40");
  SelectMode(kHeadLossKnown);
  ExpectMode(kHeadLossKnown);
  SelectMode(kBoreKnown);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "40") << "the last value typed";
  EXPECT_EQ(Text(IDC_ORIFICE_HEAD_LOSS), "10");
  EXPECT_TRUE(ui.Prompts().empty());
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(OrificePlateDlgTest, InformationShowsTheNotesAndReadsNoField) {
  Type(IDC_ORIFICE_FLOW, "not read");
  const std::vector<std::string> typed = FieldTexts();

  Click(IDC_ORIFICE_NOTES);
  ASSERT_EQ(ui.Messages().size(), 1u);
  const ScriptedUiService::Message& box = ui.Messages().front();
  EXPECT_EQ(box.text, InstallationNotes() + "\n" + PipeSizeNotes());
  EXPECT_EQ(box.caption, "说明");
  EXPECT_EQ(box.style, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(box.owner, static_cast<CWnd*>(&dlg));
  EXPECT_TRUE(ui.Prompts().empty());
  EXPECT_EQ(FieldTexts(), typed);
  ExpectMode(kHeadLossKnown);
}

TEST_F(OrificePlateDlgTest, ExitWithAnUnreadableFieldStaysOpen) {
  Type(IDC_ORIFICE_DOWNSTREAM_DN, "DN150");
  Click(IDOK);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(ui.Prompts().size(), 1u);
  EXPECT_EQ(Focus(), Widget(IDC_ORIFICE_DOWNSTREAM_DN));

  Type(IDC_ORIFICE_DOWNSTREAM_DN, "150");
  Click(IDOK);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(dlg.dialog()->result(), IDOK);
}

TEST_F(OrificePlateDlgTest, EscapeClosesWithoutReading) {
  Type(IDC_ORIFICE_FLOW, "x");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(dlg.dialog()->result(), IDCANCEL);
  EXPECT_TRUE(ui.Prompts().empty());
}

// Tab visits the tab stops that are enabled in template order and wraps round; the radio group
// is one stop, at the button of the mode.
TEST_F(OrificePlateDlgTest, TabVisitsTheOpenFieldsTheModeAndTheButtonsInTemplateOrder) {
  const ModeControls kOrders[] = {
      {kHeadLossKnown,
       {IDC_ORIFICE_CALCULATE, IDC_ORIFICE_UPSTREAM_DN, IDC_ORIFICE_DOWNSTREAM_DN,
        IDC_ORIFICE_HEAD_LOSS, IDC_ORIFICE_NOTES, IDC_ORIFICE_KNOWN_HEAD_LOSS, IDOK,
        IDC_ORIFICE_FLOW, IDC_ORIFICE_DEFAULTS, IDC_ORIFICE_CALCULATE}},
      {kBoreKnown,
       {IDC_ORIFICE_CALCULATE, IDC_ORIFICE_UPSTREAM_DN, IDC_ORIFICE_DOWNSTREAM_DN,
        IDC_ORIFICE_NOTES, IDC_ORIFICE_DIAMETER, IDC_ORIFICE_KNOWN_DIAMETER, IDOK, IDC_ORIFICE_FLOW,
        IDC_ORIFICE_DEFAULTS, IDC_ORIFICE_CALCULATE}},
  };
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.dialog()));
  for (const ModeControls& mode : kOrders) {
    SCOPED_TRACE("mode " + std::to_string(mode.mode));
    SelectMode(mode.mode);
    Widget(IDC_ORIFICE_CALCULATE)->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < mode.ids.size(); ++i) {
      Key(Qt::Key_Tab);
      EXPECT_EQ(Focus(), Widget(mode.ids[i]))
          << "expected " << mode.ids[i] << ", focus on " << Focus()->objectName().toStdString();
    }
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Focus(), Widget(IDC_ORIFICE_DEFAULTS));
  }
}

// From opening to closing without the mouse: Enter and Space press the focused button; Enter in
// a field presses "退出", the default button (the last button with the default style in
// template order, as the windowing platform has it); an arrow key on the mode's button switches
// the mode, which moves the enabling as a click does.
TEST_F(OrificePlateDlgTest, TheToolWorksByKeyboardAlone) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.dialog()));
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_CALCULATE));
  Key(Qt::Key_Return);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "58.050316");

  Key(Qt::Key_Tab);  // D1, its text selected by Tab
  QTest::keyClicks(Focus(), "100");
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_NOTES));
  Key(Qt::Key_Space);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages().front().caption, "说明");

  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_KNOWN_HEAD_LOSS));
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_FLOW));
  QTest::keyClicks(Focus(), "25 L/s");
  Key(Qt::Key_Return);
  EXPECT_TRUE(IsOpen()) << "the flow does not read";
  EXPECT_EQ(ui.Prompts().size(), 1u);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_FLOW));
  QTest::keyClicks(Focus(), "25");  // over the selected text

  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_DEFAULTS));
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_CALCULATE));
  Key(Qt::Key_Space);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "39.32441") << "D1 100 before D2 150";

  for (int i = 0; i < 5; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_KNOWN_HEAD_LOSS));
  Key(Qt::Key_Right);
  EXPECT_EQ(Focus(), Widget(IDC_ORIFICE_KNOWN_DIAMETER));
  ExpectMode(kBoreKnown);
  Key(Qt::Key_Backtab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_DIAMETER));
  QTest::keyClicks(Focus(), "50");  // over the text that Backtab selected
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(IDC_ORIFICE_CALCULATE));
  Key(Qt::Key_Return);
  OrificePlateDesign expected{50.0f, 0.0f, kBoreKnown, 100, 150, 25.0f};
  ASSERT_EQ(CalculateOrifice(expected), OrificeOutcome::Calculated);
  EXPECT_EQ(Text(IDC_ORIFICE_HEAD_LOSS), FieldTextFromFloat(expected.m_headLoss));
  EXPECT_NE(Text(IDC_ORIFICE_HEAD_LOSS), "10");
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "50");

  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(dlg.dialog()->result(), IDOK);
  EXPECT_EQ(ui.Messages().size(), 1u);
}

// The menu command's way: a modal run that Escape ends.
TEST_F(OrificePlateDlgTest, AModalRunEndsWithEscape) {
  ScriptedUiService modalUi;
  COrificePlateDlg modal(modalUi);
  WhenModalAppears([](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); });
  EXPECT_EQ(modal.DoModal(), IDCANCEL);
  EXPECT_TRUE(modalUi.Prompts().empty());
}

// A zero flow leaves the bore without a solution: the line and the bore's tooltip say why, no box
// interrupts, and the next sound calculation clears both. Switching to the bore as known then
// tells of the head loss's field instead.
TEST_F(OrificePlateDlgTest, AResultThatIsNoNumberIsToldAndTheNextSoundOneClearsIt) {
  const auto toolTip = [&](int id) { return ToolTipBelowDescription(dlg, id); };
  Type(IDC_ORIFICE_FLOW, "0");
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "nan");
  const std::string warning = "流量0 L/s时流速为0，计算结果不是有限数值";
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), warning);
  EXPECT_EQ(toolTip(IDC_ORIFICE_DIAMETER), "nan\n" + warning);
  EXPECT_EQ(toolTip(IDC_ORIFICE_HEAD_LOSS), "10");
  EXPECT_TRUE(ui.Messages().empty());

  Type(IDC_ORIFICE_FLOW, "25");
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), "");
  EXPECT_EQ(toolTip(IDC_ORIFICE_DIAMETER), "58.050316");

  SelectMode(kBoreKnown);
  Type(IDC_ORIFICE_DIAMETER, "0");
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), "孔板直径为0，计算结果不是有限数值");
  EXPECT_EQ(toolTip(IDC_ORIFICE_HEAD_LOSS), "inf\n孔板直径为0，计算结果不是有限数值");
  EXPECT_EQ(toolTip(IDC_ORIFICE_DIAMETER), "0");
}

// A diameter not in the table computes nothing: the warnings of the results still shown stay.
TEST_F(OrificePlateDlgTest, AFailedCalculationKeepsTheWarningsOfTheShownResult) {
  Type(IDC_ORIFICE_HEAD_LOSS, "-1");
  Click(IDC_ORIFICE_CALCULATE);
  const std::string shown = Text(IDC_ORIFICE_WARNINGS);
  EXPECT_EQ(shown, "要减压力-1 mH2O为负数，无孔板直径可求");
  Type(IDC_ORIFICE_UPSTREAM_DN, "65");
  Click(IDC_ORIFICE_CALCULATE);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), shown);
}

// A plate against GB 50974-2014 §10.3.1 is computed as ever and told in the line and the result's
// tooltip; the opening case gives none.
TEST_F(OrificePlateDlgTest, DesignRulesAreToldInTheLineAndTheResultsTooltip) {
  const auto toolTip = [&](int id) { return ToolTipBelowDescription(dlg, id); };
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), "");

  Type(IDC_ORIFICE_FLOW, "5");
  Type(IDC_ORIFICE_HEAD_LOSS, "20");
  Click(IDC_ORIFICE_CALCULATE);
  const std::string share =
      "孔板直径22.779324 mm小于板前管内径155 mm的30%即46.5 mm（GB 50974-2014第10.3.1条）";
  EXPECT_EQ(Text(IDC_ORIFICE_DIAMETER), "22.779324");
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), share);
  EXPECT_EQ(toolTip(IDC_ORIFICE_DIAMETER), "22.779324\n" + share);
  EXPECT_TRUE(ui.Messages().empty());

  SelectMode(kBoreKnown);
  Type(IDC_ORIFICE_DIAMETER, "160");
  Click(IDC_ORIFICE_CALCULATE);
  const std::string wide =
      "孔板直径160 mm不小于板前管内径155 mm，孔板不起减压作用（GB 50974-2014第10.3.1条）";
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), wide);
  EXPECT_EQ(toolTip(IDC_ORIFICE_HEAD_LOSS), Text(IDC_ORIFICE_HEAD_LOSS) + "\n" + wide);

  Type(IDC_ORIFICE_DIAMETER, "58.050316");
  Click(IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), "");
}

// The longest lines with the design rules: a small D1 besides the calculation's longest warnings
// in mode 0, and in mode 1 a flow that is not finite with a bore that breaks every rule it can.
TEST_F(OrificePlateDlgTest, TheWarningLineHoldsTheLongestWarningsWithTheDesignRules) {
  auto* line = FindControl<QLabel>(dlg, IDC_ORIFICE_WARNINGS);
  const char* const clause = "（GB 50974-2014第10.3.1条）";
  const struct {
    int mode;
    const char* upstream;
    const char* flow;
    const char* given;
    std::string line;
  } cases[] = {
      {kHeadLossKnown, "40", "1.3e-44", "-inf",
       "要减压力为-inf，计算结果不是有限数值；流量1.3e-44 L/s时流速为0，计算结果不是有限数值；"
       "要减压力-inf mH2O为负数，无孔板直径可求；板前管径D1为DN40，小于DN50" +
           std::string(clause)},
      {kBoreKnown, "40", "-inf", "11.999999",
       "流量为-inf，计算结果不是有限数值；板前管径D1为DN40，小于DN50" + std::string(clause) +
           "；孔板直径11.999999 mm小于板前管内径40 mm的30%即12 mm" + clause +
           "；孔板直径11.999999 mm小于20 mm" + clause},
      {kBoreKnown, "15", "-inf", "19.999998",
       "流量为-inf，计算结果不是有限数值；板前管径D1为DN15，小于DN50" + std::string(clause) +
           "；孔板直径19.999998 mm小于20 mm" + clause +
           "；孔板直径19.999998 mm不小于板前管内径14.75 mm，孔板不起减压作用" + clause},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    SelectMode(c.mode);
    Type(IDC_ORIFICE_UPSTREAM_DN, c.upstream);
    Type(IDC_ORIFICE_FLOW, c.flow);
    Type(c.mode == kBoreKnown ? IDC_ORIFICE_DIAMETER : IDC_ORIFICE_HEAD_LOSS, c.given);
    Click(IDC_ORIFICE_CALCULATE);
    EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), c.line);
    EXPECT_LE(line->heightForWidth(line->width()), line->height());
  }
}

// Cases of the longest warning lines: a zero flow and a negative head at once, and a flow too
// small to move the water with a head of minus infinity, which is both not finite and negative.
struct WarningLineCase {
  const char* flow;
  const char* headLoss;
  const char* line;
};
const WarningLineCase kLongestWarningLines[] = {
    {"0", "-1", "流量0 L/s时流速为0，计算结果不是有限数值；要减压力-1 mH2O为负数，无孔板直径可求"},
    {"1.3e-44", "-inf",
     "要减压力为-inf，计算结果不是有限数值；流量1.3e-44 L/s时流速为0，计算结果不是有限数值；"
     "要减压力-inf mH2O为负数，无孔板直径可求"},
};

// The warning line below the buttons and the frame overlaps no control, lies in the dialog and
// holds the longest warnings of a case whole, every line at the height it is laid out with.
TEST_F(OrificePlateDlgTest, TheWarningLineHoldsTheLongestWarningsAndOverlapsNothing) {
  auto* line = FindControl<QLabel>(dlg, IDC_ORIFICE_WARNINGS);
  for (const WarningLineCase& c : kLongestWarningLines) {
    SCOPED_TRACE(c.line);
    Type(IDC_ORIFICE_FLOW, c.flow);
    Type(IDC_ORIFICE_HEAD_LOSS, c.headLoss);
    Click(IDC_ORIFICE_CALCULATE);
    EXPECT_EQ(Text(IDC_ORIFICE_WARNINGS), c.line);
    EXPECT_LE(line->heightForWidth(line->width()), line->height());
  }
  EXPECT_TRUE(dlg.dialog()->rect().contains(line->geometry()));
  for (QWidget* w : dlg.dialog()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w != line) {
      EXPECT_FALSE(w->geometry().intersects(line->geometry())) << w->objectName().toStdString();
    }
  }
}

}  // namespace
