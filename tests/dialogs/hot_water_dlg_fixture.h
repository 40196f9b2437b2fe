// The fixture of the hot-water dialog's tests: the dialog on real widgets, the scripted seam, the
// form's opening texts and the texts no field accepts.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/hot_water_dlg.h"
#include "hotwater/hot_water_design.h"
#include "platform/core/field_text.h"
#include "res/hot_water_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/example_design.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

// Gives the hot-water form tests their shared tables of control ids and texts, and a fixture that
// opens the dialog and works it by typing and clicking. Open builds a fresh dialog over the same
// ui, so prompts and messages recorded earlier stay there when a test opens the form again.
// FieldTexts and ExpectOpeningState both walk kOpeningTexts, so a number field missing from that
// table would escape both checks.
inline constexpr int kResultFields[] = {IDC_HOTWATER_HOURLY_HEAT, IDC_HOTWATER_MEDIUM_CONSUMPTION,
                                        IDC_HOTWATER_TRANSFER_AREA, IDC_HOTWATER_CIRCULATION_FLOW,
                                        IDC_HOTWATER_FUEL_CONSUMPTION};

// Every number field of the form with the text it shows when the dialog opens.
struct FieldText {
  int id;
  const char* text;
};
// The order matters: FieldTexts follows it, so entry i here and text i there belong to the same
// field. The results stand last and open at 0.
inline constexpr FieldText kOpeningTexts[] = {
    {IDC_HOTWATER_MAX_HOURLY_FLOW, "0"},     {IDC_HOTWATER_HOT_TEMP, "60"},
    {IDC_HOTWATER_COLD_TEMP, "10"},          {IDC_HOTWATER_LOSS_FACTOR, "1.15"},
    {IDC_HOTWATER_SCALE_FACTOR, "0.7"},      {IDC_HOTWATER_TRANSFER_COEFF, "600"},
    {IDC_HOTWATER_PIPE_LOSS_PERCENT, "10"},  {IDC_HOTWATER_PIPE_TEMP_DROP, "10"},
    {IDC_HOTWATER_EXTRA_FLOW_PERCENT, "15"}, {IDC_HOTWATER_MEDIUM_OUT_TEMP, "70"},
    {IDC_HOTWATER_MEDIUM_IN_TEMP, "90"},     {IDC_HOTWATER_STEAM_PRESSURE, "0.2"},
    {IDC_HOTWATER_CALORIFIC_VALUE, "5810"},  {IDC_HOTWATER_HEATER_EFFICIENCY, "50"},
    {IDC_HOTWATER_HOURLY_HEAT, "0"},         {IDC_HOTWATER_MEDIUM_CONSUMPTION, "0"},
    {IDC_HOTWATER_TRANSFER_AREA, "0"},       {IDC_HOTWATER_CIRCULATION_FLOW, "0"},
    {IDC_HOTWATER_FUEL_CONSUMPTION, "0"},
};

// An unknown id is recorded as a failure and yields an empty text. ADD_FAILURE is used because
// gtest's ASSERT macros cannot stand in a function that returns a value.
inline std::string OpeningText(int id) {
  for (const FieldText& field : kOpeningTexts)
    if (field.id == id) return field.text;
  ADD_FAILURE() << "no field " << id;
  return {};
}

