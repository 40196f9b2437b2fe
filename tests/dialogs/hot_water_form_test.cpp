// The hot-water form on real widgets: opening, runs, medium and fuel choice, failing fields and
// help, driven by clicks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/parameter_notes.h"
#include "hotwater/hot_water_run.h"
#include "platform/gui/cdata_exchange.h"
#include "platform/gui/clist_box.h"
#include "tests/dialogs/hot_water_dlg_fixture.h"
#include "tests/support/outside_range.h"

namespace {

// Works the hot-water form as a user would and checks the texts, units, enabling, focus and
// prompts that follow. Each test starts with its own dialog and ui, but the loops inside a test
// reuse them, so a loop that spoils a field puts a good text back before its next case. Expected
// results come from literal figures and, for the design example, also from running the core
// calculation on the same input. The unreadable texts of kBadFields run as a parameterised suite,
// one test for each row.
TEST_F(HotWaterDlgTest, OpensWithTheOpeningValuesSteamStorageHeaterAndCoal) {
  ExpectOpeningState();
  const char* const kFuels[] = {"煤", "重油", "城市煤气", "天然气", "电"};
  // Fatal, because item(row) returns null beyond the last row and the loop below dereferences it.
  ASSERT_EQ(FuelList()->count(), 5);
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(FuelList()->item(row)->text().toStdString(), kFuels[row]) << "row " << row;
  for (int id : kResultFields) EXPECT_TRUE(Edit(id)->isReadOnly()) << id;
  EXPECT_EQ(dlg->dialog()->windowTitle().toStdString(), "热水计算");
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(HotWaterDlgTest, ReopeningShowsTheOpeningStateAgain) {
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  ChooseFuel(4);
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Click(IDC_HOTWATER_CALCULATE);
  // Makes sure the first dialog really held a result, or the zeros found after reopening would
  // prove nothing.
  ASSERT_NE(Text(IDC_HOTWATER_HOURLY_HEAT), "0");
  PressKeyOn(*dlg, IDC_HOTWATER_MAX_HOURLY_FLOW, Qt::Key_Escape);
  ASSERT_FALSE(dlg->dialog()->isVisible());

  // This is a new dialog object over the same ui, so the check fails if any choice or result
  // outlives the dialog that held it.
  Open();
  ExpectOpeningState();
}

// The opening flow is 0, and each result must then come out as a plain 0, not as nan or an empty
// text.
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
// Only the medium consumption and the transfer area differ between the rows. The hot-water figure
// agrees with 10000 L/h × (60 − 10) × 1.15 / (90 − 70) = 28750; the heater changes the area and
// leaves the consumption alone.
const ExampleCase kExamples[] = {
    {"steam, storage heater", IDC_HOTWATER_STEAM, IDC_HOTWATER_STORAGE_HEATER, 1113.28, 16.177},
    {"steam, instantaneous heater", IDC_HOTWATER_STEAM, IDC_HOTWATER_INSTANTANEOUS_HEATER, 1113.28,
     16.538},
    {"hot water, storage heater", IDC_HOTWATER_HOT_WATER, IDC_HOTWATER_STORAGE_HEATER, 28750.0,
     35.409},
    {"hot water, instantaneous heater", IDC_HOTWATER_HOT_WATER, IDC_HOTWATER_INSTANTANEOUS_HEATER,
     28750.0, 47.335},
};

TEST_F(HotWaterDlgTest, TheDesignExampleThroughTheForm) {
  for (const ExampleCase& example : kExamples) {
    SCOPED_TRACE(example.name);
    Click(example.mediumButton);
    Click(example.heaterButton);
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
    Click(IDC_HOTWATER_CALCULATE);
    ASSERT_TRUE(ui.Prompts().empty());

    // The record takes 0 for steam and 1 for hot water, then 0 for the storage heater and 1 for
    // the instantaneous one, so the button ids are translated here.
    HotWaterDesign expected =
        ExampleDesign(example.mediumButton == IDC_HOTWATER_STEAM ? 0 : 1,
                      example.heaterButton == IDC_HOTWATER_STORAGE_HEATER ? 0 : 1);
    // The run fills the result members of expected in place; until then they cannot be compared
    // with the form.
    RunHotWaterCalculation(expected, 0);

    // The hourly heat depends on neither the medium nor the heater, so one literal serves all four
    // cases.
    EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
    EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_CONSUMPTION),
              FieldTextFromFloat(expected.m_mediumConsumption));
    EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), FieldTextFromFloat(expected.m_transferArea));
    EXPECT_EQ(Text(IDC_HOTWATER_CIRCULATION_FLOW), FieldTextFromFloat(expected.m_circulationFlow));
    EXPECT_EQ(Text(IDC_HOTWATER_FUEL_CONSUMPTION), FieldTextFromFloat(expected.m_fuelConsumption));

    // The comparisons above show that form and core agree; these show that both agree with
    // independent figures. Each tolerance is half a unit in the last quoted place: 0.005 for two
    // decimals, 0.0005 for three.
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_MEDIUM_CONSUMPTION)), example.mediumConsumption, 0.005);
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_TRANSFER_AREA)), example.transferArea, 0.0005);
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_CIRCULATION_FLOW)), 6.50, 0.005);
    // Coal at 5810 and 50 % gives 581.94446 / (5.81 × 0.5) = 200.325, which rounds to the quoted
    // 200.33 and lies just inside the tolerance.
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_FUEL_CONSUMPTION)), 200.33, 0.005);
  }
}

