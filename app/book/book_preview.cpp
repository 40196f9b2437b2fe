// Opens fitted to the width, three quarters of the screen's height, within its available area,
// as the report's preview does.
#include "app/book/book_preview.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/book/book_layout.h"
#include "app/book/book_page_view.h"
#include "app/shell/shell_translation.h"
#include "res/shell_resource_ids.h"

namespace {

// Puts a toolbar above a scrolling view of a book's pages and keeps a page label in step with that
// view. The toolbar's actions call the view directly, while the view reports its current page back
// through a callback that rewrites the label. The label must therefore exist before the callback
// can run.
constexpr double kZoomStep = 1.25;

}  // namespace

BookPreview::BookPreview(const Book& book, const BookLayout& layout,
                         std::function<void(QWidget*)> print, QWidget* parent)
    : QDialog(parent), m_layout(layout) {
  setObjectName(QStringLiteral("bookPreview"));
  setWindowTitle(ShellResString(IDS_BOOK_PREVIEW_CAPTION));
  m_pages = new BookPageView(book, layout, this);
  auto* bar = new QToolBar(this);
  // The lambda keeps its own copy of print, since the action fires long after the constructor has
  // returned.
  bar->addAction(ShellResString(IDS_BOOK_PREVIEW_PRINT), this, [this, print] { print(this); });
  bar->addSeparator();
  bar->addAction(ShellResString(IDS_BOOK_PREVIEW_FIT_WIDTH), this, [this] { m_pages->FitWidth(); });
  bar->addAction(ShellResString(IDS_BOOK_PREVIEW_FIT_PAGE), this, [this] { m_pages->FitPage(); });
  bar->addAction(ShellResString(IDS_BOOK_PREVIEW_ZOOM_IN), this,
                 [this] { m_pages->Zoom(kZoomStep); });
  // The factor is 1 / 1.25 = 0.8, so a step out cancels a step in.
  bar->addAction(ShellResString(IDS_BOOK_PREVIEW_ZOOM_OUT), this,
                 [this] { m_pages->Zoom(1 / kZoomStep); });
  bar->addSeparator();
  m_page = new QLabel(bar);
  bar->addWidget(m_page);
  bar->addSeparator();
  bar->addAction(ShellResString(IDS_BOOK_PREVIEW_CLOSE), this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  column->addWidget(m_pages, 1);
  m_pages->SetPageChanged([this](std::size_t page) { ShowPageNumber(page); });
  ShowPageNumber(0);

  const QRect available = (parent ? parent->screen() : screen())->availableGeometry();
  // With 1920 by 1040 available, this asks for at least 960 by 780. A toolbar needing more widens
  // the dialog, but never beyond the available area.
  resize(QSize(std::max(bar->sizeHint().width(), available.width() / 2), available.height() * 3 / 4)
             .boundedTo(available.size()));
  m_pages->setFocus();
}

QString BookPreview::PageText() const { return m_page->text(); }

void BookPreview::ShowPageNumber(std::size_t page) {
  // Page indexes start at 0, so index 0 of 12 pages shows as 1 and 12.
  m_page->setText(ShellResString(IDS_BOOK_PREVIEW_PAGE).arg(page + 1).arg(m_layout.Pages().size()));
}
