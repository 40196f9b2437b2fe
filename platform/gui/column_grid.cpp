// The character grid: columns from GBK byte counts, drawing in runs fitted to their cells.
#include "platform/gui/column_grid.h"

#include <QPainter>
#include <algorithm>

#include "platform/gui/gbk_columns.h"

namespace {

constexpr int kTabColumns = 8;
constexpr char32_t kTab = U'\t';

}  // namespace

ColumnGrid::ColumnGrid(const QFont& font, QPaintDevice* device)
    : m_font(font), m_metrics(font, device) {
  // Wide enough for a Latin character, and for half of a Chinese one.
  m_cell = std::max(m_metrics.horizontalAdvance(u'0'), m_metrics.horizontalAdvance(u'汉') / 2);
  m_lineHeight = m_metrics.lineSpacing();
  m_ascent = m_metrics.ascent();
}

int ColumnGrid::ColumnsOf(char32_t codePoint) const {
  if (codePoint < 0x80) return 1;
  const auto known = m_columns.constFind(codePoint);
  if (known != m_columns.constEnd()) return *known;
  const int columns = GbkColumns(codePoint);
  m_columns.insert(codePoint, columns);
  return columns;
}

int ColumnGrid::Advance(int column, char32_t codePoint) const {
  return codePoint == kTab ? kTabColumns - column % kTabColumns : ColumnsOf(codePoint);
}

QList<GridCharacter> ColumnGrid::LayOut(const QString& line) const {
  QList<GridCharacter> grid;
  grid.reserve(line.size());
  int column = 0;
  for (char32_t codePoint : line.toUcs4()) {
    const int width = Advance(column, codePoint);
    grid.append({QString::fromUcs4(&codePoint, 1), column, width});
    column += width;
  }
  return grid;
}

int ColumnGrid::Columns(const QString& line) const {
  int column = 0;
  for (char32_t codePoint : line.toUcs4()) column += Advance(column, codePoint);
  return column;
}

double ColumnGrid::Width(const QString& character) const {
  const auto known = m_widths.constFind(character);
  if (known != m_widths.constEnd()) return *known;
  const double width = m_metrics.horizontalAdvance(character);
  m_widths.insert(character, width);
  return width;
}

const QFont& ColumnGrid::SpacedFont(double percent) const {
  if (percent == 100) return m_font;
  const auto known = m_spacedFonts.constFind(percent);
  if (known != m_spacedFonts.constEnd()) return *known;
  // A percentage of the glyph's own advance means the same on every device (absolute spacing is
  // scaled once more on a printer). Kerning would move a glyph off its cells.
  QFont spaced(m_font);
  spaced.setKerning(false);
  spaced.setLetterSpacing(QFont::PercentageSpacing, percent);
  return *m_spacedFonts.insert(percent, spaced);
}

void ColumnGrid::Draw(QPainter& painter, const QList<GridCharacter>& line, qsizetype from,
                      qsizetype to, QPointF origin) const {
  // Like characters in a row (the same columns, the same advance: the Latin ones of a fixed-pitch
  // font, the Chinese ones of its fallback) go out as one text, each glyph's advance fitted to
  // its cells and the run moved by half the gap, so that each glyph is centred in its cells. One
  // text per run rather than per character, and a font set only when it changes, keep a long
  // report's pages few draws.
  const double baseline = origin.y() + m_ascent;
  double fontPercent = 0;
  for (qsizetype i = from; i < to;) {
    const GridCharacter& first = line[i];
    qsizetype end = i + 1;
    if (first.text == u"\t") {
      i = end;
      continue;
    }
    const double width = Width(first.text);
    const double cells = first.width * m_cell;
    QString run = first.text;
    while (width > 0 && end < to && line[end].width == first.width && line[end].text != u"\t" &&
           Width(line[end].text) == width) {
      run += line[end].text;
      ++end;
    }
    const double percent = width > 0 ? 100 * cells / width : 100;
    if (percent != fontPercent) painter.setFont(SpacedFont(percent));
    fontPercent = percent;
    painter.drawText(QPointF(origin.x() + first.column * m_cell + (cells - width) / 2, baseline),
                     run);
    i = end;
  }
}
