// Start-up and the document commands: New, Open, Save, Save As, the recent files, through the
// application as the menu reaches it, with the file dialogs answered by the test.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <deque>
#include <optional>

#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/tavo_app.h"
#include "app/system/open_file_chooser.h"
#include "res/shell_resource_ids.h"
#include "tests/app/scripted_open_chooser.h"
#include "tests/support/qt_file_bytes.h"
#include "tests/support/scripted_ui_service.h"
#include "tests/support/system_facts.h"

namespace {

// Drives a whole application object through its menu actions and checks the document, the view,
// the caption, the recent files and the messages that result. The fixture clears the stored
// settings before a test starts the application, since start-up reads the recent files from them.
// Answers for the open and save dialogs are queued before the command that asks, because the
// command runs to its end inside the trigger. The stored list is read through a separate QSettings
// object, so it shows what reached the settings and not what the application holds in memory.
QStringList StoredRecentFiles() {
  // Organisation and application are named here, so the lookup does not depend on the names
  // QCoreApplication holds at the moment.
  QSettings settings(QSettings::defaultFormat(), QSettings::UserScope,
                     QString::fromUtf8(kRegistryKey), QStringLiteral("tavo"));
  settings.beginGroup(QStringLiteral("Recent File List"));
  QStringList files;
  // An entry reads as key and value, for example "File1=/tmp/x/kept.txt"; an empty group gives an
  // empty list.
  for (const QString& key : settings.childKeys())
    files << key + "=" + settings.value(key).toString();
  return files;
}

class DocumentCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The settings outlive a test, so a list left by an earlier one would otherwise turn up at the
    // next start.
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
              QStringLiteral("tavo"))
        .clear();
    ASSERT_TRUE(folder.isValid());
  }

  // Starts the application with these arguments after the program's name.
  bool Start(const QStringList& args = {}) {
    std::vector<std::string> arguments{"tavo"};
    for (const QString& arg : args) arguments.push_back(QFile::encodeName(arg).toStdString());
    return app.InitInstance(arguments);
  }
  // In the system's own separators, as the program shows a path.
  QString File(const QString& name) const {
    return QDir::toNativeSeparators(QDir(folder.path()).filePath(name));
  }
  CMainFrame& Frame() const { return *app.MainFrame(); }
  void Command(int id) const { Frame().CommandAction(id)->trigger(); }
  // Writes the file, then opens it with File Open.
  QString OpenThroughMenu(const QString& name, const QByteArray& contents) {
    const QString path = File(name);
    EXPECT_TRUE(WriteFile(path, contents));
    chooser.answers.push_back(path);
    Command(ID_FILE_OPEN);
    return path;
  }

  // The order matters: the application is built from ui and chooser, so they come before it.
  // Destruction runs backwards, so the application goes first and the folder with its files last.
  QTemporaryDir folder;
  ScriptedUiService ui;
  ScriptedOpenChooser chooser;
  CTavoApp app{ui, chooser};
};

TEST_F(DocumentCommandsTest, StartsWithTheEmptyDocumentAndTheWelcomeCaption) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  EXPECT_EQ(frame.windowTitle().toStdString(),
            "欢迎使用Vemar给排水计算软件  http://www.vemar.example");
  EXPECT_TRUE(frame.isVisible());
  EXPECT_TRUE(frame.ToolBar()->isVisible());
  EXPECT_EQ(frame.toolBarArea(frame.ToolBar()), Qt::TopToolBarArea);
  EXPECT_TRUE(frame.statusBar()->isVisible());
  // The pane under ID_SEPARATOR is the one that shows the prompts, and "Ready" is its idle text.
  EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), "Ready");
  EXPECT_TRUE(app.DocTemplate().Document().GetPathName().isEmpty());
  EXPECT_TRUE(frame.IsStartPageShown()) << "the empty document is no report";
  EXPECT_TRUE(ui.Messages().empty());
  // A QSettings object built without arguments takes its location from these two names, so
  // changing them would leave the kept settings behind.
  EXPECT_EQ(QCoreApplication::organizationName().toStdString(),
            "Local AppWizard-Generated Applications");
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "tavo");
}