// Results that are not finite numbers are shown as the field text writes them and read back by
// the next run without a prompt, so the form never locks itself.
struct NonFiniteCase {
  const char* name;
  int id;
  const char* text;
  int resultId;
  const char* result;
};
// Each row spoils one input and names the result it reaches. A zero divisor gives inf; hot 10
// equals the opening cold 10, which gives nan.
const NonFiniteCase kNonFinite[] = {
    {"no transfer coefficient", IDC_HOTWATER_TRANSFER_COEFF, "0", IDC_HOTWATER_TRANSFER_AREA,
     "inf"},
    {"no pipe temperature drop", IDC_HOTWATER_PIPE_TEMP_DROP, "0", IDC_HOTWATER_CIRCULATION_FLOW,
     "inf"},
    {"hot as cold", IDC_HOTWATER_HOT_TEMP, "10", IDC_HOTWATER_CIRCULATION_FLOW, "nan"},
    {"no heater efficiency", IDC_HOTWATER_HEATER_EFFICIENCY, "0", IDC_HOTWATER_FUEL_CONSUMPTION,
     "inf"},
};

TEST_F(HotWaterDlgTest, NonFiniteResultsReadBackWithoutAPrompt) {
  for (const NonFiniteCase& c : kNonFinite) {
    SCOPED_TRACE(c.name);
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
    Type(c.id, c.text);
    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_EQ(Text(c.resultId), c.result);
    // The first press left inf or nan in a result field. This press reads that field along with
    // the inputs, which is the point where a prompt could appear.
    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_EQ(Text(c.resultId), c.result);
    // With the good value back, the result must become an ordinary number again, and the next row
    // starts with one spoiled input only.
    Type(c.id, OpeningText(c.id));
    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_NE(Text(c.resultId), c.result);
    // Comparing the list of texts, not just its size, makes a failure print what the prompts said.
    EXPECT_EQ(ui.PromptTexts(), std::vector<std::string>{});
  }
  // The instantaneous heater takes a logarithmic mean temperature difference. With hot and cold
  // both 10 the differences at the two ends are equal: their difference is 0, their ratio 1, and 0
  // / ln 1 is 0 / 0, hence nan.
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  Type(IDC_HOTWATER_HOT_TEMP, "10");
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), "nan") << "Δt is 0/ln 1";
  // The nan is still on show, so closing has to read it back just as a run does.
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
  // The medium outlet field is enabled only with hot water chosen, and the table types into it.
  Click(IDC_HOTWATER_HOT_WATER);
  for (const FieldText& boundary : kBoundaryTexts) {
    SCOPED_TRACE("field " + std::to_string(boundary.id) + " at " + boundary.text);
    Type(boundary.id, boundary.text);
    // Each field is judged by its own range alone: hot 0 passes although cold stands at 10, and
    // outlet 100 passes although the inlet is 90.
    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_EQ(ui.PromptTexts(), std::vector<std::string>{});
    Type(boundary.id, OpeningText(boundary.id));
  }
}

