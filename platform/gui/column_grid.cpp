// The character grid: columns from GBK byte counts, drawing in runs of like characters.
#include "platform/gui/column_grid.h"

#include <QPainter>
#include <algorithm>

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
  if (!m_gbk) m_gbk.emplace("GBK", QStringConverter::Flag::Stateless);
  m_gbk->resetState();
  const QByteArray bytes = m_gbk->encode(QString::fromUcs4(&codePoint, 1));
  // A character GBK cannot represent would be written as one "?".
  const int columns = !m_gbk->isValid() || m_gbk->hasError() || bytes.size() != 2 ? 1 : 2;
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

void ColumnGrid::Draw(QPainter& painter, const QList<GridCharacter>& line, qsizetype from,
                      qsizetype to, QPointF origin) const {
  // Characters whose advance is exactly their cells (the Latin ones of a fixed-pitch font) are
  // drawn together as one text, with far fewer draws and the same places; any other one alone,
  // centred in its cells.
  painter.setFont(m_font);
  const double baseline = origin.y() + m_ascent;
  for (qsizetype i = from; i < to;) {
    const GridCharacter& first = line[i];
    const double width = Width(first.text);
    const double gap = first.width * m_cell - width;
    qsizetype end = i + 1;
    QString run = first.text;
    while (gap == 0 && end < to && line[end].text != u"\t" &&
           line[end].width * m_cell == Width(line[end].text)) {
      run += line[end].text;
      ++end;
    }
    if (first.text != u"\t")
      painter.drawText(QPointF(origin.x() + first.column * m_cell + gap / 2, baseline), run);
    i = end;
  }
}