TEST_F(DocumentCommandsTest, StartsWithTheFileNamedOnTheCommandLine) {
  const QString path = File("given.dat");
  // The file must exist before Start, because InitInstance opens it during start-up.
  ASSERT_TRUE(WriteFile(path, "whatever is in it"));
  ASSERT_TRUE(Start({path}));
  EXPECT_EQ(app.DocTemplate().Document().GetPathName(), path);
  EXPECT_EQ(Frame().windowTitle().toStdString(),
            "欢迎使用Vemar给排水计算软件  http://www.vemar.example - given.dat");
  EXPECT_EQ(app.DocTemplate().View()->Lines(), QStringList{"whatever is in it"});
  EXPECT_EQ(app.RecentFiles().Entries(), QStringList{path});
  EXPECT_EQ(Contents(path), "whatever is in it") << "opening changes nothing in the file";
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DocumentCommandsTest, StartUpFailsOnAFileThatCannotBeOpened) {
  for (const QString& path : {File("missing.txt"), QDir::toNativeSeparators(folder.path())}) {
    SCOPED_TRACE(path.toStdString());
    ScriptedUiService failingUi;
    ScriptedOpenChooser unused;
    CTavoApp failing(failingUi, unused);
    EXPECT_FALSE(failing.InitInstance({"tavo", QFile::encodeName(path).toStdString()}));
    EXPECT_EQ(failing.MainFrame(), nullptr) << "no main window is left behind";
    ASSERT_EQ(failingUi.Messages().size(), 1u);
    // Named as the system writes paths, in a box with the warning icon.
    EXPECT_NE(failingUi.Messages()[0].text.find(QDir::toNativeSeparators(path).toStdString()),
              std::string::npos)
        << failingUi.Messages()[0].text;
    EXPECT_EQ(failingUi.Messages()[0].caption, "");
    EXPECT_EQ(failingUi.Messages()[0].style, MB_OK | MB_ICONWARNING);
    EXPECT_TRUE(failing.RecentFiles().Entries().isEmpty());
  }
}

// Windows has no named pipes among its files' names.
#if !defined(_WIN32)
// What is not a regular file is refused before anything is read, from the command line and the
// menu alike: a pipe whose writer keeps it open would otherwise hold the window for ever, and
// one without a writer would open as an empty document. Nothing enters the recent files.
TEST_F(DocumentCommandsTest, OnlyARegularFileOpensAndNothingElseWaits) {
  const QString pipe = File("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Read and write at once: a writer that keeps the pipe open, whose open does not wait.
  const int writer = open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "some text\n", 10), 10);
  const QString lonePipe = File("pipe without a writer");
  ASSERT_EQ(mkfifo(QFile::encodeName(lonePipe).constData(), 0600), 0);
  const QString notRegular = ShellResString(IDS_FILE_NOT_REGULAR);
  for (const QString& path : {pipe, lonePipe, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    ScriptedUiService startUi;
    ScriptedOpenChooser unused;
    CTavoApp starting(startUi, unused);
    EXPECT_FALSE(starting.InitInstance({"tavo", QFile::encodeName(path).toStdString()}));
    ASSERT_EQ(startUi.Messages().size(), 1u);
    EXPECT_NE(startUi.Messages()[0].text.find(notRegular.toStdString()), std::string::npos)
        << startUi.Messages()[0].text;
    EXPECT_TRUE(starting.RecentFiles().Entries().isEmpty());
  }
  ASSERT_TRUE(Start());
  const QString kept = OpenThroughMenu("kept.txt", "x");
  for (const QString& path : {pipe, lonePipe, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    ui.ClearRecords();
    chooser.answers.push_back(path);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.find(notRegular.toStdString()), std::string::npos);
    EXPECT_EQ(app.DocTemplate().Document().GetPathName(), kept);
    EXPECT_EQ(app.RecentFiles().Entries(), QStringList{kept});
  }
  close(writer);
  EXPECT_EQ(StoredRecentFiles(), QStringList{"File1=" + kept});
}
#endif

