// Every box, question, input box and dialog tavo opens, each opened as a user opens it, is owned
// by the window it comes from: a tool's dialog owns its own boxes, the main window the rest. An
// owned window stays above its owner and has no taskbar button of its own. Checked through Qt
// (the parent and the platform window's transient parent) and, on Windows with native windows,
// through the system's own owner. A table lists them all; the sources are read for every place
// that opens one, so that a box the table misses fails the test. Escape on each question gives
// its cancelling choice, which changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/project_view/calculation_list.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/recovery_file.h"
#include "app/project_view/summary_table.h"
#include "app/report_view/printer_settings.h"
#include "app/report_view/report_printing.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/tavo_app.h"
#include "app/system/qt_open_file_chooser.h"
#include "app/system/url_opener.h"
#include "platform/gui/cwnd.h"
#include "platform/gui/qt_ui_service.h"
#include "project/calculation_links.h"
#include "project/project_file.h"
#include "res/demand_template.h"
#include "res/dialog_template.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/box_call_sites.h"
#include "tests/app/project_session.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/native_owner.h"
#include "tests/support/system_facts.h"

namespace {

// The real boxes, but a save dialog answered by the test where a box comes after it: the system's
// own dialog on Windows has no widget to answer.
class AnsweringUi : public QtUiService {
public:
  std::deque<std::string> saveAnswers;

protected:
  std::optional<std::string> ShowSaveFile(CWnd* owner, const SaveFileRequest& request) override {
    if (saveAnswers.empty()) return QtUiService::ShowSaveFile(owner, request);
    std::string answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    return answer;
  }
};

// A desktop that opens nothing, so that no viewer starts.
class NoDesktop : public UrlOpener {
public:
  bool OpenUrl(const QUrl&) override { return false; }
};

std::string Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("unreadable");
}

bool OnWindows() { return QGuiApplication::platformName() == QLatin1String("windows"); }

void ExpectOwnedBy(QWidget* window, QWidget* owner) {
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), owner);
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle());
  const std::optional<bool> native = NativeOwnerIs(window, owner);
  EXPECT_TRUE(native.value_or(true)) << "the system's own owner is another window";
}

// Runs open, which opens a modal window; answer is called with it and closes it, if it has not.
// One that comes only after open returned is closed unanswered, so that the next box's test
// goes on.
void WhenOpened(const std::function<void()>& open, const std::function<void(QWidget*)>& answer) {
  auto waiting = std::make_shared<bool>(true);
  bool appeared = false;
  WhenModalAppears([&, waiting](QWidget* modal) {
    if (*waiting) {
      appeared = true;
      answer(modal);
    }
    if (modal->isVisible()) modal->close();
  });
  open();
  *waiting = false;
  EXPECT_TRUE(appeared) << "no box appeared";
}

// The notice that does not wait: the new message box among the windows, once it shows.
QMessageBox* NewNotice(const QWidgetList& before) {
  QMessageBox* found = nullptr;
  (void)QTest::qWaitFor(
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* box = qobject_cast<QMessageBox*>(w);
          if (box != nullptr && box->isVisible() && !before.contains(w)) found = box;
        }
        return found != nullptr;
      },
      5000);
  return found;
}

