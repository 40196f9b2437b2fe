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
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "app/project_view/project_document.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/recovery_file.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/tavo_app.h"
#include "res/dialog_template.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"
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
  Command(ID_FILE_NEW)();  // a project to save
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

// The project's boxes and dialogs, each opened from the main window on an open project.
struct ProjectBox {
  const char* name;
  bool fileDialog;  // the system's own on Windows, with no widget to ask
  std::function<void(CTavoApp&)> prepare;  // before the command
  std::function<void(CTavoApp&)> open;     // opens the box
};

void AddAndKeep(CTavoApp& app, int command) {
  WhenModalAppears([](QWidget* modal) { PressButton(modal, IDOK); });
  app.MainFrame()->CommandAction(command)->trigger();
}

void Trigger(CTavoApp& app, int command) { app.MainFrame()->CommandAction(command)->trigger(); }

const ProjectBox kProjectBoxes[] = {
    {"add a hot-water calculation", false, [](CTavoApp&) {},
     [](CTavoApp& app) { Trigger(app, ID_PROJECT_ADD_HOTWATER); }},
    {"add an orifice calculation", false, [](CTavoApp&) {},
     [](CTavoApp& app) { Trigger(app, ID_PROJECT_ADD_ORIFICE); }},
    {"add a demand calculation", false, [](CTavoApp&) {},
     [](CTavoApp& app) { Trigger(app, ID_PROJECT_ADD_DEMAND); }},
    {"edit", false, [](CTavoApp& app) { AddAndKeep(app, ID_PROJECT_ADD_ORIFICE); },
     [](CTavoApp& app) { Trigger(app, ID_PROJECT_EDIT); }},
    {"rename", false, [](CTavoApp& app) { AddAndKeep(app, ID_PROJECT_ADD_ORIFICE); },
     [](CTavoApp& app) { Trigger(app, ID_PROJECT_RENAME); }},
    {"project information", false, [](CTavoApp&) {},
     [](CTavoApp& app) { Trigger(app, ID_PROJECT_INFO); }},
    {"unsaved changes", false, [](CTavoApp& app) { AddAndKeep(app, ID_PROJECT_ADD_ORIFICE); },
     [](CTavoApp& app) { Trigger(app, ID_FILE_NEW); }},
    {"save dialog", true, [](CTavoApp&) {}, [](CTavoApp& app) { Trigger(app, ID_FILE_SAVE); }},
    {"export dialog", true, [](CTavoApp&) {}, [](CTavoApp& app) { Trigger(app, ID_FILE_EXPORT_BOOK); }},
    {"a project that cannot be opened", false, [](CTavoApp&) {},
     [](CTavoApp& app) { app.DocTemplate().OpenDocumentFile("/no/such/folder/job.tavo"); }},
};

class ProjectOwnerTest : public WindowOwnerTest {};

TEST_F(ProjectOwnerTest, TheProjectsBoxesAndDialogsAreOwnedByTheMainWindow) {
  const bool nativeFileDialogs = QGuiApplication::platformName() == QLatin1String("windows");
  for (const ProjectBox& box : kProjectBoxes) {
    SCOPED_TRACE(box.name);
    if (box.fileDialog && nativeFileDialogs) continue;
    // A fresh project, the earlier one's changes taken as saved so that nothing is asked.
    if (ProjectDocument* earlier = app.DocTemplate().Workspace().OpenProject())
      earlier->UndoStack().setClean();
    Trigger(app, ID_FILE_NEW);
    box.prepare(app);
    WhenOpened([&] { box.open(app); }, [&](QWidget* shown) { ExpectOwnedBy(shown, Frame()); });
  }
}

// Escape and the close box answer 保存 / 不保存 / 取消 as 取消: the changed project stays.
TEST_F(ProjectOwnerTest, EscapeAndTheCloseBoxCancelLeavingAChangedProject) {
  Trigger(app, ID_FILE_NEW);
  AddAndKeep(app, ID_PROJECT_ADD_ORIFICE);
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "the close box" : "Escape");
    WhenOpened([&] { Trigger(app, ID_FILE_NEW); },
               [&](QWidget* box) {
                 if (!byCloseBox) QTest::keyClick(box, Qt::Key_Escape);
               });
    ProjectDocument* kept = app.DocTemplate().Workspace().OpenProject();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetProject().calculations.size(), 1u);
    EXPECT_TRUE(kept->IsModified());
  }
}

// A copy left by an earlier session is offered at the start, over the main window.
TEST(RecoveryOwnerTest, TheRecoveryOfferIsOwnedByTheMainWindowAndEscapeKeepsTheCopy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    // A session that ends without removing its copy frees its lock and leaves the copy.
    RecoveryFile earlier(folder.path().toStdString());
    ASSERT_FALSE(earlier.Write(ExampleProject(), "")) << "the copy is written";
  }
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "the close box" : "Escape");
    QtUiService ui;
    QtOpenFileChooser chooser;
    CTavoApp app(ui, chooser, folder.path().toStdString());
    bool asked = false;
    WhenModalAppears([&](QWidget* box) {
      asked = true;
      ExpectOwnedBy(box, app.MainFrame());
      if (byCloseBox) {
        box->close();
      } else {
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    ASSERT_TRUE(app.InitInstance({"tavo"}));
    EXPECT_TRUE(asked);
    EXPECT_EQ(app.DocTemplate().Workspace().OpenProject(), nullptr) << "nothing recovered";
  }
}

}  // namespace
