// The small dialog the dialog-layer tests drive: a template with number fields, two radio groups
// side by side, a list box, a unit label and the usual buttons.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "platform/gui/cdata_exchange.h"
#include "platform/gui/cdialog.h"
#include "platform/gui/clist_box.h"
#include "platform/gui/cstatic.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

namespace test_dialog {

inline constexpr int IDD_TEST = 900;
inline constexpr int IDC_FLOW = 101;     // float, 0 to 100
inline constexpr int IDC_COUNT = 102;    // int
inline constexpr int IDC_FACTOR = 103;   // float, no range
inline constexpr int IDC_RESULT = 104;   // read-only float
inline constexpr int IDC_STEAM = 201;    // first radio group, choice 0
inline constexpr int IDC_WATER = 202;    // choice 1
inline constexpr int IDC_STORAGE = 211;  // second radio group, choice 0
inline constexpr int IDC_HELP = 212;     // push button inside the second group's run
inline constexpr int IDC_INSTANT = 213;  // second group, choice 1
inline constexpr int IDC_FUEL = 401;     // list box
inline constexpr int IDC_UNIT = 501;     // static with an identifier
inline constexpr int IDC_CALCULATE = 301;

inline constexpr unsigned kField = kBorder | kTabStop | kAutoHScroll;

inline constexpr ControlTemplate kControls[] = {
    {ControlKind::Static, IDC_STATIC, "流量:", {5, 8, 30, 8}, kGroup},
    {ControlKind::Edit, IDC_FLOW, "", {40, 6, 40, 12}, kField},
    {ControlKind::Static, IDC_STATIC, "次数:", {5, 24, 30, 8}, kGroup},
    {ControlKind::Edit, IDC_COUNT, "", {40, 22, 40, 12}, kField},
    {ControlKind::Static, IDC_STATIC, "系数：", {5, 40, 30, 8}, kGroup},
    {ControlKind::Edit, IDC_FACTOR, "", {40, 38, 40, 12}, kField},
    {ControlKind::Static, IDC_STATIC, "结果:", {5, 56, 30, 8}, kGroup},
    {ControlKind::Edit, IDC_RESULT, "", {40, 54, 40, 12}, kField | kReadOnly},
    {ControlKind::GroupBox, IDC_STATIC, "介质", {90, 4, 50, 40}, kGroup},
    {ControlKind::RadioButton, IDC_STEAM, "蒸汽", {95, 14, 40, 10}, kGroup},
    {ControlKind::RadioButton, IDC_WATER, "热水", {95, 28, 40, 10}, kNoStyle},
    {ControlKind::GroupBox, IDC_STATIC, "方式", {145, 4, 60, 40}, kGroup},
    {ControlKind::RadioButton, IDC_STORAGE, "容积式", {150, 14, 50, 10}, kGroup},
    {ControlKind::PushButton, IDC_HELP, "帮助", {145, 100, 40, 14}, kTabStop},
    {ControlKind::RadioButton, IDC_INSTANT, "即热式", {150, 28, 50, 10}, kNoStyle},
    {ControlKind::Static, IDC_STATIC, "燃料:", {90, 52, 30, 8}, kGroup},
    {ControlKind::ListBox,
     IDC_FUEL,
     "",
     {125, 50, 50, 40},
     kBorder | kVScroll | kNotify | kNoSort | kTabStop},
    {ControlKind::Static, IDC_UNIT, "kg", {180, 52, 20, 8}, kGroup},
    {ControlKind::Static, IDC_STATIC, "循环附加流量占小时用量:", {5, 72, 56, 16}, kGroup | kCenter},
    {ControlKind::DefPushButton, IDOK, "确定", {5, 100, 40, 14}, kTabStop},
    {ControlKind::PushButton, IDCANCEL, "取消", {50, 100, 40, 14}, kTabStop},
    {ControlKind::PushButton, IDC_CALCULATE, "计算", {95, 100, 40, 14}, kTabStop},
};

inline constexpr DialogTemplate kTemplate{IDD_TEST, "测试", 210, 120, "System", 10, kControls};

inline constexpr const char* kFuels[] = {"煤", "重油", "城市煤气", "天然气", "电"};

// Members in the exchange order; counters for the message map.
class CTestDlg : public CDialog {
public:
  explicit CTestDlg(UiService& ui, CWnd* parent = nullptr, const DialogTemplate& tmpl = kTemplate)
      : CDialog(tmpl, ui, parent) {
    OnClicked(IDC_STEAM, &CTestDlg::OnSteam);
    OnClicked(IDC_WATER, &CTestDlg::OnWater);
    OnClicked(IDC_STORAGE, &CTestDlg::OnStorage);
    OnClicked(IDC_INSTANT, &CTestDlg::OnInstant);
    OnClicked(IDC_CALCULATE, &CTestDlg::OnCalculate);
    OnSelChange(IDC_FUEL, &CTestDlg::OnFuelSelChange);
  }

  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FUEL, m_fuel);
    DDX_Control(pDX, IDC_UNIT, m_unit);
    DDX_Text(pDX, IDC_FLOW, m_flow);
    DDV_MinMaxFloat(pDX, m_flow, 0, 100);
    DDX_Text(pDX, IDC_COUNT, m_count);
    DDX_Text(pDX, IDC_FACTOR, m_factor);
    DDX_Text(pDX, IDC_RESULT, m_result);
    DDX_Radio(pDX, IDC_STEAM, m_medium);
    DDX_Radio(pDX, IDC_STORAGE, m_heater);
  }

  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    for (const char* fuel : kFuels) m_fuel.AddString(fuel);
    m_fuel.SetCurSel(0);  // by program: no notification
    return true;
  }

  void OnSteam() { NoteRadioClick(IDC_STEAM); }
  void OnWater() {
    ++m_waterClicks;
    NoteRadioClick(IDC_WATER);
  }
  void OnStorage() { NoteRadioClick(IDC_STORAGE); }
  void OnInstant() { NoteRadioClick(IDC_INSTANT); }
  void OnCalculate() { ++m_calculateClicks; }
  void OnFuelSelChange() {
    ++m_selChanges;
    m_lastSelection = m_fuel.GetCurSel();
  }

  void NoteRadioClick(int id) {
    const auto* button = static_cast<QAbstractButton*>(GetDlgItem(id)->widget());
    m_radioClicks.push_back({id, button->isChecked()});
  }

  QLineEdit* Edit(int id) const { return dialog()->findChild<QLineEdit*>(QString::number(id)); }

  CListBox m_fuel;
  CStatic m_unit;
  float m_flow = 1.5f;
  int m_count = 2;
  float m_factor = 3.25f;
  float m_result = 0;
  int m_medium = -1;
  int m_heater = -1;

  // A radio button's clicked notification, and whether the button was checked by then.
  struct RadioClick {
    int id;
    bool checked;
    bool operator==(const RadioClick&) const = default;
  };
  std::vector<RadioClick> m_radioClicks;
  int m_waterClicks = 0;
  int m_calculateClicks = 0;
  int m_selChanges = 0;
  int m_lastSelection = -2;
};

// Every test starts with a fresh scripted service; the application lives for the whole program.
class GuiTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { GuiApplication(); }

  // Creates the dialog and makes it the active window, so that focus and keys reach it as they
  // reach a dialog on screen.
  static void Open(CDialog& dlg) {
    ASSERT_TRUE(dlg.Create());
    dlg.dialog()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.dialog()));
  }

  ScriptedUiService m_ui;
};

}  // namespace test_dialog