class BoxOwnerTest : public ::testing::Test {
public:
  void SetUp() override {
    ASSERT_TRUE(m_files.isValid());
    ASSERT_TRUE(m_recovery.isValid());
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
              QStringLiteral("tavo"))
        .clear();
    Start();
    Trigger(ID_FILE_NEW);
  }

  // A file put where the recovery folder was is no folder the temporary one removes.
  void TearDown() override {
    app.reset();
    if (QFileInfo(RecoveryFolder()).isFile()) QFile::remove(RecoveryFolder());
  }

  // A new program on the same recovery folder, which offers what it finds there.
  void Start() {
    app.reset();
    app = std::make_unique<CTavoApp>(ui, chooser, m_recovery.path().toStdString(), desktop,
                                     File("no manual"));
    ASSERT_TRUE(app->InitInstance({"tavo"}));
  }

  CMainFrame* Frame() const { return app->MainFrame(); }
  ProjectWorkspace& Workspace() const { return app->DocTemplate().Workspace(); }
  void Trigger(int command) const { Frame()->CommandAction(command)->trigger(); }
  QString File(const QString& name) const { return QDir(m_files.path()).filePath(name); }
  std::string FileBytes(const char* name) const {
    return File(QString::fromUtf8(name)).toStdString();
  }
  QString RecoveryFolder() const { return m_recovery.path(); }

  // A calculation added through the tool's dialog, kept as it opened.
  void AddAndKeep(int command) const {
    WhenModalAppears([](QWidget* modal) { PressButton(modal, IDOK); });
    Trigger(command);
  }
  void Select(int row) const {
    CalculationList* list = Workspace().View().List();
    list->setCurrentItem(list->topLevelItem(row));
  }
  // The project open, as a file brings it.
  void Open(const Project& project) const {
    std::string message;
    ASSERT_TRUE(SaveProjectFile(FileBytes("工程.tavo"), project, message)) << message;
    Workspace().OpenProject()->UndoStack().setClean();
    ASSERT_TRUE(Workspace().Open(FileBytes("工程.tavo")));
  }
  // A demand, and a heater that takes its flow.
  void OpenLinked() const {
    for (const int command : {ID_PROJECT_ADD_DEMAND, ID_PROJECT_ADD_HOTWATER}) AddAndKeep(command);
    Project linked = Workspace().OpenProject()->GetProject();
    ASSERT_TRUE(LinkFlow(linked, 1, 0));
    Open(linked);
  }
  // A report open in the main window.
  void OpenReport() const {
    QFile report(File(QStringLiteral("报告.txt")));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("热水系统计算\r\n");
    report.close();
    Workspace().OpenProject()->UndoStack().setClean();
    ASSERT_TRUE(app->DocTemplate().OpenDocumentFile(report.fileName().toStdString()));
  }
  void LeaveARecoveryCopy() const {
    RecoveryFile earlier(RecoveryFolder().toStdString());
    ASSERT_FALSE(earlier.Write(ExampleProject(), "")) << "the copy is written";
  }
  void LeaveAnUnreadableCopy() const {
    QFile copy(QDir(RecoveryFolder()).filePath(QStringLiteral("recovery-5eed.tavo")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("{\"format\": \"tavo-project\", \"version\": 99}");
  }
  // The open project given up, so that a restart starts as the earlier one did.
  void CloseProject() const {
    Workspace().OpenProject()->UndoStack().setClean();
    Workspace().Close();
  }

  // What a cancelled question leaves as it was: the open project, whether it is changed, and
  // every file the test and the program keep.
  std::string State() const {
    std::string state;
    if (ProjectDocument* open = Workspace().OpenProject()) {
      state = ProjectJson(open->GetProject()) + (open->IsModified() ? "changed" : "saved");
    }
    for (const QString& name : QDir(m_files.path()).entryList(QDir::Files)) {
      state += name.toStdString() + ":" + Contents(File(name));
    }
    // A copy that cannot be read is set aside under another name before it is asked about; a
    // running session holds a lock beside its copy.
    std::vector<std::string> copies;
    for (const QString& name : QDir(RecoveryFolder()).entryList(QDir::Files)) {
      if (name.endsWith(QLatin1String(".lock"))) continue;
      copies.push_back(Contents(QDir(RecoveryFolder()).filePath(name)));
    }
    std::sort(copies.begin(), copies.end());
    for (const std::string& copy : copies) state += copy;
    return state;
  }

  AnsweringUi ui;
  QtOpenFileChooser chooser;
  NoDesktop desktop;
  std::unique_ptr<CTavoApp> app;

private:
  QTemporaryDir m_files;
  QTemporaryDir m_recovery;
};

using Step = std::function<void(BoxOwnerTest&)>;
using DialogStep = std::function<void(BoxOwnerTest&, QWidget* dialog)>;

enum class Shown {
  kWidget,             // a window of Qt's on every system
  kSystemsOwn,         // the system's own dialog on Windows, with no widget to ask
  kSystemsOwnToPrint,  // a printer's dialog, the system's own on Windows where it has a printer
  kNotWaiting,         // a notice that lets the program go on while it stands
};

// A box, as a user comes to it from a new project in the main window.
struct Box {
  const char* name;
  // Where the sources open it (see BoxCallSites); one of them, as the system has what it needs.
  std::vector<const char*> sites;
  // 0: opened from the main window, which owns it. Else the command that opens the tool's dialog
  // that opens and owns it.
  int dialogCommand;
  Step prepare;     // before, or nothing
  DialogStep open;  // opens it, from the main window or the tool's dialog
  Shown shown = Shown::kWidget;
  // A question answered by one of its buttons, or an input box: Escape gives the cancelling
  // answer.
  bool question = false;
};

void Nothing(BoxOwnerTest&) {}
DialogStep Command(int command) {
  return [command](BoxOwnerTest& t, QWidget*) { t.Trigger(command); };
}
Step Added(int command) {
  return [command](BoxOwnerTest& t) { t.AddAndKeep(command); };
}
Step SaveAnswer(const char* name) {
  return [name](BoxOwnerTest& t) {
    t.ui.saveAnswers.push_back(name[0] == '/' ? std::string(name) : t.FileBytes(name));
  };
}
DialogStep Press(int button) {
  return [button](BoxOwnerTest&, QWidget* dialog) { PressButton(dialog, button); };
}
DialogStep TypeAndPress(int field, const char* text, int button) {
  return [field, text, button](BoxOwnerTest&, QWidget* dialog) {
    SetField(dialog, field, text);
    PressButton(dialog, button);
  };
}
DialogStep Restart() {
  return [](BoxOwnerTest& t, QWidget*) { t.Start(); };
}

constexpr const char kAddDialog[] =
    "app/project_view/dialog_closing.cpp DialogClosing::Run DoModal";
constexpr const char kFieldPrompt[] =
    "platform/gui/cdata_exchange.cpp CDataExchange::Fail FieldPrompt";
constexpr const char kDialogMessage[] = "platform/gui/cdialog.cpp CDialog::MessageBox MessageBox";
constexpr const char kSaveDialog[] =
    "platform/gui/qt_ui_service.cpp QtUiService::ShowSaveFile DoModal";
constexpr const char kNoPrinter[] =
    "app/report_view/printer_settings.cpp PrinterSettings::PrinterOrMessage MessageBox";
constexpr const char kPrintBook[] =
    "app/book/book_commands.cpp BookCommands::PrintBook ExecPrintDialog";
constexpr const char kNotAFolder[] = "/no/such/folder/";

// Hundreds of calculations, each with flows of its own as a real project's: a PDF long enough
// to draw for its progress to show.
Project LargeProject() {
  Project large;
  for (int copy = 0; copy < 100; ++copy) {
    for (const Calculation& calculation : ExampleProject().calculations) {
      Calculation& added = large.calculations.emplace_back(calculation);
      const float step = 0.37f * static_cast<float>(copy);
      if (auto* hotWater = std::get_if<HotWaterInputs>(&added.inputs))
        hotWater->design.m_maxHourlyFlow += step;
      if (auto* plate = std::get_if<OrificePlateDesign>(&added.inputs)) plate->m_flow += step;
    }
  }
  return large;
}

const Box kBoxes[] = {
    // The tools' dialogs, on their own and in a project.
    {"the hot-water dialog",
     {"app/project_view/hot_water_view_tool.cpp Calculate DoModal"},
     0,
     Nothing,
     Command(ID_HOTWATER_CALCULATE)},
    {"the orifice dialog",
     {"app/project_view/record_dialog.h Calculate DoModal"},
     0,
     Nothing,
     Command(ID_ORIFICE_CALCULATE)},
    {"the demand dialog",
     {"app/project_view/record_dialog.h Calculate DoModal"},
     0,
     Nothing,
     Command(ID_DEMAND_CALCULATE)},
    {"adding a hot-water calculation", {kAddDialog}, 0, Nothing, Command(ID_PROJECT_ADD_HOTWATER)},
    {"adding an orifice calculation", {kAddDialog}, 0, Nothing, Command(ID_PROJECT_ADD_ORIFICE)},
    {"adding a demand calculation", {kAddDialog}, 0, Nothing, Command(ID_PROJECT_ADD_DEMAND)},
    {"editing a calculation",
     {kAddDialog},
     0,
     Added(ID_PROJECT_ADD_ORIFICE),
     Command(ID_PROJECT_EDIT)},
    // The boxes a tool's dialog opens.
    {"the hot-water notes",
     {"dialogs/hot_water_dlg.cpp CHotWaterDlg::OnParameterNotes ColumnMessageBox"},
     ID_HOTWATER_CALCULATE,
     Nothing,
     Press(IDC_HOTWATER_NOTES)},
    {"the hot-water field prompt",
     {kFieldPrompt},
     ID_HOTWATER_CALCULATE,
     Nothing,
     TypeAndPress(IDC_HOTWATER_HOT_TEMP, "x", IDC_HOTWATER_CALCULATE)},
    {"the hot-water report's save dialog",
     {"dialogs/hot_water_dlg.cpp CHotWaterDlg::OpenReport ChooseSaveFile", kSaveDialog},
     ID_HOTWATER_CALCULATE,
     Nothing,
     Press(IDC_HOTWATER_SAVE_RESULTS),
     Shown::kSystemsOwn},
    {"a report that cannot be opened",
     {"dialogs/hot_water_dlg.cpp CHotWaterDlg::OpenReport MessageBox", kDialogMessage},
     ID_HOTWATER_CALCULATE,
     SaveAnswer("/no/such/folder/r.txt"),
     Press(IDC_HOTWATER_SAVE_RESULTS)},
    {"a report that cannot be written",
     {"dialogs/hot_water_dlg.cpp CHotWaterDlg::RunCalculation MessageBox",
      "dialogs/hot_water_dlg.cpp CHotWaterDlg::OpenReport MessageBox", kDialogMessage},
     ID_HOTWATER_CALCULATE,
     [](BoxOwnerTest& t) {
       const std::optional<FullDevice> full = DeviceThatIsFull();
       // Windows has no device that refuses every write: a file there is refused at its opening.
       t.ui.saveAnswers.push_back(full ? full->path : std::string(kNotAFolder) + "r.txt");
     },
     Press(IDC_HOTWATER_SAVE_RESULTS)},
    {"the orifice notes",
     {"dialogs/orifice_plate_dlg.cpp COrificePlateDlg::OnInstallationNotes MessageBox"},
     ID_ORIFICE_CALCULATE,
     Nothing,
     Press(IDC_ORIFICE_NOTES)},
    {"the orifice field prompt",
     {kFieldPrompt},
     ID_ORIFICE_CALCULATE,
     Nothing,
     TypeAndPress(IDC_ORIFICE_FLOW, "x", IDC_ORIFICE_CALCULATE)},
    {"an orifice that cannot be calculated",
     {"dialogs/orifice_plate_dlg.cpp COrificePlateDlg::OnCalculate MessageBox"},
     ID_ORIFICE_CALCULATE,
     Nothing,
     TypeAndPress(IDC_ORIFICE_UPSTREAM_DN, "66", IDC_ORIFICE_CALCULATE)},
    {"the demand notes",
     {"dialogs/demand_dlg.cpp CDemandDlg::OnNotes MessageBox"},
     ID_DEMAND_CALCULATE,
     Nothing,
     Press(IDC_DEMAND_NOTES)},
    {"a demand that cannot be calculated",
     {"dialogs/demand_dlg.cpp CDemandDlg::OnCalculate MessageBox"},
     ID_DEMAND_CALCULATE,
     Nothing,
     Press(IDC_DEMAND_CALCULATE)},
    {"keeping or abandoning a changed dialog's inputs",
     {"app/project_view/dialog_closing.cpp DialogClosing::Run AskChoice"},
     ID_PROJECT_ADD_ORIFICE,
     Nothing,
     [](BoxOwnerTest&, QWidget* dialog) {
       SetField(dialog, IDC_ORIFICE_FLOW, "2");
       dialog->close();
     },
     Shown::kWidget,
     true},
    // The project's.
    {"renaming a calculation",
     {"app/project_view/project_editor.cpp ProjectEditor::OnRename EnterText"},
     0,
     Added(ID_PROJECT_ADD_ORIFICE),
     Command(ID_PROJECT_RENAME),
     Shown::kWidget,
     true},
    {"the project information",
     {"app/project_view/project_editor.cpp ProjectEditor::OnProjectInfo DoModal"},
     0,
     Nothing,
     Command(ID_PROJECT_INFO)},
    {"deleting a calculation others take their flow from",
     {"app/project_view/project_editor.cpp ProjectEditor::KeepDependantsOf AskChoice"},
     0,
     [](BoxOwnerTest& t) {
       t.OpenLinked();
       t.Select(0);
     },
     Command(ID_PROJECT_DELETE),
     Shown::kWidget,
     true},
    {"choosing where the flow comes from (热水用量取自…)",
     {"app/project_view/project_editor.cpp ProjectEditor::OnLinkFlow AskChoice"},
     0,
     [](BoxOwnerTest& t) {
       t.OpenLinked();
       t.Select(1);
     },
     Command(ID_PROJECT_LINK_FLOW),
     Shown::kWidget,
     true},
    {"no calculation to take the flow from",
     {"app/project_view/project_editor.cpp ProjectEditor::OnLinkFlow MessageBox"},
     0,
     Added(ID_PROJECT_ADD_HOTWATER),
     Command(ID_PROJECT_LINK_FLOW)},
    {"a paste of calculations the clipboard cannot give",
     {"app/project_view/project_editor.cpp ProjectEditor::Refuse MessageBox"},
     0,
     [](BoxOwnerTest& t) {
       auto* data = new QMimeData;
       data->setData(QString::fromLatin1(kProjectMimeType.data()), "{\"format\": \"tavo-proj");
       QGuiApplication::clipboard()->setMimeData(data);
       // The system's clipboard tells of its change a moment later.
       EXPECT_TRUE(QTest::qWaitFor(
           [&t] { return t.Frame()->CommandAction(ID_EDIT_PASTE)->isEnabled(); }, 5000));
     },
     Command(ID_EDIT_PASTE)},
    {"leaving a changed project",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::QueryClose AskChoice"},
     0,
     Added(ID_PROJECT_ADD_ORIFICE),
     Command(ID_FILE_NEW),
     Shown::kWidget,
     true},
    {"the project's save dialog",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::Save ChooseSaveFile", kSaveDialog},
     0,
     Nothing,
     Command(ID_FILE_SAVE),
     Shown::kSystemsOwn},
    {"a project file another program changed",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::Save AskChoice"},
     0,
     [](BoxOwnerTest& t) {
       SaveAnswer("共用.tavo")(t);
       t.Trigger(ID_FILE_SAVE);
       t.AddAndKeep(ID_PROJECT_ADD_ORIFICE);
       QFile theirs(t.File(QStringLiteral("共用.tavo")));
       ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
       theirs.write("{\"format\": \"theirs\"}");
     },
     Command(ID_FILE_SAVE),
     Shown::kWidget,
     true},
    {"a project that cannot be saved",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::Save MessageBox"},
     0,
     SaveAnswer("/no/such/folder/job.tavo"),
     Command(ID_FILE_SAVE_AS)},
    {"a project that cannot be opened",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::Open MessageBox"},
     0,
     Nothing,
     [](BoxOwnerTest& t, QWidget*) {
       t.app->DocTemplate().OpenDocumentFile("/no/such/folder/job.tavo");
     }},
    {"the recovery offer",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::OfferRecovery AskChoice"},
     0,
     [](BoxOwnerTest& t) {
       t.CloseProject();
       t.LeaveARecoveryCopy();
     },
     Restart(),
     Shown::kWidget,
     true},
    {"an unreadable recovery copy",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::AskAboutUnreadableCopies "
      "AskChoice"},
     0,
     [](BoxOwnerTest& t) {
       t.CloseProject();
       t.LeaveAnUnreadableCopy();
     },
     Restart(),
     Shown::kWidget,
     true},
    {"a recovery copy that cannot be written",
     {"app/project_view/project_workspace.cpp ProjectWorkspace::TellRecoveryWritten Notice"},
     0,
     [](BoxOwnerTest& t) {
       // A file where the folder should be: nothing can be written in it.
       ASSERT_TRUE(QDir(t.RecoveryFolder()).removeRecursively());
       QFile blocker(t.RecoveryFolder());
       ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
     },
     [](BoxOwnerTest& t, QWidget*) { t.AddAndKeep(ID_PROJECT_ADD_ORIFICE); },
     Shown::kNotWaiting},
    {"the summary's CSV save dialog",
     {"app/project_view/summary_table.cpp SummaryTable::ExportCsv ChooseSaveFile", kSaveDialog},
     0,
     Nothing,
     [](BoxOwnerTest& t, QWidget*) { t.Workspace().View().Summary()->ExportCommand()->trigger(); },
     Shown::kSystemsOwn},
    {"a CSV that cannot be written",
     {"app/project_view/summary_table.cpp SummaryTable::ExportCsv MessageBox"},
     0,
     SaveAnswer("/no/such/folder/汇总.csv"),
     [](BoxOwnerTest& t, QWidget*) { t.Workspace().View().Summary()->ExportCommand()->trigger(); }},
    // The book's.
    {"the book's export dialog",
     {"app/book/book_commands.cpp BookCommands::Export ChooseSaveFile", kSaveDialog},
     0,
     Nothing,
     Command(ID_FILE_EXPORT_BOOK),
     Shown::kSystemsOwn},
    {"a book that cannot be written",
     {"app/book/book_commands.cpp BookCommands::Export MessageBox"},
     0,
     SaveAnswer("/no/such/folder/书.docx"),
     Command(ID_FILE_EXPORT_BOOK)},
    {"a book whose texts it could not all hold",
     {"app/book/book_commands.cpp BookCommands::Export MessageBox"},
     0,
     [](BoxOwnerTest& t) {
       Project project = ExampleProject();
       project.calculations[0].name += "\x01";  // no character of a book's XML
       t.Open(project);
       SaveAnswer("书.docx")(t);
     },
     Command(ID_FILE_EXPORT_BOOK)},
    {"the progress of a long export",
     {"app/book/sliced_work.cpp SlicedWork::Run QProgressDialog"},
     0,
     [](BoxOwnerTest& t) {
       t.Open(LargeProject());
       SaveAnswer("书.pdf")(t);
     },
     Command(ID_FILE_EXPORT_BOOK)},
    {"printing the book",
     {kPrintBook, kNoPrinter},
     0,
     Nothing,
     Command(ID_FILE_PRINT),
     Shown::kSystemsOwnToPrint},
    {"the book's print preview",
     {"app/book/book_commands.cpp BookCommands::Preview exec"},
     0,
     Nothing,
     Command(ID_FILE_PRINT_PREVIEW)},
    {"printing from the book's print preview",
     {kPrintBook, kNoPrinter},
     ID_FILE_PRINT_PREVIEW,
     Nothing,
     [](BoxOwnerTest&, QWidget* preview) {
       preview->findChild<QToolBar*>()->actions()[0]->trigger();
     },
     Shown::kSystemsOwnToPrint},
    // A report's.
    {"the report's save dialog",
     {"app/shell/single_doc_template.cpp CSingleDocTemplate::DoSave ChooseSaveFile", kSaveDialog},
     0,
     [](BoxOwnerTest& t) { t.OpenReport(); },
     Command(ID_FILE_SAVE_AS),
     Shown::kSystemsOwn},
    {"a report that cannot be opened in the window",
     {"app/shell/single_doc_template.cpp CSingleDocTemplate::ReportFailure MessageBox"},
     0,
     Nothing,
     [](BoxOwnerTest& t, QWidget*) {
       t.app->DocTemplate().OpenDocumentFile("/no/such/folder/report.txt");
     }},
    {"printing the report",
     {"app/report_view/tavo_view.cpp CTavoView::OnFilePrint ExecPrintDialog", kNoPrinter},
     0,
     [](BoxOwnerTest& t) { t.OpenReport(); },
     Command(ID_FILE_PRINT),
     Shown::kSystemsOwnToPrint},
    {"the report's print preview",
     {"app/report_view/tavo_view.cpp CTavoView::OnFilePrintPreview ExecPreview"},
     0,
     [](BoxOwnerTest& t) { t.OpenReport(); },
     Command(ID_FILE_PRINT_PREVIEW)},
    // The program's.
    {"the open dialog",
     {"app/shell/tavo_app.cpp CTavoApp::OnFileOpen ChooseOpenFile"},
     0,
     Nothing,
     Command(ID_FILE_OPEN),
     Shown::kSystemsOwn},
    {"the page setup",
     {"app/shell/tavo_app.cpp CTavoApp::OnFilePrintSetup ExecPageSetup"},
     0,
     Nothing,
     Command(ID_FILE_PRINT_SETUP),
     Shown::kSystemsOwn},
    {"the about box",
     {"app/shell/tavo_app.cpp CTavoApp::OnAppAbout DoModal"},
     0,
     Nothing,
     Command(ID_APP_ABOUT)},
    {"a manual that is not installed",
     {"app/shell/user_manual.cpp UserManual::Open MessageBox"},
     0,
     Nothing,
     Command(ID_HELP_FINDER)},
    {"a printing module that is not installed",
     {"app/report_view/printer_settings.cpp PrinterSettings::PrintingOrMessage MessageBox"},
     0,
     Nothing,
     [](BoxOwnerTest& t, QWidget* frame) {
       // The program's own module is there; the box is the one any of its commands would show.
       PrinterSettings missing(t.File(QStringLiteral("no-printing-module")));
       CWnd owner(frame, 0);
       EXPECT_EQ(missing.PrintingOrMessage(t.ui, &owner), nullptr);
     }},
};

