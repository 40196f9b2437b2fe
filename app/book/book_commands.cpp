// The book composed when asked for, so that it shows the project as it stands at that moment.
#include "app/book/book_commands.h"

// QPrinter stays incomplete here: the printing module, loaded on demand, holds Qt's print support.
class QPrinter;

#include "app/book/book_export.h"
#include "app/report_view/printer_settings.h"
#include "app/report_view/report_printing.h"
#include "app/shell/shell_translation.h"
#include "book/book_composer.h"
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
  if (name.empty() || name.find_first_of("/\\:*?\"<>|") != std::string::npos) name = book.title;
  SaveFileRequest request;
  request.defaultExtension = "pdf";
  request.initialName = name + ".pdf";
  request.types = {{"PDF 文件", "pdf"}, {"Word 文档", "docx"}};
  return request;
}

void BookCommands::Export(QWidget* parent, const Project& project, const std::string& projectPath) {
  CWnd owner(parent, 0);
  Book book = ProjectBook(project, projectPath);
  const std::optional<std::string> path =
      m_ui.ChooseSaveFile(&owner, ExportRequest(book, projectPath));
  if (!path) return;
  std::string message;
  std::string notice;
  if (!WriteBook(std::move(book), *path, message, notice)) {
    m_ui.MessageBox(&owner, message, "", MB_OK);
  } else if (!notice.empty()) {
    m_ui.MessageBox(&owner, notice, "", MB_OK | MB_ICONINFORMATION);
  }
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
