// The fields that show results, in both tools: the whole text of every realistic value fits the
// field in the dialog font, its tooltip carries that text, and the wider fields overlap nothing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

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

namespace {

// Shortest texts of values a run gives: results of ordinary runs, nine significant digits with a
// sign and a point, a value just above zero, and the infinities and NaN of a degenerate run.
const char* const kValueTexts[] = {
    "-1234.5678",  "1113.2804",    "58.050316", "581.94446", "16.176846", "200.32512",
    "-1234.56789", "-0.123456789", "3.97e-32",  "inf",       "-inf",      "nan",
};

// QLineEdit keeps this margin, in pixels, between its contents rectangle and its text on either
// side.
constexpr int kLineEditTextMargin = 2;

// The width the edit has for its text: inside its frame and its text margins.
int InnerWidth(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
}

struct ResultFields {
  const char* tool;  // names the test case
  std::function<std::unique_ptr<CDialog>(UiService&)> make;
  std::vector<int> ids;
};

const ResultFields kTools[] = {
    {"HotWater",
     [](UiService& ui) { return std::make_unique<CHotWaterDlg>(ui); },
     {IDC_HOTWATER_HOURLY_HEAT, IDC_HOTWATER_MEDIUM_CONSUMPTION, IDC_HOTWATER_TRANSFER_AREA,
      IDC_HOTWATER_CIRCULATION_FLOW, IDC_HOTWATER_FUEL_CONSUMPTION}},
    {"Orifice",
     [](UiService& ui) { return std::make_unique<COrificePlateDlg>(ui); },
     {IDC_ORIFICE_HEAD_LOSS, IDC_ORIFICE_DIAMETER}},
};

void PrintTo(const ResultFields& fields, std::ostream* out) { *out << fields.tool; }

class ResultFieldTest : public ::testing::TestWithParam<ResultFields> {
protected:
  void SetUp() override {
    GuiApplication();
    dlg = GetParam().make(ui);
    ASSERT_TRUE(dlg->Create());
  }

  ScriptedUiService ui;
  std::unique_ptr<CDialog> dlg;
};

TEST_P(ResultFieldTest, EveryValueShowsWholeWithItsTooltip) {
  for (int id : GetParam().ids) {
    auto* edit = FindControl<QLineEdit>(*dlg, id);
    ASSERT_NE(edit, nullptr);
    const QFontMetrics metrics(edit->font());
    for (const char* text : kValueTexts) {
      SCOPED_TRACE("field " + std::to_string(id) + " showing " + text);
      dlg->GetDlgItem(id)->SetWindowText(text);
      EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(text)), InnerWidth(*edit));
      EXPECT_EQ(ToolTipBelowDescription(*dlg, id), text);
    }
  }
}

// Complements the hot-water form's own layout checks for the orifice form, whose fields moved.
TEST_P(ResultFieldTest, NoTwoControlsOutsideAFrameOverlap) {
  std::vector<QWidget*> controls;
  for (QWidget* w : dlg->dialog()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(dlg->dialog()->rect().contains(w->geometry())) << w->objectName().toStdString();
    if (qobject_cast<QGroupBox*>(w) == nullptr) controls.push_back(w);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << "controls " << i << " and " << j << " in template order overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothTools, ResultFieldTest, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.tool); });

}  // namespace
