// The dialog as a window: closing by OK, Cancel, Escape and the close box, the Enter key and
// the default button, modal runs, focus and tab order, names for screen readers and scripts.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "tests/app/platform/gui/test_dialog.h"
#include "tests/support/dialog_driver.h"

namespace test_dialog {
namespace {

// Drives test dialogs with simulated keys, clicks and typed text, then checks the window, the
// focus, the dialog's result and its members. A dialog gets a scripted service instead of real
// message boxes, so each prompt can be read back afterwards. OK closes only when the fields pass
// and then updates the members; Cancel, Escape and the close box leave the members alone. Tests of
// DoModal register their callback with WhenModalAppears first, because the call returns only once
// that callback has closed the window. Tests that loop over closing ways or button styles build a
// new service and dialog for each row.
class DialogWindowTest : public GuiTest {};

TEST_F(DialogWindowTest, OpeningWritesTheMembersAndFocusesTheFirstTabStop) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  EXPECT_EQ(dlg.dialog()->windowTitle(), "测试");
  EXPECT_EQ(dlg.Edit(IDC_FLOW)->text(), "1.5");
  EXPECT_EQ(dlg.Edit(IDC_COUNT)->text(), "2");
  EXPECT_EQ(dlg.Edit(IDC_FACTOR)->text(), "3.25");
  EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(IDC_FLOW));
  // Focus on opening also selects the whole text, so the first key typed replaces 1.5 instead of
  // adding to it.
  EXPECT_EQ(dlg.Edit(IDC_FLOW)->selectedText(), "1.5");
  EXPECT_TRUE(m_ui.Prompts().empty());
}

TEST_F(DialogWindowTest, AnInitialisationReturningFalseKeepsItsOwnFocus) {
  class CFocusDlg : public CTestDlg {
  public:
    using CTestDlg::CTestDlg;
    // The base runs first, then the focus moves. Returning false tells the dialog that the focus
    // is already placed; otherwise it would go to the first tab stop, IDC_FLOW, as in the test
    // above.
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
  // Exactly one prompt: the failing field is reported once, and the focus goes back to it for
  // correction.
  EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{"请输入一个整数。"});
  EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(IDC_COUNT));

  // The same dialog is used again, which shows that a refused OK leaves it fully working.
  TypeIntoControl(dlg, IDC_COUNT, "20");
  ClickControl(dlg, IDOK);
  EXPECT_FALSE(dlg.dialog()->isVisible());
  EXPECT_EQ(dlg.dialog()->result(), IDOK);
  EXPECT_EQ(dlg.m_count, 20);
}

TEST_F(DialogWindowTest, CancelEscapeAndTheCloseBoxCloseWithoutReading) {
  // The lambdas in the table capture nothing, so they convert to this plain function pointer.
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
    // A local service keeps the prompt list of each row apart from those of the other rows.
    ScriptedUiService ui;
    CTestDlg dlg(ui);
    Open(dlg);
    TypeIntoControl(dlg, IDC_FLOW, "500");  // out of range: OK could not close
    way.close(dlg);
    EXPECT_FALSE(dlg.dialog()->isVisible());
    // Even the bare window close, which names no button, must end with IDCANCEL.
    EXPECT_EQ(dlg.dialog()->result(), IDCANCEL);
    // The edit still holds 500 while the member keeps its opening value. 1.5 is exact in a float,
    // so comparing with == is sound here.
    EXPECT_EQ(dlg.m_flow, 1.5f);
    EXPECT_TRUE(ui.Prompts().empty());
  }
}

TEST_F(DialogWindowTest, ACancelThatDeclinesKeepsTheWindowOpen) {
  class CStubbornDlg : public CTestDlg {
  public:
    using CTestDlg::CTestDlg;
    // Counts without calling the base class, so nothing closes the window.
    void OnCancel() override { ++m_cancels; }
    int m_cancels = 0;
  };
  CStubbornDlg dlg(m_ui);
  Open(dlg);
  PressKeyOn(dlg, IDC_FLOW, Qt::Key_Escape);
  dlg.dialog()->close();
  EXPECT_TRUE(dlg.dialog()->isVisible());
  // One call from Escape and one from the close box: both go through OnCancel, and neither closes
  // the window behind its back.
  EXPECT_EQ(dlg.m_cancels, 2);
}