TEST_F(HotWaterDlgTest, RangesRefuseTheNearestValuesBeyondBothBounds) {
  Click(IDC_HOTWATER_HOT_WATER);
  // The form's ranges as written, not taken from where the code keeps them.
  const std::pair<int, InputRange> ranged[] = {
      {IDC_HOTWATER_MAX_HOURLY_FLOW, {0, 1000}}, {IDC_HOTWATER_HOT_TEMP, {0, 100}},
      {IDC_HOTWATER_COLD_TEMP, {0, 50}},         {IDC_HOTWATER_LOSS_FACTOR, {1, 5}},
      {IDC_HOTWATER_SCALE_FACTOR, {0.1f, 1}},    {IDC_HOTWATER_MEDIUM_OUT_TEMP, {0, 100}},
  };
  for (const auto& [id, range] : ranged) {
    for (const std::string& text : TextsJustOutside(range)) {
      SCOPED_TRACE("field " + std::to_string(id) + " at " + text);
      // ui keeps all prompts of the test, so the count is taken before the press and must grow by
      // exactly one.
      const std::size_t prompts = ui.Prompts().size();
      Type(id, text);
      Click(IDC_HOTWATER_CALCULATE);
      EXPECT_EQ(ui.Prompts().size(), prompts + 1);
      // Without this the bad text would still be there for the next case and could raise the
      // prompt in its place.
      Type(id, OpeningText(id));
    }
  }
}

// The medium consumption is weighed for steam and measured for hot water: its unit follows.
TEST_F(HotWaterDlgTest, MediumChoiceSwitchesOnlyTheEnablingAndTheConsumptionUnit) {
  const std::vector<std::string> before = FieldTexts();
  EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_UNIT), "kg/h");
  Click(IDC_HOTWATER_HOT_WATER);
  EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_UNIT), "L/h");
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER));
  EXPECT_FALSE(Checked(IDC_HOTWATER_STEAM));
  EXPECT_FALSE(Enabled(IDC_HOTWATER_STEAM_PRESSURE));
  EXPECT_TRUE(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP));
  EXPECT_TRUE(Enabled(IDC_HOTWATER_MEDIUM_OUT_TEMP));
  EXPECT_TRUE(Checked(IDC_HOTWATER_STORAGE_HEATER))
      << "the heater buttons are a group of their own";
  // Switching the medium must neither clear the results nor rewrite the temperatures and pressure
  // it enables or disables.
  EXPECT_EQ(FieldTexts(), before);

  Click(IDC_HOTWATER_STEAM);
  EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_UNIT), "kg/h");
  EXPECT_TRUE(Enabled(IDC_HOTWATER_STEAM_PRESSURE));
  EXPECT_FALSE(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP));
  EXPECT_FALSE(Enabled(IDC_HOTWATER_MEDIUM_OUT_TEMP));
  EXPECT_EQ(FieldTexts(), before);

  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  EXPECT_TRUE(Checked(IDC_HOTWATER_STEAM)) << "the medium buttons are a group of their own";
  EXPECT_FALSE(Checked(IDC_HOTWATER_STORAGE_HEATER));
  EXPECT_TRUE(Enabled(IDC_HOTWATER_STEAM_PRESSURE));
  EXPECT_EQ(FieldTexts(), before);

  // Moves off steam first, so that the defaults button has a medium to bring back.
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_DEFAULTS);
  EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_UNIT), "kg/h") << "the opening medium is steam";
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
// Coal comes last because the form opens on row 0. In this order each choice changes the
// selection, and coal's own presets are seen to return.
const FuelCase kFuelChoices[] = {
    {4, "988", "75", "kW"},   {1, "11621", "60", "kg"}, {2, "8480", "70", "m3"},
    {3, "11040", "70", "m3"}, {0, "5810", "50", "kg"},
};

