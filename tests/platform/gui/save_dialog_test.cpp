// The real dialogs behind the user-answer seam, driven offscreen: the save dialog (cancel, the
// default extension, wildcard names as filters, the overwrite confirmation) and message boxes.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/gui/cfile_dialog.h"
#include "platform/gui/qt_ui_service.h"
#include "tests/platform/gui/test_dialog.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/temporary_settings.h"

namespace test_dialog {
namespace {

// The default extension is given without its dot, followed by the name the box opens on. The list
// of types is left empty here; the test with PDF and Word fills it.
const SaveFileRequest kReportRequest{"txt", "*.txt", true, true};

// Looks the box up by the object name Qt gives it in its own widget dialog; a native dialog has no
// such child. A missing box is recorded as a failure and returned as null, which ChooseName checks
// before use.
QLineEdit* NameBox(QWidget* chooser) {
  auto* box = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  EXPECT_NE(box, nullptr) << "the save dialog has no name box";
  return box;
}

// Puts name into the name box (QTest types ASCII only) and presses Enter there.
void ChooseName(QWidget* chooser, const QString& name) {
  QLineEdit* box = NameBox(chooser);
  if (box == nullptr) return;
  box->setFocus();
  box->setText(name);
  QTest::keyClick(box, Qt::Key_Return);
}

// Each test runs in a scratch folder made the process's current one, with a test dialog already
// open to own whatever the test shows.
class SaveDialogTest : public GuiTest {
protected:
  // The old folder is noted before the change so that TearDown can go back to it. The new one is
  // read back from QDir rather than taken from m_folder, so that RunChooser later compares two
  // paths of the same form, even if the system resolves links in it.
  void SetUp() override {
    m_previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(m_folder.Path(""))));
    m_folderPath = QDir::currentPath();
    Open(m_owner);
  }
  // Runs before the members are destroyed, so the scratch folder is no longer the current one when
  // its own destructor comes.
  void TearDown() override { QDir::setCurrent(m_previousFolder); }

  // The full path of a name in the folder, as the dialog gives it: in the system's separators.
  std::string Chosen(const std::string& name) const {
    return QDir::toNativeSeparators(QString::fromStdString(m_folder.Path(name))).toStdString();
  }

  // Runs the save dialog owned by the test dialog, with the user's part played by user.
  int RunChooser(CFileDialog& chooser, std::function<void(QWidget*)> user) {
    // The user's part has to be in place before DoModal, which does not return until the dialog is
    // closed. So user must end by accepting or cancelling the dialog.
    WhenModalAppears([this, user](QWidget* modal) {
      // Noted while the dialog exists; after DoModal only the pointer is compared.
      m_chooserParent = modal->parentWidget();
      user(modal);
    });
    const int result = chooser.DoModal();
    EXPECT_EQ(QDir::currentPath(), m_folderPath) << "the dialog changed the current folder";
    EXPECT_EQ(m_chooserParent, m_owner.dialog()) << "the save dialog is not owned by the dialog";
    return result;
  }

  // Members are destroyed in reverse order, so the owner dialog goes first, while the folder and
  // the settings still exist.
  TemporarySettings m_settings;  // the dialog keeps its history and last folder there
  ScratchFolder m_folder;
  QString m_previousFolder;
  QString m_folderPath;
  CTestDlg m_owner{m_ui};
  QWidget* m_chooserParent = nullptr;
};

