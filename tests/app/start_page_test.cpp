// The start page of a window without a report: its tool buttons and the toolbar's open the
// tools, its recent reports open on a click, its open command opens the chooser; it gives way to
// a report and comes back with New; every entry is reached by Tab, pressed by Enter and named.
#include "app/shell/start_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/start_page_entry.h"
#include "app/shell/tavo_app.h"
#include "res/shell_resource_ids.h"
#include "tests/app/scripted_open_chooser.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/qt_file_bytes.h"
#include "tests/support/scripted_ui_service.h"

namespace {

struct Tool {
  int command;
  const char* caption;
};
const Tool kTools[] = {{ID_HOTWATER_CALCULATE, "热水计算"},
                       {ID_ORIFICE_CALCULATE, "减压孔板计算"},
                       {ID_DEMAND_CALCULATE, "设计小时热水量计算"}};
// Beside the tools, the project's New and Open commands.
struct ProjectCommand {
  int command;
  int text;
};
const ProjectCommand kProjectCommands[] = {{ID_FILE_NEW, IDS_START_NEW_PROJECT},
                                           {ID_FILE_OPEN, IDS_START_OPEN_PROJECT}};
constexpr std::size_t kOpenEntry = std::size(kTools) + 1;
// The recent projects and reports follow the tools' and the project commands' entries.
constexpr std::size_t kFirstRecent = std::size(kTools) + std::size(kProjectCommands);

class StartPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    QSettings(QString::fromUtf8(kRegistryKey), QStringLiteral("tavo")).clear();
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(app.InitInstance({"tavo"}));
  }

  CMainFrame& Frame() { return *app.MainFrame(); }
  CStartPage& Page() { return *Frame().StartPage(); }
  std::vector<StartPageEntry*> Entries() { return Page().Entries(); }
  // Whether the page says it has no recent reports.
  bool SaysNoRecentReports() {
    for (const QLabel* label : Page().findChildren<QLabel*>()) {
      if (label->text() == ShellResString(IDS_START_NO_RECENT)) return label->isVisibleTo(&Page());
    }
    return false;
  }
  // In the system's own separators, as the program shows a path.
  QString File(const QString& name) const {
    return QDir::toNativeSeparators(QDir(folder.path()).filePath(name));
  }

  // Opens a report of these lines through File Open.
  QString OpenReport(const QString& name, const QByteArray& contents) {
    const QString path = File(name);
    EXPECT_TRUE(WriteFile(path, contents));
    // Queued before the trigger, which takes the answer at once; with an empty queue the chooser
    // would answer Cancel and nothing would open.
    chooser.answers.push_back(path);
    Frame().CommandAction(ID_FILE_OPEN)->trigger();
    return path;
  }

  // Runs press, which should open the tool's dialog; gives the dialog's caption, "" for none.
  std::string CaptionOfDialogOpenedBy(const std::function<void()>& press) {
    std::string caption;
    // Must be set up before press runs: the dialog is modal, so press returns only after this
    // callback has read the caption and closed it.
    WhenModalAppears([&](QWidget* modal) {
      caption = modal->windowTitle().toStdString();
      modal->close();
    });
    press();
    return caption;
  }

  // Keyboard tests need this, because QApplication::focusWidget() is null while no window of the
  // program is active.
  void ShowActive() {
    Frame().show();
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  }

  QTemporaryDir folder;
  ScriptedUiService ui;
  ScriptedOpenChooser chooser;
  CTavoApp app{ui, chooser};
};

TEST_F(StartPageTest, ShowsWhereThereIsNoReportAndComesBackWithClose) {
  EXPECT_TRUE(Frame().IsStartPageShown());
  EXPECT_TRUE(Page().isVisibleTo(&Frame()));
  OpenReport("report.txt", "line\r\n");
  EXPECT_FALSE(Frame().IsStartPageShown());
  EXPECT_FALSE(Page().isVisibleTo(&Frame()));
  EXPECT_TRUE(app.DocTemplate().View()->isVisibleTo(&Frame()));
  EXPECT_EQ(app.DocTemplate().View()->Lines(), QStringList{"line"});

  // A file that cannot be opened leaves the report where it is.
  chooser.answers.push_back(File("missing.txt"));
  Frame().CommandAction(ID_FILE_OPEN)->trigger();
  EXPECT_FALSE(Frame().IsStartPageShown());

  Frame().CommandAction(ID_FILE_CLOSE)->trigger();
  EXPECT_TRUE(Frame().IsStartPageShown());
  EXPECT_TRUE(Page().isVisibleTo(&Frame()));
}

