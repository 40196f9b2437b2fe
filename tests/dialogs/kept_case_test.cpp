// The case each tool keeps: the inputs it was closed with come back at its next opening, in the
// same run and after a restart, whichever way it was closed; results do not. Whatever in the
// settings would not pass the form's own rules leaves its field, or the whole form, at the
// opening values, and the defaults button puts those back.
#include "dialogs/kept_case.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/hot_water_dlg.h"
#include "dialogs/orifice_plate_dlg.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"
#include "tests/support/temporary_settings.h"

namespace {

constexpr char kHotWaterGroup[] = "HotWaterCase";
constexpr char kOrificeGroup[] = "OrificeCase";

struct FieldText {
  int id;
  std::string text;
};
using FieldTexts = std::vector<FieldText>;

// A form's state as a user reads it: the texts of some fields, the checked radio buttons and,
// for the hot-water form, the fuel chosen.
struct FormState {
  FieldTexts fields;
  std::vector<int> checked;
  int fuelRow = -1;  // the hot-water form only
};

std::string Text(CDialog& dlg, int id) { return dlg.GetDlgItem(id)->GetWindowText(); }

void ExpectState(CDialog& dlg, const FormState& state) {
  for (const FieldText& field : state.fields)
    EXPECT_EQ(Text(dlg, field.id), field.text) << "field " << field.id;
  for (int id : state.checked)
    EXPECT_TRUE(FindControl<QRadioButton>(dlg, id)->isChecked()) << "radio " << id;
  if (state.fuelRow >= 0) {
    EXPECT_EQ(FindControl<QListWidget>(dlg, IDC_HOTWATER_FUEL_LIST)->currentRow(), state.fuelRow);
  }
}

// Sets the form to the state. The orifice form's mode goes first, since it opens the field of
// the known quantity; the hot-water form's medium fields are typed while their medium is chosen,
// and its medium and heater are chosen last. The fuel's presets come before the texts, which may
// hold H and E of the user's own.
void EnterState(CDialog& dlg, const FormState& state) {
  const bool hotWater = dlg.GetDlgItem(IDC_HOTWATER_HOT_WATER) != nullptr;
  if (!hotWater)
    for (int id : state.checked) ClickControl(dlg, id);
  if (state.fuelRow >= 0) ClickListRow(dlg, IDC_HOTWATER_FUEL_LIST, state.fuelRow);
  std::vector<bool> typed(state.fields.size(), false);
  for (int medium : {IDC_HOTWATER_HOT_WATER, IDC_HOTWATER_STEAM}) {
    if (hotWater) ClickControl(dlg, medium);
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
      if (typed[i] || !dlg.GetDlgItem(state.fields[i].id)->IsWindowEnabled()) continue;
      TypeIntoControl(dlg, state.fields[i].id, state.fields[i].text);
      typed[i] = true;
    }
  }
  if (hotWater)
    for (int id : state.checked) ClickControl(dlg, id);
}

// How a user closes the form; each keeps the case.
enum class Closing { Exit, Escape, CloseBox };

void Close(CDialog& dlg, Closing closing) {
  switch (closing) {
    case Closing::Exit:
      ClickControl(dlg, IDOK);
      break;
    case Closing::Escape:
      QTest::keyClick(dlg.dialog(), Qt::Key_Escape);
      break;
    case Closing::CloseBox:
      dlg.dialog()->close();
      break;
  }
  EXPECT_FALSE(dlg.dialog()->isVisible());
}

const FieldTexts kHotWaterResultsAtOpening = {
    {IDC_HOTWATER_HOURLY_HEAT, "0"},      {IDC_HOTWATER_MEDIUM_CONSUMPTION, "0"},
    {IDC_HOTWATER_TRANSFER_AREA, "0"},    {IDC_HOTWATER_CIRCULATION_FLOW, "0"},
    {IDC_HOTWATER_FUEL_CONSUMPTION, "0"},
};

