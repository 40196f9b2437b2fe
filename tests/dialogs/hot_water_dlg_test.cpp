// The hot-water dialog on real widgets: opening, runs, medium and fuel choice, failing fields,
// the calculation report, help and closing, driven by clicks and keys.
#include "dialogs/hot_water_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/parameter_notes.h"
#include "hotwater/calculation_report.h"
#include "hotwater/hot_water_run.h"
#include "platform/core/field_text.h"
#include "platform/gui/cdata_exchange.h"
#include "platform/gui/clist_box.h"
#include "res/hot_water_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/outside_range.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// Drives the hot-water dialog by clicks and keys on real Qt widgets and compares what its fields
// show with direct runs of the calculation core. A scripted service takes the place of message
// boxes, prompts and the save dialog; it records what was asked, and a test must give it the save
// answer before pressing the save button. The fixture opens a new dialog for each test, and the
// report tests add a scratch folder. Its records build up during a test, so many checks compare
// the prompt count before and after a press.
constexpr int kResultFields[] = {IDC_HOTWATER_HOURLY_HEAT, IDC_HOTWATER_MEDIUM_CONSUMPTION,
                                 IDC_HOTWATER_TRANSFER_AREA, IDC_HOTWATER_CIRCULATION_FLOW,
                                 IDC_HOTWATER_FUEL_CONSUMPTION};

// Every number field of the form with the text it shows when the dialog opens.
struct FieldText {
  int id;
  const char* text;
};
// Besides being the expected first state, the table supplies the text with which a test restores a
// field, and its order is the order of FieldTexts(). The five result fields stand last.
constexpr FieldText kOpeningTexts[] = {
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

// An unknown id is recorded as a failure and gives an empty text, so the test goes on and reports
// its other findings too.
std::string OpeningText(int id) {
  for (const FieldText& field : kOpeningTexts)
    if (field.id == id) return field.text;
  ADD_FAILURE() << "no field " << id;
  return {};
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as empty, so
// callers must rule out the empty text before comparing two files.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scripted seam, noting which boxes were asked for on the column grid.
class NotesUiService : public ScriptedUiService {
public:
  void ColumnMessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                        unsigned style) override {
    // The count is kept beside the base class's record, because a recorded message does not tell
    // which of the two kinds of box was asked for.
    ++columnBoxes;
    ScriptedUiService::ColumnMessageBox(owner, text, caption, style);
  }
  int columnBoxes = 0;
};

class HotWaterDlgTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Qt requires the application object to exist before any widget is created.
    GuiApplication();
    Open();
  }

  // Replaces the current dialog when called a second time, while the service and its records carry
  // on. Waiting for the window to be exposed lets the simulated clicks and keys meet a window that
  // is really shown.
  void Open() {
    dlg = std::make_unique<CHotWaterDlg>(ui);
    ASSERT_TRUE(dlg->Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg->dialog()));
  }

  QWidget* Widget(int id) { return FindControlWidget(*dlg, id); }
  QLineEdit* Edit(int id) { return FindControl<QLineEdit>(*dlg, id); }
  QListWidget* FuelList() { return FindControl<QListWidget>(*dlg, IDC_HOTWATER_FUEL_LIST); }
  // Reads through the dialog's own control wrapper, so it works for edit fields and for the unit
  // label alike.
  std::string Text(int id) { return dlg->GetDlgItem(id)->GetWindowText(); }
  bool Checked(int id) { return FindControl<QRadioButton>(*dlg, id)->isChecked(); }
  bool Enabled(int id) { return Widget(id)->isEnabled(); }
  // The dialog remembers its focus child even while its window is inactive, so this does not
  // depend on the window manager.
  bool Focused(int id) { return dlg->dialog()->focusWidget() == Widget(id); }

  void Type(int id, const std::string& text) { TypeIntoControl(*dlg, id, text); }
  void Click(int id) { ClickControl(*dlg, id); }
  void ChooseFuel(int row) { ClickListRow(*dlg, IDC_HOTWATER_FUEL_LIST, row); }

  // A field that is disabled while steam is chosen, typed into while hot water was.
  void TypeIntoMediumField(int id, const std::string& text) {
    // A disabled widget takes no typing, so the medium is switched to hot water for the moment.
    // The helper leaves steam chosen, whatever was chosen before.
    Click(IDC_HOTWATER_HOT_WATER);
    Type(id, text);
    Click(IDC_HOTWATER_STEAM);
  }

  // A snapshot for "nothing was written" checks: entry i belongs to kOpeningTexts[i], and the fuel
  // unit is added as one extra entry at the end.
  std::vector<std::string> FieldTexts() {
    std::vector<std::string> texts;
    for (const FieldText& field : kOpeningTexts) texts.push_back(Text(field.id));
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
    // Typing can start at once in the first input, without a click.
    EXPECT_TRUE(Focused(IDC_HOTWATER_MAX_HOURLY_FLOW));
  }

  NotesUiService ui;
  std::unique_ptr<CHotWaterDlg> dlg;
};

TEST_F(HotWaterDlgTest, OpensWithTheOpeningValuesSteamStorageHeaterAndCoal) {
  ExpectOpeningState();
  const char* const kFuels[] = {"煤", "重油", "城市煤气", "天然气", "电"};
  // Fatal on purpose: with fewer rows, item(row) below would return null.
  ASSERT_EQ(FuelList()->count(), 5);
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(FuelList()->item(row)->text().toStdString(), kFuels[row]) << "row " << row;
  for (int id : kResultFields) EXPECT_TRUE(Edit(id)->isReadOnly()) << id;
  EXPECT_EQ(dlg->dialog()->windowTitle().toStdString(), "热水计算");
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Prompts().empty());
}

