// The commands that open a dialog of their own: the two tools and About. Each runs its dialog
// modally without a parent, leaves the main window as it was, and starts afresh every time.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/qt_open_file_chooser.h"
#include "app/tavo_app.h"
#include "res/shell_resource_ids.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"

namespace {

struct ModalCommand {
  int id;
  const char* caption;
};

const ModalCommand kCommands[] = {
    {ID_HOTWATER_CALCULATE, "热水计算"},
    {ID_ORIFICE_CALCULATE, "减压孔板计算"},
    {ID_APP_ABOUT, "About tavo"},
};

std::vector<std::string> EditTexts(const QWidget* dialog) {
  std::vector<std::string> texts;
  for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
    texts.push_back(edit->text().toStdString());
  return texts;
}

class ModalCommandsTest : public ::testing::TestWithParam<ModalCommand> {
protected:
  void SetUp() override {
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
              QStringLiteral("tavo"))
        .clear();
    ASSERT_TRUE(app.InitInstance({"tavo"}));
  }

  ScriptedUiService ui;
  QtOpenFileChooser unused;
  CTavoApp app{ui, unused};
};

TEST_P(ModalCommandsTest, RunsItsDialogModallyAndAfreshEachTime) {
  const ModalCommand& command = GetParam();
  CMainFrame& frame = *app.MainFrame();
  std::vector<std::string> opening;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("opening " + std::to_string(round + 1));
    bool shown = false;
    WhenModalAppears([&](QWidget* modal) {
      shown = true;
      EXPECT_EQ(modal->windowTitle().toStdString(), command.caption);
      EXPECT_EQ(modal->parentWidget(), nullptr);
      EXPECT_EQ(modal->windowModality(), Qt::ApplicationModal);
      if (round == 0) {
        opening = EditTexts(modal);
        // Whatever the user typed is gone with the dialog.
        for (QLineEdit* edit : modal->findChildren<QLineEdit*>())
          edit->setText(QStringLiteral("12345"));
      } else {
        EXPECT_EQ(EditTexts(modal), opening);
      }
      modal->close();  // the close box
    });
    frame.CommandAction(command.id)->trigger();
    EXPECT_TRUE(shown);
  }
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(frame.windowTitle(), WelcomeCaption());
  EXPECT_TRUE(ui.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ModalCommandsTest, ::testing::ValuesIn(kCommands));

}  // namespace
