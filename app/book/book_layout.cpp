// Laying out a book line by line, so that a page may end between any two lines of a paragraph
// and between any two rows of a table, whose header row then heads the next page too. The
// spaces are those of the Word document's styles (book/docx_parts.cpp, docx_writer.cpp), so
// that both break their pages alike.
#include "app/book/book_layout.h"

#include "book/book_type.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kPageWidthMm = 210;
constexpr double kPageHeightMm = 297;
constexpr double kMarginLeftMm = 30;
constexpr double kMarginRightMm = 25;
constexpr double kMarginTopMm = 25;
constexpr double kMarginBottomMm = 25;
constexpr double kHeaderFromTopMm = 15;  // the header's base line
constexpr double kFooterFromBottomMm = 15;
constexpr double kCellPaddingMm = 0.5;  // above and below a cell's text; 1.5 beside it
constexpr double kCellSideMm = 1.5;
constexpr double kFormulaIndentMm = 7.4;
constexpr double kParagraphAfterMm = 1.06;  // the defaults' w:after="60"
constexpr double kTitleAfterMm = 4.23;      // a chapter title's w:after="240"
constexpr double kRuleMm = 0.176;           // a table's rules, w:sz="4": half a point
constexpr double kCoverTitleDownMm = 10.6;  // the Word name's space before, 600 twips
constexpr double kContentsNumberMm = 15;    // the page-number column of the contents list

// Latin in a Latin face, Chinese in a full CJK face of the system's: the user's own texts need
// every character, not only the program's. In pixels of the layout's dots, so that a scaled
// painter draws them at their size.
QFont BookFace(double points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("DejaVu Serif"), QStringLiteral("SimSun"),
                    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("Microsoft YaHei")});
  font.setPixelSize(static_cast<int>(std::lround(points * BookLayout::kDotsPerInch / 72.0)));
  font.setBold(bold);
  return font;
}

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace

BookLayout::BookLayout(const Book& book) : m_metrics(&m_nowhere), m_dotsPerMm(kDotsPerInch / 25.4) {
  m_metrics.setResolution(kDotsPerInch);
  m_page = QRectF(0, 0, Millimetres(kPageWidthMm), Millimetres(kPageHeightMm));
  m_area = QRectF(QPointF(Millimetres(kMarginLeftMm), Millimetres(kMarginTopMm)),
                  QPointF(m_page.right() - Millimetres(kMarginRightMm),
                          m_page.bottom() - Millimetres(kMarginBottomMm)));
  constexpr std::array<std::pair<BookType, bool>, 6> kFaces{{{BookType::Body, false},
                                                             {BookType::Body, true},
                                                             {BookType::Heading, true},
                                                             {BookType::ChapterTitle, true},
                                                             {BookType::CoverTitle, true},
                                                             {BookType::Margin, false}}};
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    const auto [type, bold] = kFaces[i];
    m_fonts[i] = QFont(BookFace(TypeSize(type).points, bold), &m_metrics);
    m_lineHeights[i] = TypeSize(type).linePoints * kDotsPerInch / 72.0;
  }

  Cover(book);
  NewPage();
  Lines(book.program.title, BookFont::ChapterTitle, 0, 0, Millimetres(kTitleAfterMm));
  for (const BookBlock& block : book.program.blocks) Block(block);
  Contents(book);
  if (!book.summary.blocks.empty()) {
    NewPage();
    Lines(book.summary.title, BookFont::ChapterTitle, 0, 0, Millimetres(kTitleAfterMm));
    for (const BookBlock& block : book.summary.blocks) Block(block);
  }
  for (const BookChapter& chapter : book.chapters) {
    NewPage();
    m_chapterPages.push_back(static_cast<int>(m_pages.size()));
    Lines(ChapterHeading(book, m_chapterPages.size() - 1), BookFont::ChapterTitle, 0, 0,
          Millimetres(kTitleAfterMm));
    for (const BookBlock& block : chapter.blocks) Block(block);
  }
  // The contents list's numbers, now that every chapter has its page.
  for (std::size_t i = 0; i < m_contentsNumbers.size(); ++i) {
    const auto [page, text] = m_contentsNumbers[i];
    m_pages[page].texts[text].text = QString::number(m_chapterPages[i]);
  }
}

void BookLayout::NewPage() {
  m_pages.emplace_back();
  m_y = m_area.top();
}

void BookLayout::Ensure(double height) {
  if (m_y + height > m_area.bottom() && m_y > m_area.top()) NewPage();
}

double BookLayout::LineHeight(BookFont font) const { return m_lineHeights[static_cast<int>(font)]; }