// The parts that show the boxes the rows above open, with no place of their own in the table.
const char* const kWhatOpensThem[] = {
    kDialogMessage,  // a tool's dialog's messages
    kSaveDialog,     // every ChooseSaveFile
    "platform/gui/cfile_dialog.cpp CFileDialog::DoModal exec",
    "platform/gui/cdialog.cpp CDialog::DoModal exec",
    "platform/gui/column_text_box.cpp ShowColumnTextBox exec",
    "platform/gui/qt_ui_service.cpp ShowBox exec",
    "platform/gui/qt_ui_service.cpp QtUiService::ShowChoice exec",
    "app/report_view/print/qt_report_printing.cpp QtReportPrinting::ExecPrintDialog exec",
    "app/report_view/print/qt_report_printing.cpp QtReportPrinting::ExecPreview exec",
    "app/report_view/print/qt_report_printing.cpp QtReportPrinting::ExecPageSetup exec",
};

// Two that the test cannot bring about: a printer that refuses a job it accepted.
const char* const kNotOpenedHere[] = {
    "app/book/book_commands.cpp BookCommands::PrintBook MessageBox",
    "app/report_view/tavo_view.cpp CTavoView::OnFilePrint MessageBox",
};

bool OpensHere(const Box& box) {
  if (!OnWindows()) return true;
  if (box.shown == Shown::kSystemsOwn) return false;
  PrinterSettings printer;
  return box.shown != Shown::kSystemsOwnToPrint || !printer.Printing()->HasPrinter();
}

