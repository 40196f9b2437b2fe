// The open project in the main window: the commands wired to the frame's actions, the file's
// questions and messages, and the recovery copy written shortly after each change.
#include "app/project_view/project_workspace.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>
#include <array>
#include <chrono>

#include "app/project_view/calculation_clipboard.h"
#include "app/project_view/calculation_list.h"
#include "app/project_view/note_field.h"
#include "app/project_view/project_view.h"
#include "app/project_view/summary_table.h"
#include "app/project_view/view_tool.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/exported_file_notice.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/system/document_file_types.h"
#include "app/system/file_name_bytes.h"
#include "platform/gui/ui_service.h"
#include "project/project_file.h"
#include "res/string_table.h"

namespace {

// Long enough to gather a burst of changes into one write, short enough to lose nothing.
constexpr std::chrono::milliseconds kRecoveryDelay{1000};
// How often the project's file is looked at for a change made by another program.
constexpr std::chrono::milliseconds kFileLookInterval{2000};

// The commands on the selected calculation, on the project's toolbar and the list's context menu
// after each tool's 添加; 0 for a separator.
constexpr std::array kRowCommands{
    0, ID_PROJECT_EDIT, ID_PROJECT_DUPLICATE, ID_PROJECT_RENAME, ID_PROJECT_DELETE,
    0, ID_PROJECT_MOVE_UP, ID_PROJECT_MOVE_DOWN,
};

std::string Utf8(const QString& text) { return text.toStdString(); }

// The name the save dialog proposes: the project's name, else its file's, else its first
// calculation's; one that cannot stand as a file's name gives way to the next.
std::string ProposedName(const ProjectDocument& document) {
  const Project& project = document.GetProject();
  std::vector<std::string> names{project.info.projectName};
  if (!document.PathBytes().empty())
    names.push_back(Utf8(QFileInfo(ShownPath(document.PathBytes())).completeBaseName()));
  if (!project.calculations.empty()) names.push_back(project.calculations.front().name);
  for (const std::string& name : names) {
    if (HoldsAsFileName(name)) return name;
  }
  return Utf8(document.Title());
}

}  // namespace

ProjectWorkspace::ProjectWorkspace(UiService& ui, PrinterSettings& printer, CMainFrame& frame,
                                   const std::string& recoveryFolder)
    : m_ui(ui),
      m_printer(printer),
      m_book(ui, printer, [&frame](const QString& text) { frame.StatusBar()->showMessage(text); }),
      m_frame(frame),
      m_owner(&frame, 0),
      m_recovery(recoveryFolder) {
  m_editor = std::make_unique<ProjectEditor>(ui, m_document, frame.KeptCases(), &m_owner);
  m_editor->SetTold([this](const QString& what) { m_frame.StatusBar()->showMessage(what); });
  m_editor->SetChosenRows([this] { return View().List()->ChosenRows(); });
  m_undoText = frame.CommandAction(ID_EDIT_UNDO)->text();
  m_redoText = frame.CommandAction(ID_EDIT_REDO)->text();
  frame.SetProjectAccess([this] { return OpenProject(); });
  m_document.SetChanged([this](int selected) { Shown(selected); });
  m_document.SetModifiedChanged([this] {
    CaptionChanged();
    ScheduleRecovery();
  });
  m_recoveryTimer.setSingleShot(true);
  m_recoveryTimer.setInterval(kRecoveryDelay);
  QObject::connect(&m_recoveryTimer, &QTimer::timeout, [this] { WriteRecovery(); });
  m_fileTimer.setInterval(kFileLookInterval);
  QObject::connect(&m_fileTimer, &QTimer::timeout, [this] { LookAtFile(); });
  m_fileTimer.start();
  ConnectCommands();
  ConnectClipboard();
}

ProjectWorkspace::~ProjectWorkspace() = default;

