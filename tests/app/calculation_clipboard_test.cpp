// Calculations cut, copied and pasted: from one window into another through the clipboard they
// share, field for field, as the project file's JSON and as text; each cut and paste one step
// that undoes; a payload the project reader refuses told in a box and changing nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/project_view/calculation_clipboard.h"
#include "app/project_view/calculation_list.h"
#include "app/project_view/note_field.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/shell/single_doc_template.h"
#include "platform/gui/cwnd.h"
#include "project/calculation_links.h"
#include "project/project_file.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

const QString kMimeType = QString::fromLatin1(kProjectMimeType.data());

QString Text(int id, const std::string& name) {
  return ShellResString(id).arg(QString::fromStdString(name));
}

QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

void Put(const QByteArray& payload) {
  auto* data = new QMimeData;
  data->setData(kMimeType, payload);
  Clipboard().setMimeData(data);
}

// What the clipboard holds as calculations, read as a paste reads it.
Project OnClipboard() {
  ProjectReadError error;
  std::optional<Project> read = CalculationsOf(*Clipboard().mimeData(), error);
  EXPECT_TRUE(read) << error.place << ": " << error.reason;
  return read.value_or(Project{});
}

class CalculationClipboardTest : public ProjectSession {
protected:
  void SetUp() override {
    ProjectSession::SetUp();
    Document()->Reset(ExampleProject(), {}, false);
    ui.ClearRecords();
  }
  void TearDown() override { m_second.reset(); }

  CalculationList& List() const { return *app->DocTemplate().Workspace().View().List(); }
  // As the user chooses a row of the list, which then has the focus.
  void Select(int row) {
    List().setFocus();
    List().setCurrentItem(List().topLevelItem(row));
    ASSERT_EQ(Document()->SelectedRow(), row);
  }
  QString Status() const { return Frame().StatusBar()->currentMessage(); }

  // Another tavo window on a new project, with its own answers and recovery folder.
  void OpenSecond() {
    m_second = std::make_unique<CTavoApp>(m_secondUi, m_secondChooser,
                                          m_secondRecovery.path().toStdString());
    ASSERT_TRUE(m_second->InitInstance({"tavo"}));
    SecondCommand(ID_FILE_NEW);
  }
  ProjectDocument& Second() const { return *m_second->DocTemplate().Workspace().OpenProject(); }
  void SecondCommand(int id) const {
    QAction* action = m_second->MainFrame()->CommandAction(id);
    ASSERT_TRUE(action->isEnabled()) << "command " << id << " is disabled";
    action->trigger();
  }

  ScriptedUiService m_secondUi;
  ScriptedOpenChooser m_secondChooser;
  QTemporaryDir m_secondRecovery;
  std::unique_ptr<CTavoApp> m_second;
};

TEST_F(CalculationClipboardTest, ACopyPastesInAnotherWindowFieldForField) {
  OpenSecond();
  EXPECT_FALSE(m_second->MainFrame()->CommandAction(ID_EDIT_PASTE)->isEnabled());
  Select(1);
  // The output's selection is not what the list's copy takes.
  app->DocTemplate().Workspace().View().Output()->OnEditSelectAll();
  const Calculation copied = Shown().calculations[1];
  Command(ID_EDIT_COPY);
  EXPECT_EQ(Status(), Text(IDS_STATUS_COPIED, copied.name));

  // The payload is a project of its own for the project reader, and text for other programs.
  const QMimeData& data = *Clipboard().mimeData();
  ProjectReadError error;
  const std::optional<Project> read = ParseProjectJson(data.data(kMimeType).toStdString(), error);
  ASSERT_TRUE(read) << error.place << ": " << error.reason;
  EXPECT_EQ(read->calculations, std::vector<Calculation>{copied});
  EXPECT_EQ(read->info, ProjectInfo{}) << "the project's information stays with it";
  EXPECT_EQ(data.text(),
            QString::fromStdString(copied.name) + u'\t' + List().RowTexts(1)[2] + u'\n');

  SecondCommand(ID_EDIT_PASTE);
  EXPECT_EQ(Second().GetProject().calculations, std::vector<Calculation>{copied});
  EXPECT_EQ(Second().SelectedRow(), 0);
  EXPECT_EQ(Second().UndoStack().undoText(), Text(IDS_UNDO_PASTE, copied.name));
  EXPECT_EQ(m_second->MainFrame()->StatusBar()->currentMessage(),
            Text(IDS_STATUS_PASTED, copied.name));
  // Once more: after the current row, under the name of a copy.
  SecondCommand(ID_EDIT_PASTE);
  const Project& second = Second().GetProject();
  ASSERT_EQ(second.calculations.size(), 2u);
  EXPECT_EQ(second.calculations[1].name, Text(IDS_COPY_NAME, copied.name).toStdString());
  EXPECT_TRUE(SameInputs(second.calculations[1], copied));
  EXPECT_EQ(Second().SelectedRow(), 1);
  EXPECT_EQ(Second().UndoStack().index(), 2);
  EXPECT_EQ(Shown(), ExampleProject()) << "the copy's window is as it was";
}

