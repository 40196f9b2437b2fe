// Every field of the tools' dialogs and of the project information says in its tooltip what it
// is, its unit and its range, in English and in Chinese, above the text the field shows; the
// ranges the form checks stand in it as the checks have them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/project_view/project_info_dlg.h"
#include "dialogs/demand_dlg.h"
#include "dialogs/hot_water_dlg.h"
#include "dialogs/orifice_plate_dlg.h"
#include "hotwater/input_ranges.h"
#include "platform/core/field_text.h"
#include "platform/gui/shell_text.h"
#include "res/demand_template.h"
#include "res/field_tip_strings.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/project_info_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// What a field's tooltip names in each language: its unit, or for a text what it may hold; and
// the range the form checks it against, if any.
struct FieldTipCase {
  // The dialog control's id, which the test reads back from the edit's object name.
  int id;
  // Looked for as a piece of the tooltip, so the wording around it may change. The punctuation
  // belongs to the match: ", mm:" is found only where the unit stands between a comma and a colon.
  const char* english;
  const char* chinese;
  // Points at the very range the hot-water code declares, so changing a limit there also changes
  // the text expected here. Null means that no range is looked for in the tip.
  const InputRange* checked = nullptr;
};

constexpr const char* kNoUnit = "dimensionless";
constexpr const char* kNoUnitZh = "无量纲";

const std::vector<FieldTipCase> kHotWaterTips = {
    {IDC_HOTWATER_MAX_HOURLY_FLOW, ", m3/h:", "，m3/h：", &kMaxHourlyFlowRange},
    {IDC_HOTWATER_HOT_TEMP, ", °C:", "，°C：", &kHotTempRange},
    {IDC_HOTWATER_COLD_TEMP, ", °C:", "，°C：", &kColdTempRange},
    {IDC_HOTWATER_STEAM_PRESSURE, "(gauge), MPa:", "（表压），MPa："},
    {IDC_HOTWATER_MEDIUM_IN_TEMP, ", °C:", "，°C："},
    {IDC_HOTWATER_MEDIUM_OUT_TEMP, ", °C:", "，°C：", &kMediumOutTempRange},
    {IDC_HOTWATER_SCALE_FACTOR, kNoUnit, kNoUnitZh, &kScaleFactorRange},
    {IDC_HOTWATER_TRANSFER_COEFF, ", W/(m2·°C):", "，W/(m2·°C)："},
    {IDC_HOTWATER_LOSS_FACTOR, kNoUnit, kNoUnitZh, &kLossFactorRange},
    {IDC_HOTWATER_PIPE_LOSS_PERCENT, ", %:", "，%："},
    {IDC_HOTWATER_PIPE_TEMP_DROP, ", °C:", "，°C："},
    {IDC_HOTWATER_EXTRA_FLOW_PERCENT, ", %:", "，%："},
    {IDC_HOTWATER_CALORIFIC_VALUE, ", W per kg, m3 or kW", "，W（每kg、每m3或每kW燃料）"},
    {IDC_HOTWATER_HEATER_EFFICIENCY, ", %:", "，%："},
    {IDC_HOTWATER_HOURLY_HEAT, ", kW:", "，kW："},
    {IDC_HOTWATER_MEDIUM_CONSUMPTION, "kg/h of steam or L/h of hot water", "蒸汽为kg/h，热水为L/h"},
    {IDC_HOTWATER_TRANSFER_AREA, ", m2:", "，m2："},
    {IDC_HOTWATER_CIRCULATION_FLOW, ", m3/h:", "，m3/h："},
    {IDC_HOTWATER_FUEL_CONSUMPTION, ", kg/h, m3/h or kW", "kg/h、m3/h或kW"},
};

const std::vector<FieldTipCase> kOrificeTips = {
    {IDC_ORIFICE_UPSTREAM_DN, ", mm:", "公称直径mm："},
    {IDC_ORIFICE_DOWNSTREAM_DN, ", mm:", "公称直径mm："},
    {IDC_ORIFICE_HEAD_LOSS, ", mH2O:", "，mH2O："},
    {IDC_ORIFICE_DIAMETER, ", mm:", "，mm："},
    {IDC_ORIFICE_FLOW, ", L/s:", "，L/s："},
};

