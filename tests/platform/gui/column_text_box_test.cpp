// The column-laid-out message box (the reference notes): a text longer than its screen scrolls in
// a box that fits the screen's available area; a short one shows whole, without a scroll bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/gui/column_text_box.h"
#include "platform/gui/ui_service.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/gui_application.h"

namespace {

TEST(ColumnTextBoxTest, ATextTallerThanTheScreenScrollsInABoxThatFitsIt) {
  GuiApplication();
  for (const int lines : {5, 400}) {
    SCOPED_TRACE(lines);
    QString text;
    for (int i = 0; i < lines; ++i) text += QStringLiteral("第%1行\t传热系数 K\n").arg(i);
    bool fits = false;
    bool scrolls = true;
    int shown = 0;
    WhenModalAppears([&](QWidget* modal) {
      QApplication::sendPostedEvents();
      fits = modal->screen()->availableGeometry().contains(modal->frameGeometry());
      const auto* area = modal->findChild<QScrollArea*>();
      scrolls = area != nullptr && area->verticalScrollBar()->isVisible();
      shown = area != nullptr ? area->viewport()->height() : 0;
      static_cast<QDialog*>(modal)->accept();
    });
    ShowColumnTextBox(nullptr, text, QStringLiteral("说明"), MB_ICONINFORMATION);
    EXPECT_TRUE(fits);
    EXPECT_EQ(scrolls, lines > 100);
    EXPECT_GT(shown, 0);
  }
}

}  // namespace
