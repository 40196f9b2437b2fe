// Reading the project, composing its book and handing it to the writer its file's name asks for.
#include "app/book/book_export.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/book/book_glyphs.h"
#include "app/book/book_layout.h"
#include "app/book/book_pdf.h"
#include "book/book_characters.h"
#include "book/book_composer.h"
#include "book/book_file.h"
#include "book/docx_writer.h"
#include "project/project_file.h"

namespace {

constexpr const char kNotExported[] = "计算书未能导出：";
constexpr const char kWrongName[] = "文件名应以 .pdf 或 .docx 结尾：";

bool EndsWithNoCase(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

bool Fail(std::string& message, const std::string& reason) {
  message = kNotExported + reason;
  return false;
}

}  // namespace

bool IsBookFileName(const std::string& path) {
  return EndsWithNoCase(path, ".pdf") || EndsWithNoCase(path, ".docx");
}

bool WriteBook(Book book, const std::string& path, std::string& message, std::string& notice) {
  std::optional<std::string> bytes;
  const bool docx = EndsWithNoCase(path, ".docx");
  if (!docx && !EndsWithNoCase(path, ".pdf")) return Fail(message, kWrongName + path);
  notice = ReplacedCharactersNotice(RepairBookText(book));
  if (docx) {
    // The contents' page numbers in Word are the PDF's pages until Word lays the document out.
    bytes = DocxPackage(book, BookLayout(book, BookLayout::Use::PageNumbers).ChapterPages());
    if (!bytes) return Fail(message, "Word 文件未能打包。");
  } else {
    const BookLayout layout(book);
    const std::string undrawable = UndrawableCharactersNotice(UndrawableCharacters(layout, book));
    notice += notice.empty() || undrawable.empty() ? undrawable : "\n" + undrawable;
    const std::optional<QByteArray> pdf = BookPdf(book, layout);
    if (!pdf) return Fail(message, "PDF 未能绘制。");
    bytes.emplace(pdf->constData(), static_cast<std::size_t>(pdf->size()));
  }
  std::string reason;
  if (SaveBookFile(path, *bytes, reason)) return true;
  return Fail(message, reason);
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
  Book book = ComposeBook(*project, request);
  const std::string notComputed = NotComputedNotice(book);
  if (!WriteBook(std::move(book), bookPath, message, notice)) return false;
  if (!notComputed.empty()) notice = notice.empty() ? notComputed : notComputed + "\n" + notice;
  return true;
}