// The text is read as a float and widened, so callers compare with a tolerance. Unreadable text
// fails the test and counts as 0, which lets the remaining checks run.
inline double Shown(const std::string& text) {
  const std::optional<float> value = ParseFieldFloat(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(0.0f);
}

// Texts a field cannot take, one of each kind of failure.
struct BadFieldCase {
  const char* name;
  int id;
  const char* text;
};
// The outlet row is refused even while steam has that field disabled, and 2.5x must be refused
// whole, not read as 2.5.
inline const BadFieldCase kBadFields[] = {
    {"hot water above its range", IDC_HOTWATER_HOT_TEMP, "150"},
    {"letters for the flow", IDC_HOTWATER_MAX_HOURLY_FLOW, "abc"},
    {"disabled medium outlet out of range", IDC_HOTWATER_MEDIUM_OUT_TEMP, "150"},
    {"ε below its bound", IDC_HOTWATER_SCALE_FACTOR, "0.0999"},
    {"a number with letters after it", IDC_HOTWATER_CALORIFIC_VALUE, "2.5x"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadFieldCase;
// without it a failing case could be printed as raw bytes.
inline void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }

// The scripted seam, noting which boxes were asked for on the column grid.
class NotesUiService : public ScriptedUiService {
public:
  int columnBoxes = 0;

protected:
  void ShowColumnMessage(CWnd* owner, const std::string& text, const std::string& caption,
                         unsigned style) override {
    ++columnBoxes;
    // Passed on to the base, so the box is still recorded in Messages().
    ScriptedUiService::ShowColumnMessage(owner, text, caption, style);
  }
};

class HotWaterDlgTest : public ::testing::Test {
protected:
  // Qt needs its application object before the first widget. dlg is a pointer, so no dialog exists
  // until Open runs after GuiApplication.
  void SetUp() override {
    GuiApplication();
    Open();
  }

  void Open() {
    dlg = std::make_unique<CHotWaterDlg>(ui);
    ASSERT_TRUE(dlg->Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg->dialog()));
  }

  QWidget* Widget(int id) { return FindControlWidget(*dlg, id); }
  QLineEdit* Edit(int id) { return FindControl<QLineEdit>(*dlg, id); }
  QListWidget* FuelList() { return FindControl<QListWidget>(*dlg, IDC_HOTWATER_FUEL_LIST); }
  std::string Text(int id) { return dlg->GetDlgItem(id)->GetWindowText(); }
  bool Checked(int id) { return FindControl<QRadioButton>(*dlg, id)->isChecked(); }
  bool Enabled(int id) { return Widget(id)->isEnabled(); }
  // focusWidget() asks which widget holds the focus within this window, so the answer does not
  // depend on the desktop having made the window active.
  bool Focused(int id) { return dlg->dialog()->focusWidget() == Widget(id); }

  void Type(int id, const std::string& text) { TypeIntoControl(*dlg, id, text); }
  void Click(int id) { ClickControl(*dlg, id); }
  void ChooseFuel(int row) { ClickListRow(*dlg, IDC_HOTWATER_FUEL_LIST, row); }

  // A field that is disabled while steam is chosen, typed into while hot water was.
  void TypeIntoMediumField(int id, const std::string& text) {
    Click(IDC_HOTWATER_HOT_WATER);
    Type(id, text);
    Click(IDC_HOTWATER_STEAM);
  }

  std::vector<std::string> FieldTexts() {
    std::vector<std::string> texts;
    for (const FieldText& field : kOpeningTexts) texts.push_back(Text(field.id));
    // The unit goes last to keep the indices above in step with kOpeningTexts.
    // IDC_HOTWATER_MEDIUM_UNIT is left out: it changes with the medium, while these texts must
    // not.
    texts.push_back(Text(IDC_HOTWATER_FUEL_UNIT));
    return texts;
  }

  void ExpectOpeningState() {
    for (const FieldText& field : kOpeningTexts) {
      SCOPED_TRACE("field " + std::to_string(field.id));
      EXPECT_EQ(Text(field.id), field.text);
    }
    EXPECT_TRUE(Checked(IDC_HOTWATER_STEAM));
    EXPECT_FALSE(Checked(IDC_HOTWATER_HOT_WATER));
    EXPECT_TRUE(Checked(IDC_HOTWATER_STORAGE_HEATER));
    EXPECT_FALSE(Checked(IDC_HOTWATER_INSTANTANEOUS_HEATER));
    EXPECT_EQ(FuelList()->currentRow(), 0);
    EXPECT_EQ(FuelList()->currentItem()->text().toStdString(), "煤");
    EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), "kg");
    EXPECT_TRUE(Enabled(IDC_HOTWATER_STEAM_PRESSURE));
    EXPECT_FALSE(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP));
    EXPECT_FALSE(Enabled(IDC_HOTWATER_MEDIUM_OUT_TEMP));
    EXPECT_TRUE(Focused(IDC_HOTWATER_MAX_HOURLY_FLOW));
  }

  NotesUiService ui;
  std::unique_ptr<CHotWaterDlg> dlg;
};
