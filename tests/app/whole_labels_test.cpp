// Every static text of every dialog template draws whole inside its rectangle, descenders
// included ("g" of "kg/h"), at 96, 144 and 192 DPI: drawn at the device pixel ratio of each, as
// Qt draws a window on such a screen. The program runs under each locale and desktop font (see
// CMakeLists.txt), with the shell's translation of that locale.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/about_dlg.h"
#include "app/shell/shell_translation.h"
#include "dialogs/hot_water_dlg.h"
#include "dialogs/orifice_plate_dlg.h"
#include "hotwater/fuel_catalogue.h"
#include "res/hot_water_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// 96, 144 and 192 DPI: Qt lays a window out in device-independent pixels and draws it at the
// screen's ratio to 96.
constexpr double kPixelRatios[] = {1.0, 1.5, 2.0};

// The first row, in device pixels, at which the label draws ink below its own height when it is
// given three times the room; -1 when it draws none there. The label's text sits at its top,
// so the room below shows what its own rectangle cuts off.
int InkBelowItsHeight(QLabel& label, double ratio) {
  const QSize size = label.size();
  label.resize(size.width(), size.height() * 3);
  QImage image(label.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  label.resize(size);
  const int limit = static_cast<int>(std::ceil(size.height() * ratio));
  for (int y = limit; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return y;
    }
  }
  return -1;
}

void ExpectWholeLabels(const CDialog& dlg, const std::string& state) {
  for (QLabel* label : dlg.dialog()->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // the icon, an empty warning line
    for (const double ratio : kPixelRatios) {
      const int ink = InkBelowItsHeight(*label, ratio);
      EXPECT_EQ(ink, -1) << state << ": \"" << label->text().toStdString() << "\" at " << 96 * ratio
                         << " DPI, " << label->height() << " pixels high, cut: ink in device row "
                         << ink;
    }
  }
}

class WholeLabelsTest : public ::testing::Test {
protected:
  void SetUp() override { GuiApplication(); }

  ScriptedUiService ui;
  ShellTranslation translation{QLocale()};
};

TEST_F(WholeLabelsTest, TheAboutBoxShowsEveryTextWhole) {
  CAboutDlg about(ui);
  ASSERT_TRUE(about.Create());
  ExpectWholeLabels(about, "About box");
}

TEST_F(WholeLabelsTest, TheOrificeDialogShowsEveryTextWhole) {
  COrificePlateDlg orifice(ui);
  ASSERT_TRUE(orifice.Create());
  ExpectWholeLabels(orifice, "orifice dialog");
}

// With each medium's consumption unit and each fuel's unit ("kg" has a descender too).
TEST_F(WholeLabelsTest, TheHotWaterDialogShowsEveryTextWholeWithEveryUnit) {
  CHotWaterDlg hotWater(ui);
  ASSERT_TRUE(hotWater.Create());
  for (int medium : {IDC_HOTWATER_STEAM, IDC_HOTWATER_HOT_WATER}) {
    ClickControl(hotWater, medium);
    for (int fuel = 0; fuel < static_cast<int>(FuelCatalogue.size()); ++fuel) {
      ClickListRow(hotWater, IDC_HOTWATER_FUEL_LIST, fuel);
      ExpectWholeLabels(hotWater, "hot-water dialog, medium " + std::to_string(medium) + ", fuel " +
                                      std::to_string(fuel));
    }
  }
}

}  // namespace