std::vector<QString> BookLayout::Wrap(const QString& text, BookFont font, double width) const {
  QTextLayout layout(text, Font(font), &m_metrics);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<QString> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(width, 1.0));
    // Blanks at a line's end go; those at its start stay, as the working's indents are blanks.
    QString part = text.mid(line.textStart(), line.textLength());
    while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
    lines.push_back(part);
  }
  layout.endLayout();
  if (lines.empty()) lines.emplace_back();
  return lines;
}

void BookLayout::Lines(const std::string& text, BookFont font, double indent, double spaceBefore,
                       double spaceAfter, int flags) {
  const double height = LineHeight(font);
  m_y += m_y > m_area.top() ? spaceBefore : 0;
  // A line end in the user's text (a note) begins a new line, as in the Word document.
  for (const QString& paragraph : Text(text).split(u'\n')) {
    for (const QString& line : Wrap(paragraph, font, m_area.width() - indent)) {
      Ensure(height);
      m_pages.back().texts.push_back(
          {QRectF(m_area.left() + indent, m_y, m_area.width() - indent, height), line, font,
           flags | Qt::AlignVCenter});
      m_y += height;
    }
  }
  m_y += spaceAfter;
}

double BookLayout::RowHeight(const std::vector<std::vector<QString>>& cells, double leastMm) const {
  std::size_t lines = 1;
  for (const auto& cell : cells) lines = std::max(lines, cell.size());
  // A row is as tall as its lines, its cells' margins and one rule, as Writer draws it.
  const double height =
      lines * LineHeight(BookFont::Body) + 2 * Millimetres(kCellPaddingMm) + Millimetres(kRuleMm);
  return std::max(height, Millimetres(leastMm));
}

void BookLayout::Row(const std::vector<std::vector<QString>>& cells,
                     const std::vector<double>& widths, bool bold, double leastMm) {
  const double height = RowHeight(cells, leastMm);
  const double lineHeight = LineHeight(BookFont::Body);
  LaidOutPage& page = m_pages.back();
  double x = m_area.left();
  page.rules.emplace_back(x, m_y, m_area.right(), m_y);
  page.rules.emplace_back(x, m_y + height, m_area.right(), m_y + height);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    page.rules.emplace_back(x, m_y, x, m_y + height);
    const double top = m_y + (height - cells[c].size() * lineHeight) / 2;
    for (std::size_t l = 0; l < cells[c].size(); ++l) {
      page.texts.push_back({QRectF(x + Millimetres(kCellSideMm), top + l * lineHeight,
                                   widths[c] - 2 * Millimetres(kCellSideMm), lineHeight),
                            cells[c][l], bold ? BookFont::Bold : BookFont::Body,
                            Qt::AlignLeft | Qt::AlignVCenter});
    }
    x += widths[c];
  }
  page.rules.emplace_back(m_area.right(), m_y, m_area.right(), m_y + height);
  m_y += height;
}

void BookLayout::Table(const BookTable& table) {
  const double shares = std::max(1, std::accumulate(table.widths.begin(), table.widths.end(), 0));
  std::vector<double> widths;
  for (int share : table.widths) widths.push_back(m_area.width() * share / shares);
  const auto cells = [&](const std::vector<std::string>& row, BookFont font) {
    std::vector<std::vector<QString>> wrapped;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const std::string text = c < row.size() ? row[c] : std::string();
      wrapped.push_back(Wrap(Text(text), font, widths[c] - 2 * Millimetres(kCellSideMm)));
    }
    return wrapped;
  };
  const auto header = cells(table.header, BookFont::Bold);
  const bool hasHeader = !table.header.empty();
  // The room to sign or seal in is the body rows'; the header row is as tall as its text.
  const double headerHeight = hasHeader ? RowHeight(header, 0) : 0;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto row = cells(table.rows[r], BookFont::Body);
    const double height = RowHeight(row, table.rowMillimetres);
    const bool newPage = m_y + headerHeight + height > m_area.bottom() && m_y > m_area.top();
    if (newPage) NewPage();
    if (hasHeader && (r == 0 || newPage)) Row(header, widths, true, 0);
    Row(row, widths, false, table.rowMillimetres);
  }
  // The empty paragraph a Word table ends with.
  m_y += LineHeight(BookFont::Body) + Millimetres(kParagraphAfterMm);
}

void BookLayout::Block(const BookBlock& block) {
  switch (block.kind) {
    case BookBlockKind::Heading:
      // Kept with the next line, as Word's keepNext keeps it with the next paragraph.
      Ensure(Millimetres(4.2 + 2.1) + LineHeight(BookFont::Heading) + LineHeight(BookFont::Body));
      Lines(block.text, BookFont::Heading, 0, Millimetres(4.2), Millimetres(2.1));
      break;
    case BookBlockKind::Subheading:
      Ensure(Millimetres(2.1 + kParagraphAfterMm) + 2 * LineHeight(BookFont::Bold));
      Lines(block.text, BookFont::Bold, 0, Millimetres(2.1), Millimetres(kParagraphAfterMm));
      break;
    case BookBlockKind::Paragraph:
      Lines(block.text, BookFont::Body, 0, 0, Millimetres(kParagraphAfterMm));
      break;
    case BookBlockKind::Formula:
      Lines(block.text, BookFont::Body, Millimetres(kFormulaIndentMm), 0, 0);
      break;
    case BookBlockKind::Table:
      Table(block.table);
      break;
  }
}