// Changes both radio groups, the fuel, an input and the results, then closes and opens a new
// dialog. None of it may survive, so the form's state must live in the dialog object and not in
// anything shared.
TEST_F(HotWaterDlgTest, ReopeningShowsTheOpeningStateAgain) {
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  ChooseFuel(4);
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Click(IDC_HOTWATER_CALCULATE);
  // Makes sure that there are results to forget; otherwise the final check would prove nothing
  // about them.
  ASSERT_NE(Text(IDC_HOTWATER_HOURLY_HEAT), "0");
  PressKeyOn(*dlg, IDC_HOTWATER_MAX_HOURLY_FLOW, Qt::Key_Escape);
  ASSERT_FALSE(dlg->dialog()->isVisible());

  Open();
  ExpectOpeningState();
}

// With a flow of 0 all five results come out as a plain "0", with no division by zero showing
// through as "nan".
TEST_F(HotWaterDlgTest, CalculateOnTheOpeningValuesShowsZeros) {
  Click(IDC_HOTWATER_CALCULATE);
  for (int id : kResultFields) EXPECT_EQ(Text(id), "0") << id;
  EXPECT_TRUE(ui.Prompts().empty());
  EXPECT_TRUE(ui.SaveRequests().empty()) << "计算 writes no report";
}

// The design example of 10 m3/h with the opening values, for each medium and heater: the texts
// are those of the core's run for the same record, and agree with the worked example's figures.
struct ExampleCase {
  const char* name;
  int mediumButton;
  int heaterButton;
  double mediumConsumption;  // G
  double transferArea;       // F
};
// Medium consumption depends here on the medium alone, while the transfer area changes with both
// choices, so the four rows tell every pairing apart by its area.
const ExampleCase kExamples[] = {
    {"steam, storage heater", IDC_HOTWATER_STEAM, IDC_HOTWATER_STORAGE_HEATER, 1113.28, 16.177},
    {"steam, instantaneous heater", IDC_HOTWATER_STEAM, IDC_HOTWATER_INSTANTANEOUS_HEATER, 1113.28,
     16.538},
    {"hot water, storage heater", IDC_HOTWATER_HOT_WATER, IDC_HOTWATER_STORAGE_HEATER, 28750.0,
     35.409},
    {"hot water, instantaneous heater", IDC_HOTWATER_HOT_WATER, IDC_HOTWATER_INSTANTANEOUS_HEATER,
     28750.0, 47.335},
};

double Shown(const std::string& text) {
  const std::optional<float> value = ParseFieldFloat(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(0.0f);
}

// All four cases run on one dialog, so each also starts from the results the previous case left in
// the form.
TEST_F(HotWaterDlgTest, TheDesignExampleThroughTheForm) {
  for (const ExampleCase& example : kExamples) {
    SCOPED_TRACE(example.name);
    Click(example.mediumButton);
    Click(example.heaterButton);
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
    Click(IDC_HOTWATER_CALCULATE);
    ASSERT_TRUE(ui.Prompts().empty());

    // The expected record is filled and run without the dialog, so equal texts show that the form
    // passed on every input and choice unchanged. The null report means that nothing is written,
    // and the last argument is the fuel's row, 0 for coal.
    HotWaterDesign expected;
    ApplyOpeningValues(expected);
    expected.m_maxHourlyFlow = 10.0f;
    // In the record 0 stands for steam and 1 for hot water; the heater kind likewise has 0 for
    // storage and 1 for instantaneous.
    expected.m_mediumKind = example.mediumButton == IDC_HOTWATER_STEAM ? 0 : 1;
    expected.m_heaterKind = example.heaterButton == IDC_HOTWATER_STORAGE_HEATER ? 0 : 1;
    RunHotWaterCalculation(expected, nullptr, 0);

    // The hourly heat depends on neither the medium nor the heater, so one literal serves all four
    // cases.
    EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
    EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_CONSUMPTION),
              FieldTextFromFloat(expected.m_mediumConsumption));
    EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), FieldTextFromFloat(expected.m_transferArea));
    EXPECT_EQ(Text(IDC_HOTWATER_CIRCULATION_FLOW), FieldTextFromFloat(expected.m_circulationFlow));
    EXPECT_EQ(Text(IDC_HOTWATER_FUEL_CONSUMPTION), FieldTextFromFloat(expected.m_fuelConsumption));

    // The tolerance is half a unit of the last digit given: 1113.28 has two decimals and gets
    // 0.005, 16.177 has three and gets 0.0005.
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_MEDIUM_CONSUMPTION)), example.mediumConsumption, 0.005);
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_TRANSFER_AREA)), example.transferArea, 0.0005);
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_CIRCULATION_FLOW)), 6.50, 0.005);
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_FUEL_CONSUMPTION)), 200.33, 0.005);
  }
}

// Results that are not finite numbers are shown as the field text writes them and read back by
// the next run without a prompt, so the form never locks itself.
struct NonFiniteCase {
  const char* name;
  int id;
  const char* text;
  // The result that turns non-finite, which is a different field from the input changed in id.
  int resultId;
  const char* result;
};
// "inf" comes from dividing a positive number by zero. "nan" comes from hot water at 10, the same
// as the cold water, where zero is divided by zero.
const NonFiniteCase kNonFinite[] = {
    {"no transfer coefficient", IDC_HOTWATER_TRANSFER_COEFF, "0", IDC_HOTWATER_TRANSFER_AREA,
     "inf"},
    {"no pipe temperature drop", IDC_HOTWATER_PIPE_TEMP_DROP, "0", IDC_HOTWATER_CIRCULATION_FLOW,
     "inf"},
    {"hot as cold", IDC_HOTWATER_HOT_TEMP, "10", IDC_HOTWATER_CIRCULATION_FLOW, "nan"},
    {"no heater efficiency", IDC_HOTWATER_HEATER_EFFICIENCY, "0", IDC_HOTWATER_FUEL_CONSUMPTION,
     "inf"},
};