TEST_F(HotWaterDlgTest, ChoosingAFuelPresetsItsValuesAndUnit) {
  for (const FuelCase& fuel : kFuelChoices) {
    SCOPED_TRACE("fuel " + std::to_string(fuel.row));
    // The form writes 60 where the user typed 60.0, so the shorter text below is evidence that
    // this field was read and written back.
    Type(IDC_HOTWATER_HOT_TEMP, "60.0");
    // A value belonging to no fuel, so a preset that failed to arrive would show.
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
  PressKeyOn(*dlg, IDC_HOTWATER_FUEL_LIST, Qt::Key_Down);
  EXPECT_EQ(FuelList()->currentRow(), 1);
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "11621");
  EXPECT_EQ(Text(IDC_HOTWATER_HEATER_EFFICIENCY), "60");
  // End jumps from row 1 straight to row 4, so the presets must be those of the row arrived at.
  PressKeyOn(*dlg, IDC_HOTWATER_FUEL_LIST, Qt::Key_End);
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "988");
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), "kW");
}

TEST_F(HotWaterDlgTest, AFuelSelectedByProgramSendsNoNotification) {
  // A tripwire: reading the form would prompt at this text, and writing the form back would
  // replace it.
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "abc");
  CListBox list;
  CDataExchange bind(dlg.get(), false);
  DDX_Control(&bind, IDC_HOTWATER_FUEL_LIST, list);
  // As with a Windows list box, setting the selection from code sends no selection change. The row
  // moves, but coal's calorific value and unit stay.
  list.SetCurSel(4);
  EXPECT_EQ(FuelList()->currentRow(), 4);
  EXPECT_TRUE(ui.Prompts().empty()) << "nothing was read";
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "5810");
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), "kg");
  EXPECT_EQ(Text(IDC_HOTWATER_MAX_HOURLY_FLOW), "abc");
}

// A field that cannot be read, and a fuel chosen meanwhile: the prompt, the focus on the field,
// the fuel's H, E and unit, and every other text as the user left it.
TEST_F(HotWaterDlgTest, AFuelChosenWhileAFieldFailsStillTakesEffect) {
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  // Fills the results with figures other than 0, so that a stray write to them would be noticed
  // below.
  Click(IDC_HOTWATER_CALCULATE);
  Type(IDC_HOTWATER_COLD_TEMP, "20.0");        // read before the failing field
  Type(IDC_HOTWATER_PIPE_TEMP_DROP, "zehn");   // fails
  Type(IDC_HOTWATER_STEAM_PRESSURE, "0.20");   // after it: never read
  Type(IDC_HOTWATER_CALORIFIC_VALUE, "7000");  // replaced by the preset
  // Taken before the choice, with 20.0 and 0.20 as typed; a write-back would turn them into 20 and
  // 0.2.
  std::vector<std::string> expected = FieldTexts();

  ChooseFuel(4);
  ASSERT_EQ(ui.Prompts().size(), 1u);
  EXPECT_TRUE(Focused(IDC_HOTWATER_PIPE_TEMP_DROP));
  EXPECT_EQ(Text(IDC_HOTWATER_CALORIFIC_VALUE), "988");
  EXPECT_EQ(Text(IDC_HOTWATER_HEATER_EFFICIENCY), "75");
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_UNIT), "kW");
  EXPECT_EQ(FuelList()->currentRow(), 4);
  // expected[i] and kOpeningTexts[i] are the same field because FieldTexts walks that table. The
  // fuel unit at the end of expected is left out: it changes and is checked above.
  for (std::size_t i = 0; i < std::size(kOpeningTexts); ++i) {
    const int id = kOpeningTexts[i].id;
    if (id == IDC_HOTWATER_CALORIFIC_VALUE || id == IDC_HOTWATER_HEATER_EFFICIENCY) continue;
    EXPECT_EQ(Text(id), expected[i]) << "field " << id << " was written";
  }

  Type(IDC_HOTWATER_PIPE_TEMP_DROP, "10");
  Click(IDC_HOTWATER_CALCULATE);
  // Still the single prompt from the fuel choice: with the drop readable again this run goes
  // through.
  EXPECT_EQ(ui.Prompts().size(), 1u);
  EXPECT_EQ(Text(IDC_HOTWATER_COLD_TEMP), "20");
  EXPECT_EQ(Text(IDC_HOTWATER_HEATER_EFFICIENCY), "75") << "the preset was taken into the record";
  // The heat follows the temperature rise: 581.94446 × (60 − 20) / (60 − 10) = 465.556.
  EXPECT_NEAR(Shown(Text(IDC_HOTWATER_HOURLY_HEAT)), 465.556, 0.0005) << "read afresh: cold 20";
}