// Opens the prepared box and answers it with answer, which is given the box and the window it
// comes from; back in a tool's dialog, inDialog is called with it.
void OpenBox(
    BoxOwnerTest& t, const Box& box, const std::function<void(QWidget*, QWidget*)>& answer,
    const std::function<void(QWidget*)>& inDialog = [](QWidget*) {}) {
  if (box.dialogCommand != 0) {
    WhenOpened([&] { t.Trigger(box.dialogCommand); },
               [&](QWidget* dialog) {
                 WhenOpened([&] { box.open(t, dialog); },
                            [&](QWidget* shown) { answer(shown, dialog); });
                 inDialog(dialog);
                 // A changed dialog closes by 退出, which keeps what it holds, without a question.
                 if (box.question) PressButton(dialog, IDOK);
               });
  } else if (box.shown == Shown::kNotWaiting) {
    const QWidgetList before = QApplication::topLevelWidgets();
    box.open(t, t.Frame());
    QMessageBox* notice = NewNotice(before);
    ASSERT_NE(notice, nullptr) << "no notice appeared";
    answer(notice, t.Frame());
    notice->close();
  } else {
    WhenOpened([&] { box.open(t, t.Frame()); }, [&](QWidget* shown) { answer(shown, t.Frame()); });
  }
}

