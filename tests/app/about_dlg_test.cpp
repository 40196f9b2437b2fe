// The About box: template 100's caption, texts, icon and OK.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <set>
#include <string>

#include "app/shell/about_dlg.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// Builds the box with Create() rather than running it modally, so the test can read its widgets
// and then press OK itself.
TEST(AboutDlgTest, ShowsCaptionVersionCopyrightIconAndOk) {
  ScriptedUiService ui;
  CAboutDlg dlg(ui);
  ASSERT_TRUE(dlg.Create());
  QDialog* box = dlg.dialog();
  EXPECT_EQ(box->windowTitle().toStdString(), "About tavo");
  // A set makes the comparison independent of the order in which findChildren returns the labels.
  std::set<std::string> texts;
  bool iconShown = false;
  for (QLabel* label : box->findChildren<QLabel*>()) {
    // A label without text, such as one holding just a pixmap, would otherwise add an empty string
    // and break the exact match below.
    if (!label->text().isEmpty()) texts.insert(label->text().toStdString());
    if (!label->pixmap().isNull()) {
      iconShown = true;
      EXPECT_EQ(label->pixmap().size(), QSize(32, 32));
    }
  }
  // The version is project()'s, whole; the holder is the licence's.
  EXPECT_EQ(texts, (std::set<std::string>{"tavo Version " TAVO_PROJECT_VERSION,
                                          "Copyright (C) 2026 Vemar"}));
  // The size check in the loop runs only for a label with a pixmap, so this flag catches a missing
  // icon.
  EXPECT_TRUE(iconShown) << "icon 128";
  auto* ok = FindControl<QPushButton>(dlg, IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text().toStdString(), "OK");
  EXPECT_TRUE(ok->isDefault());
  ClickControl(dlg, IDOK);
  EXPECT_FALSE(box->isVisible());
}

}  // namespace
