// The single-document template: new, open and save of the one document, in its one frame and
// view: a project, or a report shown read-only.
#include "app/shell/single_doc_template.h"

#include <QAction>

#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/tavo_app.h"
#include "app/system/document_file_types.h"
#include "platform/gui/ui_service.h"
#include "res/shell_resource_ids.h"

CSingleDocTemplate::CSingleDocTemplate(UiService& ui, PrinterSettings& printer,
                                       std::function<void(const std::string&)> addToRecent,
                                       std::string recoveryFolder)
    : m_ui(ui),
      m_printer(printer),
      m_addToRecent(std::move(addToRecent)),
      m_recoveryFolder(std::move(recoveryFolder)) {}

CSingleDocTemplate::~CSingleDocTemplate() = default;

bool CSingleDocTemplate::OpenDocumentFile(const std::string& path) {
  const bool created = !m_frame;
  if (created) CreateFrame();
  if (!path.empty() && ProjectWorkspace::IsProjectPath(path)) {
    const bool opened = m_workspace->Open(path);
    if (!opened && created) {
      m_view = nullptr;
      m_frame.reset();
      m_workspace.reset();
    }
    return opened;
  }
  return OpenReport(path, created);
}

bool CSingleDocTemplate::OpenReport(const std::string& path, bool created) {
  if (!m_workspace->QueryClose()) return false;
  const bool opened = path.empty() ? m_doc.OnNewDocument() : m_doc.OnOpenDocument(path);
  if (!opened) {
    ReportFailure();
    if (created) {
      m_view = nullptr;
      m_frame.reset();
      m_workspace.reset();
    }
    return false;
  }
  m_workspace->Close();
  if (!path.empty()) m_addToRecent(m_doc.PathBytes());
  m_view->ShowLines(m_doc.Lines(), m_doc.GetTitle());
  // A new document is no report: the start page shows in its place.
  m_frame->ShowStartPage(path.empty());
  UpdateFrameTitle();
  return true;
}

bool CSingleDocTemplate::NewProject() {
  if (!m_workspace->New()) return false;
  m_doc.OnNewDocument();
  m_view->ShowLines(m_doc.Lines(), m_doc.GetTitle());
  return true;
}

void CSingleDocTemplate::OfferRecovery() { m_workspace->OfferRecovery(); }

bool CSingleDocTemplate::OnFileSave() { return DoSave(false); }

bool CSingleDocTemplate::OnFileSaveAs() { return DoSave(true); }

void CSingleDocTemplate::CreateFrame() {
  m_frame = std::make_unique<CMainFrame>(m_ui);
  m_view = new CTavoView(m_ui, m_printer, m_frame.get());
  m_frame->SetView(m_view);
  m_workspace = std::make_unique<ProjectWorkspace>(m_ui, m_printer, *m_frame, m_recoveryFolder);
  m_workspace->SetAddToRecent(m_addToRecent);
  m_workspace->SetCaptionChanged([this] { UpdateFrameTitle(); });
  // A clean close takes the recovery copy with it.
  m_frame->SetCloseQuery([this] {
    if (!m_workspace->QueryClose()) return false;
    m_workspace->Close();
    return true;
  });
  // Close leaves the start page, as a start without a file does.
  QObject::connect(m_frame->CommandAction(ID_FILE_CLOSE), &QAction::triggered, m_frame.get(),
                   [this] { OpenDocumentFile({}); });
  QObject::connect(m_frame->CommandAction(ID_FILE_SAVE), &QAction::triggered, m_frame.get(),
                   [this] { OnFileSave(); });
  QObject::connect(m_frame->CommandAction(ID_FILE_SAVE_AS), &QAction::triggered, m_frame.get(),
                   [this] { OnFileSaveAs(); });
  // 复制 copies from what is shown: the report's text, or the open project's (see
  // ProjectWorkspace::OnEditCopy).
  QObject::connect(m_frame->CommandAction(ID_EDIT_COPY), &QAction::triggered, m_frame.get(),
                   [this] {
                     if (m_workspace->OpenProject() != nullptr) {
                       m_workspace->OnEditCopy();
                     } else {
                       m_view->OnEditCopy();
                     }
                   });
  m_view->SetSelectionChanged([this](bool) { UpdateCopyCommand(); });
  m_workspace->SetCopyChanged([this] { UpdateCopyCommand(); });
  m_frame->SetDocumentOpener([this](const std::string& path) { OpenDocumentFile(path); });
  QObject::connect(m_frame->CommandAction(ID_FILE_PRINT), &QAction::triggered, m_frame.get(),
                   [this] { OnFilePrint(); });
  QObject::connect(m_frame->CommandAction(ID_FILE_PRINT_PREVIEW), &QAction::triggered,
                   m_frame.get(), [this] { OnFilePrintPreview(); });
}