TEST_F(StartPageTest, ItsToolButtonsAndTheToolbarsOpenTheTools) {
  const std::vector<StartPageEntry*> entries = Entries();
  ASSERT_GE(entries.size(), std::size(kTools));
  for (std::size_t i = 0; i < std::size(kTools); ++i) {
    SCOPED_TRACE(kTools[i].caption);
    EXPECT_EQ(CaptionOfDialogOpenedBy([&] { QTest::mouseClick(entries[i], Qt::LeftButton); }),
              kTools[i].caption);
    QWidget* button = Frame().ToolBar()->widgetForAction(Frame().CommandAction(kTools[i].command));
    EXPECT_EQ(CaptionOfDialogOpenedBy([&] { QTest::mouseClick(button, Qt::LeftButton); }),
              kTools[i].caption);
  }
  EXPECT_TRUE(Frame().IsStartPageShown());
}

TEST_F(StartPageTest, ItsProjectEntriesTriggerNewAndOpen) {
  const std::vector<StartPageEntry*> entries = Entries();
  ASSERT_GE(entries.size(), kFirstRecent);
  for (std::size_t i = 0; i < std::size(kProjectCommands); ++i) {
    SCOPED_TRACE(kProjectCommands[i].command);
    StartPageEntry* entry = entries[std::size(kTools) + i];
    EXPECT_EQ(entry->text(),
              ShellResString(kProjectCommands[i].text).section(QLatin1Char('\n'), 0, 0));
    chooser.answers.push_back(std::nullopt);
    QSignalSpy triggered(Frame().CommandAction(kProjectCommands[i].command), &QAction::triggered);
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
  }
  EXPECT_EQ(chooser.asked, 1) << "Open asks for the file";
}

TEST_F(StartPageTest, RecentReportsAreListedNewestFirstAndOpenOnAClick) {
  const std::vector<StartPageEntry*> none = Entries();
  ASSERT_EQ(none.size(), kFirstRecent) << "the tools and the project commands";
  EXPECT_TRUE(SaysNoRecentReports());
  const QString first = OpenReport("first.txt", "one\r\n");
  const QString second = OpenReport("second.txt", "two\r\n");
  Frame().CommandAction(ID_FILE_CLOSE)->trigger();

  const std::vector<StartPageEntry*> entries = Entries();
  ASSERT_EQ(entries.size(), kFirstRecent + 2);
  EXPECT_FALSE(SaysNoRecentReports());
  EXPECT_EQ(entries[kFirstRecent]->text().toStdString(), "second.txt");
  EXPECT_EQ(entries[kFirstRecent]->Description(), QDir::toNativeSeparators(folder.path()));
  EXPECT_EQ(entries[kFirstRecent + 1]->text().toStdString(), "first.txt");
  QTest::mouseClick(entries[kFirstRecent + 1], Qt::LeftButton);
  EXPECT_FALSE(Frame().IsStartPageShown());
  EXPECT_EQ(app.DocTemplate().Document().GetPathName(), first);
  EXPECT_EQ(app.DocTemplate().View()->Lines(), QStringList{"one"});
  EXPECT_EQ(Entries()[kFirstRecent]->text().toStdString(), "first.txt") << "now the newest";

  // A report that is gone says so and leaves the list.
  Frame().CommandAction(ID_FILE_CLOSE)->trigger();
  ASSERT_TRUE(QFile::remove(second));
  QTest::mouseClick(Entries()[kFirstRecent + 1], Qt::LeftButton);
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_TRUE(Frame().IsStartPageShown());
  ASSERT_EQ(Entries().size(), kFirstRecent + 1);
  EXPECT_EQ(Entries()[kFirstRecent]->text().toStdString(), "first.txt");
}

