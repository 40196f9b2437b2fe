// 帮助 → 使用手册 and F1: the installed manual opened through the desktop (a stand-in here), at
// the page of the dialog F1 is pressed in, and a message owned by the window when it is missing.
#include "app/shell/user_manual.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "app/shell/main_frame.h"
#include "app/shell/tavo_app.h"
#include "app/system/url_opener.h"
#include "platform/gui/cwnd.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/project_info_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/scripted_open_chooser.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"

namespace {

class RecordingOpener : public UrlOpener {
public:
  bool OpenUrl(const QUrl& url) override {
    urls.push_back(url);
    return opens;
  }
  std::vector<QUrl> urls;
  bool opens = true;  // false: the desktop has no program for it
};

// Records the window each message box is owned by (compared, never used, once it has closed).
class OwnerRecordingUi : public ScriptedUiService {
public:
  void MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                  unsigned style) override {
    owners.emplace_back(owner ? owner->widget() : nullptr);
    ScriptedUiService::MessageBox(owner, text, caption, style);
  }
  std::vector<const QWidget*> owners;
};

constexpr const char* kPages[] = {"index.html", "hotwater.html", "orifice.html", "projects.html"};

class UserManualTest : public ::testing::Test {
protected:
  void SetUp() override {
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
              QStringLiteral("tavo"))
        .clear();
    ASSERT_TRUE(m_manual.isValid());
    ASSERT_TRUE(m_recovery.isValid());
    for (const char* page : kPages) {
      QFile file(Page(page));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    app = std::make_unique<CTavoApp>(ui, chooser, m_recovery.path().toStdString(), opener,
                                     m_manual.path());
    ASSERT_TRUE(app->InitInstance({"tavo"}));
  }

  QString Page(const char* name) const { return QDir(m_manual.path()).filePath(name); }
  void RemovePages() const {
    for (const char* page : kPages) ASSERT_TRUE(QFile::remove(Page(page)));
  }
  CMainFrame& Frame() const { return *app->MainFrame(); }
  void Command(int id) const { Frame().CommandAction(id)->trigger(); }
  // Presses F1 in the dialog that command id opens (with its focus where it opens), closes it,
  // and gives the window pressed in (gone by then: only to compare).
  const QWidget* PressF1In(int id) const {
    const QWidget* shown = nullptr;
    WhenModalAppears([&](QWidget* modal) {
      shown = modal;
      QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_F1);
      modal->close();
    });
    Command(id);
    EXPECT_NE(shown, nullptr) << "command " << id << " showed no dialog";
    return shown;
  }

  OwnerRecordingUi ui;
  ScriptedOpenChooser chooser;
  RecordingOpener opener;
  std::unique_ptr<CTavoApp> app;

private:
  QTemporaryDir m_manual;
  QTemporaryDir m_recovery;
};

TEST_F(UserManualTest, TheMenuCommandAndF1InTheMainWindowOpenTheFirstPage) {
  QAction* action = Frame().CommandAction(ID_HELP_FINDER);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F1));
  action->trigger();
  Frame().show();
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  QTest::keyClick(&Frame(), Qt::Key_F1);
  const QUrl first = QUrl::fromLocalFile(Page("index.html"));
  EXPECT_EQ(opener.urls, (std::vector<QUrl>{first, first}));
  EXPECT_TRUE(ui.Messages().empty());
}

struct DialogPageCase {
  const char* name;
  int command;
  const char* page;
};

const DialogPageCase kDialogPages[] = {
    {"hot-water dialog", ID_HOTWATER_CALCULATE, "hotwater.html"},
    {"orifice dialog", ID_ORIFICE_CALCULATE, "orifice.html"},
    {"project information", ID_PROJECT_INFO, "projects.html"},
    {"About box, which has no page of its own", ID_APP_ABOUT, "index.html"},
};

TEST_F(UserManualTest, F1InADialogOpensItsPage) {
  Command(ID_FILE_NEW);  // the project information needs a project
  for (const DialogPageCase& c : kDialogPages) {
    SCOPED_TRACE(c.name);
    opener.urls.clear();
    PressF1In(c.command);
    EXPECT_EQ(opener.urls, std::vector<QUrl>{QUrl::fromLocalFile(Page(c.page))});
  }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(UserManualTest, AManualNotInstalledIsAMessageOwnedByTheWindowAskedFrom) {
  RemovePages();
  Command(ID_HELP_FINDER);
  const QWidget* dialog = PressF1In(ID_HOTWATER_CALCULATE);
  EXPECT_TRUE(opener.urls.empty());
  ASSERT_EQ(ui.Messages().size(), 2u);
  ASSERT_EQ(ui.owners.size(), 2u);
  EXPECT_EQ(ui.owners[0], &Frame());
  EXPECT_NE(ui.owners[1], nullptr);
  EXPECT_EQ(ui.owners[1], dialog);
  for (const auto& [message, page] :
       {std::pair{ui.Messages()[0], "index.html"}, std::pair{ui.Messages()[1], "hotwater.html"}}) {
    SCOPED_TRACE(page);
    EXPECT_NE(message.text.find(QDir::toNativeSeparators(Page(page)).toStdString()),
              std::string::npos)
        << message.text;
  }
}

TEST_F(UserManualTest, AManualTheDesktopCannotShowIsAMessageOfItsOwn) {
  opener.opens = false;
  Command(ID_HELP_FINDER);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.owners, std::vector<const QWidget*>{&Frame()});
  const QString shown = QDir::toNativeSeparators(Page("index.html"));
  EXPECT_EQ(ui.Messages()[0].text,
            QStringLiteral("The user manual \"%1\" could not be opened: the system found no "
                           "program to show it.")
                .arg(shown)
                .toStdString());
}

// The installed folder is found from the program's as the installation lays it out, and the
// build puts the manual there too: the program built finds the manual built.
TEST(UserManualFolder, TheBuiltProgramFindsEveryPageItOpensInTheBuiltManual) {
  const QDir folder(UserManual::InstalledFolder());
  for (const int dialog : {0, IDD_HOTWATER, IDD_ORIFICE, IDD_PROJECT_INFO}) {
    SCOPED_TRACE(dialog);
    QWidget window;
    window.setObjectName(QString::number(dialog));
    const QString page = folder.filePath(UserManual::PageFor(&window));
    EXPECT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
  }
}

}  // namespace