// Each case breaks one input, calculates twice and then restores the input, so the next case
// starts from finite results.
TEST_F(HotWaterDlgTest, NonFiniteResultsReadBackWithoutAPrompt) {
  for (const NonFiniteCase& c : kNonFinite) {
    SCOPED_TRACE(c.name);
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
    Type(c.id, c.text);
    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_EQ(Text(c.resultId), c.result);
    // The second press is the real check: it has to read the "inf" or "nan" left by the first
    // press back out of the result field.
    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_EQ(Text(c.resultId), c.result);
    Type(c.id, OpeningText(c.id));
    Click(IDC_HOTWATER_CALCULATE);
    // After the input is restored the result must recover, so a non-finite value read from the
    // form does not feed into the next run.
    EXPECT_NE(Text(c.resultId), c.result);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the prompts that appeared.
    EXPECT_EQ(ui.PromptTexts(), std::vector<std::string>{});
  }
  // The instantaneous heater's mean temperature difference contains a logarithm. With hot and cold
  // water both at 10 its two end differences are equal, so it becomes 0/ln 1, which is 0/0.
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  Type(IDC_HOTWATER_HOT_TEMP, "10");
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), "nan") << "Δt is 0/ln 1";
  Click(IDOK);
  EXPECT_FALSE(dlg->dialog()->isVisible()) << "退出 reads the results back and closes";
  EXPECT_TRUE(ui.Prompts().empty());
}

// Both bounds of every range pass, ε's lower one being the float nearest to 0.1.
const FieldText kBoundaryTexts[] = {
    {IDC_HOTWATER_MAX_HOURLY_FLOW, "1000"}, {IDC_HOTWATER_MAX_HOURLY_FLOW, "0"},
    {IDC_HOTWATER_HOT_TEMP, "100"},         {IDC_HOTWATER_HOT_TEMP, "0"},
    {IDC_HOTWATER_COLD_TEMP, "50"},         {IDC_HOTWATER_COLD_TEMP, "0"},
    {IDC_HOTWATER_LOSS_FACTOR, "5"},        {IDC_HOTWATER_LOSS_FACTOR, "1"},
    {IDC_HOTWATER_SCALE_FACTOR, "1"},       {IDC_HOTWATER_SCALE_FACTOR, "0.1"},
    {IDC_HOTWATER_MEDIUM_OUT_TEMP, "100"},  {IDC_HOTWATER_MEDIUM_OUT_TEMP, "0"},
};

TEST_F(HotWaterDlgTest, RangesIncludeTheirBounds) {
  // The medium outlet temperature is among the fields tested and can be typed into only while hot
  // water is chosen.
  Click(IDC_HOTWATER_HOT_WATER);
  for (const FieldText& boundary : kBoundaryTexts) {
    SCOPED_TRACE("field " + std::to_string(boundary.id) + " at " + boundary.text);
    Type(boundary.id, boundary.text);
    Click(IDC_HOTWATER_CALCULATE);
    // Hot water at 0 with cold water at 10 passes as well: each field is held to its own range,
    // and the two temperatures are not compared.
    EXPECT_EQ(ui.PromptTexts(), std::vector<std::string>{});
    // Restored at once, so that a failure can only come from the field named in the trace.
    Type(boundary.id, OpeningText(boundary.id));
  }
}

// Complements the test of the included bounds: together they fix each limit to the nearest value
// on either side.
TEST_F(HotWaterDlgTest, RangesRefuseTheNearestValuesBeyondBothBounds) {
  Click(IDC_HOTWATER_HOT_WATER);
  // The form's ranges as written, not taken from where the code keeps them.
  const std::pair<int, InputRange> ranged[] = {
      {IDC_HOTWATER_MAX_HOURLY_FLOW, {0, 1000}}, {IDC_HOTWATER_HOT_TEMP, {0, 100}},
      {IDC_HOTWATER_COLD_TEMP, {0, 50}},         {IDC_HOTWATER_LOSS_FACTOR, {1, 5}},
      {IDC_HOTWATER_SCALE_FACTOR, {0.1f, 1}},    {IDC_HOTWATER_MEDIUM_OUT_TEMP, {0, 100}},
  };
  for (const auto& [id, range] : ranged) {
    // The texts are derived from the float bounds, so a limit such as 0.1f is tested right beside
    // its stored value and not beside the decimal 0.1.
    for (const std::string& text : TextsJustOutside(range)) {
      SCOPED_TRACE("field " + std::to_string(id) + " at " + text);
      // Prompts add up over the whole loop, so each press is judged by the increase.
      const std::size_t prompts = ui.Prompts().size();
      Type(id, text);
      Click(IDC_HOTWATER_CALCULATE);
      // Exactly one more: the run stops at the bad field and does not go on to complain about
      // others.
      EXPECT_EQ(ui.Prompts().size(), prompts + 1);
      // Without this the field would still be out of range in the next round, and its prompt would
      // hide whether the next field was refused.
      Type(id, OpeningText(id));
    }
  }
}

