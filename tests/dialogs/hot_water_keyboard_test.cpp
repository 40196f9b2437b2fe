// The hot-water dialog by keyboard, and its closing: 退出, Escape, Enter, Tab order and the
// arrow keys in the radio groups.
#include <gtest/gtest.h>

#include <QApplication>

#include "hotwater/hot_water_run.h"
#include "tests/dialogs/hot_water_dlg_fixture.h"

namespace {

// "退出" reads every field and closes only when all pass; Escape closes regardless.
TEST_F(HotWaterDlgTest, ExitStaysOpenOnABadFieldAndEscapeCloses) {
  // Each pass leaves the form as it found it, so exactly one field is bad at a time and the one
  // new prompt can be laid to that field.
  for (const BadFieldCase& bad : kBadFields) {
    SCOPED_TRACE(bad.name);
    // The medium's outlet temperature is disabled while steam is chosen, as it is at opening, so
    // plain typing would not reach it and a separate helper enters the text.
    if (bad.id == IDC_HOTWATER_MEDIUM_OUT_TEMP)
      TypeIntoMediumField(bad.id, bad.text);
    else
      Type(bad.id, bad.text);
    // Prompts pile up over the whole loop, so the count before the click is kept and the check is
    // on the increase of one.
    const std::size_t prompts = ui.Prompts().size();
    Click(IDOK);
    EXPECT_EQ(ui.Prompts().size(), prompts + 1);
    EXPECT_TRUE(dlg->dialog()->isVisible());
    if (Enabled(bad.id)) {
      EXPECT_TRUE(Focused(bad.id));  // a disabled field cannot take it
    }
    // The rejected text must stay as typed, neither cleared nor corrected, so that the user can
    // mend it.
    EXPECT_EQ(Text(bad.id), bad.text);
    // Putting the opening text back matters for the next pass: a field left bad here could draw
    // the prompt in place of the next one.
    if (bad.id == IDC_HOTWATER_MEDIUM_OUT_TEMP)
      TypeIntoMediumField(bad.id, OpeningText(bad.id));
    else
      Type(bad.id, OpeningText(bad.id));
  }
  // This text is not put back, so Escape is pressed on a changed form; the result is IDCANCEL,
  // where 退出 gives IDOK.
  Type(IDC_HOTWATER_HOT_TEMP, "150");
  PressKeyOn(*dlg, IDC_HOTWATER_HOT_TEMP, Qt::Key_Escape);
  EXPECT_FALSE(dlg->dialog()->isVisible());
  EXPECT_EQ(dlg->dialog()->result(), IDCANCEL);
}

TEST_F(HotWaterDlgTest, EnterInAFieldIsTheDefaultButtonExit) {
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  PressKeyOn(*dlg, IDC_HOTWATER_MAX_HOURLY_FLOW, Qt::Key_Return);
  EXPECT_FALSE(dlg->dialog()->isVisible());
  EXPECT_EQ(dlg->dialog()->result(), IDOK);
  EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(HotWaterDlgTest, EnterOnAFocusedButtonPressesThatButton) {
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  // The same key that closed the form from a field must here go to the focused button. The form
  // staying open rules out 退出, and the heat, which opens at 0, shows that the calculation ran.
  PressKeyOn(*dlg, IDC_HOTWATER_CALCULATE, Qt::Key_Return);
  EXPECT_TRUE(dlg->dialog()->isVisible());
  EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
}

// Tab walks the tab stops in template order, disabled fields skipped; each radio group is one
// stop, at its checked button.
TEST_F(HotWaterDlgTest, TabWalksTheFormInTemplateOrder) {
  // The list starts at the stop after the hourly flow and ends on the hourly flow itself, so its
  // 25 steps make one full round. The two medium temperatures are missing because steam, the
  // medium at opening, keeps them disabled.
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
      IDC_HOTWATER_DEFAULTS,
      IDC_HOTWATER_FUEL_LIST,
      IDC_HOTWATER_CALORIFIC_VALUE,
      IDC_HOTWATER_HEATER_EFFICIENCY,
      IDC_HOTWATER_FUEL_CONSUMPTION,
      IDC_HOTWATER_MAX_HOURLY_FLOW,
  };
  // The keys below go to the application's focus widget, which is null until the window is active,
  // so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->dialog()));
  ASSERT_TRUE(Focused(IDC_HOTWATER_MAX_HOURLY_FLOW));
  for (int id : kSteamOrder) {
    // The focus is looked up anew for each key, so every step starts where the last one ended; one
    // wrong stop therefore tends to shift the ones after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Focused(id)) << "expected " << id << ", focus on "
                             << dlg->dialog()->focusWidget()->objectName().toStdString();
  }

  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  // With hot water chosen, the two temperatures take the place of the steam pressure, and both
  // radio groups are entered at their newly checked buttons. The walk stops at the pipe loss, past
  // the last stop that the two clicks change.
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
  // The clicks above were on radio buttons, so the focus is set to the stop just before the medium
  // group to give the walk a known start.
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
  const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  // Counts passed here depend on which fields are enabled at the time, since a disabled field
  // takes no step.
  const auto tabs = [&key](int count) {
    for (int i = 0; i < count; ++i) key(Qt::Key_Tab);
  };
  // Both sides are checked: with steam the pressure is open and the two temperatures closed,
  // otherwise the reverse.
  const auto expectSteamFields = [this](bool steam) {
    EXPECT_EQ(Enabled(IDC_HOTWATER_STEAM_PRESSURE), steam);
    EXPECT_EQ(Enabled(IDC_HOTWATER_MEDIUM_IN_TEMP), !steam);
    EXPECT_EQ(Enabled(IDC_HOTWATER_MEDIUM_OUT_TEMP), !steam);
  };
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg->dialog()));
  ASSERT_TRUE(Focused(IDC_HOTWATER_MAX_HOURLY_FLOW));
  QTest::keyClicks(QApplication::focusWidget(), "10");  // over the text selected at opening

  // Three steps: hot temperature, cold temperature, then the medium group at its checked button.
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
  // Right must do the same as Down did, and it leaves hot water chosen for the rest of the test.
  key(Qt::Key_Right);
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER));
  expectSteamFields(false);

  tabs(1);
  EXPECT_TRUE(Focused(IDC_HOTWATER_MEDIUM_IN_TEMP)) << "the steam pressure is closed now";
  // Five steps from the inlet temperature: outlet temperature, scale factor, transfer coefficient,
  // loss factor, then the heater group.
  tabs(5);
  ASSERT_TRUE(Focused(IDC_HOTWATER_STORAGE_HEATER));
  key(Qt::Key_Down);
  EXPECT_TRUE(Focused(IDC_HOTWATER_INSTANTANEOUS_HEATER));
  EXPECT_TRUE(Checked(IDC_HOTWATER_INSTANTANEOUS_HEATER));
  EXPECT_TRUE(Checked(IDC_HOTWATER_HOT_WATER)) << "the heater keys moved the medium";

  // Nine steps: three pipe and circulation inputs, 退出, four result fields, then 计算.
  tabs(9);
  ASSERT_TRUE(Focused(IDC_HOTWATER_CALCULATE));
  key(Qt::Key_Space);
  // The same design is run directly, with hot water, the instantaneous heater and fuel row 0, to
  // give the values the form should show.
  HotWaterDesign expected = ExampleDesign(1, 1);
  RunHotWaterCalculation(expected, 0);
  EXPECT_EQ(Text(IDC_HOTWATER_MEDIUM_CONSUMPTION),
            FieldTextFromFloat(expected.m_mediumConsumption));
  EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), FieldTextFromFloat(expected.m_transferArea));
  // The fixed figure does not come from the calculation, so an error shared by the form and the
  // direct run still shows; 47.3345 to 47.3355 passes.
  EXPECT_NEAR(Shown(Text(IDC_HOTWATER_TRANSFER_AREA)), 47.335, 0.0005);
  EXPECT_TRUE(ui.Prompts().empty());
}

}  // namespace
