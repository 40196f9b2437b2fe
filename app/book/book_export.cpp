// Reading the project, composing its book and handing it to the writer its file's name asks for.
#include "app/book/book_export.h"

#include <optional>

#include "app/book/book_layout.h"
#include "book/book_characters.h"
#include "book/book_composer.h"
#include "book/book_file.h"
#include "book/docx_writer.h"
#include "platform/core/file_extension.h"
#include "project/project_file.h"

namespace {

constexpr const char kNotExported[] = "计算书未能导出：";
constexpr const char kWrongName[] = "文件名应以 .pdf 或 .docx 结尾：";

bool Fail(std::string& message, const std::string& reason) {
  message = kNotExported + reason;
  return false;
}

// The Word document, its contents' page numbers the PDF's pages until Word lays it out anew.
std::optional<std::string> DocxBytes(const Book& book, const ChapterBlocks& blocks) {
  const BookLayout pages(book, BookLayout::Use::PageNumbers, blocks);
  return DocxPackage(book, pages.ChapterPages(), blocks);
}

// Another line of what a written book tells.
void Tell(std::string& notice, const std::string& line) {
  notice += notice.empty() || line.empty() ? line : "\n" + line;
}

bool Save(const std::string& path, const std::optional<std::string>& bytes, bool docx,
          std::string& message) {
  if (!bytes) return Fail(message, docx ? "Word 文件未能打包。" : "PDF 未能绘制。");
  std::string reason;
  if (SaveBookFile(path, *bytes, reason)) return true;
  return Fail(message, reason);
}

}  // namespace

bool IsBookFileName(const std::string& path) {
  return HasExtension(path, ".pdf") || HasExtension(path, ".docx");
}

bool WriteBook(Book book, const std::string& path, std::string& message, std::string& notice,
               const BookJobRunner& run) {
  const bool docx = HasExtension(path, ".docx");
  if (!docx && !HasExtension(path, ".pdf")) return Fail(message, kWrongName + path);
  notice = ReplacedCharactersNotice(RepairBookText(book));
  BookFileJob job(std::move(book), docx);
  if (!run) {
    job.Finish();
  } else if (!run(job)) {
    message.clear();
    return false;
  }
  Tell(notice, job.Notice());
  return Save(path, job.Bytes(), docx, message);
}

bool WriteProjectBook(const Project& project, BookRequest request, const std::string& path,
                      std::string& message, std::string& notice) {
  if (!HasExtension(path, ".docx")) {
    Book book = ComposeBook(project, request);
    const std::string notComputed = NotComputedNotice(book);
    if (!WriteBook(std::move(book), path, message, notice)) return false;
    notice.insert(0, notComputed.empty() || notice.empty() ? notComputed : notComputed + "\n");
    return true;
  }
  // Word's chapters one at a time, composed for the contents' pages and again for the file;
  // what is replaced is counted the first time.
  request.outline = true;
  Book book = ComposeBook(project, request);
  std::size_t replaced = RepairBookText(book);
  std::vector<bool> counted(book.chapters.size());
  const ChapterBlocks blocks = [&](std::size_t chapter) {
    std::vector<BookBlock> composed = ComposeChapter(project, request, chapter);
    const std::size_t repaired = RepairBlocks(composed);
    if (!counted[chapter]) replaced += repaired;
    counted[chapter] = true;
    return composed;
  };
  const std::optional<std::string> bytes = DocxBytes(book, blocks);
  notice = NotComputedNotice(book);
  Tell(notice, ReplacedCharactersNotice(replaced));
  return Save(path, bytes, true, message);
}

bool ExportBook(const std::string& projectPath, const std::string& bookPath, std::string& message,
                std::string& notice) {
  // The name is checked first, so that a wrong one costs no reading.
  if (!IsBookFileName(bookPath)) return Fail(message, kWrongName + bookPath);
  std::string reason;
  const std::optional<Project> project = ReadProjectFile(projectPath, reason);
  if (!project) return Fail(message, reason);
  BookRequest request;
  request.projectFile = projectPath;
  return WriteProjectBook(*project, request, bookPath, message, notice);
}
