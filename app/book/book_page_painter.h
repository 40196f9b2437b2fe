// BookPagePainter: a laid-out book drawn on a paged device a few pages at a time, so that a
// window goes on between them.
#pragma once

#include <QPainter>
#include <cstddef>

#include "book/book.h"

class BookLayout;
class QPagedPaintDevice;

class BookPagePainter {
public:
  // Sets device to A4 without margins and begins painting on it; book and layout must outlive
  // the painter.
  BookPagePainter(QPagedPaintDevice& device, const Book& book, const BookLayout& layout);

  // Draws up to count more pages; once the last is drawn, ends the painting. False when the
  // painter would not start, a page could not be begun or the painting would not end.
  bool Paint(std::size_t count);
  std::size_t Painted() const { return m_painted; }
  bool Finished() const;

private:
  QPagedPaintDevice& m_device;
  const Book& m_book;
  const BookLayout& m_layout;
  QPainter m_painter;
  std::size_t m_painted = 0;
  bool m_failed = false;
};
