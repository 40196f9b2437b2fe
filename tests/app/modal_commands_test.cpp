// The commands that open a dialog of their own: the two tools and About. Each runs its dialog
// modally, owned by the main window, and leaves the main window as it was; a tool opens with the
// case it was last closed with, in the same run and after a restart.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <functional>
#include <memory>
#include <string>

#include "app/shell/main_frame.h"
#include "app/shell/tavo_app.h"
#include "app/system/qt_open_file_chooser.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/shell_resource_ids.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"

namespace {

struct ModalCommand {
  int id;
  const char* caption;
  int field;         // an input of a tool, none for About
  const char* text;  // typed into it before closing
};

const ModalCommand kTools[] = {
    {ID_HOTWATER_CALCULATE, "热水计算", IDC_HOTWATER_HOT_TEMP, "65"},
    {ID_ORIFICE_CALCULATE, "减压孔板计算", IDC_ORIFICE_FLOW, "12.5"},
};
const ModalCommand kAbout{ID_APP_ABOUT, "About tavo", 0, nullptr};

QLineEdit* Field(QWidget* modal, int id) {
  return modal->findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

class ModalCommandsTest : public ::testing::TestWithParam<ModalCommand> {
protected:
  void SetUp() override {
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
              QStringLiteral("tavo"))
        .clear();
    Restart();
  }

  void Restart() {
    app.reset();
    app = std::make_unique<CTavoApp>(ui, unused);
    ASSERT_TRUE(app->InitInstance({"tavo"}));
  }

  // Runs the command; shown is called with its dialog, which the close box then closes.
  void RunCommand(const std::function<void(QWidget*)>& shown) {
    bool appeared = false;
    WhenModalAppears([&](QWidget* modal) {
      appeared = true;
      const ModalCommand& command = GetParam();
      EXPECT_EQ(modal->windowTitle().toStdString(), command.caption);
      EXPECT_EQ(modal->parentWidget(), app->MainFrame());
      EXPECT_EQ(modal->windowModality(), Qt::WindowModal);  // the main window takes no input
      shown(modal);
      modal->close();
    });
    app->MainFrame()->CommandAction(GetParam().id)->trigger();
    EXPECT_TRUE(appeared);
  }

  ScriptedUiService ui;
  QtOpenFileChooser unused;
  std::unique_ptr<CTavoApp> app;
};

TEST_P(ModalCommandsTest, RunsItsDialogModallyAndLeavesTheWindowAsItWas) {
  RunCommand([](QWidget*) {});
  CMainFrame& frame = *app->MainFrame();
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(frame.windowTitle(), WelcomeCaption());
  EXPECT_TRUE(frame.IsStartPageShown());
  EXPECT_TRUE(ui.Messages().empty());
}

class ToolCommandsTest : public ModalCommandsTest {};

TEST_P(ToolCommandsTest, OpensWithTheCaseItWasClosedWith) {
  const ModalCommand& command = GetParam();
  std::string opening;
  RunCommand([&](QWidget* modal) {
    opening = Field(modal, command.field)->text().toStdString();
    Field(modal, command.field)->setText(QString::fromUtf8(command.text));
  });
  ASSERT_NE(opening, command.text);
  for (const char* when : {"reopened", "after a restart"}) {
    SCOPED_TRACE(when);
    if (std::string(when) != "reopened") Restart();
    RunCommand([&](QWidget* modal) {
      EXPECT_EQ(Field(modal, command.field)->text().toStdString(), command.text);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, ModalCommandsTest, ::testing::ValuesIn(kTools));
INSTANTIATE_TEST_SUITE_P(About, ModalCommandsTest, ::testing::Values(kAbout));
INSTANTIATE_TEST_SUITE_P(Tools, ToolCommandsTest, ::testing::ValuesIn(kTools));

}  // namespace