// A field that cannot be read stops the run at its prompt: no report is asked for, nothing is
// computed, nothing is written, and the next press reads everything afresh.
class HotWaterBadFieldTest : public HotWaterDlgTest,
                             public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(HotWaterBadFieldTest, StopsTheRunAndKeepsTheTyping) {
  const BadFieldCase& bad = GetParam();
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Click(IDC_HOTWATER_CALCULATE);
  ASSERT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");

  // Calculating and saving share the same reading of the fields, so both must stop in the same
  // way. Each pass ends by restoring the state the next one starts from.
  for (int button : {IDC_HOTWATER_CALCULATE, IDC_HOTWATER_SAVE_RESULTS}) {
    SCOPED_TRACE(button == IDC_HOTWATER_CALCULATE ? "计算" : "结果存盘");
    // The text serves twice: a run that went on would change the results, and a write-back would
    // shorten it to 20.
    Type(IDC_HOTWATER_COLD_TEMP, "20.0");  // would change every result
    // Steam is chosen, so the outlet is disabled and can only be typed into by way of the
    // hot-water button. The run still reads it and must still refuse it.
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
    // The fields are read before a file name is asked for, so a failing field leaves no save
    // request behind.
    EXPECT_TRUE(ui.SaveRequests().empty()) << "a report was asked for";

    // The flow goes back to 10, not to its opening 0, because the figures below belong to the 10
    // m3/h example.
    if (bad.id == IDC_HOTWATER_MEDIUM_OUT_TEMP)
      TypeIntoMediumField(bad.id, OpeningText(bad.id));
    else
      Type(bad.id, bad.id == IDC_HOTWATER_MAX_HOURLY_FLOW ? "10" : OpeningText(bad.id));
    Click(IDC_HOTWATER_CALCULATE);  // no file asked for: the request went with the failed run
    EXPECT_EQ(ui.Prompts().size(), prompts + 1);
    EXPECT_EQ(Text(IDC_HOTWATER_COLD_TEMP), "20");
    EXPECT_NEAR(Shown(Text(IDC_HOTWATER_HOURLY_HEAT)), 465.556, 0.0005);
    // Cold 10 and a fresh run bring back 581.94446, the starting point for the second button.
    Type(IDC_HOTWATER_COLD_TEMP, "10");
    Click(IDC_HOTWATER_CALCULATE);
    ASSERT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, HotWaterBadFieldTest, ::testing::ValuesIn(kBadFields),
                         [](const ::testing::TestParamInfo<BadFieldCase>& info) {
                           // gtest accepts only letters, digits and underscores in a test name, so
                           // the rows' own names, with spaces and ε, cannot serve. The index keeps
                           // names distinct should two rows use the same field.
                           return "Field" + std::to_string(info.param.id) + "_" +
                                  std::to_string(info.index);
                         });

TEST_F(HotWaterDlgTest, HelpShowsTheNotesAndTouchesNothing) {
  Click(IDC_HOTWATER_HOT_WATER);
  ChooseFuel(3);
  // Typed after the fuel is chosen: choosing a fuel reads the form and would prompt at this text.
  // From here on, a prompt would mean that the notes button read the fields.
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "abc");
  const std::vector<std::string> before = FieldTexts();

  Click(IDC_HOTWATER_NOTES);
  // Pressed twice, so the second box must match the first and be counted on its own.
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

}  // namespace
