// Through QPdfWriter into memory, so that the file is written whole by the trusted saver.
#include "app/book/book_pdf.h"

#include "app/book/book_file_job.h"
#include "app/book/book_layout.h"
#include "app/book/book_page_painter.h"

bool PaintBook(QPagedPaintDevice& device, const Book& book, const BookLayout& layout) {
  BookPagePainter painter(device, book, layout);
  return painter.Paint(layout.Pages().size());
}

bool PaintBook(QPagedPaintDevice& device, const Book& book) {
  return PaintBook(device, book, BookLayout(book));
}

std::optional<QByteArray> BookPdf(const Book& book) {
  BookFileJob job(book, false);
  job.Finish();
  if (!job.Bytes()) return std::nullopt;
  return QByteArray::fromStdString(*job.Bytes());
}