void BookLayout::Cover(const Book& book) {
  NewPage();
  Lines(book.projectName, BookFont::ChapterTitle, 0, 0, Millimetres(4.2), Qt::AlignHCenter);
  Lines(book.title, BookFont::CoverTitle, 0, 0, Millimetres(10.6), Qt::AlignHCenter);
  Table(book.cover.information);
  Table(book.cover.signOff);
  Table(book.cover.seal);
  // The title a third down the page, as far as a long project name leaves room for.
  if (m_pages.size() > 1) return;
  const double down = std::clamp(m_area.bottom() - m_y, 0.0, Millimetres(kCoverTitleDownMm));
  for (PageText& text : m_pages.back().texts) text.rect.translate(0, down);
  for (QLineF& rule : m_pages.back().rules) rule.translate(0, down);
}

void BookLayout::Contents(const Book& book) {
  NewPage();
  Lines(kContentsTitle, BookFont::ChapterTitle, 0, 0, Millimetres(4.2), Qt::AlignHCenter);
  const double number = Millimetres(kContentsNumberMm);
  const double height = LineHeight(BookFont::Body);
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    const std::vector<QString> lines =
        Wrap(Text(ContentsEntryText(book, i)), BookFont::Body, m_area.width() - number);
    Ensure(lines.size() * height);
    for (const QString& line : lines) {
      m_pages.back().texts.push_back({QRectF(m_area.left(), m_y, m_area.width() - number, height),
                                      line, BookFont::Body, Qt::AlignLeft | Qt::AlignVCenter});
      m_y += height;
    }
    // Dots lead from the heading's last line to its page number, as Word's tab leader does.
    const QFontMetricsF metrics(Font(BookFont::Body), &m_metrics);
    const double end = m_area.left() + metrics.horizontalAdvance(lines.back());
    const double leader = m_area.right() - number - end;
    const int dots = static_cast<int>((leader - Millimetres(2)) / metrics.horizontalAdvance(u'.'));
    if (dots > 0) {
      m_pages.back().texts.push_back({QRectF(end, m_y - height, leader, height),
                                      QString(dots, u'.'), BookFont::Body,
                                      Qt::AlignRight | Qt::AlignVCenter});
    }
    // The number is filled in once the chapters are laid out.
    m_contentsNumbers.emplace_back(m_pages.size() - 1, m_pages.back().texts.size());
    m_pages.back().texts.push_back({QRectF(m_area.right() - number, m_y - height, number, height),
                                    QString(), BookFont::Body, Qt::AlignRight | Qt::AlignVCenter});
    m_y += Millimetres(kParagraphAfterMm);
  }
}

void DrawBookPage(QPainter& painter, const BookLayout& layout, const Book& book,
                  std::size_t index) {
  const LaidOutPage& page = layout.Pages()[index];
  QPen pen(Qt::black, layout.Millimetres(kRuleMm));
  painter.setPen(pen);
  for (const QLineF& rule : page.rules) painter.drawLine(rule);
  for (const PageText& text : page.texts) {
    painter.setFont(layout.Font(text.font));
    painter.drawText(text.rect, text.flags, text.text);
  }
  if (index == 0) return;
  const QRectF area = layout.TextArea();
  const QFont& margin = layout.Font(BookFont::Margin);
  painter.setFont(margin);
  const QFontMetricsF metrics(margin);
  const double height = TypeSize(BookType::Margin).linePoints * BookLayout::kDotsPerInch / 72.0;
  const double top = layout.Millimetres(kHeaderFromTopMm) - height;
  const QString title = Text(book.title);
  const double titleWidth = metrics.horizontalAdvance(title);
  const QString name = metrics.elidedText(Text(RunningHeaderName(book)), Qt::ElideRight,
                                          area.width() - titleWidth - layout.Millimetres(5));
  painter.drawText(QRectF(area.left(), top, area.width(), height), Qt::AlignLeft, name);
  painter.drawText(QRectF(area.left(), top, area.width(), height), Qt::AlignRight, title);
  painter.drawLine(QLineF(area.left(), top + height, area.right(), top + height));
  const double footerTop = layout.PageRect().bottom() - layout.Millimetres(kFooterFromBottomMm);
  const int pages = static_cast<int>(layout.Pages().size());
  painter.drawText(QRectF(area.left(), footerTop, area.width(), height), Qt::AlignHCenter,
                   Text(PageFooter(static_cast<int>(index) + 1, pages)));
}
