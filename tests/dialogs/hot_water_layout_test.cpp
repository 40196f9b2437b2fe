// The hot-water form as built from its template: every text readable in full at the dialog
// font, nothing overlapping, and each field named by the label on its left.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/hot_water_dlg.h"
#include "res/hot_water_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

namespace {

class HotWaterLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Qt cannot build a widget before its application object exists, so this comes ahead of the
    // dialog.
    GuiApplication();
    dlg = std::make_unique<CHotWaterDlg>(ui);
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to measure a
    // form that was not created.
    ASSERT_TRUE(dlg->Create());
  }

  // Direct children have their geometry in the dialog's own coordinates, so their rectangles can
  // be compared with each other. The inner widgets of a compound control, such as a combo box, are
  // left out.
  QList<QWidget*> Controls() const {
    return dlg->dialog()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }

  // The dialog is built on this service. Members are destroyed in reverse order, so declaring it
  // first keeps it alive until the dialog is gone.
  ScriptedUiService ui;
  std::unique_ptr<CHotWaterDlg> dlg;
};

// Names a control in failure messages: by its visible text where it is a label, button or group
// box, otherwise by its object name.
std::string Name(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    return button->text().toStdString();
  if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title().toStdString();
  return w->objectName().toStdString();
}

TEST_F(HotWaterLayoutTest, EveryTextFitsItsControl) {
  for (QWidget* w : Controls()) {
    SCOPED_TRACE(Name(w));
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // A text too wide for its rectangle wraps onto a line the rectangle has no room for; the
      // leading below the last line needs none.
      const int lines = label->heightForWidth(label->width()) / metrics.lineSpacing();
      // With a font height of 16 and a line spacing of 18, a label 20 high passes with one line
      // (16). Wrapped onto two it needs 32 and fails.
      EXPECT_LE(lines * metrics.height(), label->height()) << lines << " lines";
      // Wrapping cannot help a single word wider than the label. It adds no line, so the width
      // needs a check of its own.
      EXPECT_LE(
          metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).width(),
          label->contentsRect().width());
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      // The size hint counts the round indicator and its gap as well as the text, which the font
      // metrics alone would miss.
      EXPECT_LE(radio->sizeHint().width(), radio->width());
      EXPECT_LE(metrics.height(), radio->height());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      EXPECT_LT(metrics.horizontalAdvance(button->text()), button->width());
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      // The title is inset from the frame's corners, so two average characters are added: a title
      // 60 wide, at 7 a character, needs a frame wider than 74.
      EXPECT_LT(metrics.horizontalAdvance(frame->title()) + 2 * metrics.averageCharWidth(),
                frame->width());
    }
  }
}

TEST_F(HotWaterLayoutTest, NoTwoControlsOverlapAndEachSitsInItsFrame) {
  std::vector<QWidget*> frames;
  std::vector<QWidget*> others;
  // Group boxes are kept apart because they are siblings of the controls drawn inside them and
  // would count as overlapping each one.
  for (QWidget* w : Controls()) (qobject_cast<QGroupBox*>(w) ? frames : others).push_back(w);
  ASSERT_EQ(frames.size(), 7u);

  const QWidget* warnings = FindControlWidget(*dlg, IDC_HOTWATER_WARNINGS);
  for (std::size_t i = 0; i < others.size(); ++i) {
    // Starting at i + 1 takes each pair once. Rectangles that merely touch share no pixel and do
    // not intersect.
    for (std::size_t j = i + 1; j < others.size(); ++j)
      EXPECT_FALSE(others[i]->geometry().intersects(others[j]->geometry()))
          << Name(others[i]) << " overlaps " << Name(others[j]);
    // The button row and the warning line lie below the frames.
    if (qobject_cast<QPushButton*>(others[i]) || others[i] == warnings) continue;
    int holders = 0;
    // Each frame that holds the whole control adds one. A control across a frame's edge gets 0,
    // and one inside two overlapping frames gets 2; both fail.
    for (QWidget* frame : frames) holders += frame->geometry().contains(others[i]->geometry());
    EXPECT_EQ(holders, 1) << Name(others[i]) << " is not inside exactly one group box";
  }
  // This pass takes in the frames too, and the buttons and warning line that the loop above
  // skipped.
  for (QWidget* w : Controls())
    EXPECT_TRUE(dlg->dialog()->rect().contains(w->geometry())) << Name(w);
}

struct NamedField {
  int id;
  const char* name;
};
// The fuel list and the fuel result differ by one character, 燃料耗量 and 燃料消耗量, so a swap of the two
// is easy to overlook.
const NamedField kFieldNames[] = {
    {IDC_HOTWATER_MAX_HOURLY_FLOW, "热水用量"},
    {IDC_HOTWATER_HOT_TEMP, "热水温度"},
    {IDC_HOTWATER_COLD_TEMP, "冷水温度"},
    {IDC_HOTWATER_STEAM_PRESSURE, "蒸汽压力"},
    {IDC_HOTWATER_MEDIUM_IN_TEMP, "进水温度"},
    {IDC_HOTWATER_MEDIUM_OUT_TEMP, "出水温度"},
    {IDC_HOTWATER_SCALE_FACTOR, "水垢系数ε"},
    {IDC_HOTWATER_TRANSFER_COEFF, "传热系数K"},
    {IDC_HOTWATER_LOSS_FACTOR, "热损系数C"},
    {IDC_HOTWATER_PIPE_LOSS_PERCENT, "热损占小时耗热"},
    {IDC_HOTWATER_PIPE_TEMP_DROP, "热水温差[5-15]"},
    {IDC_HOTWATER_EXTRA_FLOW_PERCENT, "循环附加流量占小时用量"},
    {IDC_HOTWATER_FUEL_LIST, "燃料耗量"},
    {IDC_HOTWATER_CALORIFIC_VALUE, "发热量"},
    {IDC_HOTWATER_HEATER_EFFICIENCY, "加热器效率"},
    {IDC_HOTWATER_HOURLY_HEAT, "耗热量"},
    {IDC_HOTWATER_MEDIUM_CONSUMPTION, "热媒耗量"},
    {IDC_HOTWATER_TRANSFER_AREA, "传热面积"},
    {IDC_HOTWATER_CIRCULATION_FLOW, "循环流量"},
    {IDC_HOTWATER_FUEL_CONSUMPTION, "燃料消耗量"},
};

// Each field is announced by the label that sits left of it on its row.
TEST_F(HotWaterLayoutTest, EachFieldIsNamedByItsLabel) {
  for (const NamedField& field : kFieldNames) {
    SCOPED_TRACE("field " + std::to_string(field.id));
    // The accessible name is what a screen reader speaks. It is compared as UTF-8 bytes, so the
    // label must match to the character.
    EXPECT_EQ(FindControlWidget(*dlg, field.id)->accessibleName().toStdString(), field.name);
  }
}

}  // namespace