// Made for the first project, so that a session without one starts as quickly as before.
ProjectView& ProjectWorkspace::View() {
  if (m_view != nullptr) return *m_view;
  std::vector<QAction*> general;
  for (const ViewTool& tool : ViewTools()) general.push_back(m_frame.CommandAction(tool.addCommand));
  std::vector<QAction*> onRow;
  for (int id : kRowCommands) onRow.push_back(id == 0 ? nullptr : m_frame.CommandAction(id));
  m_view = new ProjectView(m_ui, m_printer, general, onRow, m_frame.CommandAction(ID_VIEW_SUMMARY),
                           m_frame.CommandAction(ID_VIEW_SUMMARY_INSTEAD), &m_frame);
  m_frame.AddClient(m_view);
  m_view->List()->SetRowChosen([this](int row) {
    m_document.SetSelectedRow(row);
    m_view->ShowCalculation(row);
    UpdateCommands();
  });
  m_view->List()->SetEditRequested([this] { m_editor->OnEdit(); });
  m_view->List()->SetNameEdited(
      [this](int row, const QString& name) { m_editor->Rename(row, name.toStdString()); });
  m_view->Note()->SetCommitted([this](const QString& note) {
    m_editor->SetNote(m_document.SelectedRow(), note.toStdString());
  });
  m_view->List()->SetClipboardCommands(m_frame.CommandAction(ID_EDIT_CUT),
                                       m_frame.CommandAction(ID_EDIT_COPY),
                                       m_frame.CommandAction(ID_EDIT_PASTE));
  m_view->Output()->SetSelectionChanged([this](bool) { CopyChanged(); });
  return *m_view;
}

bool ProjectWorkspace::IsProjectPath(const std::string& path) {
  return QString::fromStdString(path).endsWith(
      QString::fromUtf8(kProjectExtension.data(), kProjectExtension.size()), Qt::CaseInsensitive);
}

void ProjectWorkspace::ConnectCommands() {
  const auto route = [this](int id, void (ProjectEditor::*handler)()) {
    QObject::connect(m_frame.CommandAction(id), &QAction::triggered, &m_frame,
                     [this, handler] { (m_editor.get()->*handler)(); });
  };
  for (std::size_t tool = 0; tool < ViewTools().size(); ++tool) {
    // A new calculation's row goes straight into editing its proposed name.
    QObject::connect(m_frame.CommandAction(ViewTools()[tool].addCommand), &QAction::triggered,
                     &m_frame, [this, tool] {
                       if (m_editor->OnAdd(tool)) View().List()->EditName(m_document.SelectedRow());
                     });
  }
  route(ID_PROJECT_EDIT, &ProjectEditor::OnEdit);
  route(ID_PROJECT_DUPLICATE, &ProjectEditor::OnDuplicate);
  route(ID_PROJECT_RENAME, &ProjectEditor::OnRename);
  route(ID_PROJECT_DELETE, &ProjectEditor::OnDelete);
  route(ID_PROJECT_MOVE_UP, &ProjectEditor::OnMoveUp);
  route(ID_PROJECT_MOVE_DOWN, &ProjectEditor::OnMoveDown);
  route(ID_PROJECT_INFO, &ProjectEditor::OnProjectInfo);
  route(ID_PROJECT_LINK_FLOW, &ProjectEditor::OnLinkFlow);
  QObject::connect(m_frame.CommandAction(ID_EDIT_CUT), &QAction::triggered, &m_frame,
                   [this] { OnEditCut(); });
  QObject::connect(m_frame.CommandAction(ID_EDIT_PASTE), &QAction::triggered, &m_frame,
                   [this] { OnEditPaste(); });
  for (int id : {ID_VIEW_SUMMARY, ID_VIEW_SUMMARY_INSTEAD}) {
    QAction* toggle = m_frame.CommandAction(id);
    toggle->setCheckable(true);
    QObject::connect(toggle, &QAction::toggled, &m_frame, [this] { UpdateCommands(); });
  }
  QObject::connect(m_frame.CommandAction(ID_FILE_EXPORT_BOOK), &QAction::triggered, &m_frame,
                   [this] { OnExportBook(); });
  QUndoStack& undo = m_document.UndoStack();
  QObject::connect(m_frame.CommandAction(ID_EDIT_UNDO), &QAction::triggered, &undo,
                   &QUndoStack::undo);
  QObject::connect(m_frame.CommandAction(ID_EDIT_REDO), &QAction::triggered, &undo,
                   &QUndoStack::redo);
  QObject::connect(&undo, &QUndoStack::indexChanged, &undo, [this] { UpdateCommands(); });
}