const std::vector<FieldTipCase> kDemandTips = {
    {IDC_DEMAND_USERS, ", persons or beds:", "，人或床："},
    {IDC_DEMAND_QUOTA, ", L/(person·d):", "，L/(人·d)："},
    {IDC_DEMAND_HOURLY_FACTOR, kNoUnit, kNoUnitZh},
    {IDC_DEMAND_HOURS, ", h:", "，h："},
    {IDC_DEMAND_HOT_TEMP, ", °C:", "，°C："},
    {IDC_DEMAND_COLD_TEMP, ", °C:", "，°C："},
    {IDC_DEMAND_LOSS_FACTOR, kNoUnit, kNoUnitZh},
    {IDC_DEMAND_DENSITY, ", kg/L:", "，kg/L："},
    {IDC_DEMAND_FLOW, ", L/h:", "，L/h："},
    {IDC_DEMAND_FLOW_M3, ", m3/h:", "，m3/h："},
    {IDC_DEMAND_HEAT, ", kJ/h:", "，kJ/h："},
    {IDC_DEMAND_HEAT_KW, ", kW:", "，kW："},
};

// Counts on the ids running without a gap from the project name to the revision, both included. An
// edit whose id lies outside that run makes the field count differ and fails the test.
std::vector<FieldTipCase> ProjectInfoTips() {
  std::vector<FieldTipCase> cases;
  for (int id = IDC_INFO_PROJECT_NAME; id <= IDC_INFO_REVISION; ++id) {
    cases.push_back({id, "any text", "任意文字"});
  }
  return cases;
}

struct DialogCase {
  const char* name;
  // Builds a fresh dialog for each test but does not create its window; SetUp does that once the
  // language is in place.
  std::function<std::unique_ptr<CDialog>(UiService&)> make;
  std::vector<FieldTipCase> fields;
};

// A test's first parameter is an index into this list, so the order ties each number to a dialog:
// 0 is HotWater, 3 is ProjectInfo. The list is static, so pointers into it stay good for the whole
// run.
const std::vector<DialogCase>& Dialogs() {
  static const std::vector<DialogCase> dialogs = {
      {"HotWater", [](UiService& ui) { return std::make_unique<CHotWaterDlg>(ui); }, kHotWaterTips},
      {"Orifice", [](UiService& ui) { return std::make_unique<COrificePlateDlg>(ui); },
       kOrificeTips},
      {"Demand", [](UiService& ui) { return std::make_unique<CDemandDlg>(ui); }, kDemandTips},
      {"ProjectInfo",
       [](UiService& ui) { return std::make_unique<CProjectInfoDlg>(ui, ProjectInfo{}); },
       ProjectInfoTips()},
  };
  return dialogs;
}

// The shell's Chinese, installed while the object lives; the English source texts without.
class Language {
public:
  explicit Language(bool chinese) {
    // For English nothing is installed, m_installed stays false and the destructor has nothing to
    // remove.
    if (!chinese) return;
    // EXPECT and not ASSERT, because a constructor cannot hold googletest's fatal assertions.
    EXPECT_TRUE(m_translator.load(QStringLiteral(":/i18n/tavo_zh_CN.qm")));
    m_installed = QCoreApplication::installTranslator(&m_translator);
    EXPECT_TRUE(m_installed);
  }
  ~Language() {
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
  }
  // Qt keeps the address of m_translator while it is installed, so the object must not be copied
  // or moved.
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

private:
  QTranslator m_translator;
  bool m_installed = false;
};

// Limits that the form writes as 5 and 60 give "5 to 60" in English and "5～60" in Chinese. Using
// the form's own number formatting keeps the digits the same as in the fields.
std::string RangeText(const InputRange& range, bool chinese) {
  return FieldTextFromFloat(range.min) + (chinese ? "～" : " to ") + FieldTextFromFloat(range.max);
}

class FieldTipsTest : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
  void SetUp() override {
    const auto [dialog, chinese] = GetParam();
    m_case = &Dialogs()[dialog];
    m_chinese = chinese;
    // The translator goes in before the dialog is made and created, so that texts fetched in
    // either step come out in the tested language.
    m_language = std::make_unique<Language>(chinese);
    m_dialog = m_case->make(m_ui);
    // A failure here is fatal, and googletest then skips the test body, which would otherwise look
    // for edits in a dialog without a window.
    ASSERT_TRUE(m_dialog->Create());
  }
  void TearDown() override {
    // The dialog goes first, so it is no longer there when removing the translator changes the
    // application's language.
    m_dialog.reset();
    m_language.reset();
  }

  // Returns a pointer into the static list, or null for an id the table lacks, which the test
  // reports as an unknown field.
  const FieldTipCase* Expected(int id) const {
    for (const FieldTipCase& field : m_case->fields) {
      if (field.id == id) return &field;
    }
    return nullptr;
  }

  const DialogCase* m_case = nullptr;
  bool m_chinese = false;
  std::unique_ptr<Language> m_language;
  ScriptedUiService m_ui;
  // Declared after m_ui, which it was given by reference, and so destroyed before it.
  std::unique_ptr<CDialog> m_dialog;
};

