// Through QPdfWriter into memory, so that the file is written whole by the trusted saver.
#include "app/book/book_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "app/book/book_layout.h"
#include "app/book/book_pdf_navigation.h"

bool PaintBook(QPagedPaintDevice& device, const Book& book, const BookLayout& layout) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.scale(device.logicalDpiX() / double{BookLayout::kDotsPerInch},
                device.logicalDpiY() / double{BookLayout::kDotsPerInch});
  for (std::size_t i = 0; i < layout.Pages().size(); ++i) {
    if (i > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    DrawBookPage(painter, layout, book, i);
  }
  return painter.end();
}

bool PaintBook(QPagedPaintDevice& device, const Book& book) {
  return PaintBook(device, book, BookLayout(book));
}

std::optional<QByteArray> BookPdf(const Book& book, const BookLayout& layout) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(BookLayout::kDotsPerInch);
    writer.setCreator(QStringLiteral("tavo"));
    writer.setTitle(QString::fromUtf8(book.projectName + " " + book.title));
    if (!PaintBook(writer, book, layout)) return std::nullopt;
  }
  return WithBookNavigation(bytes, book, layout);
}

std::optional<QByteArray> BookPdf(const Book& book) { return BookPdf(book, BookLayout(book)); }