TEST_F(HotWaterDlgTest, MediumChoiceSwitchesOnlyTheEnabling) {
  // Taken before the first click, so the later comparisons show that a disabled field keeps its
  // text and that no result is recalculated or cleared by a switch.
  const std::vector<std::string> before = FieldTexts();
  Click(IDC_HOTWATER_HOT_WATER);
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER));
  EXPECT_FALSE(Checked(IDC_HOTWATER_STEAM));
  EXPECT_FALSE(Enabled(IDC_HOTWATER_STEAM_PRESSURE));
  EXPECT_TRUE(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP));
  EXPECT_TRUE(Enabled(IDC_HOTWATER_MEDIUM_OUT_TEMP));
  EXPECT_TRUE(Checked(IDC_HOTWATER_STORAGE_HEATER))
      << "the heater buttons are a group of their own";
  EXPECT_EQ(FieldTexts(), before);

  Click(IDC_HOTWATER_STEAM);
  EXPECT_TRUE(Enabled(IDC_HOTWATER_STEAM_PRESSURE));
  EXPECT_FALSE(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP));
  EXPECT_FALSE(Enabled(IDC_HOTWATER_MEDIUM_OUT_TEMP));
  EXPECT_EQ(FieldTexts(), before);

  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  EXPECT_TRUE(Checked(IDC_HOTWATER_STEAM)) << "the medium buttons are a group of their own";
  EXPECT_FALSE(Checked(IDC_HOTWATER_STORAGE_HEATER));
  EXPECT_TRUE(Enabled(IDC_HOTWATER_STEAM_PRESSURE));
  EXPECT_EQ(FieldTexts(), before);
  EXPECT_TRUE(ui.Prompts().empty());
}

// A user's choice of fuel presets H and E and the unit, and shows every field again from its
// member, so an accepted text comes back in the field's own number format.
struct FuelCase {
  int row;
  const char* calorificValue;
  const char* efficiency;
  const char* unit;
};
// The order starts with row 4 and ends with row 0 because row 0 is already selected when the
// dialog opens. This way each choice is a real change of the selection.
const FuelCase kFuelChoices[] = {
    {4, "988", "75", "kW"},   {1, "11621", "60", "kg"}, {2, "8480", "70", "m3"},
    {3, "11040", "70", "m3"}, {0, "5810", "50", "kg"},
};

TEST_F(HotWaterDlgTest, ChoosingAFuelPresetsItsValuesAndUnit) {
  for (const FuelCase& fuel : kFuelChoices) {
    SCOPED_TRACE("fuel " + std::to_string(fuel.row));
    // "60.0" and "60" are the same number in different writing, so the text shows whether the
    // field was written back from its member.
    Type(IDC_HOTWATER_HOT_TEMP, "60.0");
    // A valid number that belongs to no fuel, so a preset that failed to arrive would be visible.
    Type(IDC_HOTWATER_CALORIFIC_VALUE, "1234");
    ChooseFuel(fuel.row);
    EXPECT_EQ(FuelList()->currentRow(), fuel.row);
    EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), fuel.calorificValue);
    EXPECT_EQ(Text(IDC_HOTWATER_HEATER_EFFICIENCY), fuel.efficiency);
    EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), fuel.unit);
    EXPECT_EQ(Text(IDC_HOTWATER_HOT_TEMP), "60") << "every field is written back";
  }
  EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(HotWaterDlgTest, ChoosingAFuelByKeyboardPresetsToo) {
  // Down moves from the opening row 0 to row 1, and End below jumps to the last row, 4. Both must
  // go through the same handling as a click.
  PressKeyOn(*dlg, IDC_HOTWATER_FUEL_LIST, Qt::Key_Down);
  EXPECT_EQ(FuelList()->currentRow(), 1);
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "11621");
  EXPECT_EQ(Text(IDC_HOTWATER_HEATER_EFFICIENCY), "60");
  PressKeyOn(*dlg, IDC_HOTWATER_FUEL_LIST, Qt::Key_End);
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "988");
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), "kW");
}

TEST_F(HotWaterDlgTest, AFuelSelectedByProgramSendsNoNotification) {
  // Serves as a tripwire: if selecting the row ran the fuel handler, reading the form would stop
  // at these letters with a prompt.
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "abc");
  CListBox list;
  CDataExchange bind(dlg.get(), false);
  // Binds the list wrapper to the existing widget, which has to happen before SetCurSel can act on
  // it.
  DDX_Control(&bind, IDC_HOTWATER_FUEL_LIST, list);
  list.SetCurSel(4);
  EXPECT_EQ(FuelList()->currentRow(), 4);
  EXPECT_TRUE(ui.Prompts().empty()) << "nothing was read";
  // The form now shows row 4 with coal's 5810 and kg: only a choice made by the user brings the
  // presets.
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "5810");
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), "kg");
  EXPECT_EQ(Text(IDC_HOTWATER_MAX_HOURLY_FLOW), "abc");
}

