// The window says what its last command did: the status bar after a save, an export and a
// delete, with the exported file's links; 撤消 and 重做 name their step in the menu and tooltip.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QStatusBar>
#include <string>

#include "app/project_view/calculation_list.h"
#include "app/shell/exported_file_notice.h"
#include "app/project_view/note_field.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "res/dialog_template.h"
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
  // The message stands alone: the idle pane under it stays hidden, not drawn through it (a
  // status bar laid out anew shows its panes again once the events are handled).
  QCoreApplication::processEvents();
  for (const QLabel* pane : Frame().StatusBar()->findChildren<QLabel*>()) {
    EXPECT_FALSE(pane->isVisibleTo(&Frame()) && pane->text() == ShellResString(IDS_IDLE_MESSAGE));
  }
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

// The selected calculation's output copies as a report does, while it has the focus.
TEST_F(ProjectFeedbackTest, TheOutputPanesSelectionCopies) {
  QAction* copy = Frame().CommandAction(ID_EDIT_COPY);
  CTavoView& output = *app->DocTemplate().Workspace().View().Output();
  app->DocTemplate().Workspace().View().ShowCalculation(0);
  output.setFocus();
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

// A new calculation is named for its tool and a number, and its row goes straight into
// editing that name: Enter keeps what was typed (one more step), Escape the proposed name.
TEST_F(ProjectFeedbackTest, ANewCalculationIsNamedInPlace) {
  Document()->Reset(Project{}, {}, false);
  CalculationList& list = *app->DocTemplate().Workspace().View().List();
  const QString tool = ShellResString(IDS_TOOL_ORIFICE);
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed, Enter" : "Escape");
    const int steps = UndoSteps();
    CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
    const int row = Document()->SelectedRow();
    const std::string proposed =
        (tool + u' ' + QString::number(Shown().calculations.size())).toStdString();
    EXPECT_EQ(Shown().calculations[row].name, proposed);
    auto* editor = list.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "the name is not being edited";
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text().toStdString(), proposed);
    if (typed) {
      editor->setText(QStringLiteral("泵房 孔板"));
      QTest::keyClick(editor, Qt::Key_Return);
      QTest::qWait(20);  // the editor closes, then its name is taken
      EXPECT_EQ(Shown().calculations[row].name, "泵房 孔板");
      EXPECT_EQ(UndoSteps(), steps + 2) << "the add, then the name";
    } else {
      editor->setText(QStringLiteral("不要"));
      QTest::keyClick(editor, Qt::Key_Escape);
      EXPECT_EQ(Shown().calculations[row].name, proposed);
      EXPECT_EQ(UndoSteps(), steps + 1);
    }
    QTest::qWait(20);  // the closed editor goes later
    EXPECT_EQ(list.viewport()->findChild<QLineEdit*>(), nullptr);
  }
}

// The note field edits the selected calculation's note, each change one undo step.
TEST_F(ProjectFeedbackTest, TheNoteFieldEditsTheNoteOneStepAChange) {
  ProjectView& view = app->DocTemplate().Workspace().View();
  view.ShowCalculation(1);
  Document()->SetSelectedRow(1);
  const std::string before = Shown().calculations[1].note;
  const int steps = UndoSteps();
  NoteField& note = *view.Note();
  for (const char* text : {"按 2027 年图纸", "按 2027 年图纸\n\t复核"}) {
    note.setPlainText(QString::fromUtf8(text));
    note.Commit();
    EXPECT_EQ(Shown().calculations[1].note, text);
  }
  note.Commit();  // nothing new: no step
  EXPECT_EQ(UndoSteps(), steps + 2);
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown().calculations[1].note, "按 2027 年图纸");
  EXPECT_EQ(note.toPlainText(), QStringLiteral("按 2027 年图纸")) << "the field shows it";
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown().calculations[1].note, before);
  EXPECT_EQ(Shown().calculations[0].note, ExampleProject().calculations[0].note);
}

}  // namespace