TEST_F(CalculationClipboardTest, SeveralPasteAfterTheCurrentRowAsOneStep) {
  const Project before = Shown();
  Clipboard().setMimeData(CalculationsMimeData(CalculationsAt(before, {0, 2, 3})).release());
  Select(1);
  Command(ID_EDIT_PASTE);
  const Project& after = Shown();
  ASSERT_EQ(after.calculations.size(), 7u);
  const std::size_t kPastedFrom[] = {0, 2, 3};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Calculation& original = before.calculations[kPastedFrom[i]];
    EXPECT_EQ(after.calculations[2 + i].name, Text(IDS_COPY_NAME, original.name).toStdString());
    EXPECT_TRUE(SameInputs(after.calculations[2 + i], original));
    // The original's row, below the three pasted where it was below the current one.
    const std::size_t originalRow = kPastedFrom[i] < 2 ? kPastedFrom[i] : kPastedFrom[i] + 3;
    EXPECT_EQ(List().RowTexts(static_cast<int>(2 + i))[2],
              List().RowTexts(static_cast<int>(originalRow))[2])
        << "recomputed";
  }
  EXPECT_EQ(Document()->SelectedRow(), 4);
  EXPECT_EQ(List().CurrentRow(), 4);
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_EQ(Document()->UndoStack().undoText(), ShellResString(IDS_UNDO_PASTE_MANY).arg(3));
  EXPECT_EQ(Status(), ShellResString(IDS_STATUS_PASTED_MANY).arg(3));
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(), before);
  // With no calculation selected they go at the end.
  Document()->Reset(Project{}, {}, false);
  Command(ID_EDIT_PASTE);
  ASSERT_EQ(Shown().calculations.size(), 3u);
  EXPECT_EQ(Shown().calculations[0].name, before.calculations[0].name) << "no name to clash with";
}

TEST_F(CalculationClipboardTest, ACutIsOneStepThatUndoes) {
  const Project before = Shown();
  Select(1);
  Command(ID_EDIT_CUT);
  ASSERT_EQ(Shown().calculations.size(), 3u);
  EXPECT_EQ(Shown().calculations[1].name, before.calculations[2].name);
  EXPECT_EQ(OnClipboard().calculations, std::vector<Calculation>{before.calculations[1]});
  EXPECT_EQ(Document()->UndoStack().undoText(), Text(IDS_UNDO_CUT, before.calculations[1].name));
  EXPECT_EQ(Status(), Text(IDS_STATUS_CUT, before.calculations[1].name));
  // Pasted lower down, it has moved: its name is free again.
  Select(2);
  Command(ID_EDIT_PASTE);
  EXPECT_EQ(Shown().calculations[3], before.calculations[1]);
  Command(ID_EDIT_UNDO);
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(CalculationClipboardTest, APayloadTheReaderRefusesChangesNothing) {
  const std::string good = ProjectJson(CalculationsAt(Shown(), {0}));
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const struct {
    const char* what;
    std::string payload;
    const char* told;  // in the message, after the reader's place
  } kCases[] = {
      {"cut short", good.substr(0, good.size() / 2), "第"},
      {"another format", replaced("\"tavo-project\"", "\"other-project\""), "format"},
      {"a value out of its range", replaced("\"maxHourlyFlow\": 23.5", "\"maxHourlyFlow\": -1"),
       "calculations[0].inputs.maxHourlyFlow"},
      {"nothing", "", ""},
  };
  const Project before = Shown();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ui.ClearRecords();
    Put(QByteArray::fromStdString(c.payload));
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const ScriptedUiService::Message& told = ui.Messages().front();
    EXPECT_EQ(WindowOf(told.owner), &Frame());
    const QString text = QString::fromStdString(told.text);
    EXPECT_TRUE(text.startsWith(ShellResString(IDS_PASTE_REFUSED).section(u'%', 0, 0)))
        << told.text;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.told))) << told.text;
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(UndoSteps(), 0);
  }
  // Text alone holds no calculations: there is nothing to paste.
  Clipboard().setText(QStringLiteral("1#楼 热水系统"));
  EXPECT_FALSE(Frame().CommandAction(ID_EDIT_PASTE)->isEnabled());
}

