// Nothing lost: a session killed with SIGKILL after a change leaves its recovery copy, which the
// next start offers; recovered, the project is the changed one, unsaved; given up, or after a
// clean close, the copy is gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "app/project_view/project_document.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/recovery_file.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/shell/single_doc_template.h"
#include "project/project_file.h"
#include "res/dialog_template.h"
#include "res/string_table.h"
#include "tests/app/project_session.h"

namespace {

class ProjectRecoveryTest : public ProjectSession {
protected:
  // The recovery copies in the folder, whichever session wrote them.
  QStringList Copies() const {
    return QDir(QString::fromStdString(RecoveryFolder()))
        .entryList({QStringLiteral("recovery-*.tavo")}, QDir::Files);
  }
  QString OnlyCopy() const {
    const QStringList copies = Copies();
    EXPECT_EQ(copies.size(), 1) << copies.join(u',').toStdString();
    return copies.isEmpty() ? QString()
                            : QDir(QString::fromStdString(RecoveryFolder())).filePath(copies[0]);
  }

  // A session of its own that opens ExampleProject, duplicates its first calculation and is
  // killed once its recovery copy is there. Gives the project as it was changed.
  Project RunKilledSession() {
    const QString path = File(QStringLiteral("宿舍.tavo"));
    std::string message;
    EXPECT_TRUE(SaveProjectFile(path.toStdString(), ExampleProject(), message)) << message;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Its recent files and window placement go to settings of its own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), File(QStringLiteral("settings")));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(TAVO_SESSION_CHILD), {path, QString::fromStdString(RecoveryFolder()),
                                                     QString::number(ID_PROJECT_DUPLICATE)});
    EXPECT_TRUE(child.waitForStarted());
    EXPECT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), "done");
    QElapsedTimer waited;
    waited.start();
    while (Copies().isEmpty() && waited.elapsed() < 20000) QTest::qWait(50);
    EXPECT_FALSE(Copies().isEmpty()) << "no recovery copy after 20 s";
    child.kill();  // SIGKILL: nothing of the program runs after it
    EXPECT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    Project changed = ExampleProject();
    changed.calculations.insert(changed.calculations.begin() + 1, changed.calculations[0]);
    changed.calculations[1].name = ShellResString(IDS_COPY_NAME)
                                       .arg(QString::fromStdString(changed.calculations[0].name))
                                       .toStdString();
    return changed;
  }
};

