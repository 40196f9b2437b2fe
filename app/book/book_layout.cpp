// Laying out a book line by line, so that a page may end between any two lines of a paragraph
// and between any two rows of a table (or inside a row taller than a page), whose header row
// then heads the next page too; a step's heading and its lines of working move to the next page
// together, as Word keeps them. The spaces are those of the Word document's styles
// (book/docx_parts.cpp, docx_writer.cpp), so that both break their pages alike.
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
constexpr double kFormulaIndentMm = 7.4;        // w:ind w:left="420"
constexpr double kContinuationIndentMm = 14.8;  // w:ind w:left="840"
constexpr double kParagraphAfterMm = 1.06;      // the defaults' w:after="60"
constexpr double kTitleAfterMm = 4.23;          // a chapter title's w:after="240"
constexpr double kPartBeforeMm = 4.23;          // a part's w:before="240"
constexpr double kPartAfterMm = 2.12;           // and w:after="120"
constexpr double kStepBeforeMm = 2.12;          // a step's w:before="120"
constexpr double kRuleMm = 0.176;               // a table's rules, w:sz="4": half a point
constexpr double kCoverTitleDownMm = 10.6;      // the Word name's space before, 600 twips
constexpr double kContentsNumberMm = 15;        // the page-number column of the contents list
constexpr double kSuperscriptScale = 0.62;      // of the line's size, raised by a third of it

// The book's faces: Latin in a serif, Chinese in a Song face (宋体), and for titles and headings a
// sans (黑体): Windows' faces first, then Debian's of the same design (Liberation's metrics are
// Times New Roman's and Arial's). After them the faces that hold what those lack: CJK
// Extension B, symbols, emoji. Qt takes each character from the first face that has it.
const QStringList& BodyFaces() {
  static const QStringList faces{QStringLiteral("Times New Roman"),
                                 QStringLiteral("Liberation Serif"),
                                 QStringLiteral("SimSun"),
                                 QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("SimSun-ExtB"),
                                 QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("DejaVu Serif"),
                                 QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("Segoe UI Symbol"),
                                 QStringLiteral("Segoe UI Emoji"),
                                 QStringLiteral("WenQuanYi Micro Hei")};
  return faces;
}

const QStringList& HeadingFaces() {
  static const QStringList faces = [] {
    QStringList list{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")};
    return list + BodyFaces();
  }();
  return faces;
}

// In pixels of the layout's dots, so that a scaled painter draws them at their size.
QFont BookFace(const QStringList& faces, double points, bool bold) {
  QFont font;
  font.setFamilies(faces);
  font.setPixelSize(static_cast<int>(std::lround(points * BookLayout::kDotsPerInch / 72.0)));
  font.setBold(bold);
  return font;
}

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }

int Utf16Offset(const std::string& text, std::size_t bytes) {
  return static_cast<int>(QString::fromUtf8(text.data(), std::min(bytes, text.size())).size());
}

// The superscripts of block that fall on the line [start, start + length), from its start.
std::vector<std::pair<int, int>> LineSuperscripts(const BookBlock& block, int start, int length) {
  std::vector<std::pair<int, int>> spans;
  for (const BookSpan& span : block.superscripts) {
    const int begin = std::max(Utf16Offset(block.text, span.begin), start);
    const int end = std::min(Utf16Offset(block.text, span.end), start + length);
    if (end > begin) spans.emplace_back(begin - start, end - start);
  }
  return spans;
}

}  // namespace

BookLayout::BookLayout(const Book& book, Use use, const ChapterBlocks& blocks)
    : BookLayout(book, use, blocks, Stepwise{}) {
  LayOutChapters(book.chapters.size());
}