// A name that is not UTF-8 opens from the command line and from a drop as the bytes it is, and
// comes back from the recent files after a restart, still the same file.
TEST_F(DocumentCommandsTest, ANameThatIsNotUtf8OpensAndComesBackAfterARestart) {
  if (FileNamesAreUtf16()) GTEST_SKIP() << "names are UTF-16 here, not bytes";
  const std::string path = QFile::encodeName(folder.path()).toStdString() + "/\xFF\xFE report.txt";
  {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "byte name\r\n", 11), 11);
    close(fd);
  }
  ASSERT_TRUE(app.InitInstance({"tavo", path}));
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(app.DocTemplate().Document().PathBytes(), path);
  EXPECT_EQ(app.DocTemplate().View()->Lines(), QStringList{"byte name"});
  EXPECT_EQ(app.RecentFiles().Paths(), std::vector<std::string>{path});

  // Dropped on the window, as a file manager's URL with its bytes percent-encoded.
  Command(ID_FILE_NEW);
  QMimeData dragged;
  dragged.setUrls(
      {QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Frame(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Frame(), &drop);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(app.DocTemplate().Document().PathBytes(), path);

  ScriptedUiService otherUi;
  ScriptedOpenChooser otherChooser;
  CTavoApp again(otherUi, otherChooser);
  ASSERT_TRUE(again.InitInstance({"tavo"}));
  EXPECT_EQ(again.RecentFiles().Paths(), std::vector<std::string>{path});
  again.OnOpenRecentFile(0);
  EXPECT_TRUE(otherUi.Messages().empty());
  EXPECT_EQ(again.DocTemplate().Document().PathBytes(), path);
  EXPECT_EQ(again.DocTemplate().View()->Lines(), QStringList{"byte name"});
}

TEST_F(DocumentCommandsTest, SwitchesOnTheCommandLineAreNotFileNames) {
  // Taken for a file name, this would name a missing file, and Start would fail as it does for
  // one.
  ASSERT_TRUE(Start({QStringLiteral("-reverse-nothing")}));
  EXPECT_TRUE(app.DocTemplate().Document().GetPathName().isEmpty());
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DocumentCommandsTest, OpenShowsATextFileAndCloseForgetsIt) {
  ASSERT_TRUE(Start());
  const QString path = OpenThroughMenu("notes.txt", "first\r\nsecond\n");
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(app.DocTemplate().Document().GetPathName(), path);
  EXPECT_EQ(app.DocTemplate().View()->Lines(), (QStringList{"first", "second"}));
  EXPECT_EQ(Frame().windowTitle().toStdString(),
            "欢迎使用Vemar给排水计算软件  http://www.vemar.example - notes.txt");

  Command(ID_FILE_CLOSE);
  EXPECT_TRUE(app.DocTemplate().Document().GetPathName().isEmpty());
  EXPECT_TRUE(app.DocTemplate().View()->Lines().isEmpty());
  EXPECT_EQ(Frame().windowTitle(), WelcomeCaption());
  EXPECT_TRUE(ui.Messages().empty()) << "neither command asks whether to save";
  EXPECT_TRUE(ui.SaveRequests().empty());
}

TEST_F(DocumentCommandsTest, CancelledOrFailedOpenKeepsTheDocument) {
  ASSERT_TRUE(Start());
  const QString kept = OpenThroughMenu("kept.txt", "x");
  // No value stands for a cancelled dialog, which passes without a message. The missing file
  // further down is a choice that fails, which gives one.
  chooser.answers.push_back(std::nullopt);
  Command(ID_FILE_OPEN);
  EXPECT_TRUE(ui.Messages().empty());
  chooser.answers.push_back(File("gone.txt"));
  Command(ID_FILE_OPEN);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("gone.txt"), std::string::npos);
  EXPECT_EQ(app.DocTemplate().Document().GetPathName(), kept);
  // The failed name does not enter the list, and the document still open keeps its entry.
  EXPECT_EQ(app.RecentFiles().Entries(), QStringList{kept});
}