const FormState kHotWaterOpening{
    {{IDC_HOTWATER_MAX_HOURLY_FLOW, "0"},
     {IDC_HOTWATER_HOT_TEMP, "60"},
     {IDC_HOTWATER_COLD_TEMP, "10"},
     {IDC_HOTWATER_LOSS_FACTOR, "1.15"},
     {IDC_HOTWATER_SCALE_FACTOR, "0.7"},
     {IDC_HOTWATER_TRANSFER_COEFF, "600"},
     {IDC_HOTWATER_PIPE_LOSS_PERCENT, "10"},
     {IDC_HOTWATER_PIPE_TEMP_DROP, "10"},
     {IDC_HOTWATER_EXTRA_FLOW_PERCENT, "15"},
     {IDC_HOTWATER_MEDIUM_OUT_TEMP, "70"},
     {IDC_HOTWATER_MEDIUM_IN_TEMP, "90"},
     {IDC_HOTWATER_STEAM_PRESSURE, "0.2"},
     {IDC_HOTWATER_CALORIFIC_VALUE, "5810"},
     {IDC_HOTWATER_HEATER_EFFICIENCY, "50"},
     {IDC_HOTWATER_FUEL_UNIT, "kg"}},
    {IDC_HOTWATER_STEAM, IDC_HOTWATER_STORAGE_HEATER},
    0,
};

// Every input changed from its opening value; the medium and heater as the row gives them, and
// fuel 4 with H and E of the user's own.
FormState HotWaterCase(int mediumButton, int heaterButton) {
  return {{{IDC_HOTWATER_MAX_HOURLY_FLOW, "12.5"},
           {IDC_HOTWATER_HOT_TEMP, "65"},
           {IDC_HOTWATER_COLD_TEMP, "8"},
           {IDC_HOTWATER_LOSS_FACTOR, "1.2"},
           {IDC_HOTWATER_SCALE_FACTOR, "0.1"},
           {IDC_HOTWATER_TRANSFER_COEFF, "700"},
           {IDC_HOTWATER_PIPE_LOSS_PERCENT, "7"},
           {IDC_HOTWATER_PIPE_TEMP_DROP, "12"},
           {IDC_HOTWATER_EXTRA_FLOW_PERCENT, "20"},
           {IDC_HOTWATER_MEDIUM_OUT_TEMP, "65"},
           {IDC_HOTWATER_MEDIUM_IN_TEMP, "95"},
           {IDC_HOTWATER_STEAM_PRESSURE, "0.35"},
           {IDC_HOTWATER_CALORIFIC_VALUE, "1000"},
           {IDC_HOTWATER_HEATER_EFFICIENCY, "80"}},
          {mediumButton, heaterButton},
          4};
}

const FieldTexts kOrificeResultsAtOpening[] = {
    {{IDC_ORIFICE_DIAMETER, "0"}},    // mode 0: the bore
    {{IDC_ORIFICE_HEAD_LOSS, "10"}},  // mode 1: the head loss
};

FormState OrificeCase(int mode) {
  FormState state{{{IDC_ORIFICE_UPSTREAM_DN, "100"},
                   {IDC_ORIFICE_DOWNSTREAM_DN, "80"},
                   {IDC_ORIFICE_FLOW, "12.5"}},
                  {mode == 0 ? IDC_ORIFICE_KNOWN_HEAD_LOSS : IDC_ORIFICE_KNOWN_DIAMETER}};
  state.fields.push_back(mode == 0 ? FieldText{IDC_ORIFICE_HEAD_LOSS, "7.5"}
                                   : FieldText{IDC_ORIFICE_DIAMETER, "40"});
  return state;
}

using DialogMaker = std::function<std::unique_ptr<CDialog>(UiService&, KeptCase&)>;

std::unique_ptr<CDialog> MakeHotWater(UiService& ui, KeptCase& kept) {
  return std::make_unique<CHotWaterDlg>(ui, kept);
}
std::unique_ptr<CDialog> MakeOrifice(UiService& ui, KeptCase& kept) {
  return std::make_unique<COrificePlateDlg>(ui, kept);
}

class KeptCaseTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { GuiApplication(); }

  std::unique_ptr<CDialog> Open(const DialogMaker& make, KeptCase& kept) {
    std::unique_ptr<CDialog> dlg = make(ui, kept);
    EXPECT_TRUE(dlg->Create());
    return dlg;
  }

  // Enters the case, calculates, closes; then opens again from the same kept case (the same
  // run) and from one read anew from the settings (a restart).
  void ExpectKeptAcrossClosingAndRestart(const DialogMaker& make, const char* group,
                                         const FormState& entered, int calculateButton,
                                         Closing closing, const FieldTexts& resultsAtOpening) {
    KeptCase kept(group);
    {
      std::unique_ptr<CDialog> dlg = Open(make, kept);
      EnterState(*dlg, entered);
      ClickControl(*dlg, calculateButton);
      Close(*dlg, closing);
    }
    KeptCase afterRestart(group);
    for (KeptCase* source : {&kept, &afterRestart}) {
      SCOPED_TRACE(source == &kept ? "reopened" : "after a restart");
      std::unique_ptr<CDialog> dlg = Open(make, *source);
      ExpectState(*dlg, entered);
      ExpectState(*dlg, {resultsAtOpening, {}});
      EXPECT_TRUE(ui.Prompts().empty());
    }
  }

  TemporarySettings settings;
  ScriptedUiService ui;
};

struct KeptRow {
  const char* name;
  bool hotWater;
  int choice;  // hot water: 0 steam, 1 hot water; orifice: the mode
  Closing closing;
};

void PrintTo(const KeptRow& row, std::ostream* out) { *out << row.name; }

const KeptRow kKeptRows[] = {
    {"hot water, steam, closed with 退出", true, 0, Closing::Exit},
    {"hot water, hot-water medium, closed with Escape", true, 1, Closing::Escape},
    {"hot water, steam, closed by the close box", true, 0, Closing::CloseBox},
    {"orifice, head loss known, closed with 退出", false, 0, Closing::Exit},
    {"orifice, bore known, closed with Escape", false, 1, Closing::Escape},
};

class KeptCaseRowTest : public KeptCaseTest, public ::testing::WithParamInterface<KeptRow> {};