BookLayout::BookLayout(const Book& book, Use use, const ChapterBlocks& blocks, Stepwise)
    : m_book(book),
      m_blocks(blocks),
      m_use(use),
      m_metrics(&m_nowhere),
      m_dotsPerMm(kDotsPerInch / 25.4) {
  m_metrics.setResolution(kDotsPerInch);
  m_page = QRectF(0, 0, Millimetres(kPageWidthMm), Millimetres(kPageHeightMm));
  m_area = QRectF(QPointF(Millimetres(kMarginLeftMm), Millimetres(kMarginTopMm)),
                  QPointF(m_page.right() - Millimetres(kMarginRightMm),
                          m_page.bottom() - Millimetres(kMarginBottomMm)));
  struct Face {
    BookType type;
    bool bold;
    bool heading;
  };
  constexpr std::array<Face, 6> kFaces{{{BookType::Body, false, false},
                                        {BookType::Body, true, false},
                                        {BookType::Heading, true, true},
                                        {BookType::ChapterTitle, true, true},
                                        {BookType::CoverTitle, true, true},
                                        {BookType::Margin, false, false}}};
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    const Face face = kFaces[i];
    const QStringList& faces = face.heading ? HeadingFaces() : BodyFaces();
    m_fonts[i] = QFont(BookFace(faces, TypeSize(face.type).points, face.bold), &m_metrics);
    m_lineHeights[i] = TypeSize(face.type).linePoints * kDotsPerInch / 72.0;
  }

  Cover(book);
  Chapter(Text(book.program.title), book.program.blocks);
  Contents(book);
  if (!book.summary.blocks.empty()) Chapter(Text(book.summary.title), book.summary.blocks);
}

bool BookLayout::LayOutChapters(std::size_t count) {
  const std::size_t chapters = m_book.chapters.size();
  if (m_chapterPages.size() == chapters) return true;
  for (std::size_t i = m_chapterPages.size(); i < chapters && count > 0; ++i, --count) {
    m_chapterPages.push_back(static_cast<int>(m_pages.size()) + 1);
    Chapter(Text(ChapterHeading(m_book, i)), BlocksOf(m_book, i, m_blocks));
  }
  if (m_chapterPages.size() < chapters) return false;
  // The contents list's numbers, now that every chapter has its page.
  for (std::size_t i = 0; m_use == Use::Drawing && i < m_contentsNumbers.size(); ++i) {
    const auto [page, text] = m_contentsNumbers[i];
    m_pages[page].texts[text].text = QString::number(m_chapterPages[i]);
  }
  return true;
}

bool BookLayout::LayOutFor(std::chrono::steady_clock::duration slice) {
  const auto end = std::chrono::steady_clock::now() + slice;
  bool whole = LayOutChapters(1);
  while (!whole && std::chrono::steady_clock::now() < end) whole = LayOutChapters(1);
  return whole;
}

void BookLayout::NewPage() {
  if (m_use == Use::PageNumbers && !m_pages.empty()) m_pages.back() = {};
  m_pages.emplace_back();
  m_y = m_area.top();
}

void BookLayout::Ensure(double height) {
  if (m_y + height > m_area.bottom() && m_y > m_area.top()) NewPage();
}

void BookLayout::Mark(const QString& title, int level) {
  m_outline.push_back({title, level, m_pages.size() - 1, m_y});
}

double BookLayout::LineHeight(BookFont font) const { return m_lineHeights[static_cast<int>(font)]; }

std::vector<BookLayout::Line> BookLayout::Wrap(const QString& text, BookFont font,
                                               double width) const {
  QTextLayout layout(text, Font(font), &m_metrics);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<Line> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(width, 1.0));
    // Blanks at a line's end go; those at its start stay.
    QString part = text.mid(line.textStart(), line.textLength());
    while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
    lines.push_back({line.textStart(), part});
  }
  layout.endLayout();
  if (lines.empty()) lines.push_back({0, QString()});
  return lines;
}

const std::vector<BookLayout::Line>& BookLayout::WrapOnce(const QString& text, BookFont font,
                                                          double width) const {
  WrapKey key{text, font, width};
  const auto known = m_wrapped.find(key);
  if (known != m_wrapped.end()) return known->second;
  return m_wrapped.emplace(std::move(key), Wrap(text, font, width)).first->second;
}