// A field that cannot be read, and a fuel chosen meanwhile: the prompt, the focus on the field,
// the fuel's H, E and unit, and every other text as the user left it.
TEST_F(HotWaterDlgTest, AFuelChosenWhileAFieldFailsStillTakesEffect) {
  // A good run first fills the result fields, so the later comparison also covers results that
  // must stay as they were.
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Click(IDC_HOTWATER_CALCULATE);
  Type(IDC_HOTWATER_COLD_TEMP, "20.0");        // read before the failing field
  Type(IDC_HOTWATER_PIPE_TEMP_DROP, "zehn");   // fails
  Type(IDC_HOTWATER_STEAM_PRESSURE, "0.20");   // after it: never read
  Type(IDC_HOTWATER_CALORIFIC_VALUE, "7000");  // replaced by the preset
  // Taken after the typing and before the choice. "20.0" and "0.20" are not in the form's own
  // number format, so a write-back would turn them into "20" and "0.2" and be noticed.
  std::vector<std::string> expected = FieldTexts();

  ChooseFuel(4);
  ASSERT_EQ(ui.Prompts().size(), 1u);
  EXPECT_TRUE(Focused(IDC_HOTWATER_PIPE_TEMP_DROP));
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "988");
  EXPECT_EQ(Text(IDC_HOTWATER_HEATER_EFFICIENCY), "75");
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), "kW");
  EXPECT_EQ(FuelList()->currentRow(), 4);
  // The loop covers the table only. The fuel unit, the extra last entry of the snapshot, is left
  // out because it has rightly changed to kW.
  for (std::size_t i = 0; i < std::size(kOpeningTexts); ++i) {
    const int id = kOpeningTexts[i].id;
    // These two fields are the ones the preset replaces; their new texts are checked above.
    if (id == IDC_HOTWATER_CALORIFIC_VALUE || id == IDC_HOTWATER_HEATER_EFFICIENCY) continue;
    EXPECT_EQ(Text(id), expected[i]) << "field " << id << " was written";
  }

  Type(IDC_HOTWATER_PIPE_TEMP_DROP, "10");
  // With the bad field mended, one press must read the whole form, including the cold temperature
  // that was typed before the failed read.
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(ui.Prompts().size(), 1u);
  EXPECT_EQ(Text(IDC_HOTWATER_COLD_TEMP), "20");
  EXPECT_EQ(Text(IDC_HOTWATER_HEATER_EFFICIENCY), "75") << "the preset was taken into the record";
  // The heat follows the temperature rise: from 10 to 20 degrees cold the rise to 60 falls from 50
  // to 40, and 581.94446 × 40/50 is 465.556.
  EXPECT_NEAR(Shown(Text(IDC_HOTWATER_HOURLY_HEAT)), 465.556, 0.0005) << "read afresh: cold 20";
}

// A field that cannot be read stops the run at its prompt: no report is asked for, nothing is
// computed, nothing is written, and the next press reads everything afresh.
struct BadFieldCase {
  const char* name;
  int id;
  const char* text;
};
const BadFieldCase kBadFields[] = {
    {"hot water above its range", IDC_HOTWATER_HOT_TEMP, "150"},
    {"letters for the flow", IDC_HOTWATER_MAX_HOURLY_FLOW, "abc"},
    {"disabled medium outlet out of range", IDC_HOTWATER_MEDIUM_OUT_TEMP, "150"},
    {"ε below its bound", IDC_HOTWATER_SCALE_FACTOR, "0.0999"},
    {"a number with letters after it", IDC_HOTWATER_CALORIFIC_VALUE, "2.5x"},
};

void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }

class HotWaterBadFieldTest : public HotWaterDlgTest,
                             public ::testing::WithParamInterface<BadFieldCase> {};

// Runs the same sequence for both buttons that start a calculation: a good run, a bad field, a
// mended run, and a return to the starting values for the next button.
TEST_P(HotWaterBadFieldTest, StopsTheRunAndKeepsTheTyping) {
  const BadFieldCase& bad = GetParam();
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Click(IDC_HOTWATER_CALCULATE);
  ASSERT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");

  for (int button : {IDC_HOTWATER_CALCULATE, IDC_HOTWATER_SAVE_RESULTS}) {
    SCOPED_TRACE(button == IDC_HOTWATER_CALCULATE ? "计算" : "结果存盘");
    // Also acts as a marker: if the run went on despite the bad field, the heat would change from
    // 581.94446 to 465.556 and "20.0" would be rewritten as "20".
    Type(IDC_HOTWATER_COLD_TEMP, "20.0");  // would change every result
    // This field is disabled while steam is chosen, yet it is still read and checked, so a bad
    // text in it must stop the run as well.
    if (bad.id == IDC_HOTWATER_MEDIUM_OUT_TEMP)
      TypeIntoMediumField(bad.id, bad.text);
    else
      Type(bad.id, bad.text);
    const std::vector<std::string> typed = FieldTexts();
    const std::size_t prompts = ui.Prompts().size();

    Click(button);
    EXPECT_EQ(ui.Prompts().size(), prompts + 1);
    if (Enabled(bad.id)) {
      EXPECT_TRUE(Focused(bad.id));  // a disabled field cannot take it
    }
    EXPECT_EQ(FieldTexts(), typed) << "a field was written";
    // The fields are read before the save dialog opens, so with a bad field the user is never
    // asked for a file name.
    EXPECT_TRUE(ui.SaveRequests().empty()) << "a report was asked for";

    // The flow goes back to 10 and not to its opening 0, because the heats expected below belong
    // to a flow of 10.
    if (bad.id == IDC_HOTWATER_MEDIUM_OUT_TEMP)
      TypeIntoMediumField(bad.id, OpeningText(bad.id));
    else
      Type(bad.id, bad.id == IDC_HOTWATER_MAX_HOURLY_FLOW ? "10" : OpeningText(bad.id));
    Click(IDC_HOTWATER_CALCULATE);  // no file asked for: the request went with the failed run
    EXPECT_EQ(ui.Prompts().size(), prompts + 1);
    EXPECT_EQ(Text(IDC_HOTWATER_COLD_TEMP), "20");
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_HOURLY_HEAT)), 465.556, 0.0005);
    // Brings back the results that the next button's round starts from.
    Type(IDC_HOTWATER_COLD_TEMP, "10");
    Click(IDC_HOTWATER_CALCULATE);
    ASSERT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, HotWaterBadFieldTest, ::testing::ValuesIn(kBadFields),
                         [](const ::testing::TestParamInfo<BadFieldCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, which rules out the cases' own names with their spaces and
                           // "ε". The index keeps names apart should two cases share a field.
                           return "Field" + std::to_string(info.param.id) + "_" +
                                  std::to_string(info.index);
                         });

