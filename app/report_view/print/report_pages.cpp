// Printing the text on the character grid, a page of lines between a header and a footer.
#include "app/report_view/print/report_pages.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/gui/column_grid.h"

namespace {

// A header line and a blank line above the text, a blank line and a footer line below it.
constexpr int kFrameRows = 4;

void DrawCentred(QPainter& painter, const ColumnGrid& grid, const QString& text, double width,
                 double top) {
  const QList<GridCharacter> cells = grid.LayOut(text);
  const double textWidth = grid.Columns(text) * grid.Cell();
  grid.Draw(painter, cells, 0, cells.size(), QPointF((width - textWidth) / 2, top));
}

}  // namespace

bool PrintReportPages(QPrinter& printer, const QStringList& lines, const QString& title,
                      const QFont& font) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  if (lines.isEmpty()) return painter.end();

  const ColumnGrid grid(font, &printer);
  // The painter's origin is the corner of the area inside the margins.
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  const int rows = static_cast<int>(std::floor(area.height() / grid.LineHeight()));
  const int perPage = std::max(1, rows - kFrameRows);
  const qsizetype pages = (lines.size() + perPage - 1) / perPage;
  const double footerTop = (std::max(rows, kFrameRows + 1) - 1) * grid.LineHeight();

  const QList<GridCharacter> header = grid.LayOut(title);
  for (qsizetype page = 0; page < pages; ++page) {
    if (page > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    grid.Draw(painter, header, 0, header.size(), QPointF(0, 0));
    const qsizetype first = page * perPage;
    const qsizetype last = std::min<qsizetype>(lines.size(), first + perPage);
    for (qsizetype i = first; i < last; ++i) {
      const QList<GridCharacter> cells = grid.LayOut(lines[i]);
      grid.Draw(painter, cells, 0, cells.size(),
                QPointF(0, (i - first + kFrameRows / 2) * grid.LineHeight()));
    }
    DrawCentred(painter, grid, QStringLiteral("%1 / %2").arg(page + 1).arg(pages), area.width(),
                footerTop);
  }
  return painter.end();
}
