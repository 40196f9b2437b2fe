// The About box: template 100's texts, icon and OK, run from Help as a modal box of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <set>
#include <string>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/qt_open_file_chooser.h"
#include "app/tavo_app.h"
#include "res/shell_resource_ids.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"

namespace {

TEST(AboutDlgTest, ShowsCaptionVersionCopyrightIconAndOk) {
  ScriptedUiService ui;
  CAboutDlg dlg(ui);
  ASSERT_TRUE(dlg.Create());
  QDialog* box = dlg.dialog();
  EXPECT_EQ(box->windowTitle().toStdString(), "About tavo");
  std::set<std::string> texts;
  bool iconShown = false;
  for (QLabel* label : box->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts.insert(label->text().toStdString());
    if (!label->pixmap().isNull()) {
      iconShown = true;
      EXPECT_EQ(label->pixmap().size(), QSize(32, 32));
    }
  }
  EXPECT_EQ(texts, (std::set<std::string>{"tavo Version 1.0", "Copyright (C) 2026"}));
  EXPECT_TRUE(iconShown) << "icon 128";
  auto* ok = FindControl<QPushButton>(dlg, IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text().toStdString(), "OK");
  EXPECT_TRUE(ok->isDefault());
  ClickControl(dlg, IDOK);
  EXPECT_FALSE(box->isVisible());
}

// Help > About opens the box modally, without a parent window, and nothing else happens.
TEST(AboutDlgTest, HelpAboutRunsTheBoxModally) {
  QSettings(QString::fromUtf8(kRegistryKey), QStringLiteral("tavo")).clear();
  ScriptedUiService ui;
  QtOpenFileChooser unused;
  CTavoApp app(ui, unused);
  ASSERT_TRUE(app.InitInstance({QStringLiteral("tavo")}));
  std::string title;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    bool shown = false;
    WhenModalAppears([&](QWidget* modal) {
      shown = true;
      title = modal->windowTitle().toStdString();
      EXPECT_EQ(modal->parentWidget(), nullptr);
      EXPECT_EQ(modal->windowModality(), Qt::ApplicationModal);
      auto* box = qobject_cast<QDialog*>(modal);
      ASSERT_NE(box, nullptr);
      if (round == 0) {
        box->accept();
      } else {
        box->close();  // the close box ends it as OK does
      }
    });
    app.MainFrame()->CommandAction(ID_APP_ABOUT)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, "About tavo");
  }
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(app.MainFrame()->isVisible());
}

}  // namespace