void ProjectWorkspace::UpdateCommands() {
  const bool selected = m_open && m_editor->HasSelection();
  for (const ViewTool& tool : ViewTools())
    m_frame.CommandAction(tool.addCommand)->setEnabled(m_open);
  for (int id : {ID_PROJECT_INFO, ID_FILE_EXPORT_BOOK}) m_frame.CommandAction(id)->setEnabled(m_open);
  for (int id :
       {ID_PROJECT_EDIT, ID_PROJECT_DUPLICATE, ID_PROJECT_RENAME, ID_PROJECT_DELETE, ID_EDIT_CUT})
    m_frame.CommandAction(id)->setEnabled(selected);
  m_frame.CommandAction(ID_EDIT_PASTE)->setEnabled(m_open && m_clipboardHoldsCalculations);
  m_frame.CommandAction(ID_PROJECT_LINK_FLOW)->setEnabled(m_open && m_editor->CanLinkFlow());
  QAction* summary = m_frame.CommandAction(ID_VIEW_SUMMARY);
  summary->setEnabled(m_open);
  m_frame.CommandAction(ID_VIEW_SUMMARY_INSTEAD)->setEnabled(m_open && summary->isChecked());
  m_frame.CommandAction(ID_PROJECT_MOVE_UP)->setEnabled(m_open && m_editor->CanMoveUp());
  m_frame.CommandAction(ID_PROJECT_MOVE_DOWN)->setEnabled(m_open && m_editor->CanMoveDown());
  const QUndoStack& undo = m_document.UndoStack();
  NameStep(*m_frame.CommandAction(ID_EDIT_UNDO), m_open && undo.canUndo(), m_undoText,
           ShellResString(IDS_UNDO_STEP), ShellResString(IDS_UNDO_TIP), undo.undoText());
  NameStep(*m_frame.CommandAction(ID_EDIT_REDO), m_open && undo.canRedo(), m_redoText,
           ShellResString(IDS_REDO_STEP), ShellResString(IDS_REDO_TIP), undo.redoText());
  CopyChanged();
}

void ProjectWorkspace::CopyChanged() {
  if (m_copyChanged) m_copyChanged();
}

// Whether the clipboard holds calculations is asked once for each change of it, not at each
// update of the commands: the answer may come from another program.
void ProjectWorkspace::ConnectClipboard() {
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &m_frame,
                   [this] { LookAtClipboard(); });
  LookAtClipboard();
}

void ProjectWorkspace::LookAtClipboard() {
  m_clipboardHoldsCalculations = HoldsCalculations(QGuiApplication::clipboard()->mimeData());
  UpdateCommands();
}

bool ProjectWorkspace::HasFocus(const QWidget* widget) const {
  const QWidget* focus = m_frame.focusWidget();
  return focus != nullptr && widget->isVisible() &&
         (focus == widget || widget->isAncestorOf(focus));
}

bool ProjectWorkspace::CanCopy() const { return m_open && m_editor->HasSelection(); }

void ProjectWorkspace::OnEditCopy() {
  if (!m_open) return;
  if (HasFocus(View().Output()) && View().Output()->HasSelection()) {
    View().Output()->OnEditCopy();
  } else if (HasFocus(View().Summary())) {
    View().Summary()->CopySelection();
  } else if (std::unique_ptr<QMimeData> data = m_editor->OnCopy()) {
    QGuiApplication::clipboard()->setMimeData(data.release());
  }
}