TEST_F(ProjectRecoveryTest, AKilledSessionsChangesAreOfferedAndRecovered) {
  const Project changed = RunKilledSession();
  ui.AnswerChoiceWith(0);
  Restart();
  ASSERT_EQ(ui.Questions().size(), 1u);
  EXPECT_NE(ui.Questions()[0].text.find("宿舍.tavo"), std::string::npos) << ui.Questions()[0].text;
  ASSERT_NE(app->DocTemplate().Workspace().OpenProject(), nullptr);
  EXPECT_TRUE(Shown() == changed);
  EXPECT_TRUE(Document()->IsModified());
  EXPECT_TRUE(Frame().isWindowModified());
  // Its file is the one it came from, which keeps what was last saved until Save.
  EXPECT_EQ(QString::fromStdString(Document()->PathBytes()), File(QStringLiteral("宿舍.tavo")));
  std::string message;
  const std::optional<Project> onDisk =
      ReadProjectFile(File(QStringLiteral("宿舍.tavo")).toStdString(), message);
  ASSERT_TRUE(onDisk) << message;
  EXPECT_TRUE(*onDisk == ExampleProject());
  // Kept until the project is saved or given up: a clean close with 不保存 removes it.
  EXPECT_EQ(Copies().size(), 1);
  ui.AnswerChoiceWith(1);
  Frame().show();
  EXPECT_TRUE(Frame().close());
  EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(ProjectRecoveryTest, AGivenUpCopyIsRemovedAndNotOfferedAgain) {
  RunKilledSession();
  ui.AnswerChoiceWith(1);
  Restart();
  EXPECT_EQ(ui.Questions().size(), 1u);
  EXPECT_EQ(app->DocTemplate().Workspace().OpenProject(), nullptr);
  EXPECT_TRUE(Frame().IsStartPageShown());
  EXPECT_TRUE(Copies().isEmpty());
  Restart();
  EXPECT_EQ(ui.Questions().size(), 1u) << "asked once only";
}

// Written shortly after a change, and gone once the project is saved.
TEST_F(ProjectRecoveryTest, TheCopyFollowsTheChangesAndGoesWithASave) {
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  EXPECT_TRUE(Copies().isEmpty()) << "not at once";
  QTest::qWait(1500);
  const QString path = OnlyCopy();
  std::string message;
  const std::optional<Project> copy = ReadProjectFile(path.toStdString(), message);
  ASSERT_TRUE(copy) << message;
  EXPECT_TRUE(*copy == Shown());
  ui.AnswerSaveWith(File(QStringLiteral("saved.tavo")).toStdString());
  Command(ID_FILE_SAVE);
  QTest::qWait(1500);
  EXPECT_TRUE(Copies().isEmpty());
}

// Two sessions at once: each keeps a copy of its own. One with nothing unsaved leaves the
// other's alone, on a New as on its own timer, and a session that starts meanwhile does not offer
// it; once its session has ended without removing it, it is offered.
TEST_F(ProjectRecoveryTest, SessionsSideBySideKeepCopiesOfTheirOwn) {
  auto other = std::make_unique<RecoveryFile>(RecoveryFolder());
  ASSERT_EQ(other->Write(ExampleProject(), {}), std::nullopt);
  Command(ID_FILE_NEW);
  EXPECT_EQ(Copies().size(), 1);
  QTest::qWait(1500);
  EXPECT_EQ(Copies().size(), 1);
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  QTest::qWait(1500);
  EXPECT_EQ(Copies().size(), 2) << "this session's own beside the other's";
  ui.AnswerChoiceWith(1);  // closed cleanly, with 不保存
  Frame().show();
  EXPECT_TRUE(Frame().close());
  EXPECT_EQ(Copies().size(), 1);
  Restart();
  EXPECT_EQ(ui.Questions().size(), 1u) << "the other session still runs: nothing offered";
  // The other session ends without removing its copy, as a killed one does: its lock goes too,
  // which a kill leaves stale, and the copy is offered at the next start.
  other.reset();
  ASSERT_EQ(Copies().size(), 1);
  ui.AnswerChoiceWith(0);
  Restart();
  ASSERT_EQ(ui.Questions().size(), 2u);
  EXPECT_TRUE(Shown() == ExampleProject());
}

// Housekeeping: a copy given up goes with every file beside it (its path, its generation),
// and the copy of a project the user gives up goes at once, not at the next write.
TEST_F(ProjectRecoveryTest, WhatGoesTakesEverythingBesideItAtOnce) {
  const QDir folder(QString::fromStdString(RecoveryFolder()));
  auto other = std::make_unique<RecoveryFile>(RecoveryFolder());
  ASSERT_EQ(other->Write(ExampleProject(), File(QStringLiteral("宿舍.tavo")).toStdString()),
            std::nullopt);
  other.reset();  // ended without removing it, as a killed session
  ASSERT_EQ(folder.entryList(QDir::Files).size(), 3) << folder.entryList(QDir::Files).join(u',').toStdString();
  ui.AnswerChoiceWith(1);  // 放弃
  Restart();
  EXPECT_EQ(folder.entryList(QDir::Files), QStringList()) << "its path and generation too";

  Command(ID_FILE_NEW);
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  QTest::qWait(1500);
  ASSERT_EQ(Copies().size(), 1);
  ui.AnswerChoiceWith(1);  // 不保存
  Command(ID_FILE_NEW);
  EXPECT_TRUE(folder.entryList({QStringLiteral("recovery-*")}, QDir::Files)
                  .filter(QRegularExpression(QStringLiteral("\\.(tavo|path|generation)$")))
                  .isEmpty())
      << folder.entryList(QDir::Files).join(u',').toStdString();
}

// A copy this tavo cannot read, left by an ended session, is never removed: it is set aside
// under a name that says so, with its path file, and the user is told why and where at each
// start until answering 删除.
TEST_F(ProjectRecoveryTest, AnUnreadableCopyIsKeptAsideUntilTheUserDeletesIt) {
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;  // a part of the reader's message
  } kCopies[] = {
      {"damaged", "{\"format\": \"tavo-project\", \"version\": 1, \"information\"", "JSON"},
      {"of a newer tavo", "{\"format\": \"tavo-project\", \"version\": 99}", "99"},
      {"larger than a project may be",
       "{\"format\": \"tavo-project\", \"version\": 1}" + std::string(17 << 20, ' '), "MiB"},
  };
  for (const auto& c : kCopies) {
    SCOPED_TRACE(c.name);
    const QDir folder(QString::fromStdString(RecoveryFolder()));
    for (const QString& left : folder.entryList(QDir::Files)) QFile::remove(folder.filePath(left));
    const QString copy = folder.filePath(QStringLiteral("recovery-5eed.tavo"));
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(c.bytes.data(), qint64(c.bytes.size()));
    written.close();
    QFile path(folder.filePath(QStringLiteral("recovery-5eed.path")));
    ASSERT_TRUE(path.open(QIODevice::WriteOnly));
    path.write("/somewhere/宿舍.tavo");
    path.close();

    ui.ClearRecords();
    const QString aside = folder.filePath(QStringLiteral("unreadable-recovery-5eed.tavo"));
    for (const int answer : {0, 0, 1}) {  // 保留 twice, then 删除
      ui.AnswerChoiceWith(answer);
      Restart();
    }
    ASSERT_EQ(ui.Questions().size(), 3u) << "asked at each start while it is kept";
    const std::string& question = ui.Questions()[0].text;
    EXPECT_NE(question.find(c.reason), std::string::npos) << question;
    EXPECT_NE(question.find(QDir::toNativeSeparators(aside).toStdString()), std::string::npos)
        << question;
    EXPECT_EQ(ui.Questions()[0].buttons,
              (std::vector<std::string>{ShellResString(IDS_ANSWER_KEEP).toStdString(),
                                        ShellResString(IDS_ANSWER_DELETE).toStdString()}));
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList()) << "deleted, with its path file";
    Restart();
    EXPECT_EQ(ui.Questions().size(), 3u) << "not asked once deleted";
  }
}

