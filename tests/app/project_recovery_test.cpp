// Nothing lost: a session killed with SIGKILL after a change leaves its recovery copy, which the
// next start offers; recovered, the project is the changed one, unsaved; given up, or after a
// clean close, the copy is gone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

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
  QString RecoveryPath() const {
    return QString::fromStdString(RecoveryFile(RecoveryFolder()).Path());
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
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(TAVO_RECOVERY_CHILD),
                {path, QString::fromStdString(RecoveryFolder())});
    EXPECT_TRUE(child.waitForStarted());
    EXPECT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), "changed");
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(RecoveryPath()) && waited.elapsed() < 20000) QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(RecoveryPath())) << "no recovery copy after 20 s";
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
  EXPECT_TRUE(QFile::exists(RecoveryPath()));
  ui.AnswerChoiceWith(1);
  Frame().show();
  EXPECT_TRUE(Frame().close());
  EXPECT_FALSE(QFile::exists(RecoveryPath()));
}

TEST_F(ProjectRecoveryTest, AGivenUpCopyIsRemovedAndNotOfferedAgain) {
  RunKilledSession();
  ui.AnswerChoiceWith(1);
  Restart();
  EXPECT_EQ(ui.Questions().size(), 1u);
  EXPECT_EQ(app->DocTemplate().Workspace().OpenProject(), nullptr);
  EXPECT_TRUE(Frame().IsStartPageShown());
  EXPECT_FALSE(QFile::exists(RecoveryPath()));
  Restart();
  EXPECT_EQ(ui.Questions().size(), 1u) << "asked once only";
}

// Written shortly after a change, and gone once the project is saved.
TEST_F(ProjectRecoveryTest, TheCopyFollowsTheChangesAndGoesWithASave) {
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  EXPECT_FALSE(QFile::exists(RecoveryPath())) << "not at once";
  QTest::qWait(1500);
  ASSERT_TRUE(QFile::exists(RecoveryPath()));
  std::string message;
  const std::optional<Project> copy = ReadProjectFile(RecoveryPath().toStdString(), message);
  ASSERT_TRUE(copy) << message;
  EXPECT_TRUE(*copy == Shown());
  ui.AnswerSaveWith(File(QStringLiteral("saved.tavo")).toStdString());
  Command(ID_FILE_SAVE);
  QTest::qWait(1500);
  EXPECT_FALSE(QFile::exists(RecoveryPath()));
}

// Two sessions at once: one with nothing unsaved leaves alone the copy the other keeps, on a New
// as on its own timer.
TEST_F(ProjectRecoveryTest, ASessionWithNothingUnsavedLeavesAnothersCopy) {
  ASSERT_TRUE(RecoveryFile(RecoveryFolder()).Write(ExampleProject(), {}));
  Command(ID_FILE_NEW);
  EXPECT_TRUE(QFile::exists(RecoveryPath()));
  QTest::qWait(1500);
  EXPECT_TRUE(QFile::exists(RecoveryPath()));
}

}  // namespace