void ProjectWorkspace::OnEditCut() {
  if (std::unique_ptr<QMimeData> data = m_editor->OnCut())
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void ProjectWorkspace::OnEditPaste() { m_editor->Paste(QGuiApplication::clipboard()->mimeData()); }

// 撤消 and 重做 say which step they take back or again, in the menu and the tooltip; with no step,
// the command's own text.
void ProjectWorkspace::NameStep(QAction& command, bool available, const QString& plain,
                                const QString& named, const QString& tip, const QString& step) {
  command.setEnabled(available);
  command.setText(available ? named.arg(step) : plain);
  command.setToolTip(available ? tip.arg(step) : QString());
}

void ProjectWorkspace::Shown(int selected) {
  if (m_open) View().ShowProject(m_document.GetProject(), selected);
  UpdateCommands();
  ScheduleRecovery();
}

bool ProjectWorkspace::New() {
  if (!QueryClose()) return false;
  Show(Project{}, {}, false);
  return true;
}

bool ProjectWorkspace::Open(const std::string& path) {
  std::string message;
  std::optional<Project> read = ReadProjectFile(path, message);
  if (!read) {
    m_ui.MessageBox(&m_owner, message, "", MB_OK);
    return false;
  }
  if (!QueryClose()) return false;
  Show(std::move(*read), path, false);
  if (m_addToRecent) m_addToRecent(m_document.PathBytes());
  return true;
}

void ProjectWorkspace::Show(Project project, const std::string& path, bool modified) {
  m_recoveryTimer.stop();
  m_recovery.Release();
  m_open = true;
  m_document.Reset(std::move(project), path, modified);
  WatchFile();
  m_frame.ShowClient(&View());
  CaptionChanged();
}

// The file as it stands now is the one the project came from or went to.
void ProjectWorkspace::WatchFile() {
  m_fileWatch.Take(m_document.PathBytes());
  m_fileChangeTold = false;
}

// Said once for each change another program makes, until the project is saved or reopened.
void ProjectWorkspace::LookAtFile() {
  if (!m_open || m_fileChangeTold || !m_fileWatch.LooksChanged() || !m_fileWatch.Changed()) return;
  m_frame.StatusBar()->showMessage(ShellResString(IDS_FILE_CHANGED_STATUS).arg(m_document.Title()));
  m_fileChangeTold = true;
}

bool ProjectWorkspace::Save(bool askName) {
  std::string path = m_document.PathBytes();
  // Another window or program wrote the file since: its work is not overwritten unasked.
  if (!askName && !path.empty() && m_fileWatch.Changed()) {
    const int answer = m_ui.AskChoice(
        &m_owner, Utf8(ShellResString(IDS_FILE_CHANGED_ON_DISK).arg(m_document.Title())), "",
        {Utf8(ShellResString(IDS_ANSWER_OVERWRITE)), Utf8(ShellResString(IDS_ANSWER_SAVE_AS)),
         Utf8(ShellResString(IDS_ANSWER_CANCEL))},
        2);
    if (answer == 1) return Save(true);
    if (answer != 0) return false;
  }
  if (askName || path.empty()) {
    SaveFileRequest request;
    request.defaultExtension = std::string(kProjectExtension.substr(1));
    request.initialName = ProposedName(m_document) + std::string(kProjectExtension);
    request.types = ProjectFileTypes();
    const std::optional<std::string> chosen = m_ui.ChooseSaveFile(&m_owner, request);
    if (!chosen) return false;
    path = *chosen;
  }
  std::string message;
  if (!m_document.Save(path, message)) {
    m_ui.MessageBox(
        &m_owner, Utf8(ShellResString(IDS_CANNOT_SAVE_PROJECT).arg(QString::fromStdString(message))),
        "", MB_OK);
    return false;
  }
  WatchFile();
  if (m_addToRecent) m_addToRecent(m_document.PathBytes());
  CaptionChanged();
  m_frame.StatusBar()->showMessage(ShellResString(IDS_STATUS_SAVED).arg(m_document.Title()));
  return true;
}

bool ProjectWorkspace::QueryClose() {
  if (!m_open || !m_document.IsModified()) return true;
  const std::string text = Utf8(ShellResString(IDS_SAVE_CHANGES).arg(m_document.Title()));
  const int answer = m_ui.AskChoice(
      &m_owner, text, "",
      {Utf8(ShellResString(IDS_ANSWER_SAVE)), Utf8(ShellResString(IDS_ANSWER_DISCARD)),
       Utf8(ShellResString(IDS_ANSWER_CANCEL))},
      2);
  if (answer == 0) return Save(false);
  return answer == 1;
}

void ProjectWorkspace::Close() {
  if (!m_open) return;
  m_recoveryTimer.stop();
  m_recovery.Release();
  m_open = false;
  m_document.Reset(Project{}, {}, false);
  WatchFile();
  UpdateCommands();
  CaptionChanged();
}

void ProjectWorkspace::OfferRecovery() {
  std::optional<RecoveryFile::Copy> recovered = m_recovery.Read();
  AskAboutUnreadableCopies();
  if (!recovered) return;
  // Named as the user knows it: by its file, else by its project name.
  const std::string& path = recovered->path;
  QString name = ShellResString(IDS_UNTITLED);
  if (!path.empty()) {
    name = ShownPath(path.substr(path.rfind('/') + 1));
  } else if (!recovered->project.info.projectName.empty()) {
    name = QString::fromStdString(recovered->project.info.projectName);
  }
  // A copy whose later changes could not be written is offered as what it is.
  const int question = recovered->current ? IDS_RECOVER_PROJECT : IDS_RECOVER_OLDER_COPY;
  enum Answer { kRecover, kAbandon, kLater };
  const int answer = m_ui.AskChoice(
      &m_owner, Utf8(ShellResString(question).arg(name)), "",
      {Utf8(ShellResString(IDS_ANSWER_RECOVER)), Utf8(ShellResString(IDS_ANSWER_ABANDON)),
       Utf8(ShellResString(IDS_ANSWER_LATER))},
      kLater);
  // Decided later, the copy stays for the next start.
  if (answer == kLater) return;
  if (answer == kAbandon) {
    m_recovery.Discard();
    return;
  }
  // The copy stays until the recovered project is saved or given up.
  m_recovery.Take();
  m_open = true;
  m_document.Reset(std::move(recovered->project), recovered->path, true);
  WatchFile();
  m_frame.ShowClient(&View());
  CaptionChanged();
}

// Each copy set aside, at every start until the user deletes it.
void ProjectWorkspace::AskAboutUnreadableCopies() {
  for (const RecoveryFile::Unreadable& copy : m_recovery.UnreadableCopies()) {
    const QString text = ShellResString(IDS_RECOVERY_UNREADABLE)
                             .arg(QString::fromStdString(copy.reason),
                                  QDir::toNativeSeparators(ShownPath(copy.path)));
    // Escape keeps it: nothing is deleted unasked.
    const int answer = m_ui.AskChoice(
        &m_owner, Utf8(text), "",
        {Utf8(ShellResString(IDS_ANSWER_KEEP)), Utf8(ShellResString(IDS_ANSWER_DELETE))}, 0);
    if (answer == 1) m_recovery.DeleteUnreadable(copy.path);
  }
}

void ProjectWorkspace::ScheduleRecovery() {
  if (m_open) m_recoveryTimer.start();
}

void ProjectWorkspace::WriteRecovery() {
  if (m_open && m_document.IsModified()) {
    TellRecoveryWritten(m_recovery.Write(m_document.GetProject(), m_document.PathBytes()));
  } else {
    m_recovery.Release();
  }
}

// A copy that cannot be written is said in the status bar, and once a session in a notice that
// names the folder; the status bar says so again when a copy is written after that.
void ProjectWorkspace::TellRecoveryWritten(const RecoveryFile::Failure& failure) {
  const QString folder = QDir::toNativeSeparators(ShownPath(m_recovery.Folder()));
  if (failure) {
    const QString reason = QString::fromStdString(*failure);
    m_frame.StatusBar()->showMessage(ShellResString(IDS_RECOVERY_NOT_WRITTEN).arg(folder, reason));
    if (!m_recoveryNoticeShown) {
      m_ui.Notice(&m_owner, Utf8(ShellResString(IDS_RECOVERY_NOTICE).arg(folder, reason)), "");
      m_recoveryNoticeShown = true;
    }
  } else if (m_recoveryFailing) {
    m_frame.StatusBar()->showMessage(ShellResString(IDS_RECOVERY_WRITTEN_AGAIN).arg(folder));
  }
  m_recoveryFailing = failure.has_value();
}

void ProjectWorkspace::OnFilePrint() {
  m_book.Print(&m_frame, m_document.GetProject(), m_document.PathBytes());
}

void ProjectWorkspace::OnFilePrintPreview() {
  m_book.Preview(&m_frame, m_document.GetProject(), m_document.PathBytes());
}

void ProjectWorkspace::OnExportBook() {
  if (!m_open) return;
  const BookCommands::Exported exported =
      m_book.Export(&m_frame, m_document.GetProject(), m_document.PathBytes());
  if (exported.stopped) m_frame.StatusBar()->showMessage(ShellResString(IDS_STATUS_EXPORT_STOPPED));
  if (!exported.path) return;
  const QString path = QString::fromStdString(*exported.path);
  m_frame.ExportedNotice().Show(ShellResString(IDS_STATUS_EXPORTED).arg(path), path);
}

void ProjectWorkspace::CaptionChanged() {
  if (m_captionChanged) m_captionChanged();
}