TEST_F(DialogWindowTest, EnterClicksTheFocusedPushButtonElseTheDefaultOne) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  PressKeyOn(dlg, IDC_CALCULATE, Qt::Key_Return);
  EXPECT_EQ(dlg.m_calculateClicks, 1);
  EXPECT_TRUE(dlg.dialog()->isVisible());

  // An invalid number makes OK visible without closing: the prompt proves that Enter reached OK,
  // and the window stays for the next step.
  TypeIntoControl(dlg, IDC_FLOW, "x");
  QTest::keyClick(dlg.Edit(IDC_FLOW), Qt::Key_Return);
  EXPECT_EQ(m_ui.PromptTexts(), std::vector<std::string>{"请输入一个数字。"}) << "Enter is OK";
  EXPECT_TRUE(dlg.dialog()->isVisible());

  TypeIntoControl(dlg, IDC_FLOW, "7");
  // Qt reports the keypad's Enter as a key of its own, Key_Enter, so it needs its own check beside
  // Key_Return.
  QTest::keyClick(dlg.Edit(IDC_FLOW), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(dlg.dialog()->isVisible());
  EXPECT_EQ(dlg.dialog()->result(), IDOK);
  // Still the one click from the start: neither Enter in the field went to IDC_CALCULATE.
  EXPECT_EQ(dlg.m_calculateClicks, 1);
}

// The same controls with the button styles changed: (calculate, OK) default styles, and which
// of them Enter in a field clicks.
struct DefaultCase {
  const char* name;
  ControlKind calculateKind;
  ControlKind okKind;
  // True swaps the two buttons' places in the template; false keeps the order of kControls, where
  // OK comes before calculate.
  bool calculateFirst;
  int enterClicks;  // IDC_CALCULATE or IDOK
};

// With two default styles the later button wins: calculate first gives IDOK, OK first gives
// IDC_CALCULATE. With none, Enter falls back to IDOK.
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
    // Each row changes its own copy, since kControls is shared with the other tests.
    std::array<ControlTemplate, std::size(kControls)> controls;
    std::copy(std::begin(kControls), std::end(kControls), controls.begin());
    auto ok = std::find_if(controls.begin(), controls.end(), [](auto& c) { return c.id == IDOK; });
    auto calc = std::find_if(controls.begin(), controls.end(),
                             [](auto& c) { return c.id == IDC_CALCULATE; });
    ok->kind = row.okKind;
    calc->kind = row.calculateKind;
    // The kinds have to be set before this swap. It exchanges the entries, not the iterators, so
    // afterwards ok points at the calculate entry.
    if (row.calculateFirst) std::iter_swap(ok, calc);
    const DialogTemplate tmpl{IDD_TEST, "测试", 210, 120, "System", 10, controls};

    ScriptedUiService ui;
    CTestDlg dlg(ui, nullptr, tmpl);
    Open(dlg);
    // In the last row Enter still means OK although no button has the default style, so OK must
    // answer the key without being marked as default.
    const bool okDefault = row.enterClicks == IDOK && row.okKind == ControlKind::DefPushButton;
    EXPECT_EQ(FindControl<QPushButton>(dlg, IDOK)->isDefault(), okDefault);
    // In the row with calculate first, this button has the default style and yet must not be
    // marked, because OK comes later.
    EXPECT_EQ(FindControl<QPushButton>(dlg, IDC_CALCULATE)->isDefault(),
              row.enterClicks == IDC_CALCULATE);
    QTest::keyClick(dlg.Edit(IDC_FLOW), Qt::Key_Return);
    EXPECT_EQ(dlg.m_calculateClicks, row.enterClicks == IDC_CALCULATE ? 1 : 0);
    // The fields hold their valid opening values, so a click on OK closes the window, while one on
    // calculate leaves it open.
    EXPECT_EQ(dlg.dialog()->isVisible(), row.enterClicks != IDOK);
  }
}