// Kept aside, the copy is the one that was there, byte for byte, until the user deletes it.
TEST_F(ProjectRecoveryTest, TheKeptCopyHoldsWhatTheSessionWrote) {
  const QDir folder(QString::fromStdString(RecoveryFolder()));
  const QByteArray bytes = "{\"format\": \"tavo-project\", \"version\": 7, \"x\": [1, 2]}";
  QFile written(folder.filePath(QStringLiteral("recovery-0ld.tavo")));
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write(bytes);
  written.close();
  ui.AnswerChoiceWith(std::nullopt);  // closed with Esc: kept
  Restart();
  ASSERT_EQ(ui.Questions().size(), 1u);
  QFile aside(folder.filePath(QStringLiteral("unreadable-recovery-0ld.tavo")));
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), bytes);
  EXPECT_TRUE(Copies().isEmpty());
}

// A copy whose session's later changes could not be written is offered as older than them,
// never as the last state; one that carries the last change is offered as that.
TEST_F(ProjectRecoveryTest, ACopyOlderThanTheLastChangeIsOfferedAsOlder) {
  for (const bool laterChangeFailed : {false, true}) {
    SCOPED_TRACE(laterChangeFailed ? "a later change not written" : "every change written");
    auto other = std::make_unique<RecoveryFile>(RecoveryFolder());
    ASSERT_EQ(other->Write(ExampleProject(), {}), std::nullopt);
    if (laterChangeFailed) {
      // Its path file's name taken by a folder: the next write fails after the copy was left.
      const std::string pathFile = other->Path().substr(0, other->Path().size() - 5) + ".path";
      ASSERT_TRUE(QFile::remove(QString::fromStdString(pathFile)));
      ASSERT_TRUE(QDir().mkdir(QString::fromStdString(pathFile)));
      Project changed = ExampleProject();
      changed.calculations.pop_back();
      EXPECT_NE(other->Write(changed, {}), std::nullopt);
      ASSERT_TRUE(QDir().rmdir(QString::fromStdString(pathFile)));
    }
    other.reset();  // ended without removing it, as a killed session
    ui.ClearRecords();
    ui.AnswerChoiceWith(0);
    Restart();
    ASSERT_EQ(ui.Questions().size(), 1u);
    const QString name = QString::fromStdString(ExampleProject().info.projectName);
    const int expected = laterChangeFailed ? IDS_RECOVER_OLDER_COPY : IDS_RECOVER_PROJECT;
    EXPECT_EQ(ui.Questions()[0].text, ShellResString(expected).arg(name).toStdString());
    EXPECT_TRUE(Shown() == ExampleProject());
    ui.AnswerChoiceWith(1);  // closed with 不保存: the recovered copy goes
    Frame().show();
    EXPECT_TRUE(Frame().close());
    Restart();
  }
}

// A copy that cannot be written is said in the status bar, naming the folder, and once in a
// notice; when a copy can be written again, the status bar says so.
TEST_F(ProjectRecoveryTest, ACopyThatCannotBeWrittenIsTold) {
  const QString folder = QString::fromStdString(RecoveryFolder());
  const QString shown = QDir::toNativeSeparators(folder);
  ASSERT_TRUE(QDir(folder).removeRecursively());
  QFile blocker(folder);  // a file where the folder should be: nothing can be written in it
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  for (int change = 0; change < 2; ++change) {
    CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
    QTest::qWait(1500);
    const QString status = Frame().StatusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith(ShellResString(IDS_RECOVERY_NOT_WRITTEN).arg(shown, QString())))
        << status.toStdString();
  }
  ASSERT_EQ(ui.Notices().size(), 1u) << "once a session";
  EXPECT_NE(ui.Notices()[0].text.find(shown.toStdString()), std::string::npos);
  ASSERT_TRUE(QFile::remove(folder));
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  QTest::qWait(1500);
  EXPECT_EQ(Frame().StatusBar()->currentMessage(),
            ShellResString(IDS_RECOVERY_WRITTEN_AGAIN).arg(shown));
  EXPECT_EQ(Copies().size(), 1);
}

}  // namespace
