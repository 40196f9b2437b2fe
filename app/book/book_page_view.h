// BookPageView: a laid-out book's pages one under the other, each drawn only when it comes into
// sight, so that a book of thousands of pages shows at once and holds the images of a few.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "book/book.h"

class BookLayout;

class BookPageView : public QAbstractScrollArea {
public:
  // book and layout must outlive the view.
  BookPageView(const Book& book, const BookLayout& layout, QWidget* parent);

  // The scale: the page's width fitted to the view's, the whole page fitted into it, or the
  // scale now by a factor.
  void FitWidth();
  void FitPage();
  void Zoom(double factor);

  // The page at the view's top, 0-based; the view scrolled to a page.
  std::size_t CurrentPage() const;
  void ShowPage(std::size_t index);
  // Told the current page whenever it changes.
  void SetPageChanged(std::function<void(std::size_t)> told) { m_pageChanged = std::move(told); }
  // How many page images were drawn since the view was made.
  std::size_t PagesDrawn() const { return m_drawn; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  enum class Fit : unsigned char { Width, Page, None };

  double FittedScale() const;
  void SetScale(double scale);
  QSize PageSize() const;  // in pixels at the scale
  int PageStride() const;  // a page and the gap below it
  const QImage& PageImage(std::size_t index);
  void UpdateBars();

  const Book& m_book;
  const BookLayout& m_layout;
  Fit m_fit = Fit::Width;
  double m_scale = 0.1;                                // pixels per dot of the layout
  std::deque<std::pair<std::size_t, QImage>> m_cache;  // the pages last drawn, newest first
  std::size_t m_drawn = 0;
  std::size_t m_current = 0;
  std::function<void(std::size_t)> m_pageChanged;
};