TEST_P(KeptCaseRowTest, InputsComeBackResultsDoNot) {
  const KeptRow& row = GetParam();
  if (row.hotWater) {
    const FormState entered =
        HotWaterCase(row.choice == 0 ? IDC_HOTWATER_STEAM : IDC_HOTWATER_HOT_WATER,
                     IDC_HOTWATER_INSTANTANEOUS_HEATER);
    ExpectKeptAcrossClosingAndRestart(MakeHotWater, kHotWaterGroup, entered, IDC_HOTWATER_CALCULATE,
                                      row.closing, kHotWaterResultsAtOpening);
  } else {
    ExpectKeptAcrossClosingAndRestart(MakeOrifice, kOrificeGroup, OrificeCase(row.choice),
                                      IDC_ORIFICE_CALCULATE, row.closing,
                                      kOrificeResultsAtOpening[row.choice]);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptCaseRowTest, ::testing::ValuesIn(kKeptRows));

// The fields and the unit of the medium consumption (L/h for hot water).
TEST_F(KeptCaseTest, TheMediumsFieldsAreEnabledAsTheKeptMediumWants) {
  KeptCase kept(kHotWaterGroup);
  {
    std::unique_ptr<CDialog> dlg = Open(MakeHotWater, kept);
    ClickControl(*dlg, IDC_HOTWATER_HOT_WATER);
    Close(*dlg, Closing::Exit);
  }
  std::unique_ptr<CDialog> dlg = Open(MakeHotWater, kept);
  EXPECT_FALSE(dlg->GetDlgItem(IDC_HOTWATER_STEAM_PRESSURE)->IsWindowEnabled());
  EXPECT_TRUE(dlg->GetDlgItem(IDC_HOTWATER_MEDIUM_IN_TEMP)->IsWindowEnabled());
  EXPECT_TRUE(dlg->GetDlgItem(IDC_HOTWATER_MEDIUM_OUT_TEMP)->IsWindowEnabled());
  EXPECT_EQ(dlg->GetDlgItem(IDC_HOTWATER_MEDIUM_UNIT)->GetWindowText(), "L/h");
}

TEST_F(KeptCaseTest, TheKeptCaseIsInTheSettingsFile) {
  KeptCase kept(kHotWaterGroup);
  {
    std::unique_ptr<CDialog> dlg = Open(MakeHotWater, kept);
    TypeIntoControl(*dlg, IDC_HOTWATER_HOT_TEMP, "65");
    Close(*dlg, Closing::Exit);
  }
  QFile file(settings.FilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << settings.FilePath().toStdString();
  const QByteArray contents = file.readAll();
  EXPECT_TRUE(contents.contains("[HotWaterCase]")) << contents.toStdString();
  EXPECT_TRUE(contents.contains("hot-temp=65")) << contents.toStdString();
}

// What was done to the settings after a case was kept, and what the next opening shows.
struct DamageRow {
  const char* name;
  bool hotWater;
  std::function<void(TemporarySettings&)> damage;
  FieldTexts changed;          // fields that fall back, with the texts they show
  std::vector<int> checked{};  // the radio buttons checked, when not those kept
  int fuelRow = -1;            // the fuel chosen, when not the one kept
  bool whole = false;          // the whole form falls back
};

void PrintTo(const DamageRow& row, std::ostream* out) { *out << row.name; }

std::function<void(TemporarySettings&)> SetKey(const char* group, const char* key, QVariant value) {
  return [=](TemporarySettings&) {
    QSettings s;
    s.beginGroup(QLatin1String(group));
    s.setValue(QLatin1String(key), value);
  };
}

std::function<void(TemporarySettings&)> RemoveKey(const char* group, const char* key) {
  return [=](TemporarySettings&) {
    QSettings s;
    s.beginGroup(QLatin1String(group));
    s.remove(QLatin1String(key));
  };
}

void WriteGarbage(TemporarySettings& settings) {
  QFile file(settings.FilePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray garbage;
  for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
  garbage.append("\n[HotWaterCase\nversion=1\nhot-temp=\"\\\x01\n=\n[]]]\n");
  file.write(garbage);
}

// One line that is no key, no value and no group, below the kept case, which is whole.
void AddStrayLine(TemporarySettings& settings) {
  QFile file(settings.FilePath());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("a line of no key\n");
}

const QString kString = QStringLiteral("x");

const DamageRow kDamageRows[] = {
    {"a text where a number belongs",
     true,
     SetKey(kHotWaterGroup, "hot-temp", QStringLiteral("warm")),
     {{IDC_HOTWATER_HOT_TEMP, "60"}}},
    {"a value above its range",
     true,
     SetKey(kHotWaterGroup, "cold-temp", QStringLiteral("51")),
     {{IDC_HOTWATER_COLD_TEMP, "10"}}},
    {"ε just below its range",
     true,
     SetKey(kHotWaterGroup, "scale-factor", QStringLiteral("0.0999")),
     {{IDC_HOTWATER_SCALE_FACTOR, "0.7"}}},
    {"a number with letters after it",
     true,
     SetKey(kHotWaterGroup, "transfer-coeff", QStringLiteral("700 W")),
     {{IDC_HOTWATER_TRANSFER_COEFF, "600"}}},
    {"a value that is no text",
     true,
     SetKey(kHotWaterGroup, "max-hourly-flow", QByteArray("12.5")),
     {{IDC_HOTWATER_MAX_HOURLY_FLOW, "0"}}},
    {"a missing key",
     true,
     RemoveKey(kHotWaterGroup, "steam-pressure"),
     {{IDC_HOTWATER_STEAM_PRESSURE, "0.2"}}},
    {"a medium that is no choice",
     true,
     SetKey(kHotWaterGroup, "medium", QStringLiteral("2")),
     {},
     {IDC_HOTWATER_STEAM, IDC_HOTWATER_STORAGE_HEATER}},
    {"a fuel index of 7",
     true,
     SetKey(kHotWaterGroup, "fuel", QStringLiteral("7")),
     {{IDC_HOTWATER_CALORIFIC_VALUE, "5810"},
      {IDC_HOTWATER_HEATER_EFFICIENCY, "50"},
      {IDC_HOTWATER_FUEL_UNIT, "kg"}},
     {},
     0},
    {"H unreadable beside a good fuel takes that fuel's preset",
     true,
     SetKey(kHotWaterGroup, "calorific-value", QStringLiteral("lots")),
     {{IDC_HOTWATER_CALORIFIC_VALUE, "988"}}},
    {"a case of another version",
     true,
     SetKey(kHotWaterGroup, "version", kString),
     {},
     {},
     -1,
     true},
    {"no version", true, RemoveKey(kHotWaterGroup, "version"), {}, {}, -1, true},
    {"a settings file of garbage", true, WriteGarbage, {}, {}, -1, true},
    {"a whole case beside one malformed line", true, AddStrayLine, {}, {}, -1, true},
    {"orifice: a diameter that is no integer",
     false,
     SetKey(kOrificeGroup, "upstream-dn", QStringLiteral("100.5")),
     {{IDC_ORIFICE_UPSTREAM_DN, "150"}}},
    {"orifice: a mode that is no choice",
     false,
     SetKey(kOrificeGroup, "known", QStringLiteral("-1")),
     {{IDC_ORIFICE_DIAMETER, "0"}, {IDC_ORIFICE_HEAD_LOSS, "10"}},  // mode 0 at its opening
     {IDC_ORIFICE_KNOWN_HEAD_LOSS}},
    {"orifice: a settings file of garbage", false, WriteGarbage, {}, {}, -1, true},
};

class DamagedSettingsTest : public KeptCaseTest, public ::testing::WithParamInterface<DamageRow> {};

// The orifice case is kept in mode 1, so that a mode that falls back shows the other field open.
TEST_P(DamagedSettingsTest, FallsBackAsFarAsTheDamageGoes) {
  const DamageRow& row = GetParam();
  const DialogMaker make = row.hotWater ? DialogMaker(MakeHotWater) : DialogMaker(MakeOrifice);
  const char* group = row.hotWater ? kHotWaterGroup : kOrificeGroup;
  const FormState entered =
      row.hotWater ? HotWaterCase(IDC_HOTWATER_STEAM, IDC_HOTWATER_STORAGE_HEATER) : OrificeCase(1);
  {
    KeptCase kept(group);
    std::unique_ptr<CDialog> dlg = Open(make, kept);
    EnterState(*dlg, entered);
    Close(*dlg, Closing::Exit);
  }
  row.damage(settings);
  // Another reader in the process has read the file first, as the shell does at a start:
  // QSettings tells only the first of its readers that a line is malformed.
  QSettings().allKeys();

  KeptCase afterRestart(group);
  std::unique_ptr<CDialog> dlg = Open(make, afterRestart);
  ASSERT_TRUE(dlg->dialog()->isVisible());
  if (row.whole) {
    ExpectState(*dlg,
                row.hotWater ? kHotWaterOpening : FormState{{}, {IDC_ORIFICE_KNOWN_HEAD_LOSS}});
    if (!row.hotWater) {
      ExpectState(*dlg, {{{IDC_ORIFICE_UPSTREAM_DN, "150"},
                          {IDC_ORIFICE_DOWNSTREAM_DN, "150"},
                          {IDC_ORIFICE_FLOW, "25"},
                          {IDC_ORIFICE_HEAD_LOSS, "10"},
                          {IDC_ORIFICE_DIAMETER, "0"}},
                         {}});
    }
  } else {
    FormState expected = entered;
    if (!row.checked.empty()) expected.checked = row.checked;
    if (row.fuelRow >= 0) expected.fuelRow = row.fuelRow;
    for (FieldText& field : expected.fields) {
      for (const FieldText& change : row.changed)
        if (change.id == field.id) field.text = change.text;
    }
    for (const FieldText& change : row.changed) expected.fields.push_back(change);
    ExpectState(*dlg, expected);
  }
  EXPECT_TRUE(ui.Prompts().empty());
  EXPECT_TRUE(ui.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedSettingsTest, ::testing::ValuesIn(kDamageRows));

// The defaults button puts back every input at its opening value, the fuel and the medium's
// enabling with them; the results of the last run stay until the next one.
TEST_F(KeptCaseTest, TheDefaultsButtonPutsBackTheOpeningValues) {
  KeptCase kept(kHotWaterGroup);
  std::unique_ptr<CDialog> dlg = Open(MakeHotWater, kept);
  EnterState(*dlg, HotWaterCase(IDC_HOTWATER_HOT_WATER, IDC_HOTWATER_INSTANTANEOUS_HEATER));
  ClickControl(*dlg, IDC_HOTWATER_CALCULATE);
  const std::string heat = Text(*dlg, IDC_HOTWATER_HOURLY_HEAT);
  ASSERT_NE(heat, "0");
  ClickControl(*dlg, IDC_HOTWATER_DEFAULTS);
  ExpectState(*dlg, kHotWaterOpening);
  EXPECT_EQ(Text(*dlg, IDC_HOTWATER_HOURLY_HEAT), heat);
  EXPECT_TRUE(dlg->GetDlgItem(IDC_HOTWATER_STEAM_PRESSURE)->IsWindowEnabled());
  EXPECT_FALSE(dlg->GetDlgItem(IDC_HOTWATER_MEDIUM_OUT_TEMP)->IsWindowEnabled());
  EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(KeptCaseTest, TheOrificeDefaultsButtonPutsBackTheOpeningValuesAndMode) {
  KeptCase kept(kOrificeGroup);
  std::unique_ptr<CDialog> dlg = Open(MakeOrifice, kept);
  EnterState(*dlg, OrificeCase(1));
  ClickControl(*dlg, IDC_ORIFICE_DEFAULTS);
  ExpectState(*dlg, {{{IDC_ORIFICE_UPSTREAM_DN, "150"},
                      {IDC_ORIFICE_DOWNSTREAM_DN, "150"},
                      {IDC_ORIFICE_FLOW, "25"},
                      {IDC_ORIFICE_HEAD_LOSS, "10"}},
                     {IDC_ORIFICE_KNOWN_HEAD_LOSS}});
  EXPECT_TRUE(dlg->GetDlgItem(IDC_ORIFICE_HEAD_LOSS)->IsWindowEnabled());
  EXPECT_FALSE(dlg->GetDlgItem(IDC_ORIFICE_DIAMETER)->IsWindowEnabled());
  ClickControl(*dlg, IDC_ORIFICE_CALCULATE);
  EXPECT_EQ(Text(*dlg, IDC_ORIFICE_DIAMETER), "58.050316");
}

// A form opened without a kept case opens at its opening values and keeps nothing.
TEST_F(KeptCaseTest, WithoutAKeptCaseNothingIsKept) {
  {
    CHotWaterDlg dlg(ui);
    ASSERT_TRUE(dlg.Create());
    TypeIntoControl(dlg, IDC_HOTWATER_HOT_TEMP, "65");
    Close(dlg, Closing::Exit);
  }
  KeptCase kept(kHotWaterGroup);
  EXPECT_EQ(kept.Text("hot-temp"), std::nullopt);
  std::unique_ptr<CDialog> dlg = Open(MakeHotWater, kept);
  ExpectState(*dlg, kHotWaterOpening);
}

}  // namespace
