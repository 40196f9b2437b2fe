// BookPreview: the print preview of a laid-out book, its pages drawn as they come into sight,
// with 打印…, the scale and the page shown on its toolbar.
#pragma once

#include <QDialog>
#include <functional>

#include "book/book.h"

class BookLayout;
class BookPageView;
class QLabel;

class BookPreview : public QDialog {
public:
  // book and layout must outlive the preview; print prints the book, owned by the preview.
  BookPreview(const Book& book, const BookLayout& layout, std::function<void(QWidget*)> print,
              QWidget* parent);

  BookPageView& Pages() const { return *m_pages; }
  // "第 n 页，共 m 页" as the toolbar shows it.
  QString PageText() const;

private:
  void ShowPageNumber(std::size_t page);

  const BookLayout& m_layout;
  BookPageView* m_pages;
  QLabel* m_page;
};