class HotWaterReportTest : public HotWaterDlgTest {
protected:
  void SetUp() override {
    HotWaterDlgTest::SetUp();
    // The test's name is part of the path, so tests of this fixture running at the same time in
    // separate processes do not share a folder.
    folder = std::filesystem::path(::testing::TempDir()) /
             (std::string("tavo_hot_water_dlg_") +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left, so the checks for existing files start
    // from an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

// Compares the saved file byte for byte with a report that the core writes for the same inputs.
// The choices differ from the opening state in medium, heater, fuel and efficiency, so an input
// left at its default would change the report.
TEST_F(HotWaterReportTest, SaveResultsWritesTheReportOfTheRun) {
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  ChooseFuel(2);
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Type(IDC_HOTWATER_HEATER_EFFICIENCY, "65");  // typed over the preset; the label stays the fuel's
  const std::filesystem::path path = folder / "report.txt";
  // The answer must be in place before the click, since the dialog asks for the file during the
  // press itself.
  ui.AnswerSaveWith(path.string());
  Click(IDC_HOTWATER_SAVE_RESULTS);

  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(ui.SaveRequests()[0].owner, dlg.get());
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Prompts().empty());

  HotWaterDesign design;
  ApplyOpeningValues(design);
  design.m_maxHourlyFlow = 10.0f;
  design.m_mediumKind = 1;
  design.m_heaterKind = 1;
  // 8480 is the preset that came with fuel row 2, while the efficiency is the typed 65 and not the
  // preset 70.
  design.m_calorificValue = 8480.0f;
  design.m_heaterEfficiency = 65.0f;
  CalculationReport expected;
  ASSERT_TRUE(expected.OpenPath((folder / "expected.txt").string()));
  // The 2 is the fuel's row. The record holds only the fuel's numbers, so the report learns which
  // fuel it was from this argument.
  ASSERT_TRUE(RunHotWaterCalculation(design, &expected, 2).reportWritten);

  const std::string written = ReadFile(path);
  // Two unreadable files would both come back empty and compare equal, so the text is checked
  // first.
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, ReadFile(folder / "expected.txt"));
  EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), FieldTextFromFloat(design.m_transferArea));
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_CONSUMPTION), FieldTextFromFloat(design.m_fuelConsumption));

  // With the file gone, a plain calculation that still wrote to the old path would create it
  // again.
  std::filesystem::remove(path);
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(ui.SaveRequests().size(), 1u) << "计算 after 结果存盘 asks for no file";
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The save dialog cancelled, or a file that cannot be opened: nothing computed, no field
// changed, and the request gone with the run.
struct NoFileCase {
  const char* name;
  bool cancel;
  const char* message;  // shown, with the application title and OK only
};
const NoFileCase kNoFile[] = {
    {"cancelled", true, nullptr},
    {"a folder that does not exist", false, "不能打开文件"},
};

TEST_F(HotWaterReportTest, NoFileMeansNoRun) {
  for (const NoFileCase& c : kNoFile) {
    SCOPED_TRACE(c.name);
    // Starts the counts from zero, so each case can expect exactly one save request.
    ui.ClearRecords();
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
    // The flow is already typed but not calculated, so the snapshot holds zero results, and a run
    // that went ahead would show at once.
    const std::vector<std::string> before = FieldTexts();
    // The folder "missing" is not created, so opening the file fails. The check on the parent path
    // also makes sure that the dialog does not create it.
    const std::filesystem::path path = folder / "missing" / "report.txt";
    if (c.cancel)
      ui.AnswerSaveWithCancel();
    else
      ui.AnswerSaveWith(path.string());
    Click(IDC_HOTWATER_SAVE_RESULTS);

    EXPECT_EQ(ui.SaveRequests().size(), 1u);
    EXPECT_EQ(FieldTexts(), before) << "something was computed or written";
    // Cancelling is the user's own decision and brings no message; only a file that cannot be
    // opened does.
    if (c.message == nullptr) {
      EXPECT_TRUE(ui.Messages().empty());
    } else {
      ASSERT_EQ(ui.Messages().size(), 1u);
      EXPECT_EQ(ui.Messages()[0].text, c.message);
      EXPECT_EQ(ui.Messages()[0].caption, "");
      EXPECT_EQ(ui.Messages()[0].style, unsigned{MB_OK});
      EXPECT_EQ(ui.Messages()[0].owner, dlg.get());
    }
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));

    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_EQ(ui.SaveRequests().size(), 1u) << "the next 计算 asked for a file";
    EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
    // Returns the results to 0 for the next case. If 581.94446 were left standing, a calculation
    // that ran by mistake would produce the same texts and go unnoticed.
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "0");
    Click(IDC_HOTWATER_CALCULATE);
  }
}