void PrintTo(const Box& box, std::ostream* out) { *out << box.name; }

class EveryBoxTest : public BoxOwnerTest, public ::testing::WithParamInterface<Box> {};

TEST_P(EveryBoxTest, IsOwnedByTheWindowItComesFrom) {
  const Box& box = GetParam();
  if (!OpensHere(box)) GTEST_SKIP() << "the system's own dialog, with no widget to ask";
  box.prepare(*this);
  // The owner is asked while the box stands: a restart makes a new main window.
  OpenBox(*this, box, [&](QWidget* shown, QWidget* from) {
    ExpectOwnedBy(shown, box.dialogCommand != 0 ? from : Frame());
  });
}

// Escape gives the cancelling choice: the question closes, and nothing is changed (a changed
// dialog's stays open, holding what it held).
class EveryQuestionTest : public EveryBoxTest {};

TEST_P(EveryQuestionTest, EscapeChangesNothing) {
  const Box& box = GetParam();
  box.prepare(*this);
  const std::string before = State();
  bool dialogStayed = false;
  OpenBox(
      *this, box,
      [](QWidget* shown, QWidget*) {
        QTest::keyClick(shown, Qt::Key_Escape);
        EXPECT_FALSE(shown->isVisible()) << "Escape left the question standing";
      },
      [&](QWidget* dialog) {
        dialogStayed = dialog->isVisible();
        EXPECT_EQ(State(), before);
      });
  if (box.dialogCommand != 0) {
    EXPECT_TRUE(dialogStayed) << "the dialog went with its question";
  } else {
    EXPECT_EQ(State(), before);
  }
}

