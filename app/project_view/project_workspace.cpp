// The open project in the main window: the commands wired to the frame's actions, the file's
// questions and messages, and the recovery copy written shortly after each change.
#include "app/project_view/project_workspace.h"

#include <QAction>
#include <QDir>
#include <QStatusBar>
#include <array>
#include <chrono>

#include "app/project_view/calculation_list.h"
#include "app/project_view/project_view.h"
#include "app/project_view/view_tool.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "app/system/file_name_bytes.h"
#include "platform/gui/ui_service.h"
#include "project/project_file.h"
#include "res/string_table.h"

namespace {

// Long enough to gather a burst of changes into one write, short enough to lose nothing.
constexpr std::chrono::milliseconds kRecoveryDelay{1000};
// How often the project's file is looked at for a change made by another program.
constexpr std::chrono::milliseconds kFileLookInterval{2000};

// The project's commands on its toolbar and the list's context menu after each tool's 添加; 0
// for a separator.
constexpr std::array kViewCommands{
    0, ID_PROJECT_EDIT, ID_PROJECT_DUPLICATE, ID_PROJECT_RENAME, ID_PROJECT_DELETE,
    0, ID_PROJECT_MOVE_UP, ID_PROJECT_MOVE_DOWN,
};

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

ProjectWorkspace::ProjectWorkspace(UiService& ui, PrinterSettings& printer, CMainFrame& frame,
                                   const std::string& recoveryFolder)
    : m_ui(ui),
      m_printer(printer),
      m_book(ui, printer),
      m_frame(frame),
      m_recovery(recoveryFolder) {
  m_editor = std::make_unique<ProjectEditor>(ui, m_document, frame.KeptCases(), &m_owner);
  frame.SetProjectAccess([this] { return OpenProject(); });
  m_document.SetChanged([this](int selected) { Shown(selected); });
  m_document.SetModifiedChanged([this] {
    CaptionChanged();
    ScheduleRecovery();
  });
  m_recoveryTimer.setSingleShot(true);
  m_recoveryTimer.setInterval(kRecoveryDelay);
  QObject::connect(&m_recoveryTimer, &QTimer::timeout, [this] { WriteRecovery(); });
  m_owner.Attach(&frame, 0);
  m_fileTimer.setInterval(kFileLookInterval);
  QObject::connect(&m_fileTimer, &QTimer::timeout, [this] { LookAtFile(); });
  m_fileTimer.start();
  ConnectCommands();
  UpdateCommands();
}

ProjectWorkspace::~ProjectWorkspace() = default;

// Made for the first project, so that a session without one starts as quickly as before.
ProjectView& ProjectWorkspace::View() {
  if (m_view != nullptr) return *m_view;
  std::vector<QAction*> commands;
  for (const ViewTool& tool : ViewTools()) commands.push_back(m_frame.CommandAction(tool.addCommand));
  for (int id : kViewCommands) commands.push_back(id == 0 ? nullptr : m_frame.CommandAction(id));
  m_view = new ProjectView(m_ui, m_printer, commands, &m_frame);
  m_frame.AddClient(m_view);
  m_view->List()->SetRowChosen([this](int row) {
    m_document.SetSelectedRow(row);
    m_view->ShowCalculation(row);
    UpdateCommands();
  });
  m_view->List()->SetEditRequested([this] { m_editor->OnEdit(); });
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
    QObject::connect(m_frame.CommandAction(ViewTools()[tool].addCommand), &QAction::triggered,
                     &m_frame, [this, tool] { m_editor->OnAdd(tool); });
  }
  route(ID_PROJECT_EDIT, &ProjectEditor::OnEdit);
  route(ID_PROJECT_DUPLICATE, &ProjectEditor::OnDuplicate);
  route(ID_PROJECT_RENAME, &ProjectEditor::OnRename);
  route(ID_PROJECT_DELETE, &ProjectEditor::OnDelete);
  route(ID_PROJECT_MOVE_UP, &ProjectEditor::OnMoveUp);
  route(ID_PROJECT_MOVE_DOWN, &ProjectEditor::OnMoveDown);
  route(ID_PROJECT_INFO, &ProjectEditor::OnProjectInfo);
  route(ID_PROJECT_LINK_FLOW, &ProjectEditor::OnLinkFlow);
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
  for (int id : {ID_PROJECT_EDIT, ID_PROJECT_DUPLICATE, ID_PROJECT_RENAME, ID_PROJECT_DELETE})
    m_frame.CommandAction(id)->setEnabled(selected);
  m_frame.CommandAction(ID_PROJECT_LINK_FLOW)->setEnabled(m_open && m_editor->CanLinkFlow());
  m_frame.CommandAction(ID_PROJECT_MOVE_UP)->setEnabled(m_open && m_editor->CanMoveUp());
  m_frame.CommandAction(ID_PROJECT_MOVE_DOWN)->setEnabled(m_open && m_editor->CanMoveDown());
  const QUndoStack& undo = m_document.UndoStack();
  m_frame.CommandAction(ID_EDIT_UNDO)->setEnabled(m_open && undo.canUndo());
  m_frame.CommandAction(ID_EDIT_REDO)->setEnabled(m_open && undo.canRedo());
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
    m_ui.MessageBox(nullptr, message, "", MB_OK);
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
    const std::optional<int> answer = m_ui.AskChoice(
        &m_owner, Utf8(ShellResString(IDS_FILE_CHANGED_ON_DISK).arg(m_document.Title())), "",
        {Utf8(ShellResString(IDS_ANSWER_OVERWRITE)), Utf8(ShellResString(IDS_ANSWER_SAVE_AS)),
         Utf8(ShellResString(IDS_ANSWER_CANCEL))});
    if (answer == 1) return Save(true);
    if (answer != 0) return false;
  }
  if (askName || path.empty()) {
    SaveFileRequest request;
    request.defaultExtension = std::string(kProjectExtension.substr(1));
    request.initialName = path.empty() ? Utf8(m_document.Title()) + std::string(kProjectExtension)
                                       : Utf8(m_document.Title());
    const std::optional<std::string> chosen = m_ui.ChooseSaveFile(nullptr, request);
    if (!chosen) return false;
    path = *chosen;
  }
  std::string message;
  if (!m_document.Save(path, message)) {
    m_ui.MessageBox(
        nullptr, Utf8(ShellResString(IDS_CANNOT_SAVE_PROJECT).arg(QString::fromStdString(message))),
        "", MB_OK);
    return false;
  }
  WatchFile();
  if (m_addToRecent) m_addToRecent(m_document.PathBytes());
  CaptionChanged();
  return true;
}