TEST_F(DocumentCommandsTest, RecentFilesHoldTheLastFourNewestFirstAndAreKept) {
  ASSERT_TRUE(Start());
  QStringList paths;
  for (const char* name : {"one", "two", "three", "four", "five"}) {
    paths << OpenThroughMenu(QString::fromLatin1(name), name);
  }
  const QStringList newestFour{paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(app.RecentFiles().Entries(), newestFour);
  // Stored as the program's own paths, with "/".
  const auto stored = [&](int i) { return QDir::fromNativeSeparators(paths[i]); };
  EXPECT_EQ(StoredRecentFiles(), (QStringList{"File1=" + stored(4), "File2=" + stored(3),
                                              "File3=" + stored(2), "File4=" + stored(1)}));

  // Opening a listed file again moves it to the top without a second entry.
  chooser.answers.push_back(paths[2]);
  Command(ID_FILE_OPEN);
  EXPECT_EQ(app.RecentFiles().Entries(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));

  // The menu shows them in place of "Recent File", and choosing one opens it.
  QMenu* file = Frame().menuBar()->actions().at(0)->menu();
  QStringList shown;
  QAction* second = nullptr;
  for (QAction* a : file->actions()) {
    if (!a->isVisible() || a->data().toInt() < ID_FILE_MRU_FILE1 ||
        a->data().toInt() > ID_FILE_MRU_LAST)
      continue;
    shown << a->text();
    if (a->data().toInt() == ID_FILE_MRU_FILE1 + 1) second = a;
  }
  // The menu writes a path in the system's separators.
  const auto item = [&](int n, int path) {
    return QStringLiteral("&%1 ").arg(n) + QDir::toNativeSeparators(paths[path]);
  };
  EXPECT_EQ(shown, (QStringList{item(1, 2), item(2, 4), item(3, 3), item(4, 1)}));
  ASSERT_NE(second, nullptr);
  second->trigger();
  EXPECT_EQ(app.DocTemplate().Document().GetPathName(), paths[4]);

  // A second start reads the list back.
  ScriptedUiService otherUi;
  ScriptedOpenChooser otherChooser;
  CTavoApp again(otherUi, otherChooser);
  ASSERT_TRUE(again.InitInstance({"tavo"}));
  EXPECT_EQ(again.RecentFiles().Entries(), (QStringList{paths[4], paths[2], paths[3], paths[1]}));
}

TEST_F(DocumentCommandsTest, RecentFileThatIsGoneIsReportedAndDropped) {
  ASSERT_TRUE(Start());
  const QString path = OpenThroughMenu("soon gone", "");
  ASSERT_TRUE(QFile::remove(path));
  // New takes the removed file out of the window, so that the entry chosen next really has to be
  // opened from disk.
  Command(ID_FILE_NEW);
  app.OnOpenRecentFile(0);
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_TRUE(app.RecentFiles().Entries().isEmpty());
  // The entry must leave the settings too, or it would come back at the next start.
  EXPECT_TRUE(StoredRecentFiles().isEmpty());
}

TEST_F(DocumentCommandsTest, SaveWritesAnEmptyFileAskingForANameOnlyOnce) {
  ASSERT_TRUE(Start());
  const QString path = File("saved.tavo");
  // One answer is enough: only the first Save has no name to write to.
  ui.AnswerSaveWith(path.toStdString());
  Command(ID_FILE_SAVE);
  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(ui.SaveRequests()[0].request.initialName, "Untitled");
  ASSERT_TRUE(QFileInfo::exists(path));
  // A new document has no content, so the file exists with a length of zero.
  EXPECT_EQ(Contents(path), "");
  EXPECT_EQ(Frame().windowTitle().toStdString(),
            "欢迎使用Vemar给排水计算软件  http://www.vemar.example - saved.tavo");
  EXPECT_EQ(app.RecentFiles().Entries(), QStringList{path});

  // With a name, Save writes without asking, replacing whatever the file held.
  ASSERT_TRUE(WriteFile(path, "changed meanwhile"));
  // The document in memory is still empty, so saving puts that in place of the text written from
  // outside.
  Command(ID_FILE_SAVE);
  // The count is still one from the first Save, which shows that no second question was asked.
  EXPECT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(Contents(path), "");
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DocumentCommandsTest, SaveAsAlwaysAsksAndCancelWritesNothing) {
  const QString opened = File("opened.txt");
  ASSERT_TRUE(WriteFile(opened, "content that stays"));
  ASSERT_TRUE(Start({opened}));
  ui.AnswerSaveWithCancel();
  Command(ID_FILE_SAVE_AS);
  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(ui.SaveRequests()[0].request.initialName, "opened.txt");
  EXPECT_EQ(Contents(opened), "content that stays");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"opened.txt"});

  const QString copy = File("copy");
  ui.AnswerSaveWith(copy.toStdString());
  Command(ID_FILE_SAVE_AS);
  EXPECT_EQ(Contents(copy), "content that stays");
  EXPECT_EQ(Contents(opened), "content that stays");
  // Shown in the system's own separators.
  EXPECT_EQ(app.DocTemplate().Document().GetPathName(), QDir::toNativeSeparators(copy));
  EXPECT_EQ(app.RecentFiles().Entries(),
            (QStringList{QDir::toNativeSeparators(copy), QDir::toNativeSeparators(opened)}));
}

