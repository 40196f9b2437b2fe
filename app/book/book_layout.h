// BookLayout: a book laid out on A4 pages: every line of text and every rule in its place, page
// by page, with the contents list's page numbers filled in, its entries' links and the outline
// of chapters and their parts; the same pages on every device.
#pragma once

#include <QBuffer>
#include <QFont>
#include <QLineF>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <array>
#include <chrono>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "book/book.h"

class QPainter;

enum class BookFont : unsigned char { Body, Bold, Heading, ChapterTitle, CoverTitle, Margin };

struct PageText {
  QRectF rect;
  QString text;
  BookFont font = BookFont::Body;
  int flags = 0;                                  // Qt::Alignment; each text is one line
  std::vector<std::pair<int, int>> superscripts;  // [begin, end) of text, left-aligned lines
};

// A place on a page that leads to a chapter: a line of the contents.
struct PageLink {
  QRectF rect;
  std::size_t chapter = 0;
};

struct LaidOutPage {
  std::vector<PageText> texts;
  std::vector<QLineF> rules;
  std::vector<PageLink> links;
};

// An entry of the outline: level 0 a chapter (or the program page, the contents, the summary),
// level 1 a part of it; where its heading stands.
struct OutlineEntry {
  QString title;
  int level = 0;
  std::size_t page = 0;  // 0-based
  double top = 0;        // dots from the page's top
};

class BookLayout {
public:
  // Lays the book out in dots of kDotsPerInch from the page's corner, with the metrics of Qt's
  // PDF engine at that resolution, so that the PDF and a printer of any resolution (drawing
  // scaled) break their lines and pages alike.
  static constexpr int kDotsPerInch = 1200;
  // What the layout is for: the pages to draw, or only where the chapters start (the Word
  // document's contents), each page's lines let go once the next begins, so that a book of
  // thousands of pages is laid out in the memory of one.
  enum class Use : unsigned char { Drawing, PageNumbers };
  explicit BookLayout(const Book& book, Use use = Use::Drawing, const ChapterBlocks& blocks = {});
  // Only the pages before the chapters, which LayOutChapters then lays out a few at a time, so
  // that a window goes on between them; book and blocks must outlive the layout.
  struct Stepwise {};
  BookLayout(const Book& book, Use use, const ChapterBlocks& blocks, Stepwise);

  // Lays out up to count more chapters; once the last is, fills in the contents list's page
  // numbers. True when the book is laid out whole.
  bool LayOutChapters(std::size_t count);
  // Lays out chapters, at least one, until `slice` has passed; true as LayOutChapters.
  bool LayOutFor(std::chrono::steady_clock::duration slice);
  std::size_t ChaptersLaidOut() const { return m_chapterPages.size(); }
  std::size_t Chapters() const { return m_book.chapters.size(); }

  // The pages in order; the first is the cover. Running header and footer not included: they
  // are drawn on every page but the first (DrawBookPage).
  const std::vector<LaidOutPage>& Pages() const { return m_pages; }
  // The 1-based page each chapter starts on, as the contents list gives it.
  const std::vector<int>& ChapterPages() const { return m_chapterPages; }
  const std::vector<OutlineEntry>& Outline() const { return m_outline; }

  const QFont& Font(BookFont font) const { return m_fonts[static_cast<int>(font)]; }
  double Millimetres(double mm) const { return mm * m_dotsPerMm; }
  QRectF PageRect() const { return m_page; }
  QRectF TextArea() const { return m_area; }

private:
  struct Line {
    int start;  // in the paragraph wrapped
    QString text;
  };
  using Cells = std::vector<std::vector<QString>>;

  void NewPage();
  void Ensure(double height);
  double LineHeight(BookFont font) const;
  std::vector<Line> Wrap(const QString& text, BookFont font, double width) const;
  // Wrap's lines, each text wrapped once in a font and width: a book says much the same in
  // every chapter.
  const std::vector<Line>& WrapOnce(const QString& text, BookFont font, double width) const;
  std::vector<Line> Paragraphs(const QString& text, BookFont font, double width) const;
  void Lines(const BookBlock& block, BookFont font, double indent, double spaceBefore,
             double spaceAfter, int flags = 0);
  void Lines(const std::string& text, BookFont font, double indent, double spaceBefore,
             double spaceAfter, int flags = 0);
  void Table(const BookTable& table, bool gapAfter);
  Cells CellLines(const std::vector<std::string>& row, const std::vector<double>& widths,
                  BookFont font) const;
  double RowHeight(std::size_t lines, double leastMm) const;
  void Row(const Cells& cells, const std::vector<double>& widths, bool bold, double leastMm,
           std::size_t from, std::size_t to, bool whole);
  void Block(const BookBlock& block);
  double BlockHeight(const BookBlock& block, bool firstLineOnly) const;
  void Blocks(const std::vector<BookBlock>& blocks);
  void Chapter(const QString& title, const std::vector<BookBlock>& blocks);
  void Cover(const Book& book);
  void Contents(const Book& book);
  void ContentsEntry(const Book& book, std::size_t chapter);
  void Mark(const QString& title, int level);

  const Book& m_book;
  ChapterBlocks m_blocks;
  Use m_use;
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
  std::vector<OutlineEntry> m_outline;
  using WrapKey = std::tuple<QString, BookFont, double>;
  mutable std::map<WrapKey, std::vector<Line>> m_wrapped;
};

// The running header's and the footer's texts of page `index`; none on the cover.
std::vector<PageText> MarginTexts(const BookLayout& layout, const Book& book, std::size_t index);

// Draws page `index` (0-based) of layout with painter, the running header of `book` and its
// footer on every page but the cover; the painter is scaled to the layout's dots.
void DrawBookPage(QPainter& painter, const BookLayout& layout, const Book& book, std::size_t index);
