// New, Open, Save and closing the window on a project: the unsaved-changes question with each
// answer, the caption with its modified mark, and a refused file that changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>
#include <optional>
#include <string>

#include "app/project_view/project_document.h"
#include "app/project_view/project_workspace.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/shell/single_doc_template.h"
#include "project/project_file.h"
#include "res/dialog_template.h"
#include "res/string_table.h"
#include "tests/app/project_session.h"
#include "tests/support/qt_file_bytes.h"

namespace {

std::string Utf8(int id) { return ShellResString(id).toStdString(); }

enum class Leaving { Close, New, Open };
enum Answer { kSave = 0, kDiscard = 1, kCancel = 2, kNoAnswer = 3 };

struct LeavingCase {
  const char* name;
  Leaving command;
  Answer answer;
  bool goes;  // the project gives way
};

const LeavingCase kLeavingCases[] = {
    {"CloseSave", Leaving::Close, kSave, true},
    {"CloseDiscard", Leaving::Close, kDiscard, true},
    {"CloseCancel", Leaving::Close, kCancel, false},
    {"CloseNoAnswer", Leaving::Close, kNoAnswer, false},
    {"NewSave", Leaving::New, kSave, true},
    {"NewDiscard", Leaving::New, kDiscard, true},
    {"NewCancel", Leaving::New, kCancel, false},
    {"OpenSave", Leaving::Open, kSave, true},
    {"OpenDiscard", Leaving::Open, kDiscard, true},
    {"OpenCancel", Leaving::Open, kCancel, false},
};

class ProjectFileCommandsTest : public ProjectSession {
protected:
  // One calculation added: a project with unsaved changes.
  void Change() {
    CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
    ASSERT_TRUE(Document()->IsModified());
  }
  QString Caption(const QString& name) const {
    return WelcomeCaption() + QStringLiteral(" - ") + name + QStringLiteral("[*]");
  }
  // A project file of ExampleProject at name.
  QString ExampleFile(const QString& name) const {
    const QString path = File(name);
    std::string message;
    EXPECT_TRUE(SaveProjectFile(path.toStdString(), ExampleProject(), message)) << message;
    return path;
  }
};

class LeavingTest : public ProjectFileCommandsTest,
                    public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTest, UnsavedChangesAreAskedAboutAndEachAnswerDoesWhatItSays) {
  const LeavingCase& c = GetParam();
  Change();
  const Project changed = Shown();
  const QString saved = File("宿舍.tavo");
  ui.AnswerChoiceWith(c.answer == kNoAnswer ? std::nullopt : std::optional<int>(c.answer));
  if (c.answer == kSave) ui.AnswerSaveWith(saved.toStdString());
  bool closed = false;
  switch (c.command) {
    case Leaving::Close:
      Frame().show();
      closed = Frame().close();
      break;
    case Leaving::New:
      Command(ID_FILE_NEW);
      break;
    case Leaving::Open:
      chooser.answers.push_back(ExampleFile("example.tavo"));
      Command(ID_FILE_OPEN);
      break;
  }
  ASSERT_EQ(ui.Questions().size(), 1u);
  EXPECT_EQ(ui.Questions()[0].buttons,
            (std::vector<std::string>{Utf8(IDS_ANSWER_SAVE), Utf8(IDS_ANSWER_DISCARD),
                                      Utf8(IDS_ANSWER_CANCEL)}));
  EXPECT_NE(ui.Questions()[0].text.find(Utf8(IDS_UNTITLED)), std::string::npos)
      << ui.Questions()[0].text;
  EXPECT_EQ(QFile::exists(saved), c.answer == kSave);
  if (c.answer == kSave) {
    std::string message;
    const std::optional<Project> read = ReadProjectFile(saved.toStdString(), message);
    ASSERT_TRUE(read) << message;
    EXPECT_TRUE(*read == changed);
  }
  if (!c.goes) {
    EXPECT_FALSE(closed);
    EXPECT_TRUE(Shown() == changed);
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_EQ(Frame().windowTitle(), Caption(ShellResString(IDS_UNTITLED)));
    EXPECT_TRUE(Frame().isWindowModified());
    return;
  }
  switch (c.command) {
    case Leaving::Close:
      EXPECT_TRUE(closed);
      break;
    case Leaving::New:
      EXPECT_TRUE(Shown() == Project{});
      EXPECT_FALSE(Document()->IsModified());
      break;
    case Leaving::Open:
      EXPECT_TRUE(Shown() == ExampleProject());
      EXPECT_EQ(Frame().windowTitle(), Caption(QStringLiteral("example.tavo")));
      EXPECT_FALSE(Frame().isWindowModified());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, LeavingTest, ::testing::ValuesIn(kLeavingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFileCommandsTest, AnUnchangedProjectGoesWithoutAQuestion) {
  Command(ID_FILE_NEW);
  Frame().show();
  EXPECT_TRUE(Frame().close());
  EXPECT_TRUE(ui.Questions().empty());
}

TEST_F(ProjectFileCommandsTest, SaveNamesTheProjectAndClearsItsMark) {
  Change();
  EXPECT_EQ(Frame().windowTitle(), Caption(ShellResString(IDS_UNTITLED)));
  EXPECT_TRUE(Frame().isWindowModified());
  const QString path = File("一号楼.tavo");
  ui.AnswerSaveWith(path.toStdString());
  Command(ID_FILE_SAVE);
  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(ui.SaveRequests()[0].request.defaultExtension, "tavo");
  EXPECT_EQ(Frame().windowTitle(), Caption(QStringLiteral("一号楼.tavo")));
  EXPECT_FALSE(Frame().isWindowModified());
  EXPECT_EQ(app->RecentFiles().Entries().front(), QDir::toNativeSeparators(path));
  // Saved again without asking; undo past the saved state marks it again.
  Command(ID_FILE_SAVE);
  EXPECT_EQ(ui.SaveRequests().size(), 1u);
  Command(ID_EDIT_UNDO);
  EXPECT_TRUE(Frame().isWindowModified());
  EXPECT_TRUE(ui.Messages().empty());
}

// Two windows on one file: the file written by the other since this one opened or saved it.
// Save asks 覆盖 / 另存为 / 取消 first; 覆盖 writes, 另存为 asks for a name, 取消 and Esc keep
// the other's file and this project's changes. A file rewritten with its size and time kept is
// seen too, and one merely touched is not taken for changed.
TEST_F(ProjectFileCommandsTest, AFileChangedOnDiskIsNotOverwrittenUnasked) {
  const struct {
    const char* name;
    std::optional<int> answer;  // nothing: no question expected
    bool sameSizeAndTime = false;
    bool touchedOnly = false;
  } kCases[] = {
      {"覆盖", 0},
      {"另存为", 1},
      {"取消", 2},
      {"Esc", std::nullopt},
      {"rewritten with its size and time kept", 2, true},
      {"touched only", std::nullopt, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString path = ExampleFile(QStringLiteral("共用.tavo"));
    app->DocTemplate().Workspace().Open(path.toStdString());
    ui.ClearRecords();
    const QByteArray theirs = c.sameSizeAndTime ? Contents(path).replace("学生宿舍", "学生公寓")
                                                : QByteArray("{\"format\": \"theirs\"}");
    QFile file(path);
    const QDateTime time = QFileInfo(path).lastModified();
    if (!c.touchedOnly) {
      ASSERT_TRUE(WriteFile(path, theirs));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(c.touchedOnly ? time.addSecs(5) : time,
                                 QFileDevice::FileModificationTime));
    file.close();
    const QByteArray onDisk = Contents(path);
    Change();
    const bool asked = c.answer.has_value() || std::string(c.name) == "Esc";
    if (asked) ui.AnswerChoiceWith(c.answer);
    const QString elsewhere = File(QStringLiteral("另一个.tavo"));
    if (c.answer == 1) ui.AnswerSaveWith(elsewhere.toStdString());
    Command(ID_FILE_SAVE);
    ASSERT_EQ(ui.Questions().size(), asked ? 1u : 0u);
    if (asked) {
      EXPECT_NE(ui.Questions()[0].text.find("共用.tavo"), std::string::npos);
      EXPECT_EQ(ui.Questions()[0].buttons,
                (std::vector<std::string>{Utf8(IDS_ANSWER_OVERWRITE), Utf8(IDS_ANSWER_SAVE_AS),
                                          Utf8(IDS_ANSWER_CANCEL)}));
    }
    const bool written = !asked || c.answer == 0;
    EXPECT_EQ(Contents(path) == onDisk, !written);
    EXPECT_EQ(Document()->IsModified(), asked && c.answer != 0 && c.answer != 1);
    EXPECT_EQ(QFile::exists(elsewhere), c.answer == 1);
    QFile::remove(elsewhere);
    if (Document()->IsModified()) ui.AnswerChoiceWith(1);  // the next Open gives its changes up
  }
}

// A running tavo that sees its open project's file changed by another program says so in its
// status bar; saved again, it watches the file as written.
TEST_F(ProjectFileCommandsTest, AFileChangedOnDiskIsToldInTheStatusBar) {
  const QString path = ExampleFile(QStringLiteral("共用.tavo"));
  app->DocTemplate().Workspace().Open(path.toStdString());
  Frame().StatusBar()->clearMessage();
  QTest::qWait(2500);
  EXPECT_EQ(Frame().StatusBar()->currentMessage(), QString()) << "nothing changed yet";
  ASSERT_TRUE(WriteFile(path, "{\"format\": \"theirs\"}"));
  const QString told = ShellResString(IDS_FILE_CHANGED_STATUS).arg(QStringLiteral("共用.tavo"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().StatusBar()->currentMessage() == told; }, 5000));
}

// A save that fails says so, naming the file, and the project keeps its changes and its name.
TEST_F(ProjectFileCommandsTest, AFailedSaveIsReportedAndChangesNothing) {
  Change();
  const QString intoMissingFolder = File(QStringLiteral("missing/宿舍.tavo"));
  ui.AnswerSaveWith(intoMissingFolder.toStdString());
  Command(ID_FILE_SAVE);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("missing"), std::string::npos) << ui.Messages()[0].text;
  EXPECT_FALSE(QFile::exists(intoMissingFolder));
  EXPECT_TRUE(Document()->IsModified());
  EXPECT_TRUE(Document()->PathBytes().empty());
  EXPECT_EQ(Frame().windowTitle(), Caption(ShellResString(IDS_UNTITLED)));
}

// A file the reader refuses is named with its first bad place, before any question is asked;
// the open project stays as it was, unsaved changes and all.
TEST_F(ProjectFileCommandsTest, ARefusedFileChangesNothingOfTheOpenProject) {
  Change();
  const Project before = Shown();
  const QString example = ExampleFile("good.tavo");
  QByteArray good = Contents(example);
  const struct {
    const char* name;
    QByteArray bytes;
    const char* place;
  } kRefused[] = {
      {"truncated.tavo", good.left(good.size() / 2), "行"},
      {"empty.tavo", QByteArray(), ""},
      {"foreign.tavo", QByteArray("{\"format\":\"other\",\"version\":1}"), "format"},
      {"hot-temp.tavo", QByteArray(good).replace("\"hotTemp\": 60", "\"hotTemp\": \"60\""),
       "calculations[0].inputs.hotTemp"},
  };
  for (const auto& refused : kRefused) {
    SCOPED_TRACE(refused.name);
    const QString path = File(QString::fromUtf8(refused.name));
    ASSERT_TRUE(WriteFile(path, refused.bytes));
    ui.ClearRecords();
    chooser.answers.push_back(path);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const std::string& message = ui.Messages()[0].text;
    EXPECT_NE(message.find(refused.name), std::string::npos) << message;
    EXPECT_NE(message.find(refused.place), std::string::npos) << message;
    EXPECT_TRUE(ui.Questions().empty());
    EXPECT_TRUE(Shown() == before);
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_EQ(Frame().windowTitle(), Caption(ShellResString(IDS_UNTITLED)));
  }
}

// A report is still a report: shown read-only in place of a project that was not changed.
TEST_F(ProjectFileCommandsTest, AReportOpensAsBefore) {
  const QString report = File("report.txt");
  ASSERT_TRUE(WriteFile(report, "\xC8\xC8\xCB\xAE\r\n"));
  chooser.answers.push_back(report);
  Command(ID_FILE_OPEN);
  EXPECT_EQ(app->DocTemplate().Workspace().OpenProject(), nullptr);
  EXPECT_EQ(app->DocTemplate().Document().Lines(), QStringList{QStringLiteral("热水")});
  EXPECT_FALSE(Frame().CommandAction(ID_PROJECT_ADD_HOTWATER)->isEnabled());
  EXPECT_FALSE(Frame().CommandAction(ID_EDIT_UNDO)->isEnabled());
}

}  // namespace