std::vector<BookLayout::Line> BookLayout::Paragraphs(const QString& text, BookFont font,
                                                     double width) const {
  // A line end in the user's text begins a new line, as in the Word document.
  std::vector<Line> lines;
  int start = 0;
  for (const QString& paragraph : text.split(u'\n')) {
    for (const Line& line : WrapOnce(paragraph, font, width)) {
      lines.push_back({line.start + start, line.text});
    }
    start += static_cast<int>(paragraph.size()) + 1;
  }
  return lines;
}

void BookLayout::Lines(const BookBlock& block, BookFont font, double indent, double spaceBefore,
                       double spaceAfter, int flags) {
  const double height = LineHeight(font);
  m_y += m_y > m_area.top() ? spaceBefore : 0;
  for (Line& line : Paragraphs(Text(block.text), font, m_area.width() - indent)) {
    Ensure(height);
    auto superscripts = LineSuperscripts(block, line.start, static_cast<int>(line.text.size()));
    m_pages.back().texts.push_back(
        {QRectF(m_area.left() + indent, m_y, m_area.width() - indent, height), std::move(line.text),
         font, flags | Qt::AlignVCenter, std::move(superscripts)});
    m_y += height;
  }
  m_y += spaceAfter;
}

void BookLayout::Lines(const std::string& text, BookFont font, double indent, double spaceBefore,
                       double spaceAfter, int flags) {
  BookBlock block;
  block.text = text;
  Lines(block, font, indent, spaceBefore, spaceAfter, flags);
}

double BookLayout::RowHeight(std::size_t lines, double leastMm) const {
  // A row is as tall as its lines, its cells' margins and one rule, as Writer draws it.
  const double height = std::max<std::size_t>(lines, 1) * LineHeight(BookFont::Body) +
                        2 * Millimetres(kCellPaddingMm) + Millimetres(kRuleMm);
  return std::max(height, Millimetres(leastMm));
}

// Lines [from, to) of the row's cells; a whole row centres its cells, a piece of one begins at
// its top.
void BookLayout::Row(const Cells& cells, const std::vector<double>& widths, bool bold,
                     double leastMm, std::size_t from, std::size_t to, bool whole) {
  const double height = RowHeight(to - from, whole ? leastMm : 0);
  const double lineHeight = LineHeight(BookFont::Body);
  LaidOutPage& page = m_pages.back();
  double x = m_area.left();
  page.rules.emplace_back(x, m_y, m_area.right(), m_y);
  page.rules.emplace_back(x, m_y + height, m_area.right(), m_y + height);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    page.rules.emplace_back(x, m_y, x, m_y + height);
    const std::size_t end = std::min(to, cells[c].size());
    const std::size_t count = end > from ? end - from : 0;
    const double top =
        whole ? m_y + (height - count * lineHeight) / 2 : m_y + Millimetres(kCellPaddingMm);
    for (std::size_t l = 0; l < count; ++l) {
      page.texts.push_back({QRectF(x + Millimetres(kCellSideMm), top + l * lineHeight,
                                   widths[c] - 2 * Millimetres(kCellSideMm), lineHeight),
                            cells[c][from + l],
                            bold ? BookFont::Bold : BookFont::Body,
                            Qt::AlignLeft | Qt::AlignVCenter,
                            {}});
    }
    x += widths[c];
  }
  page.rules.emplace_back(m_area.right(), m_y, m_area.right(), m_y + height);
  m_y += height;
}

BookLayout::Cells BookLayout::CellLines(const std::vector<std::string>& row,
                                        const std::vector<double>& widths, BookFont font) const {
  Cells cells;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const std::string text = c < row.size() ? row[c] : std::string();
    std::vector<QString> lines;
    for (Line& line : Paragraphs(Text(text), font, widths[c] - 2 * Millimetres(kCellSideMm))) {
      lines.push_back(std::move(line.text));
    }
    cells.push_back(std::move(lines));
  }
  return cells;
}