TEST_F(DocumentCommandsTest, FailedSaveIsReportedAndKeepsTheEarlierFile) {
  ASSERT_TRUE(Start());
  const QString intoMissingFolder = File("no folder/file");
  ui.AnswerSaveWith(intoMissingFolder.toStdString());
  Command(ID_FILE_SAVE_AS);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find(QDir::toNativeSeparators("no folder/file").toStdString()),
            std::string::npos);
  EXPECT_TRUE(app.DocTemplate().Document().GetPathName().isEmpty());
  EXPECT_TRUE(app.RecentFiles().Entries().isEmpty());

  // A folder in the way of the name: refused, and the folder is still there.
  const QString folderInTheWay = File("a folder");
  ASSERT_TRUE(QDir(folder.path()).mkdir("a folder"));
  ui.AnswerSaveWith(folderInTheWay.toStdString());
  Command(ID_FILE_SAVE_AS);
  EXPECT_EQ(ui.Messages().size(), 2u);
  EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());
}

// Windows has no named pipes among its files' names.
#if !defined(_WIN32)
TEST_F(DocumentCommandsTest, SaveToAFileThatIsNotRegularWritesToItInPlace) {
  ASSERT_TRUE(Start());
  // A named pipe with a reader stands for a device: it must stay what it is, not be replaced
  // by a regular file renamed over it.
  const QString pipe = File("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const int reader = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ui.AnswerSaveWith(pipe.toStdString());
  Command(ID_FILE_SAVE_AS);
  close(reader);
  EXPECT_TRUE(ui.Messages().empty());
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
#endif

TEST_F(DocumentCommandsTest, ClosingNeverAsksToSave) {
  ASSERT_TRUE(Start());
  // One answer is queued for the one Save. A question at closing would show as a message or as a
  // second save request.
  ui.AnswerSaveWith(File("a").toStdString());
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(Frame().close());
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(ui.SaveRequests().size(), 1u);
}

}  // namespace