TEST_F(HotWaterReportTest, AReportThatCannotBeWrittenIsSaidSo) {
  // This device opens normally and then refuses the data, so the failure appears only while the
  // report is being written, after the file has been accepted.
  const std::filesystem::path full = "/dev/full";
  if (!std::filesystem::exists(full)) GTEST_SKIP() << "no /dev/full here";
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  ui.AnswerSaveWith(full.string());
  Click(IDC_HOTWATER_SAVE_RESULTS);

  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_FALSE(ui.Messages()[0].text.empty());
  // The text must differ from the message for a file that cannot be opened, because here the
  // opening succeeded.
  EXPECT_NE(ui.Messages()[0].text, "不能打开文件");
  EXPECT_EQ(ui.Messages()[0].caption, "");
  EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446") << "the results stand";
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(ui.SaveRequests().size(), 1u);
  // Still the one message from before: the failed report is not tried again by a plain
  // calculation.
  EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(HotWaterDlgTest, HelpShowsTheNotesAndTouchesNothing) {
  Click(IDC_HOTWATER_HOT_WATER);
  ChooseFuel(3);
  // Letters in a number field act as a tripwire, since any reading of the form would end in a
  // prompt.
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "abc");
  const std::vector<std::string> before = FieldTexts();

  Click(IDC_HOTWATER_NOTES);
  // Pressed twice to show that the notes can be opened again and that the second box is the same
  // as the first.
  Click(IDC_HOTWATER_NOTES);
  ASSERT_EQ(ui.Messages().size(), 2u);
  for (const ScriptedUiService::Message& box : ui.Messages()) {
    EXPECT_EQ(box.text, ParameterNotes());
    EXPECT_EQ(box.caption, "说明");
    EXPECT_EQ(box.style, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(box.owner, dlg.get());
  }
  EXPECT_EQ(ui.columnBoxes, 2) << "the notes' tables need the column grid";
  EXPECT_TRUE(ui.Prompts().empty()) << "no field was read";
  EXPECT_EQ(FieldTexts(), before);
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER));
  EXPECT_TRUE(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP));
  EXPECT_EQ(FuelList()->currentRow(), 3);
}

// "退出" reads every field and closes only when all pass; Escape closes regardless.
TEST_F(HotWaterDlgTest, ExitStaysOpenOnABadFieldAndEscapeCloses) {
  for (const BadFieldCase& bad : kBadFields) {
    SCOPED_TRACE(bad.name);
    if (bad.id == IDC_HOTWATER_MEDIUM_OUT_TEMP)
      TypeIntoMediumField(bad.id, bad.text);
    else
      Type(bad.id, bad.text);
    // The records are not cleared between cases, so the press is judged by the increase in
    // prompts.
    const std::size_t prompts = ui.Prompts().size();
    Click(IDOK);
    EXPECT_EQ(ui.Prompts().size(), prompts + 1);
    EXPECT_TRUE(dlg->dialog()->isVisible());
    if (Enabled(bad.id)) {
      EXPECT_TRUE(Focused(bad.id));  // a disabled field cannot take it
    }
    // The rejected text stays in the field for the user to correct instead of being replaced by
    // the last good value.
    EXPECT_EQ(Text(bad.id), bad.text);
    if (bad.id == IDC_HOTWATER_MEDIUM_OUT_TEMP)
      TypeIntoMediumField(bad.id, OpeningText(bad.id));
    else
      Type(bad.id, OpeningText(bad.id));
  }
  // Escape is pressed with the field out of range, which would have kept the dialog open on the
  // exit button.
  Type(IDC_HOTWATER_HOT_TEMP, "150");
  PressKeyOn(*dlg, IDC_HOTWATER_HOT_TEMP, Qt::Key_Escape);
  EXPECT_FALSE(dlg->dialog()->isVisible());
  // The result code tells the caller that the dialog was cancelled, where a completed exit gives
  // IDOK.
  EXPECT_EQ(dlg->dialog()->result(), IDCANCEL);
}

TEST_F(HotWaterDlgTest, EnterInAFieldIsTheDefaultButtonExit) {
  // The typed value must be valid, because the default button reads all fields before it closes
  // the dialog.
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  PressKeyOn(*dlg, IDC_HOTWATER_MAX_HOURLY_FLOW, Qt::Key_Return);
  EXPECT_FALSE(dlg->dialog()->isVisible());
  EXPECT_EQ(dlg->dialog()->result(), IDOK);
  EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(HotWaterDlgTest, EnterOnAFocusedButtonPressesThatButton) {
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  // With the focus on a button, Enter belongs to that button and not to the default one: the
  // calculation runs and the dialog stays open.
  PressKeyOn(*dlg, IDC_HOTWATER_CALCULATE, Qt::Key_Return);
  EXPECT_TRUE(dlg->dialog()->isVisible());
  EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
}

// Tab walks the tab stops in template order, disabled fields skipped; each radio group is one
// stop, at its checked button.
TEST_F(HotWaterDlgTest, TabWalksTheFormInTemplateOrder) {
  // Starts after the flow field, which has the focus at opening, and ends with it, so the walk
  // also proves that Tab wraps round. The two medium temperatures are missing because steam
  // disables them; the read-only result fields are stops all the same.
  const int kSteamOrder[] = {
      IDC_HOTWATER_HOT_TEMP,
      IDC_HOTWATER_COLD_TEMP,
      IDC_HOTWATER_STEAM,
      IDC_HOTWATER_STEAM_PRESSURE,
      IDC_HOTWATER_SCALE_FACTOR,
      IDC_HOTWATER_TRANSFER_COEFF,
      IDC_HOTWATER_LOSS_FACTOR,
      IDC_HOTWATER_STORAGE_HEATER,
      IDC_HOTWATER_PIPE_LOSS_PERCENT,
      IDC_HOTWATER_PIPE_TEMP_DROP,
      IDC_HOTWATER_EXTRA_FLOW_PERCENT,
      IDOK,
      IDC_HOTWATER_HOURLY_HEAT,
      IDC_HOTWATER_MEDIUM_CONSUMPTION,
      IDC_HOTWATER_TRANSFER_AREA,
      IDC_HOTWATER_CIRCULATION_FLOW,
      IDC_HOTWATER_CALCULATE,
      IDC_HOTWATER_SAVE_RESULTS,
      IDC_HOTWATER_NOTES,
      IDC_HOTWATER_FUEL_LIST,
      IDC_HOTWATER_CALORIFIC_VALUE,
      IDC_HOTWATER_HEATER_EFFICIENCY,
      IDC_HOTWATER_FUEL_CONSUMPTION,
      IDC_HOTWATER_MAX_HOURLY_FLOW,
  };
  // QApplication::focusWidget() is null while no window of the application is active, and the key
  // clicks below would then have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->dialog()));
  ASSERT_TRUE(Focused(IDC_HOTWATER_MAX_HOURLY_FLOW));
  for (int id : kSteamOrder) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Focused(id)) << "expected " << id << ", focus on "
                             << dlg->dialog()->focusWidget()->objectName().toStdString();
  }

  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  // Hot water puts its two temperatures in the place of the steam pressure, and each group's stop
  // moves to the button that is now checked.
  const int kAfterHotWater[] = {
      IDC_HOTWATER_HOT_WATER,
      IDC_HOTWATER_MEDIUM_IN_TEMP,
      IDC_HOTWATER_MEDIUM_OUT_TEMP,
      IDC_HOTWATER_SCALE_FACTOR,
      IDC_HOTWATER_TRANSFER_COEFF,
      IDC_HOTWATER_LOSS_FACTOR,
      IDC_HOTWATER_INSTANTANEOUS_HEATER,
      IDC_HOTWATER_PIPE_LOSS_PERCENT,
  };
  // The clicks above may have moved the focus, so the walk is given a definite start on the stop
  // before the medium group.
  Widget(IDC_HOTWATER_COLD_TEMP)->setFocus(Qt::TabFocusReason);
  for (int id : kAfterHotWater) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Focused(id)) << "expected " << id << ", focus on "
                             << dlg->dialog()->focusWidget()->objectName().toStdString();
  }
}

