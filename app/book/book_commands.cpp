// The book composed when asked for, so that it shows the project as it stands at that moment.
#include "app/book/book_commands.h"

// QPrinter stays incomplete here: the printing module, loaded on demand, holds Qt's print support.
class QPrinter;

#include <QFileInfo>

#include "app/book/book_export.h"
#include "app/report_view/printer_settings.h"
#include "app/report_view/report_printing.h"
#include "app/shell/shell_translation.h"
#include "app/system/file_name_bytes.h"
#include "book/book_composer.h"
#include "project/project_file.h"
#include "platform/gui/cwnd.h"
#include "res/shell_resource_ids.h"

namespace {

Book ProjectBook(const Project& project, const std::string& projectPath) {
  BookRequest request;
  request.projectFile = projectPath;
  return ComposeBook(project, request);
}

}  // namespace

BookCommands::BookCommands(UiService& ui, PrinterSettings& printer)
    : m_ui(ui), m_printer(printer) {}

SaveFileRequest BookCommands::ExportRequest(const Book& book, const std::string& projectPath) {
  // A project name may hold what a file name cannot; the file's own name always can.
  std::string name = projectPath.empty() ? book.projectName : ProjectFileStem(projectPath);
  if (!HoldsAsFileName(name)) name = book.title;
  SaveFileRequest request;
  request.defaultExtension = "pdf";
  request.initialName = name + ".pdf";
  request.types = {{"PDF 文件", "pdf"}, {"Word 文档", "docx"}};
  request.caption = ShellResString(IDS_EXPORT_CAPTION).toStdString();
  // Beside the project, where its book belongs.
  if (!projectPath.empty())
    request.folder = QFileInfo(ShownPath(projectPath)).absolutePath().toStdString();
  return request;
}

std::optional<std::string> BookCommands::Export(QWidget* parent, const Project& project,
                                                const std::string& projectPath) {
  CWnd owner(parent, 0);
  // The name the book is offered under needs its cover alone, not its chapters.
  Project cover;
  cover.info = project.info;
  const std::optional<std::string> path =
      m_ui.ChooseSaveFile(&owner, ExportRequest(ProjectBook(cover, projectPath), projectPath));
  if (!path) return std::nullopt;
  std::string message;
  std::string notice;
  if (!WriteBook(ProjectBook(project, projectPath), *path, message, notice)) {
    m_ui.MessageBox(&owner, message, "", MB_OK);
    return std::nullopt;
  }
  if (!notice.empty()) m_ui.MessageBox(&owner, notice, "", MB_OK | MB_ICONINFORMATION);
  return path;
}

void BookCommands::Print(QWidget* parent, const Project& project, const std::string& projectPath) {
  CWnd owner(parent, 0);
  ReportPrinting* printing = m_printer.PrinterOrMessage(m_ui, &owner);
  if (!printing) return;
  QPrinter& printer = printing->Printer();
  if (!printing->ExecPrintDialog(printer, parent)) return;
  if (!printing->PrintBook(printer, ProjectBook(project, projectPath))) {
    m_ui.MessageBox(&owner, ShellResString(IDS_PRINT_NOT_STARTED).toStdString(), "", MB_OK);
  }
}

void BookCommands::Preview(QWidget* parent, const Project& project,
                           const std::string& projectPath) {
  CWnd owner(parent, 0);
  ReportPrinting* printing = m_printer.PrintingOrMessage(m_ui, &owner);
  if (!printing) return;
  const Book book = ProjectBook(project, projectPath);
  printing->ExecPreview(printing->Printer(), parent, [printing, &book](QPrinter& printer) {
    printing->PrintBook(printer, book);
  });
}
