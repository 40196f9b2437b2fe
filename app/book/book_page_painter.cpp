// The painter stays active between the slices: the device's pages are one document.
#include "app/book/book_page_painter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "app/book/book_layout.h"

// Draws a laid-out book on a paged device in slices. The constructor begins the painter and scales
// layout dots to the device's; each Paint call resumes at m_painted, and the one that reaches the
// last page ends the painter. A failure sets m_failed for good, so later calls return false at
// once.
BookPagePainter::BookPagePainter(QPagedPaintDevice& device, const Book& book,
                                 const BookLayout& layout)
    : m_device(device), m_book(book), m_layout(layout) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  m_failed = !m_painter.begin(&device);
  if (m_failed) return;
  m_painter.scale(device.logicalDpiX() / double{BookLayout::kDotsPerInch},
                  device.logicalDpiY() / double{BookLayout::kDotsPerInch});
}

bool BookPagePainter::Finished() const {
  return !m_failed && m_painted == m_layout.Pages().size() && !m_painter.isActive();
}

bool BookPagePainter::Paint(std::size_t count) {
  if (m_failed) return false;
  const std::size_t pages = m_layout.Pages().size();
  for (; m_painted < pages && count > 0; ++m_painted, --count) {
    // Beginning the painter already opened the first page, so only later ones need newPage.
    if (m_painted > 0 && !m_device.newPage()) {
      m_painter.end();
      m_failed = true;
      return false;
    }
    DrawBookPage(m_painter, m_layout, m_book, m_painted);
  }
  if (m_painted == pages && m_painter.isActive()) m_failed = !m_painter.end();
  return !m_failed;
}