// The design example typed, switched and calculated with the keyboard alone: the arrow keys move
// the medium and heater checks, and the medium's handler moves the enabling with them.
TEST_F(HotWaterDlgTest, MediumAndHeaterChangeByArrowKeys) {
  // Sends the key to whichever widget has the focus at that moment, as a real keyboard would; the
  // focus is looked up anew for each key.
  const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  const auto tabs = [&key](int count) {
    for (int i = 0; i < count; ++i) key(Qt::Key_Tab);
  };
  const auto expectSteamFields = [this](bool steam) {
    EXPECT_EQ(Enabled(IDC_HOTWATER_STEAM_PRESSURE), steam);
    EXPECT_EQ(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP), !steam);
    EXPECT_EQ(Enabled(IDC_HOTWATER_MEDIUM_OUT_TEMP), !steam);
  };
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->dialog()));
  ASSERT_TRUE(Focused(IDC_HOTWATER_MAX_HOURLY_FLOW));
  QTest::keyClicks(QApplication::focusWidget(), "10");  // over the text selected at opening

  // Three stops from the flow: hot temperature, cold temperature, then the medium group at its
  // checked button.
  tabs(3);
  ASSERT_TRUE(Focused(IDC_HOTWATER_STEAM));
  key(Qt::Key_Down);
  EXPECT_TRUE(Focused(IDC_HOTWATER_HOT_WATER));
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER));
  EXPECT_FALSE(Checked(IDC_HOTWATER_STEAM));
  expectSteamFields(false);
  key(Qt::Key_Up);
  EXPECT_TRUE(Checked(IDC_HOTWATER_STEAM));
  expectSteamFields(true);
  // Right moves through the group as Down does, and it leaves hot water chosen for the rest of the
  // test.
  key(Qt::Key_Right);
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER));
  expectSteamFields(false);

  tabs(1);
  EXPECT_TRUE(Focused(IDC_HOTWATER_MEDIUM_IN_TEMP)) << "the steam pressure is closed now";
  // From the medium inlet the five stops are the medium outlet, the scale factor, the transfer
  // coefficient, the loss factor and the heater group.
  tabs(5);
  ASSERT_TRUE(Focused(IDC_HOTWATER_STORAGE_HEATER));
  key(Qt::Key_Down);
  EXPECT_TRUE(Focused(IDC_HOTWATER_INSTANTANEOUS_HEATER));
  EXPECT_TRUE(Checked(IDC_HOTWATER_INSTANTANEOUS_HEATER));
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER)) << "the heater keys moved the medium";

  // Nine stops: three pipe and flow inputs, the exit button, four result fields and then the
  // calculate button. Tab only passes over the exit button and does not press it.
  tabs(9);
  ASSERT_TRUE(Focused(IDC_HOTWATER_CALCULATE));
  key(Qt::Key_Space);
  // The same inputs go straight to the core, with kind 1 for both hot water and the instantaneous
  // heater as chosen by the arrow keys.
  HotWaterDesign expected;
  ApplyOpeningValues(expected);
  expected.m_maxHourlyFlow = 10.0f;
  expected.m_mediumKind = 1;
  expected.m_heaterKind = 1;
  RunHotWaterCalculation(expected, nullptr, 0);
  EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_CONSUMPTION),
            FieldTextFromFloat(expected.m_mediumConsumption));
  EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), FieldTextFromFloat(expected.m_transferArea));
  // The same area as in the row of kExamples for hot water with the instantaneous heater, so
  // keyboard and mouse lead to one result.
  EXPECT_NEAR(Shown(Text(IDC_HOTWATER_TRANSFER_AREA)), 47.335, 0.0005);
  EXPECT_TRUE(ui.Prompts().empty());
}

}  // namespace
