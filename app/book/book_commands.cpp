// The book composed when asked for, so that it shows the project as it stands at that moment.
#include "app/book/book_commands.h"

// QPrinter stays incomplete here: the printing module, loaded on demand, holds Qt's print support.
class QPrinter;

#include <QFileInfo>

#include "app/book/book_export.h"
#include "app/book/sliced_work.h"
#include "app/report_view/printer_settings.h"
#include "app/report_view/report_printing.h"
#include "app/shell/shell_translation.h"
#include "app/system/file_name_bytes.h"
#include "book/book_composer.h"
#include "project/project_file.h"
#include "platform/gui/cwnd.h"
#include "res/shell_resource_ids.h"

namespace {

// A slice of the export between two turns of the window's event loop: about a frame.
constexpr std::chrono::milliseconds kExportSlice{20};

Book ProjectBook(const Project& project, const std::string& projectPath) {
  BookRequest request;
  request.projectFile = projectPath;
  return ComposeBook(project, request);
}

SlicedWork::Progress ExportProgress(const BookFileJob& job) {
  const bool drawing = job.CurrentStage() == BookFileJob::Stage::Drawing;
  const std::size_t next = std::min(job.Done() + 1, job.Total());
  return {ShellResString(drawing ? IDS_PROGRESS_DRAWING : IDS_PROGRESS_LAYING_OUT)
              .arg(next)
              .arg(job.Total()),
          job.Done(), job.Total()};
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

BookCommands::Exported BookCommands::Export(QWidget* parent, const Project& project,
                                            const std::string& projectPath) {
  CWnd owner(parent, 0);
  // The name the book is offered under needs its cover alone, not its chapters.
  Project cover;
  cover.info = project.info;
  const std::optional<std::string> path =
      m_ui.ChooseSaveFile(&owner, ExportRequest(ProjectBook(cover, projectPath), projectPath));
  if (!path) return {};
  // Made a slice at a time under the progress dialog, which may stop it.
  const BookJobRunner run = [parent](BookFileJob& job) {
    return SlicedWork(parent, ShellResString(IDS_EXPORTING_BOOK))
        .Run([&job] { return job.Step(kExportSlice); }, [&job] { return ExportProgress(job); });
  };
  std::string message;
  std::string notice;
  if (!WriteBook(ProjectBook(project, projectPath), *path, message, notice, run)) {
    if (message.empty()) return {std::nullopt, true};
    m_ui.MessageBox(&owner, message, "", MB_OK);
    return {};
  }
  if (!notice.empty()) m_ui.MessageBox(&owner, notice, "", MB_OK | MB_ICONINFORMATION);
  return {path, false};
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
