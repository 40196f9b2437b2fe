// Start-up in its fixed order, and the commands that belong to the application.
#include "app/shell/tavo_app.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QSettings>

#include "app/project_view/recovery_file.h"
#include "app/report_view/report_printing.h"
#include "app/shell/about_dlg.h"
#include "app/shell/help_key_filter.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_style.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/user_manual.h"
#include "app/system/file_name_bytes.h"
#include "platform/gui/cwnd.h"
#include "platform/gui/dialog_font.h"
#include "res/shell_resource_ids.h"

// Carries the application from start-up to its commands. InitInstance sets up settings, help and
// the document template in order, and the template supplies the main frame whose actions
// ConnectCommands ties to the handlers here. Handlers pass new and opened projects to the
// template, which hands paths back through a callback to AddToRecentFileList. The recent list is
// shared by start-up, that callback and OnOpenRecentFile, and a change to it is stored and then
// shown again.
QString WelcomeCaption() {
  return QString::fromUtf8(kWelcomeLine) + QStringLiteral("  ") +
         QString::fromUtf8(kMakerWebAddress);
}

namespace {
// The file named on the command line: the first argument after the program that is not a
// switch; the program has no switches of its own, so any switch is passed over.
std::string FileNameArgument(const std::vector<std::string>& arguments) {
  // Index 0 is the program itself. A switch's value is not recognised as such: for "tavo -x a
  // b.tavo" the result is "a".
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (!arguments[i].starts_with('-')) return arguments[i];
  }
  return {};
}
}  // namespace

CTavoApp::CTavoApp() : CTavoApp(m_qtUi, m_qtOpenChooser, {}) {}

CTavoApp::CTavoApp(UiService& ui, OpenFileChooser& openChooser, std::string recoveryFolder)
    : CTavoApp(ui, openChooser, std::move(recoveryFolder), m_desktopOpener, {}) {}

CTavoApp::CTavoApp(UiService& ui, OpenFileChooser& openChooser, std::string recoveryFolder,
                   UrlOpener& urlOpener, QString manualFolder)
    : m_ui(ui),
      m_openChooser(openChooser),
      m_recoveryFolder(std::move(recoveryFolder)),
      m_urlOpener(urlOpener),
      m_manualFolder(std::move(manualFolder)) {}

// Defined here because the unique_ptr members need their complete types. Members go in reverse
// order of declaration, so the template goes first, while the recent list its callback uses still
// exists, and the key filter goes before the manual it was given.
CTavoApp::~CTavoApp() = default;

bool CTavoApp::InitInstance(const std::vector<std::string>& arguments) {
  // Qt's widgets need neither a control container nor a switch to their look.
  QCoreApplication::setOrganizationName(QString::fromUtf8(kRegistryKey));
  // Both names must be set before the first QSettings is made, since its default constructor finds
  // the store by them.
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  m_translation = std::make_unique<ShellTranslation>(QLocale::system());
  QApplication::setStyle(new ShellStyle(QApplication::style()));
  QApplication::setFont(WithCjkFallback(QApplication::font()));
  {
    QSettings settings;
    m_recentFiles.ReadList(settings);
  }
  // The data folder is known once the application has its names.
  if (m_recoveryFolder.empty()) m_recoveryFolder = RecoveryFile::DefaultFolder();
  if (m_manualFolder.isEmpty()) m_manualFolder = UserManual::InstalledFolder();
  m_manual = std::make_unique<UserManual>(m_ui, m_urlOpener, m_manualFolder);
  m_helpKeys = std::make_unique<HelpKeyFilter>(*m_manual);
  // A filter on the application object sees events before the widgets they are meant for, so it
  // works in every window of this thread.
  QCoreApplication::instance()->installEventFilter(m_helpKeys.get());
  m_docTemplate = std::make_unique<CSingleDocTemplate>(
      m_ui, m_printer, [this](const std::string& path) { AddToRecentFileList(path); },
      m_recoveryFolder);
  // Must come before ConnectCommands, which uses the frame without a null check. On failure
  // nothing has been connected or shown.
  if (!ProcessShellCommand(arguments)) return false;
  ConnectCommands();
  CMainFrame* frame = MainFrame();
  m_docTemplate->UpdateFrameTitle();
  frame->show();
  // repaint draws at once instead of waiting for the event loop, so the window has its content
  // before the recovery offer, which comes last, when the commands already work.
  frame->repaint();
  m_docTemplate->OfferRecovery();
  return true;
}

