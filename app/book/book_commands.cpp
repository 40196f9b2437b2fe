// The book composed when asked for, so that it shows the project as it stands at that moment.
#include "app/book/book_commands.h"

// QPrinter stays incomplete here: the printing module, loaded on demand, holds Qt's print support.
class QPrinter;

#include <QFileInfo>

#include "app/book/book_export.h"
#include "app/book/book_layout.h"
#include "app/book/book_preview.h"
#include "app/book/sliced_work.h"
#include "app/report_view/printer_settings.h"
#include "app/report_view/report_printing.h"
#include "app/shell/shell_translation.h"
#include "app/system/file_name_bytes.h"
#include "book/book_composer.h"
#include "platform/gui/cwnd.h"
#include "project/project_file.h"
#include "res/shell_resource_ids.h"

namespace {

// A slice of long work between two turns of the window's event loop: about a frame.
constexpr std::chrono::milliseconds kSlice{20};

Book ProjectBook(const Project& project, const std::string& projectPath) {
  BookRequest request;
  request.projectFile = projectPath;
  return ComposeBook(project, request);
}

// The chapter or page under way, of how many.
SlicedWork::Progress Progress(int lineId, std::size_t done, std::size_t total) {
  return {ShellResString(lineId).arg(std::min(done + 1, total)).arg(total), done, total};
}

SlicedWork::Progress LayingOutProgress(std::size_t done, std::size_t total) {
  return Progress(IDS_PROGRESS_LAYING_OUT, done, total);
}

SlicedWork::Progress ExportProgress(const BookFileJob& job) {
  switch (job.CurrentStage()) {
    case BookFileJob::Stage::Drawing:
      return Progress(IDS_PROGRESS_DRAWING, job.Done(), job.Total());
    case BookFileJob::Stage::Finishing:
    case BookFileJob::Stage::Finished:
      return {ShellResString(IDS_PROGRESS_FINISHING), job.Done(), job.Total()};
    case BookFileJob::Stage::LayingOut:
      break;
  }
  return LayingOutProgress(job.Done(), job.Total());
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
        .Run([&job] { return job.Step(kSlice); }, [&job] { return ExportProgress(job); });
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
  if (printing) PrintBook(*printing, parent, ProjectBook(project, projectPath));
}

void BookCommands::PrintBook(ReportPrinting& printing, QWidget* parent, const Book& book) {
  CWnd owner(parent, 0);
  QPrinter& printer = printing.Printer();
  if (!printing.ExecPrintDialog(printer, parent)) return;
  if (!printing.PrintBook(printer, book)) {
    m_ui.MessageBox(&owner, ShellResString(IDS_PRINT_NOT_STARTED).toStdString(), "", MB_OK);
  }
}

void BookCommands::Preview(QWidget* parent, const Project& project,
                           const std::string& projectPath) {
  CWnd owner(parent, 0);
  ReportPrinting* printing = m_printer.PrintingOrMessage(m_ui, &owner);
  if (!printing) return;
  // Laid out a slice at a time under the progress dialog; the pages are drawn as they are shown.
  const Book book = ProjectBook(project, projectPath);
  BookLayout layout(book, BookLayout::Use::Drawing, {}, BookLayout::Stepwise{});
  const bool laidOut =
      SlicedWork(parent, ShellResString(IDS_PREPARING_PREVIEW))
          .Run(
              [&layout] { return !layout.LayOutFor(kSlice); },
              [&layout] { return LayingOutProgress(layout.ChaptersLaidOut(), layout.Chapters()); });
  if (!laidOut) return;
  BookPreview preview(
      book, layout,
      [this, &book](QWidget* window) {
        CWnd previewOwner(window, 0);
        if (ReportPrinting* paper = m_printer.PrinterOrMessage(m_ui, &previewOwner))
          PrintBook(*paper, window, book);
      },
      parent);
  preview.exec();
}