TEST_F(SaveDialogTest, OpensOnTheWildcardNameWithNoListOfTypes) {
  CFileDialog chooser(kReportRequest, &m_owner);
  const int result = RunChooser(chooser, [](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->windowTitle(), "Save As")
        << "Windows' own dialog shows the title it is given";
    EXPECT_EQ(NameBox(dialog)->text(), "*.txt");
    // The wildcard name does double duty: it is the text in the name box and also the only filter
    // on the files listed.
    EXPECT_EQ(dialog->nameFilters(), QStringList{"*.txt"});
    QWidget* types = dialog->findChild<QWidget*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    // Without types in the request the combo box still exists in Qt's dialog, but must not be
    // seen.
    EXPECT_FALSE(types->isVisible());
    QTest::keyClick(NameBox(dialog), Qt::Key_Escape);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(chooser.GetPathName(), "");
  EXPECT_TRUE(m_folder.Entries().empty());
}

TEST_F(SaveDialogTest, ANameWithoutExtensionGetsTheDefaultOne) {
  // A bare name gets ".txt", a name with another extension keeps it, and a name beyond ASCII is
  // completed like the first.
  const struct {
    const char* typed;
    const char* chosen;
  } kNames[] = {{"report", "report.txt"}, {"report.log", "report.log"}, {"计算书", "计算书.txt"}};
  for (const auto& row : kNames) {
    SCOPED_TRACE(row.typed);
    CFileDialog chooser(kReportRequest, &m_owner);
    EXPECT_EQ(RunChooser(chooser, [&](QWidget* modal) { ChooseName(modal, row.typed); }), IDOK);
    EXPECT_EQ(chooser.GetPathName(), Chosen(row.chosen));
    // The file name is taken out as UTF-8 and copied byte by byte, since u8string gives char8_t.
    // This shows that FileSystemPath keeps the Chinese name whole, whatever the system's narrow
    // encoding.
    const std::u8string name = FileSystemPath(chooser.GetPathName()).filename().u8string();
    EXPECT_EQ(std::string(name.begin(), name.end()), row.chosen);
  }
  EXPECT_TRUE(m_folder.Entries().empty()) << "choosing a name created a file";
}

TEST_F(SaveDialogTest, TheChosenTypeGivesANameWithoutExtensionItsOwn) {
  // The default extension is empty, so one that gets added can only come from the chosen type. The
  // suggested name is overwritten by ChooseName in every row.
  SaveFileRequest request{"", "学生宿舍", true, true, {{"PDF", "pdf"}, {"Word", "docx"}}};
  // The last row picks Word but types "book.pdf": an extension the user typed wins over the type's
  // own.
  const struct {
    int type;
    const char* typed;
    const char* chosen;
  } kCases[] = {{0, "book", "book.pdf"}, {1, "book", "book.docx"}, {1, "book.pdf", "book.pdf"}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.chosen);
    CFileDialog chooser(request, &m_owner);
    EXPECT_EQ(RunChooser(
                  chooser,
                  [&](QWidget* modal) {
                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_EQ(dialog->nameFilters(), (QStringList{"PDF (*.pdf)", "Word (*.docx)"}));
                    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
                    ASSERT_NE(types, nullptr);
                    EXPECT_FALSE(types->isHidden());
                    // As the user's choice in the list: both of the list's signals.
                    types->setCurrentIndex(row.type);
                    // setCurrentIndex does not emit these two signals, and for row 0 it may change
                    // nothing at all, so code that listens for the user's choice would not hear of
                    // it.
                    emit types->activated(row.type);
                    emit types->textActivated(types->currentText());
                    ChooseName(modal, row.typed);
                  }),
              IDOK);
    EXPECT_EQ(chooser.GetPathName(), Chosen(row.chosen));
  }
}

TEST_F(SaveDialogTest, AWildcardNameFiltersTheListAndIsNeverChosen) {
  // A file that both later patterns match, so a pattern taken for a choice would have something to
  // pick.
  std::ofstream(m_folder.Path("data.dat")) << "x";
  CFileDialog chooser(kReportRequest, &m_owner);
  const int result = RunChooser(chooser, [](QWidget* modal) {
    auto* dialog = static_cast<QFileDialog*>(modal);
    QTest::keyClick(NameBox(dialog), Qt::Key_Return);  // the initial "*.txt" accepted
    EXPECT_TRUE(dialog->isVisible());
    ChooseName(dialog, "*.dat");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->nameFilters(), QStringList{"*.dat"});
    // The question mark counts as a wildcard too. The pattern fits "data.dat", with "a" for the
    // question mark and "dat" for the star, yet Enter must not choose that file.
    ChooseName(dialog, "dat?.*");
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(NameBox(dialog), Qt::Key_Escape);
  });
  EXPECT_EQ(result, IDCANCEL);
  // Still the one file written above: no pattern ended up as a file name on disk.
  EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"data.dat"});
}

TEST_F(SaveDialogTest, AnExistingFileIsChosenOnlyAfterConfirmation) {
  std::ofstream(m_folder.Path("old.txt")) << "earlier";
  CFileDialog chooser(kReportRequest, &m_owner);
  int confirmations = 0;
  const int result = RunChooser(chooser, [&](QWidget* modal) {
    auto* dialog = static_cast<QFileDialog*>(modal);
    // Set before Enter is pressed, because the question opens and is answered inside that key
    // press, nested in the save dialog's own modal run.
    WhenModalAppears([&](QWidget* box) {
      ++confirmations;
      QTest::keyClick(box, Qt::Key_Escape);  // "No"
    });
    // No file is called "old"; it becomes "old.txt" through the default extension. The question
    // therefore appears only if the extension is added before the check for an existing file.
    ChooseName(dialog, "old");
    EXPECT_TRUE(dialog->isVisible());
    WhenModalAppears([&](QWidget* box) {
      ++confirmations;
      auto* question = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(question, nullptr);
      question->button(QMessageBox::Yes)->click();
    });
    // Nothing is typed again: after "No" the name box must still hold a name that leads to the
    // same file and the same question.
    QTest::keyClick(NameBox(dialog), Qt::Key_Return);
  });
  EXPECT_EQ(confirmations, 2);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(chooser.GetPathName(), Chosen("old.txt"));
}