void BookLayout::Table(const BookTable& table, bool gapAfter) {
  const double shares = std::max(1, std::accumulate(table.widths.begin(), table.widths.end(), 0));
  std::vector<double> widths;
  for (int share : table.widths) widths.push_back(m_area.width() * share / shares);
  const Cells header = CellLines(table.header, widths, BookFont::Bold);
  std::size_t headerLines = 0;
  for (const auto& cell : header) headerLines = std::max(headerLines, cell.size());
  const bool hasHeader = !table.header.empty();
  // The room to sign or seal in is the body rows'; the header row is as tall as its text.
  const double headerHeight = hasHeader ? RowHeight(headerLines, 0) : 0;
  const auto heading = [&] {
    if (hasHeader) Row(header, widths, true, 0, 0, headerLines, true);
  };
  const double lineHeight = LineHeight(BookFont::Body);
  const double frame = 2 * Millimetres(kCellPaddingMm) + Millimetres(kRuleMm);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const Cells row = CellLines(table.rows[r], widths, BookFont::Body);
    std::size_t lines = 1;
    for (const auto& cell : row) lines = std::max(lines, cell.size());
    const double height = RowHeight(lines, table.rowMillimetres);
    // A row that fits on a page is never split: it goes to the next page whole.
    const bool fitsAPage = headerHeight + height <= m_area.height();
    const bool newPage =
        fitsAPage && m_y + headerHeight + height > m_area.bottom() && m_y > m_area.top();
    if (newPage) NewPage();
    if (r == 0 || newPage) heading();
    // A row taller than the rest of the page continues on the next, under the header again.
    for (std::size_t from = 0; from < lines;) {
      const double room = m_area.bottom() - m_y - frame;
      const auto fit = static_cast<std::size_t>(std::max(0.0, std::floor(room / lineHeight)));
      if (fit >= lines - from) {
        Row(row, widths, false, table.rowMillimetres, from, lines, from == 0);
        break;
      }
      if (fit > 0) Row(row, widths, false, table.rowMillimetres, from, from + fit, false);
      from += fit;
      NewPage();
      heading();
    }
  }
  if (gapAfter) m_y += kTableGapPoints * kDotsPerInch / 72.0;
}

double BookLayout::BlockHeight(const BookBlock& block, bool firstLineOnly) const {
  const auto lines = [&](BookFont font, double indent, double before, double after) {
    const double height = LineHeight(font);
    if (firstLineOnly) return Millimetres(before) + height;
    const std::size_t count = Paragraphs(Text(block.text), font, m_area.width() - indent).size();
    return Millimetres(before) + count * height + Millimetres(after);
  };
  switch (block.kind) {
    case BookBlockKind::Heading:
      return lines(BookFont::Heading, 0, kPartBeforeMm, kPartAfterMm);
    case BookBlockKind::Subheading:
      return lines(BookFont::Bold, 0, kStepBeforeMm, kParagraphAfterMm);
    case BookBlockKind::Paragraph:
      return lines(BookFont::Body, 0, 0, kParagraphAfterMm);
    case BookBlockKind::Note:
      return lines(BookFont::Body, Millimetres(kFormulaIndentMm), 0, kParagraphAfterMm);
    case BookBlockKind::Formula:
      return lines(BookFont::Body, Millimetres(kFormulaIndentMm), 0, 0);
    case BookBlockKind::Table:
      // Its header and first row, as a heading above it needs to stay with it.
      return RowHeight(1, 0) + RowHeight(1, block.table.rowMillimetres);
  }
  return 0;
}

void BookLayout::Block(const BookBlock& block) {
  switch (block.kind) {
    case BookBlockKind::Heading:
      Lines(block, BookFont::Heading, 0, Millimetres(kPartBeforeMm), Millimetres(kPartAfterMm));
      break;
    case BookBlockKind::Subheading:
      Lines(block, BookFont::Bold, 0, Millimetres(kStepBeforeMm), Millimetres(kParagraphAfterMm));
      break;
    case BookBlockKind::Paragraph:
      Lines(block, BookFont::Body, 0, 0, Millimetres(kParagraphAfterMm));
      break;
    case BookBlockKind::Note:
      Lines(block, BookFont::Body, Millimetres(kFormulaIndentMm), 0,
            Millimetres(kParagraphAfterMm));
      break;
    case BookBlockKind::Formula:
      Lines(block, BookFont::Body,
            Millimetres(block.continuation ? kContinuationIndentMm : kFormulaIndentMm), 0, 0);
      break;
    case BookBlockKind::Table:
      Table(block.table, true);
      break;
  }
}