bool ProjectWorkspace::QueryClose() {
  if (!m_open || !m_document.IsModified()) return true;
  const std::string text = Utf8(ShellResString(IDS_SAVE_CHANGES).arg(m_document.Title()));
  const std::optional<int> answer = m_ui.AskChoice(
      nullptr, text, "",
      {Utf8(ShellResString(IDS_ANSWER_SAVE)), Utf8(ShellResString(IDS_ANSWER_DISCARD)),
       Utf8(ShellResString(IDS_ANSWER_CANCEL))});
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
  const std::optional<int> answer = m_ui.AskChoice(
      nullptr, Utf8(ShellResString(question).arg(name)), "",
      {Utf8(ShellResString(IDS_ANSWER_RECOVER)), Utf8(ShellResString(IDS_ANSWER_ABANDON))});
  if (answer != 0) {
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
    const std::optional<int> answer = m_ui.AskChoice(
        nullptr, Utf8(text), "",
        {Utf8(ShellResString(IDS_ANSWER_KEEP)), Utf8(ShellResString(IDS_ANSWER_DELETE))});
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
      m_ui.Notice(nullptr, Utf8(ShellResString(IDS_RECOVERY_NOTICE).arg(folder, reason)), "");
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
  if (m_open) m_book.Export(&m_frame, m_document.GetProject(), m_document.PathBytes());
}

void ProjectWorkspace::CaptionChanged() {
  if (m_captionChanged) m_captionChanged();
}