// An entry is titled by its file name, and one whose path names no file by the whole path.
TEST_F(StartPageTest, ARecentEntryIsTitledByItsFileNameOrItsWholePath) {
  const struct {
    QString path;
    QString title;
  } kRecent[] = {
      {File("热水计算书.txt"), QStringLiteral("热水计算书.txt")},
      {File("reports/"), QDir::toNativeSeparators(File("reports/"))},
  };
  QStringList paths;
  for (const auto& recent : kRecent) paths.append(recent.path);
  Page().SetRecentFiles(paths, [](int) {});
  const std::vector<StartPageEntry*> entries = Entries();
  ASSERT_EQ(entries.size(), kFirstRecent + std::size(kRecent));
  for (std::size_t i = 0; i < std::size(kRecent); ++i) {
    SCOPED_TRACE(kRecent[i].path.toStdString());
    EXPECT_EQ(entries[kFirstRecent + i]->text(), kRecent[i].title);
    EXPECT_EQ(entries[kFirstRecent + i]->accessibleName(), kRecent[i].title);
    EXPECT_EQ(entries[kFirstRecent + i]->toolTip(), QDir::toNativeSeparators(kRecent[i].path));
  }
}

TEST_F(StartPageTest, ItsOpenCommandAsksForAReport) {
  chooser.answers.push_back(std::nullopt);
  QTest::mouseClick(Entries()[kOpenEntry], Qt::LeftButton);
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_TRUE(Frame().IsStartPageShown());
}

TEST_F(StartPageTest, EveryEntryIsReachedByTabPressedByEnterAndNamed) {
  OpenReport("report.txt", "line\r\n");
  Frame().CommandAction(ID_FILE_CLOSE)->trigger();
  ShowActive();
  const std::vector<StartPageEntry*> entries = Entries();
  ASSERT_EQ(entries.size(), kFirstRecent + 1);
  EXPECT_EQ(QApplication::focusWidget(), entries.front()) << "Close puts the focus on the page";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_FALSE(entries[i]->accessibleName().isEmpty());
    EXPECT_EQ(entries[i]->accessibleName(), entries[i]->text());
    EXPECT_EQ(entries[i]->accessibleDescription(), entries[i]->Description());
    EXPECT_TRUE(entries[i]->focusPolicy() & Qt::TabFocus);
    if (i > 0) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), entries[i]);
    }
  }
  EXPECT_FALSE(Page().accessibleName().isEmpty());

  entries.front()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(
      CaptionOfDialogOpenedBy([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }),
      kTools[0].caption);
  entries[kFirstRecent]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(entries[kFirstRecent], Qt::Key_Enter);
  EXPECT_FALSE(Frame().IsStartPageShown()) << "Enter opened the recent report";
  EXPECT_EQ(Frame().focusWidget(), app.DocTemplate().View()) << "the keys go to the report";
  Frame().close();
}

// A scroll bar only where the entries need one: none at the first start's size with no and with
// two recent reports (whose descriptions wrap to fewer lines than at the page's narrowest), one
// in a window too short for them; without one, every entry shows whole.
TEST_F(StartPageTest, ScrollsOnlyWhenItsEntriesDoNotFit) {
  ShowActive();
  for (int recent = 0; recent <= 2; recent += 2) {
    SCOPED_TRACE(recent);
    for (int i = 0; i < recent; ++i) OpenReport(QStringLiteral("report%1.txt").arg(i), "x\r\n");
    Frame().CommandAction(ID_FILE_CLOSE)->trigger();
    // A scroll area shows its bar whenever the page's least height exceeds the room, whatever its
    // height at the width it is shown: that least height is the one at the entries' own width.
    EXPECT_LE(Page().widget()->minimumSizeHint().height(), Page().viewport()->height());
    QTest::qWaitFor([this] { return !Page().verticalScrollBar()->isVisible(); }, 500);
    EXPECT_FALSE(Page().verticalScrollBar()->isVisible());
    EXPECT_FALSE(Page().horizontalScrollBar()->isVisible());
    for (const StartPageEntry* entry : Entries()) {
      const QRect shown(entry->mapTo(Page().viewport(), QPoint()), entry->size());
      EXPECT_TRUE(Page().viewport()->rect().contains(shown)) << entry->text().toStdString();
      EXPECT_GE(entry->height(), entry->heightForWidth(entry->width()));
    }
  }
  Frame().resize(Frame().width(), Frame().height() / 2);
  QTest::qWaitFor([this] { return Page().verticalScrollBar()->isVisible(); }, 500);
  EXPECT_TRUE(Page().verticalScrollBar()->isVisible());
}

}  // namespace