// The name is typed as a full path and still gets the default extension. Cancelling gives nullopt
// here, where CFileDialog itself leaves an empty path.
TEST_F(SaveDialogTest, TheServiceGivesTheFullPathOrNothing) {
  QtUiService ui;
  WhenModalAppears(
      [this](QWidget* modal) { ChooseName(modal, QString::fromStdString(m_folder.Path("sub"))); });
  EXPECT_EQ(ui.ChooseSaveFile(&m_owner, kReportRequest), Chosen("sub.txt"));
  WhenModalAppears([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(ui.ChooseSaveFile(&m_owner, kReportRequest), std::nullopt);
}

// The first save starts in the user's own documents folder (on Linux under HOME, here a
// scratch one), the next in the folder of the file the last one chose.
TEST_F(SaveDialogTest, TheServiceStartsInTheDocumentsFolderThenWhereTheLastSaveWent) {
  const QByteArray home = qgetenv("HOME");
  // Changed before the documents folder is looked up and before the service is made, so that both
  // see the scratch home. The variable belongs to the whole process, hence the old value put back
  // at the end.
  qputenv("HOME", QByteArray::fromStdString(m_folder.Path("home")));
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(QDir().mkpath(documents));
  const QString elsewhere = QString::fromStdString(m_folder.Path("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  QtUiService ui;
  QString started;
  WhenModalAppears([&](QWidget* modal) {
    started = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
    // A full path outside the starting folder, so the folder of the chosen file differs from the
    // one the dialog opened in and the second call can tell them apart.
    ChooseName(modal, elsewhere + QStringLiteral("/first"));
  });
  const std::optional<std::string> first = ui.ChooseSaveFile(&m_owner, kReportRequest);
  EXPECT_EQ(started, QDir(documents).absolutePath());
  EXPECT_EQ(first,
            QDir::toNativeSeparators(elsewhere + QStringLiteral("/first.txt")).toStdString());
  WhenModalAppears([&](QWidget* modal) {
    // Read before Escape, since the starting folder is all this second run is about; its result is
    // just nullopt.
    started = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(ui.ChooseSaveFile(&m_owner, kReportRequest), std::nullopt);
  EXPECT_EQ(started, QDir(elsewhere).absolutePath());
  qputenv("HOME", home);
}

// Closed in any way, the dialog leaves the keyboard focus where it was before it opened.
TEST_F(SaveDialogTest, TheFocusComesBackToTheOwnersControl) {
  QWidget* focused = m_owner.dialog()->focusWidget();
  // The owner may have no focused child yet; the dialog itself then stands in, so there is a
  // definite widget to come back to.
  if (focused == nullptr) focused = m_owner.dialog();
  focused->setFocus();
  // Focus moves through window events, so the test lets them run for up to two seconds instead of
  // checking at once. The same wait follows each closing below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focused; }, 2000));
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen" : "cancelled");
    QtUiService ui;
    WhenModalAppears([&](QWidget* modal) {
      if (chosen) {
        ChooseName(modal, QStringLiteral("focus"));
      } else {
        QTest::keyClick(modal, Qt::Key_Escape);
      }
    });
    ui.ChooseSaveFile(&m_owner, kReportRequest);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focused; }, 2000))
        << "the focus is on " << (QApplication::focusWidget() ? "another control" : "nothing");
  }
}

// Each row makes its own call and lists what the box must then show. An empty caption becomes
// "tavo", and FieldPrompt brings the warning icon without being given any flags.
TEST_F(SaveDialogTest, MessageBoxesShowTextCaptionAndIcon) {
  const struct {
    const char* name;
    std::function<void(QtUiService&, CWnd*)> show;
    const char* text;
    const char* title;
    QMessageBox::Icon icon;
  } kBoxes[] = {
      {"no caption",
       [](QtUiService& ui, CWnd* owner) { ui.MessageBox(owner, "不能打开文件", "", MB_OK); },
       "不能打开文件", "tavo", QMessageBox::NoIcon},
      {"information",
       [](QtUiService& ui, CWnd* owner) {
         ui.MessageBox(owner, "有关减压孔板设置说明\n 3、<b>", "说明", MB_OK | MB_ICONINFORMATION);
       },
       "有关减压孔板设置说明\n 3、<b>", "说明", QMessageBox::Information},
      {"field prompt",
       [](QtUiService& ui, CWnd* owner) { ui.FieldPrompt(owner, "请输入一个数字。"); },
       "请输入一个数字。", "tavo", QMessageBox::Warning},
      {"warning",
       [](QtUiService& ui, CWnd* owner) {
         ui.MessageBox(owner, "无法打开文件“C:\\r.txt”。", "", MB_OK | MB_ICONWARNING);
       },
       "无法打开文件“C:\\r.txt”。", "tavo", QMessageBox::Warning},
  };
  for (const auto& row : kBoxes) {
    SCOPED_TRACE(row.name);
    QtUiService ui;
    // The checks sit in the handler, so a call that opened no box would otherwise pass without one
    // of them having run.
    bool shown = false;
    WhenModalAppears([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      shown = true;
      // toStdString gives UTF-8, the same bytes as the literals in the table, so line breaks and
      // Chinese quotation marks are compared exactly.
      EXPECT_EQ(box->text().toStdString(), row.text);
      EXPECT_EQ(box->windowTitle().toStdString(), row.title);
      EXPECT_EQ(box->icon(), row.icon);
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->parentWidget(), m_owner.dialog());
      // The click ends the box's modal run and lets row.show return; with a single button, OK is
      // the only one to press.
      box->button(QMessageBox::Ok)->click();
    });
    row.show(ui, &m_owner);
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace test_dialog