// Every edit of the dialog, not only those of the table: a field added without a tooltip fails.
TEST_P(FieldTipsTest, EveryFieldNamesItsUnitAndRangeAboveItsText) {
  // Direct children only, so an edit that sits inside another control is not counted as a field.
  const QList<QLineEdit*> edits =
      m_dialog->dialog()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  // Equal counts catch a table row whose edit has gone, which the loop over the edits alone would
  // miss. The orifice dialog, for one, must have exactly five.
  ASSERT_EQ(edits.size(), static_cast<qsizetype>(m_case->fields.size()));
  for (QLineEdit* edit : edits) {
    // The object name holds the control id in decimal; a name that is not a number turns into 0.
    const int id = edit->objectName().toInt();
    SCOPED_TRACE("field " + std::to_string(id));
    const FieldTipCase* expected = Expected(id);
    ASSERT_NE(expected, nullptr) << "a field the test does not know";
    const std::string tip = edit->toolTip().toStdString();
    EXPECT_NE(tip.find(m_chinese ? expected->chinese : expected->english), std::string::npos)
        << tip;
    if (expected->checked != nullptr) {
      EXPECT_NE(tip.find(RangeText(*expected->checked, m_chinese)), std::string::npos) << tip;
    }
    // What follows the description must be exactly what the field shows at that moment.
    EXPECT_EQ(ToolTipBelowDescription(*m_dialog, id), edit->text().toStdString());
  }
}

// Four dialogs in two languages make eight tests; parameters 0 and true give the name
// HotWaterChinese. A dialog added to the list is tested only when the range's upper end grows with
// it.
INSTANTIATE_TEST_SUITE_P(Dialogs, FieldTipsTest,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(Dialogs()[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "Chinese" : "English");
                         });

// The sizes the pipe-size table has, filled into both languages' texts, and DN65's place.
TEST(OrificeSizeTipsTest, ListTheTablesSizesAndPlaceDn65InEitherLanguage) {
  for (const bool chinese : {false, true}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    // Declared before the dialog, so it outlives it within each round of the loop.
    const Language language(chinese);
    ScriptedUiService ui;
    COrificePlateDlg dlg(ui);
    ASSERT_TRUE(dlg.Create());
    for (const int id : {IDC_ORIFICE_UPSTREAM_DN, IDC_ORIFICE_DOWNSTREAM_DN}) {
      const std::string tip = FindControlWidget(dlg, id)->toolTip().toStdString();
      // Written out here in full, so a size added to the table needs adding here too. 65 is
      // missing from it, which is why the tip must say that DN65 goes under 70.
      EXPECT_NE(tip.find("15, 20, 25, 32, 40, 50, 70, 80, 100, 125, 150, 200"), std::string::npos)
          << tip;
      EXPECT_NE(
          tip.find(chinese ? "DN65即表中的DN70（2-1/2″）" : "DN65 is the table's DN70 (2-1/2″)"),
          std::string::npos)
          << tip;
    }
  }
}

}  // namespace

// A flow taken from another calculation keeps naming its source in the tooltip, between what the
// field is and the value it shows, after the form has written that value.
TEST(LinkedFlowTipTest, NamesTheSourceBetweenTheDescriptionAndTheValue) {
  HotWaterDesign record;
  ApplyOpeningValues(record);
  // Set after the opening values so that they cannot replace it. The number needs all eight digits
  // to be told from neighbouring floats, so a shortened text would show up below.
  record.m_maxHourlyFlow = 5.8333335f;
  ScriptedUiService ui;
  CHotWaterDlg dlg(ui, record, 0);
  // The source is named before Create, so the tooltip has to keep it when the form fills in the
  // flow.
  dlg.TakeFlowFrom("第1项“宿舍 热水量”");
  ASSERT_TRUE(dlg.Create());
  const std::string tip =
      FindControlWidget(dlg, IDC_HOTWATER_MAX_HOURLY_FLOW)->toolTip().toStdString();
  // The whole tooltip is compared here, not a piece of it: description, source and value on a line
  // each, in that order and with nothing else.
  EXPECT_EQ(tip, ShellResString(IDS_TIP_HOTWATER_MAX_HOURLY_FLOW).toStdString() + "\n" +
                     ShellResString(IDS_FLOW_TAKEN_FROM)
                         .arg(QStringLiteral("第1项“宿舍 热水量”"))
                         .toStdString() +
                     "\n5.8333335");
}