void BookLayout::Blocks(const std::vector<BookBlock>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // Lines kept together go to the next page together when they fit on one.
    if ((i == 0 || !KeptWithNext(blocks, i - 1)) && KeptWithNext(blocks, i)) {
      double height = 0;
      std::size_t j = i;
      for (; KeptWithNext(blocks, j); ++j) height += BlockHeight(blocks[j], false);
      height += BlockHeight(blocks[j], true);
      if (height <= m_area.height()) Ensure(height);
    }
    if (blocks[i].kind == BookBlockKind::Heading) {
      Ensure(LineHeight(BookFont::Heading));
      Mark(Text(blocks[i].text), 1);
    }
    Block(blocks[i]);
  }
}

void BookLayout::Chapter(const QString& title, const std::vector<BookBlock>& blocks) {
  NewPage();
  Mark(title, 0);
  BookBlock heading;
  heading.text = title.toStdString();
  Lines(heading, BookFont::ChapterTitle, 0, 0, Millimetres(kTitleAfterMm));
  Blocks(blocks);
}

void BookLayout::Cover(const Book& book) {
  NewPage();
  Lines(book.projectName, BookFont::ChapterTitle, 0, 0, Millimetres(4.2), Qt::AlignHCenter);
  Lines(book.title, BookFont::CoverTitle, 0, 0, Millimetres(10.6), Qt::AlignHCenter);
  // One form: the information, the signatures and the seals without a gap, as in Word.
  Table(book.cover.information, false);
  Table(book.cover.signOff, false);
  Table(book.cover.seal, false);
  // The title a third down the page, as far as a long project name leaves room for.
  if (m_pages.size() > 1) return;
  const double down = std::clamp(m_area.bottom() - m_y, 0.0, Millimetres(kCoverTitleDownMm));
  for (PageText& text : m_pages.back().texts) text.rect.translate(0, down);
  for (QLineF& rule : m_pages.back().rules) rule.translate(0, down);
}

void BookLayout::Contents(const Book& book) {
  NewPage();
  Mark(Text(kContentsTitle).remove(u' '), 0);
  Lines(kContentsTitle, BookFont::ChapterTitle, 0, 0, Millimetres(4.2), Qt::AlignHCenter);
  for (std::size_t i = 0; i < book.chapters.size(); ++i) ContentsEntry(book, i);
}

void BookLayout::ContentsEntry(const Book& book, std::size_t chapter) {
  const double number = Millimetres(kContentsNumberMm);
  const double height = LineHeight(BookFont::Body);
  const std::vector<Line> lines =
      Paragraphs(Text(ContentsEntryText(book, chapter)), BookFont::Body, m_area.width() - number);
  // An entry that fits on a page stays on one; a longer one goes on from page to page.
  if (lines.size() * height <= m_area.height()) Ensure(lines.size() * height);
  for (const Line& line : lines) {
    Ensure(height);
    const QRectF rect(m_area.left(), m_y, m_area.width() - number, height);
    m_pages.back().texts.push_back(
        {rect, line.text, BookFont::Body, Qt::AlignLeft | Qt::AlignVCenter, {}});
    m_pages.back().links.push_back(
        {QRectF(rect.topLeft(), QSizeF(m_area.width(), height)), chapter});
    m_y += height;
  }
  // Dots lead from the heading's last line to its page number, as Word's tab leader does.
  LaidOutPage& page = m_pages.back();
  const QFontMetricsF metrics(Font(BookFont::Body), &m_metrics);
  const double end = m_area.left() + metrics.horizontalAdvance(lines.back().text);
  const double leader = m_area.right() - number - end;
  const int dots = static_cast<int>((leader - Millimetres(2)) / metrics.horizontalAdvance(u'.'));
  if (dots > 0) {
    page.texts.push_back({QRectF(end, m_y - height, leader, height),
                          QString(dots, u'.'),
                          BookFont::Body,
                          Qt::AlignRight | Qt::AlignVCenter,
                          {}});
  }
  // The number is filled in once the chapters are laid out.
  m_contentsNumbers.emplace_back(m_pages.size() - 1, page.texts.size());
  page.texts.push_back({QRectF(m_area.right() - number, m_y - height, number, height),
                        QString(),
                        BookFont::Body,
                        Qt::AlignRight | Qt::AlignVCenter,
                        {}});
  m_y += Millimetres(kParagraphAfterMm);
}

