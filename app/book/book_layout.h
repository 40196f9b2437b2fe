// BookLayout: a book laid out on A4 pages: every line of text and every rule in its place, page
// by page, with the contents list's page numbers filled in; the same pages on every device.
#pragma once

#include <QBuffer>
#include <QFont>
#include <QLineF>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "book/book.h"

class QPainter;

enum class BookFont : unsigned char { Body, Bold, Heading, ChapterTitle, CoverTitle, Margin };

struct PageText {
  QRectF rect;
  QString text;
  BookFont font = BookFont::Body;
  int flags = 0;  // Qt::Alignment; each text is one line
};

struct LaidOutPage {
  std::vector<PageText> texts;
  std::vector<QLineF> rules;
};

class BookLayout {
public:
  // Lays the book out in dots of kDotsPerInch from the page's corner, with the metrics of Qt's
  // PDF engine at that resolution, so that the PDF and a printer of any resolution (drawing
  // scaled) break their lines and pages alike.
  static constexpr int kDotsPerInch = 1200;
  explicit BookLayout(const Book& book);

  // The pages in order; the first is the cover. Running header and footer not included: they
  // are drawn on every page but the first (DrawBookPage).
  const std::vector<LaidOutPage>& Pages() const { return m_pages; }
  // The 1-based page each chapter starts on, as the contents list gives it.
  const std::vector<int>& ChapterPages() const { return m_chapterPages; }

  const QFont& Font(BookFont font) const { return m_fonts[static_cast<int>(font)]; }
  double Millimetres(double mm) const { return mm * m_dotsPerMm; }
  QRectF PageRect() const { return m_page; }
  QRectF TextArea() const { return m_area; }

private:
  void NewPage();
  void Ensure(double height);
  double LineHeight(BookFont font) const;
  std::vector<QString> Wrap(const QString& text, BookFont font, double width) const;
  void Lines(const std::string& text, BookFont font, double indent, double spaceBefore,
             double spaceAfter, int flags = 0);
  void Table(const BookTable& table);
  double RowHeight(const std::vector<std::vector<QString>>& cells, double leastMm) const;
  void Row(const std::vector<std::vector<QString>>& cells, const std::vector<double>& widths,
           bool bold, double leastMm);
  void Block(const BookBlock& block);
  void Cover(const Book& book);
  void Contents(const Book& book);

  QBuffer m_nowhere;
  QPdfWriter m_metrics;  // never drawn on: the fonts' and the text layout's device
  double m_dotsPerMm;
  QRectF m_page;
  QRectF m_area;
  std::array<QFont, 6> m_fonts;
  std::array<double, 6> m_lineHeights{};  // dots, by BookFont
  std::vector<LaidOutPage> m_pages;
  double m_y = 0;
  std::vector<int> m_chapterPages;
  std::vector<std::pair<std::size_t, std::size_t>> m_contentsNumbers;  // page, text
};

// Draws page `index` (0-based) of layout with painter, the running header of `book` and its
// footer on every page but the cover; the painter is scaled to the layout's dots.
void DrawBookPage(QPainter& painter, const BookLayout& layout, const Book& book, std::size_t index);