std::string RowName(const ::testing::TestParamInfo<Box>& info) {
  return "Box" + std::to_string(info.index);
}

std::vector<Box> Questions() {
  std::vector<Box> questions;
  std::copy_if(std::begin(kBoxes), std::end(kBoxes), std::back_inserter(questions),
               [](const Box& box) { return box.question; });
  return questions;
}

INSTANTIATE_TEST_SUITE_P(AllBoxes, EveryBoxTest, ::testing::ValuesIn(kBoxes), RowName);
INSTANTIATE_TEST_SUITE_P(AllQuestions, EveryQuestionTest, ::testing::ValuesIn(Questions()),
                         RowName);

// The table holds every place the sources open a box, as often as the sources do, and no place
// they no longer have.
TEST(BoxTableTest, NamesEveryPlaceTheSourcesOpenABox) {
  std::map<std::string, int> named;
  for (const Box& box : kBoxes) {
    for (const char* site : box.sites) ++named[site];
  }
  for (const char* site : kWhatOpensThem) ++named[site];
  for (const char* site : kNotOpenedHere) ++named[site];
  const std::map<std::string, int> sources = BoxCallSites(TAVO_SOURCE_DIR);
  ASSERT_FALSE(sources.empty());
  for (const auto& [site, count] : sources) {
    EXPECT_GE(named[site], count) << "opened there but not in the table: " << site;
  }
  for (const auto& [site, count] : named) {
    EXPECT_TRUE(sources.contains(site)) << "in the table but not in the sources: " << site;
  }
}

}  // namespace