namespace {

void DrawText(QPainter& painter, const QFont& font, const PageText& text) {
  painter.setFont(font);
  if (text.superscripts.empty()) {
    painter.drawText(text.rect, text.flags, text.text);
    return;
  }
  QFont small = font;
  small.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * kSuperscriptScale)));
  const QFontMetricsF metrics(font, painter.device());
  const QFontMetricsF smallMetrics(small, painter.device());
  const double raise = font.pixelSize() / 3.0;
  QRectF rest = text.rect;
  int at = 0;
  const auto piece = [&](int begin, int end, bool raised) {
    const QString part = text.text.mid(begin, end - begin);
    painter.setFont(raised ? small : font);
    painter.drawText(raised ? rest.translated(0, -raise) : rest, Qt::AlignLeft | Qt::AlignVCenter,
                     part);
    rest.setLeft(rest.left() + (raised ? smallMetrics : metrics).horizontalAdvance(part));
  };
  for (const auto& [begin, end] : text.superscripts) {
    if (begin > at) piece(at, begin, false);
    piece(begin, end, true);
    at = end;
  }
  if (at < text.text.size()) piece(at, static_cast<int>(text.text.size()), false);
}

}  // namespace

std::vector<PageText> MarginTexts(const BookLayout& layout, const Book& book, std::size_t index) {
  if (index == 0) return {};
  const QRectF area = layout.TextArea();
  const QFontMetricsF metrics(layout.Font(BookFont::Margin));
  const double height = TypeSize(BookType::Margin).linePoints * BookLayout::kDotsPerInch / 72.0;
  const QRectF header(area.left(), layout.Millimetres(kHeaderFromTopMm) - height, area.width(),
                      height);
  const QString title = Text(book.title);
  const QString name =
      metrics.elidedText(Text(RunningHeaderName(book)), Qt::ElideRight,
                         area.width() - metrics.horizontalAdvance(title) - layout.Millimetres(5));
  const double footerTop = layout.PageRect().bottom() - layout.Millimetres(kFooterFromBottomMm);
  const int pages = static_cast<int>(layout.Pages().size());
  return {{header, name, BookFont::Margin, Qt::AlignLeft, {}},
          {header, title, BookFont::Margin, Qt::AlignRight, {}},
          {QRectF(area.left(), footerTop, area.width(), height),
           Text(PageFooter(static_cast<int>(index) + 1, pages)),
           BookFont::Margin,
           Qt::AlignHCenter,
           {}}};
}

void DrawBookPage(QPainter& painter, const BookLayout& layout, const Book& book,
                  std::size_t index) {
  const LaidOutPage& page = layout.Pages()[index];
  QPen pen(Qt::black, layout.Millimetres(kRuleMm));
  painter.setPen(pen);
  for (const QLineF& rule : page.rules) painter.drawLine(rule);
  for (const PageText& text : page.texts) DrawText(painter, layout.Font(text.font), text);
  const std::vector<PageText> margins = MarginTexts(layout, book, index);
  for (const PageText& text : margins) DrawText(painter, layout.Font(text.font), text);
  // The header's rule under its line.
  if (!margins.empty())
    painter.drawLine(QLineF(margins[0].rect.bottomLeft(), margins[0].rect.bottomRight()));
}