// Printing prints what is shown: the project's (see ProjectWorkspace) or the report.
void CSingleDocTemplate::OnFilePrint() {
  if (m_workspace->OpenProject() != nullptr) {
    m_workspace->OnFilePrint();
  } else {
    m_view->OnFilePrint();
  }
}

void CSingleDocTemplate::OnFilePrintPreview() {
  if (m_workspace->OpenProject() != nullptr) {
    m_workspace->OnFilePrintPreview();
  } else {
    m_view->OnFilePrintPreview();
  }
}

bool CSingleDocTemplate::DoSave(bool askName) {
  if (m_workspace->OpenProject() != nullptr) return m_workspace->Save(askName);
  std::string path = m_doc.PathBytes();
  if (askName || path.empty()) {
    SaveFileRequest request;
    request.initialName = m_doc.GetTitle().toStdString();
    request.types = ReportFileTypes();
    const std::optional<std::string> chosen = m_ui.ChooseSaveFile(Owner(), request);
    if (!chosen) return false;
    path = *chosen;
  }
  if (!m_doc.OnSaveDocument(path)) {
    ReportFailure();
    return false;
  }
  m_addToRecent(m_doc.PathBytes());
  UpdateFrameTitle();
  return true;
}

void CSingleDocTemplate::UpdateFrameTitle() {
  QString caption = WelcomeCaption();
  bool modified = false;
  if (ProjectDocument* project = m_workspace->OpenProject()) {
    // "[*]" is where the platform shows its modified mark.
    caption += QStringLiteral(" - ") + project->Title() + QStringLiteral("[*]");
    modified = project->IsModified();
  } else if (!m_doc.PathBytes().empty()) {
    caption += QStringLiteral(" - ") + m_doc.GetTitle();
  }
  m_frame->setWindowTitle(caption);
  m_frame->setWindowModified(modified);
  UpdateCopyCommand();
  // Nothing is saved from nothing: the start page has no document to write.
  const bool open = m_workspace->OpenProject() != nullptr || !m_doc.PathBytes().empty();
  for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS}) m_frame->CommandAction(id)->setEnabled(open);
}

void CSingleDocTemplate::UpdateCopyCommand() {
  const bool available =
      m_workspace->OpenProject() != nullptr ? m_workspace->CanCopy() : m_view->HasSelection();
  m_frame->CommandAction(ID_EDIT_COPY)->setEnabled(available);
}

void CSingleDocTemplate::ReportFailure() {
  m_ui.MessageBox(Owner(), m_doc.ErrorText().toStdString(), "", MB_OK | MB_ICONWARNING);
}

// A file named on the command line that cannot be opened has its box before any window shows:
// the box then stands alone, with a taskbar button of its own, rather than under a hidden owner.
CWnd* CSingleDocTemplate::Owner() {
  m_frameWnd.Attach(m_frame && m_frame->isVisible() ? m_frame.get() : nullptr, 0);
  return &m_frameWnd;
}
