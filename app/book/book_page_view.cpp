// The scroll bars count pixels of the column of pages at the scale; only the pages that meet the
// viewport are drawn, each into an image kept while it is among the last few drawn.
#include "app/book/book_page_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/book/book_layout.h"

namespace {

// Shows the layout's pages as one scrolled column. The scale sets PageSize and PageStride, and
// from these come the scroll bars' ranges, the current page and where each page is painted. A
// scroll repaints the viewport and reports a changed page; painting takes its images from
// PageImage, which draws those not kept. Each change of scale goes through SetScale, which drops
// the images drawn at the old one.
constexpr int kGapPx = 12;             // around and between the pages
constexpr std::size_t kKeptPages = 6;  // images kept: a screenful at the smallest scale
constexpr double kLeastScale = 0.01;
constexpr double kGreatestScale = 0.2;  // 240 pixels an inch

}  // namespace

BookPageView::BookPageView(const Book& book, const BookLayout& layout, QWidget* parent)
    : QAbstractScrollArea(parent), m_book(book), m_layout(layout) {
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
}

// Takes a gap off each side first: a viewport 1024 pixels wide leaves 1000, so a page 10000 dots
// wide gets 0.1.
double BookPageView::FittedScale() const {
  const QRectF page = m_layout.PageRect();
  const double width = (viewport()->width() - 2.0 * kGapPx) / page.width();
  if (m_fit == Fit::Width) return width;
  return std::min(width, (viewport()->height() - 2.0 * kGapPx) / page.height());
}

void BookPageView::FitWidth() {
  m_fit = Fit::Width;
  SetScale(FittedScale());
}

void BookPageView::FitPage() {
  m_fit = Fit::Page;
  SetScale(FittedScale());
}

// Leaving the fit modes makes later resizes keep this scale.
void BookPageView::Zoom(double factor) {
  m_fit = Fit::None;
  SetScale(m_scale * factor);
}

void BookPageView::SetScale(double scale) {
  // Read before m_scale changes, since the bar's value means a page only with the old stride.
  const std::size_t page = CurrentPage();
  m_scale = std::clamp(scale, kLeastScale, kGreatestScale);
  m_cache.clear();
  // The range must fit the new scale before ShowPage, as the bar clamps the value it is given.
  UpdateBars();
  ShowPage(page);
  viewport()->update();
}

// At least one pixel each way, so the stride CurrentPage and paintEvent divide by is never zero.
QSize BookPageView::PageSize() const {
  const QRectF page = m_layout.PageRect();
  return QSize(std::max(1, static_cast<int>(std::lround(page.width() * m_scale))),
               std::max(1, static_cast<int>(std::lround(page.height() * m_scale))));
}

int BookPageView::PageStride() const { return PageSize().height() + kGapPx; }

std::size_t BookPageView::CurrentPage() const {
  const auto page = static_cast<std::size_t>(verticalScrollBar()->value() / PageStride());
  return std::min(page, m_layout.Pages().size() - 1);
}

void BookPageView::ShowPage(std::size_t index) {
  verticalScrollBar()->setValue(static_cast<int>(std::min(index, m_layout.Pages().size() - 1)) *
                                PageStride());
}

void BookPageView::UpdateBars() {
  const QSize page = PageSize();
  // One gap above the first page and one below each: three pages at a stride of 1000 make 3012.
  // Counted in 64 bits, then clamped to the int a scroll bar holds.
  const qint64 column = static_cast<qint64>(m_layout.Pages().size()) * PageStride() + kGapPx;
  const int height = viewport()->height();
  verticalScrollBar()->setRange(
      0, static_cast<int>(std::clamp<qint64>(column - height, 0, std::numeric_limits<int>::max())));
  verticalScrollBar()->setPageStep(height);
  verticalScrollBar()->setSingleStep(std::max(1, PageStride() / 20));
  const int width = page.width() + 2 * kGapPx;
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

// The reference points into m_cache and lasts until the image is evicted or the scale set. A hit
// doesn't move its entry, so the image drawn longest ago goes first.
const QImage& BookPageView::PageImage(std::size_t index) {
  const auto kept = std::find_if(m_cache.begin(), m_cache.end(),
                                 [index](const auto& entry) { return entry.first == index; });
  if (kept != m_cache.end()) return kept->second;
  const qreal ratio = devicePixelRatioF();
  QImage image(PageSize() * ratio, QImage::Format_RGB32);
  // Lets the painter work in logical pixels, so m_scale alone is the right scaling on dense
  // screens.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.scale(m_scale, m_scale);
  DrawBookPage(painter, m_layout, m_book, index);
  painter.end();
  ++m_drawn;
  if (m_cache.size() == kKeptPages) m_cache.pop_back();
  m_cache.emplace_front(index, std::move(image));
  return m_cache.front().second;
}

void BookPageView::keyPressEvent(QKeyEvent* event) {
  // Home and End go to the book's first and last page; the other keys scroll as they do.
  if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
    ShowPage(event->key() == Qt::Key_Home ? 0 : m_layout.Pages().size() - 1);
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void BookPageView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QSize page = PageSize();
  const int stride = PageStride();
  const int top = verticalScrollBar()->value();
  const int left =
      std::max(kGapPx, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
  // With a stride of 1000, top 1500 and a height of 800, page 1 is drawn at -488 and page 2 at
  // 512; page 3, at 1512, ends the loop.
  for (std::size_t i = static_cast<std::size_t>(top / stride);
       i < m_layout.Pages().size() &&
       static_cast<qint64>(i) * stride + kGapPx - top < viewport()->height();
       ++i) {
    const int y = static_cast<int>(static_cast<qint64>(i) * stride + kGapPx - top);
    painter.drawImage(QPoint(left, y), PageImage(i));
  }
}

void BookPageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (m_fit == Fit::None) {
    UpdateBars();
  } else {
    SetScale(FittedScale());
  }
}

void BookPageView::scrollContentsBy(int, int) {
  viewport()->update();
  const std::size_t page = CurrentPage();
  // Scrolling within a page repaints but tells the listener nothing.
  if (page == m_current) return;
  m_current = page;
  if (m_pageChanged) m_pageChanged(page);
}