bool CTavoApp::ProcessShellCommand(const std::vector<std::string>& arguments) {
  return m_docTemplate->OpenDocumentFile(FileNameArgument(arguments));
}

void CTavoApp::ConnectCommands() {
  CMainFrame* frame = MainFrame();
  // The frame is the connection's context object, so the connections end with it. The lambda drops
  // the checked flag that triggered sends, as the handlers take no argument.
  const auto route = [frame, this](int id, void (CTavoApp::*handler)()) {
    QObject::connect(frame->CommandAction(id), &QAction::triggered, frame,
                     [this, handler] { (this->*handler)(); });
  };
  route(ID_FILE_NEW, &CTavoApp::OnFileNew);
  route(ID_FILE_OPEN, &CTavoApp::OnFileOpen);
  route(ID_FILE_PRINT_SETUP, &CTavoApp::OnFilePrintSetup);
  route(ID_APP_ABOUT, &CTavoApp::OnAppAbout);
  route(ID_HELP_FINDER, &CTavoApp::OnHelpFinder);
  // The list read at start-up has to be handed over here, as later calls come only after a change.
  ShowRecentFiles();
}

CMainFrame* CTavoApp::MainFrame() const {
  // Null until InitInstance has made the template; ShowRecentFiles relies on this to do nothing
  // that early.
  return m_docTemplate ? m_docTemplate->MainFrame() : nullptr;
}

void CTavoApp::OnFileNew() { m_docTemplate->NewProject(); }

void CTavoApp::OnFileOpen() {
  const std::optional<QString> path = m_openChooser.ChooseOpenFile(MainFrame());
  // No value and an empty path both leave the current project as it is.
  if (path && !path->isEmpty()) m_docTemplate->OpenDocumentFile(PathBytes(*path));
}

void CTavoApp::OnOpenRecentFile(int index) {
  // With two paths, 0 and 1 pass while -1 and 2 return. The sign is tested first, so the cast sees
  // no negative number.
  if (index < 0 || static_cast<std::size_t>(index) >= m_recentFiles.Paths().size()) return;
  if (m_docTemplate->OpenDocumentFile(m_recentFiles.Paths()[index])) return;
  // A file that can no longer be opened leaves the list.
  m_recentFiles.Remove(index);
  QSettings settings;
  m_recentFiles.WriteList(settings);
  ShowRecentFiles();
}

void CTavoApp::OnFilePrintSetup() {
  CWnd owner(MainFrame(), 0);
  // A null result ends the command without a page setup.
  ReportPrinting* printing = m_printer.PrinterOrMessage(m_ui, &owner);
  if (printing) printing->ExecPageSetup(printing->Printer(), MainFrame());
}

void CTavoApp::OnAppAbout() {
  CWnd owner(MainFrame(), 0);
  CAboutDlg dlg(m_ui, &owner);
  dlg.DoModal();
}

void CTavoApp::OnHelpFinder() { m_manual->Open(MainFrame()); }

void CTavoApp::AddToRecentFileList(const std::string& path) {
  m_recentFiles.Add(path);
  // Written at once, so that a session that ends abnormally keeps its list.
  QSettings settings;
  m_recentFiles.WriteList(settings);
  ShowRecentFiles();
}

void CTavoApp::ShowRecentFiles() {
  if (CMainFrame* frame = MainFrame()) {
    // The index that comes back counts in the order of Entries() but is used on Paths(), so the
    // two must keep the same order.
    frame->SetRecentFiles(m_recentFiles.Entries(), [this](int index) { OnOpenRecentFile(index); });
  }
}