// Rows chosen together with Ctrl are copied, cut and deleted together, each as one step.
TEST_F(CalculationClipboardTest, RowsChosenTogetherGoTogether) {
  Frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
  const Project before = Shown();
  // A click on the first row, then one with Ctrl on the third; each time somewhere else on the
  // rows, as two clicks in one place would make a double click.
  int clicks = 0;
  const auto choose = [this, &clicks] {
    const auto click = [this, &clicks](int row, Qt::KeyboardModifiers keys) {
      const QRect rect = List().visualItemRect(List().topLevelItem(row));
      QTest::mouseClick(List().viewport(), Qt::LeftButton, keys,
                        {rect.left() + 10 + 20 * clicks++, rect.center().y()});
    };
    click(0, Qt::NoModifier);
    click(2, Qt::ControlModifier);
    ASSERT_EQ(List().ChosenRows(), (std::vector<std::size_t>{0, 2}));
  };
  const std::vector<Calculation> chosen{before.calculations[0], before.calculations[2]};
  choose();
  Command(ID_EDIT_COPY);
  EXPECT_EQ(OnClipboard().calculations, chosen);
  EXPECT_EQ(Status(), ShellResString(IDS_STATUS_COPIED_MANY).arg(2));

  Command(ID_EDIT_CUT);
  ASSERT_EQ(Shown().calculations.size(), 2u);
  EXPECT_EQ(Shown().calculations[0], before.calculations[1]);
  EXPECT_EQ(Shown().calculations[1], before.calculations[3]);
  EXPECT_EQ(OnClipboard().calculations, chosen);
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_EQ(Document()->UndoStack().undoText(), ShellResString(IDS_UNDO_CUT_MANY).arg(2));
  EXPECT_EQ(Status(), ShellResString(IDS_STATUS_CUT_MANY).arg(2));
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(), before);

  choose();
  Command(ID_PROJECT_DELETE);
  ASSERT_EQ(Shown().calculations.size(), 2u);
  EXPECT_EQ(Shown().calculations[1], before.calculations[3]);
  EXPECT_EQ(Document()->UndoStack().undoText(), ShellResString(IDS_UNDO_DELETE_MANY).arg(2));
  EXPECT_EQ(Status(), ShellResString(IDS_STATUS_DELETED_MANY).arg(2));
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(), before);
}

// Ctrl+V is the list's paste of calculations; in the note, which edits text, it pastes the text.
TEST_F(CalculationClipboardTest, TheKeysPasteWhereTheFocusIs) {
  Frame().show();
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  Select(0);
  Command(ID_EDIT_COPY);
  QTest::keyClick(&List(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Shown().calculations.size(), 5u);
  NoteField& note = *app->DocTemplate().Workspace().View().Note();
  note.setFocus();
  QTest::keyClick(&note, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Shown().calculations.size(), 5u);
  EXPECT_TRUE(note.toPlainText().contains(QString::fromStdString(Shown().calculations[0].name)));
}

}  // namespace
