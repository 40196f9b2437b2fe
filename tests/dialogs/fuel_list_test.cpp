// The hot-water form's fuel list shows all five fuels whole, at the customary desktop font and
// at a large one, under the locale the test runs in (see CMakeLists.txt: C and zh_CN).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QScrollBar>

#include <memory>

#include "dialogs/hot_water_dlg.h"
#include "hotwater/fuel_catalogue.h"
#include "res/hot_water_template.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// The desktop's font for one test, and the one before it afterwards.
class DesktopFont {
public:
  explicit DesktopFont(double points) : m_before(QApplication::font()) {
    QFont font = m_before;
    if (points > 0) font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  ~DesktopFont() { QApplication::setFont(m_before); }
  DesktopFont(const DesktopFont&) = delete;
  DesktopFont& operator=(const DesktopFont&) = delete;

private:
  QFont m_before;
};

class FuelListTest : public ::testing::TestWithParam<double> {
protected:
  static void SetUpTestSuite() { GuiApplication(); }
};

TEST_P(FuelListTest, EveryFuelRowLiesWholeInTheList) {
  const DesktopFont desktop(GetParam());
  ScriptedUiService ui;
  CHotWaterDlg dlg(ui);
  ASSERT_TRUE(dlg.Create());
  auto* list = FindControl<QListWidget>(dlg, IDC_HOTWATER_FUEL_LIST);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), static_cast<int>(FuelCatalogue.size()));
  const QRect viewport = list->viewport()->rect();
  for (int row = 0; row < list->count(); ++row) {
    SCOPED_TRACE(list->item(row)->text().toStdString());
    const QRect item = list->visualItemRect(list->item(row));
    EXPECT_TRUE(viewport.contains(item)) << "row at y " << item.y() << ".." << item.bottom()
                                         << ", list shows 0.." << viewport.bottom();
    EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(row)->text()), item.width());
  }
  EXPECT_FALSE(list->verticalScrollBar()->isVisibleTo(list)) << "nothing to scroll to";
}

// 0: the desktop's font as the platform gives it.
INSTANTIATE_TEST_SUITE_P(DesktopPoints, FuelListTest, ::testing::Values(0.0, 18.0));

}  // namespace