TEST_F(DialogWindowTest, DoModalRunsUntilClosedAndReturnsTheResult) {
  CTestDlg dlg(m_ui);
  QWidget* seen = nullptr;
  Qt::WindowModality modality = Qt::NonModal;
  // Registered before DoModal, which blocks in its own event loop; Enter in the focused field then
  // clicks OK and ends that loop.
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
  // The owner must be open before the modal run, because only an existing window can become the
  // parent; an unopened one gives application modality, as the previous test shows.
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

TEST_F(DialogWindowTest, TabVisitsTheTabStopsInTemplateOrder) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  // The first stop is repeated at the end, so ten entries describe nine steps and the last step
  // checks the wrap from IDC_CALCULATE to IDC_FLOW.
  const int order[] = {IDC_FLOW, IDC_COUNT, IDC_FACTOR, IDC_RESULT, IDC_HELP,
                       IDC_FUEL, IDOK,      IDCANCEL,   IDC_CALCULATE, IDC_FLOW};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    // Stops the test at the first wrong focus; otherwise each later step would start from the
    // wrong control and fail too.
    ASSERT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, order[i]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, order[i + 1]));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, IDC_CALCULATE));

  // A radio button takes the focus by click only, and Tab never comes back to it.
  ClickControl(dlg, IDC_STEAM);
  EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(dlg, IDC_STEAM));
  // Ten presses are more than one full round of the nine stops, so a radio button anywhere in the
  // cycle would be met.
  for (std::size_t i = 0; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(qobject_cast<QRadioButton*>(QApplication::focusWidget()))
        << "Tab reached a radio button without the tab-stop style";
  }
}

TEST_F(DialogWindowTest, ControlsCarryTheirIdentifierAndTheirLabelForScreenReaders) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  const std::pair<int, const char*> names[] = {
      {IDC_FLOW, "流量"},  {IDC_COUNT, "次数"}, {IDC_FACTOR, "系数"}, {IDC_RESULT, "结果"},
      {IDC_STEAM, "蒸汽"}, {IDC_INSTANT, "即热式"}, {IDC_FUEL, "燃料"},
  };
  for (const auto& [id, name] : names) {
    SCOPED_TRACE(id);
    QWidget* control = FindControlWidget(dlg, id);
    ASSERT_NE(control, nullptr);
    // The object name is the identifier in decimal, the same key by which Field in
    // modal_commands_test.cpp looks up its inputs.
    EXPECT_EQ(control->objectName(), QString::number(id));
    EXPECT_EQ(control->accessibleName().toStdString(), name);
  }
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
  // QFontInfo tells which font was really used, so a machine without DejaVu Sans shows up here by
  // name and not just as odd sizes below.
  EXPECT_EQ(QFontInfo(dlg.dialog()->font()).family(), "DejaVu Sans");
  // Horizontal units are quarters of baseX and vertical ones eighths of baseY: 210 * 8 / 4 = 420
  // and 120 * 15 / 8 = 225.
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
    // This one text is expected to be centred, every other label to be left-aligned; all of them
    // start at the top.
    const bool centred = label->text() == "循环附加流量占小时用量:";
    EXPECT_EQ(label->alignment(), (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  }
}

TEST_F(DialogWindowTest, MessageBoxesGoThroughTheServiceOwnedByTheDialog) {
  CTestDlg dlg(m_ui);
  Open(dlg);
  // Without further arguments the caption is empty and the style is MB_OK, as the checks on the
  // first message show.
  dlg.MessageBox("D1不是有效的公称直径!");
  dlg.MessageBox("说明文字", "说明", MB_OK | MB_ICONINFORMATION);
  ASSERT_EQ(m_ui.Messages().size(), 2u);
  // The owner is the dialog object itself, not its Qt window.
  EXPECT_EQ(m_ui.Messages()[0].owner, &dlg);
  EXPECT_EQ(m_ui.Messages()[0].text, "D1不是有效的公称直径!");
  EXPECT_EQ(m_ui.Messages()[0].caption, "");
  EXPECT_EQ(m_ui.Messages()[0].style, MB_OK);
  EXPECT_EQ(m_ui.Messages()[1].caption, "说明");
  EXPECT_EQ(m_ui.Messages()[1].style, MB_OK | MB_ICONINFORMATION);
}

}  // namespace
}  // namespace test_dialog
