// ColumnGrid: a fixed-pitch font's character grid on one paint device, on which a character
// takes as many columns as it has bytes in GBK, so that columns of a GBK text line up.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>

class QPainter;
class QPaintDevice;

// One character of a line on the grid: the column it begins at and the columns it takes.
// A character takes its bytes in GBK (a Chinese character, or a GBK sign such as "°", two;
// any other one); a TAB reaches to the next multiple of eight.
struct GridCharacter {
  QString text;
  int column;
  int width;
};

class ColumnGrid {
public:
  // The grid of font as it is drawn on device (nullptr: the screen).
  explicit ColumnGrid(const QFont& font, QPaintDevice* device = nullptr);

  const QFont& Font() const { return m_font; }
  double Cell() const { return m_cell; }
  double LineHeight() const { return m_lineHeight; }

  QList<GridCharacter> LayOut(const QString& line) const;
  // The columns the line takes, without laying it out.
  int Columns(const QString& line) const;

  // Draws the characters [from, to) of a laid-out line, column 0 at origin.x and the line's
  // top at origin.y, each character centred in its cells. The columns line up whatever fonts
  // the platform has, since each character is placed on the grid rather than at its font's own
  // advance.
  void Draw(QPainter& painter, const QList<GridCharacter>& line, qsizetype from, qsizetype to,
            QPointF origin) const;

private:
  int Advance(int column, char32_t codePoint) const;
  int ColumnsOf(char32_t codePoint) const;
  double Width(const QString& character) const;
  // The font whose glyph advances are the given percentage of the plain font's.
  const QFont& SpacedFont(double percent) const;

  QFont m_font;
  QFontMetricsF m_metrics;
  double m_cell = 0;
  double m_lineHeight = 0;
  double m_ascent = 0;
  // Both looked up once per character: a report has few distinct ones.
  mutable QHash<char32_t, int> m_columns;
  mutable QHash<QString, double> m_widths;
  // By the percentage of its spacing.
  mutable QHash<double, QFont> m_spacedFonts;
};
