// The window says what its last command did: the status bar after a save, an export and a
// delete, with the exported file's links; 撤消 and 重做 name their step in the menu and tooltip.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <string>

#include "app/project_view/exported_file_notice.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

class ProjectFeedbackTest : public ProjectSession {
protected:
  void SetUp() override {
    ProjectSession::SetUp();
    Document()->Reset(ExampleProject(), {}, false);
  }
  QString Status() const { return Frame().StatusBar()->currentMessage(); }
  QString Text(int id, const std::string& name) const {
    return ShellResString(id).arg(QString::fromStdString(name));
  }
};

TEST_F(ProjectFeedbackTest, TheStatusBarSaysWhatTheLastCommandDid) {
  const std::string first = Shown().calculations[0].name;
  Command(ID_PROJECT_DELETE);
  EXPECT_EQ(Status(), Text(IDS_STATUS_DELETED, first));

  const QString saved = File(QStringLiteral("宿舍.tavo"));
  ui.AnswerSaveWith(saved.toStdString());
  Command(ID_FILE_SAVE);
  EXPECT_EQ(Status(), Text(IDS_STATUS_SAVED, "宿舍.tavo"));

  const QString book = File(QStringLiteral("宿舍.pdf"));
  ui.AnswerSaveWith(book.toStdString());
  Command(ID_FILE_EXPORT_BOOK);
  ASSERT_TRUE(QFileInfo::exists(book));
  EXPECT_EQ(Status(), Text(IDS_STATUS_EXPORTED, book.toStdString()));
  auto* notice = static_cast<ExportedFileNotice*>(
      Frame().StatusBar()->findChild<QLabel*>(QStringLiteral("exportedFileNotice")));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisibleTo(&Frame()));
  EXPECT_EQ(notice->Path(), book);
  EXPECT_TRUE(notice->text().contains(QStringLiteral("href=\"folder\"")));
  // The links go with the message they belong to.
  Command(ID_PROJECT_DELETE);
  EXPECT_FALSE(notice->isVisibleTo(&Frame()));
}

TEST_F(ProjectFeedbackTest, UndoAndRedoNameTheirStep) {
  QAction* undo = Frame().CommandAction(ID_EDIT_UNDO);
  QAction* redo = Frame().CommandAction(ID_EDIT_REDO);
  const QString plainUndo = undo->text();
  const QString plainRedo = redo->text();
  const std::string first = Shown().calculations[0].name;
  Command(ID_PROJECT_DELETE);
  const QString step = Text(IDS_UNDO_DELETE, first);
  EXPECT_EQ(undo->text(), ShellResString(IDS_UNDO_STEP).arg(step));
  EXPECT_EQ(undo->toolTip(), ShellResString(IDS_UNDO_TIP).arg(step));
  EXPECT_EQ(redo->text(), plainRedo);
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(undo->text(), plainUndo);
  EXPECT_EQ(redo->text(), ShellResString(IDS_REDO_STEP).arg(step));
  EXPECT_EQ(redo->toolTip(), ShellResString(IDS_REDO_TIP).arg(step));
}

// The selected calculation's output copies as a report does: 复制 is enabled by a selection.
TEST_F(ProjectFeedbackTest, TheOutputPanesSelectionCopies) {
  QAction* copy = Frame().CommandAction(ID_EDIT_COPY);
  CTavoView& output = *app->DocTemplate().Workspace().View().Output();
  app->DocTemplate().Workspace().View().ShowCalculation(0);
  EXPECT_FALSE(copy->isEnabled());
  output.OnEditSelectAll();
  ASSERT_TRUE(copy->isEnabled());
  QGuiApplication::clipboard()->clear();
  Command(ID_EDIT_COPY);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_FALSE(copied.isEmpty());
  EXPECT_EQ(copied, output.SelectedText());
  // Closed, the project takes its selection with it: nothing is left to copy.
  Command(ID_FILE_CLOSE);
  EXPECT_FALSE(copy->isEnabled());
}

}  // namespace
