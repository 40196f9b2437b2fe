// Every window tavo opens is owned by the one it comes from: the tools' dialogs and the About
// box by the main window, their message boxes, field prompts and notes boxes by the dialog, the
// document's boxes and save dialog by the main window. An owned window stays above its owner and
// has no taskbar button of its own. Checked through Qt (the parent and the platform window's
// transient parent) and, on Windows with native windows, through the system's own owner.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/tavo_app.h"
#include "res/dialog_template.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/shell_resource_ids.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/native_owner.h"

namespace {

void ExpectOwnedBy(QWidget* window, QWidget* owner) {
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), owner);
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle());
  const std::optional<bool> native = NativeOwnerIs(window, owner);
  EXPECT_TRUE(native.value_or(true)) << "the system's own owner is another window";
}

// Runs open, which opens a modal window; check is called with it, which is then closed.
void WhenOpened(const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
  bool appeared = false;
  WhenModalAppears([&](QWidget* modal) {
    appeared = true;
    check(modal);
    modal->close();
  });
  open();
  EXPECT_TRUE(appeared);
}

void Click(QWidget* dialog, int id) {
  auto* button = dialog->findChild<QPushButton*>(QString::number(id));
  ASSERT_NE(button, nullptr);
  button->click();
}

class WindowOwnerTest : public ::testing::Test {
protected:
  void SetUp() override {
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
              QStringLiteral("tavo"))
        .clear();
    ASSERT_TRUE(app.InitInstance({"tavo"}));
  }

  CMainFrame* Frame() const { return app.MainFrame(); }
  std::function<void()> Command(int id) const {
    return [this, id] { Frame()->CommandAction(id)->trigger(); };
  }

  CTavoApp app;  // with the real dialogs and boxes
};

// A box the dialog opens, by a click on one of its buttons, with the dialog as owner.
struct DialogBox {
  const char* name;
  int command;  // the tool's command
  int field;    // a field given a wrong number first, or 0
  int button;   // the button that opens the box
};

const DialogBox kDialogBoxes[] = {
    {"hot-water notes", ID_HOTWATER_CALCULATE, 0, IDC_HOTWATER_NOTES},
    {"hot-water field prompt", ID_HOTWATER_CALCULATE, IDC_HOTWATER_HOT_TEMP, IDOK},
    {"orifice notes", ID_ORIFICE_CALCULATE, 0, IDC_ORIFICE_NOTES},
    {"orifice field prompt", ID_ORIFICE_CALCULATE, IDC_ORIFICE_FLOW, IDOK},
};

TEST_F(WindowOwnerTest, TheToolsAndTheirBoxesAreOwnedByWhereTheyCameFrom) {
  for (const DialogBox& box : kDialogBoxes) {
    SCOPED_TRACE(box.name);
    WhenOpened(Command(box.command), [&](QWidget* dialog) {
      ExpectOwnedBy(dialog, Frame());
      if (box.field != 0) {
        dialog->findChild<QLineEdit*>(QString::number(box.field))->setText(QStringLiteral("x"));
      }
      WhenOpened([&] { Click(dialog, box.button); },
                 [&](QWidget* shown) { ExpectOwnedBy(shown, dialog); });
    });
  }
}

TEST_F(WindowOwnerTest, TheAboutBoxIsOwnedByTheMainWindow) {
  WhenOpened(Command(ID_APP_ABOUT), [&](QWidget* about) { ExpectOwnedBy(about, Frame()); });
}

TEST_F(WindowOwnerTest, TheDocumentsMessagesAreOwnedByTheMainWindow) {
  WhenOpened([&] { app.DocTemplate().OpenDocumentFile("/no/such/folder/report.txt"); },
             [&](QWidget* box) { ExpectOwnedBy(box, Frame()); });
}

// The save and the open dialog are one kind of dialog, and the main window owns both.
TEST_F(WindowOwnerTest, TheFileDialogsAreOwnedByTheMainWindowAndOfOneKind) {
  if (QGuiApplication::platformName() == QLatin1String("windows"))
    GTEST_SKIP() << "the system's own dialogs have no widget to ask";
  std::optional<bool> native[2];
  int i = 0;
  for (const int command : {ID_FILE_SAVE_AS, ID_FILE_OPEN}) {
    SCOPED_TRACE(command);
    WhenOpened(Command(command), [&](QWidget* chooser) {
      auto* dialog = qobject_cast<QFileDialog*>(chooser);
      ASSERT_NE(dialog, nullptr);
      native[i] = !dialog->testOption(QFileDialog::DontUseNativeDialog);
      ExpectOwnedBy(chooser, Frame());
    });
    ++i;
  }
  EXPECT_EQ(native[0], native[1]);
  EXPECT_TRUE(native[0].has_value());
}

}  // namespace
