// The view: the lines on the character grid, only those in sight laid out, and printing
// through Qt's print dialogs.
#include "app/tavo_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/printer_settings.h"
#include "app/report_printing.h"
#include "app/shell_translation.h"
#include "platform/gui/column_grid.h"
#include "platform/gui/dialog_font.h"
#include "platform/gui/ui_service.h"
#include "res/shell_resource_ids.h"

namespace {

// The index of the character that begins at offset into the line's text; the end at its end.
qsizetype IndexAt(const QList<GridCharacter>& cells, qsizetype offset) {
  qsizetype index = 0;
  // Offsets count UTF-16 units while indexes count characters. With characters of 1, 2 and 1
  // units, offset 3 gives index 2; offset 2, inside the second character, also gives 2, the
  // character after it.
  for (qsizetype at = 0; index < cells.size() && at < offset; ++index)
    at += cells[index].text.size();
  return index;
}

int ColumnAt(const QList<GridCharacter>& cells, qsizetype index) {
  // An index one past the last character is valid and gives the column just after it: a last
  // character at column 4, two wide, gives 6. That lets a selection running to the line's end have
  // a right edge.
  if (index < cells.size()) return cells[index].column;
  return cells.isEmpty() ? 0 : cells.back().column + cells.back().width;
}

}  // namespace

CTavoView::CTavoView(UiService& ui, PrinterSettings& printer, QWidget* parent)
    : QAbstractScrollArea(parent), m_ui(ui), m_printer(printer), m_font(GridFont()) {
  // A document window's client area is the window colour, not the frame's grey.
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
}

// Defaulted here because the header only forward-declares ColumnGrid, and unique_ptr needs the
// whole type to delete it.
CTavoView::~CTavoView() = default;

void CTavoView::ShowLines(const QStringList& lines, const QString& title) {
  m_lines = lines;
  m_title = title;
  m_columns = 0;
  // With no lines the loop never calls Grid(), so an empty document still makes no grid.
  for (const QString& line : m_lines) m_columns = std::max(m_columns, Grid().Columns(line));
  // The old selection may point past the new lines, so it goes before anything is drawn; a
  // listener hears of it if text was selected.
  Select({}, {});
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void CTavoView::SetSelectionChanged(std::function<void(bool)> changed) {
  m_selectionChanged = std::move(changed);
  // Called at once with the present state, so that a new listener need not wait for the first
  // change. An empty function takes the listener off.
  if (m_selectionChanged) m_selectionChanged(HasSelection());
}

QString CTavoView::SelectedText() const {
  // Dragging backwards leaves the cursor before the anchor, so the two are put in order first. For
  // lines "abc" and "de", places {0,1} and {1,1} give "bc\nd" whichever was the anchor.
  const Position from = std::min(m_anchor, m_cursor);
  const Position to = std::max(m_anchor, m_cursor);
  QStringList parts;
  for (qsizetype line = from.line; line <= to.line && line < m_lines.size(); ++line) {
    const qsizetype begin = line == from.line ? from.offset : 0;
    const qsizetype end = line == to.line ? to.offset : m_lines[line].size();
    parts << m_lines[line].mid(begin, end - begin);
  }
  return parts.join(u'\n');
}

void CTavoView::OnEditCopy() {
  // Without the test, copying with nothing selected would replace the clipboard's content with
  // empty text.
  if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void CTavoView::OnEditSelectAll() {
  if (m_lines.isEmpty()) return;
  Select({}, {m_lines.size() - 1, m_lines.back().size()});
}

void CTavoView::Select(Position anchor, Position cursor) {
  // Taken before the places change: the listener is called only when the selection turns from
  // empty to non-empty or back, not at each step of a drag.
  const bool had = HasSelection();
  m_anchor = anchor;
  m_cursor = cursor;
  viewport()->update();
  if (had != HasSelection() && m_selectionChanged) m_selectionChanged(HasSelection());
}

const ColumnGrid& CTavoView::Grid() const {
  // Built once from m_font and then kept, so a later change of m_font would not reach the grid.
  if (!m_grid) m_grid = std::make_unique<ColumnGrid>(m_font);
  return *m_grid;
}

double CTavoView::Margin() const { return Grid().Cell(); }

void CTavoView::UpdateScrollBars() {
  // An empty document has nothing to scroll to.
  if (m_lines.isEmpty()) {
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setRange(0, 0);
    return;
  }
  const double lineHeight = Grid().LineHeight();
  // Only whole rows count, so that the last line can be scrolled fully into sight: 500 pixels at
  // 18 a line are 27 rows, and 100 lines give a range of 0 to 73. The vertical bar counts lines,
  // the horizontal one pixels.
  const int visibleRows = std::max(1, static_cast<int>(viewport()->height() / lineHeight));
  const auto lineCount = static_cast<int>(m_lines.size());
  verticalScrollBar()->setRange(0, std::max(0, lineCount - visibleRows));
  verticalScrollBar()->setPageStep(visibleRows);
  verticalScrollBar()->setSingleStep(1);
  const int width = static_cast<int>(std::ceil(m_columns * Grid().Cell() + 2 * Margin()));
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(static_cast<int>(std::ceil(Grid().Cell())));
}

void CTavoView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

bool CTavoView::viewportEvent(QEvent* event) {
  // The I-beam is set when the pointer first comes in: it reads the cursor theme's files.
  if (event->type() == QEvent::Enter && !viewport()->testAttribute(Qt::WA_SetCursor)) {
    viewport()->setCursor(Qt::IBeamCursor);
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void CTavoView::paintEvent(QPaintEvent*) {
  if (m_lines.isEmpty()) return;
  QPainter painter(viewport());
  const double lineHeight = Grid().LineHeight();
  const qsizetype first = verticalScrollBar()->value();
  // Rounded up, unlike in UpdateScrollBars, so that a line cut off by the lower edge is drawn too.
  const auto rows = static_cast<qsizetype>(std::ceil(viewport()->height() / lineHeight)) + 1;
  const qsizetype last = std::min(m_lines.size(), first + rows);
  for (qsizetype line = first; line < last; ++line)
    DrawLine(painter, line, static_cast<double>(line - first) * lineHeight);
}

void CTavoView::DrawLine(QPainter& painter, qsizetype line, double top) const {
  const ColumnGrid& grid = Grid();
  const QList<GridCharacter> cells = grid.LayOut(m_lines[line]);
  const QPointF origin(Margin() - horizontalScrollBar()->value(), top);
  // The selected characters of this line: [selFrom, selTo).
  qsizetype selFrom = cells.size();
  // Both ends at the line's end mean nothing is selected: the first Draw below then takes the
  // whole line and the other two nothing.
  qsizetype selTo = cells.size();
  const Position from = std::min(m_anchor, m_cursor);
  const Position to = std::max(m_anchor, m_cursor);
  if (HasSelection() && from.line <= line && line <= to.line) {
    selFrom = line == from.line ? IndexAt(cells, from.offset) : 0;
    selTo = line == to.line ? IndexAt(cells, to.offset) : cells.size();
    // A line end inside the selection shows as one selected cell.
    const int startColumn = ColumnAt(cells, selFrom);
    // An empty line within the selection has both columns 0 and so still shows one highlighted
    // cell.
    const int endColumn = ColumnAt(cells, selTo) + (line < to.line ? 1 : 0);
    // Filled before the characters are drawn, or it would cover them.
    painter.fillRect(QRectF(origin.x() + startColumn * grid.Cell(), top,
                            (endColumn - startColumn) * grid.Cell(), grid.LineHeight()),
                     palette().brush(QPalette::Highlight));
  }
  painter.setPen(palette().color(QPalette::Text));
  grid.Draw(painter, cells, 0, selFrom, origin);
  grid.Draw(painter, cells, selTo, cells.size(), origin);
  painter.setPen(palette().color(QPalette::HighlightedText));
  grid.Draw(painter, cells, selFrom, selTo, origin);
}

CTavoView::Position CTavoView::PositionAt(QPoint point) const {
  if (m_lines.isEmpty()) return {};
  // A drag can leave the viewport, making y negative; floor turns -0.25 into row -1, the line
  // above the first in sight, where a cast would give 0. The clamp below keeps the result within
  // the document.
  const qsizetype row = static_cast<qsizetype>(std::floor(point.y() / Grid().LineHeight()));
  const qsizetype line =
      std::clamp<qsizetype>(verticalScrollBar()->value() + row, 0, m_lines.size() - 1);
  // Undoes the origin used in DrawLine; the two must change together.
  const double column = (point.x() + horizontalScrollBar()->value() - Margin()) / Grid().Cell();
  // Past the middle of a character the place is after it.
  qsizetype offset = 0;
  for (const GridCharacter& c : Grid().LayOut(m_lines[line])) {
    // A character at column 4, two wide, has its middle at 5: column 4.9 falls before it, 5.0
    // after it.
    if (column < c.column + c.width / 2.0) break;
    offset += c.text.size();
  }
  return {line, offset};
}

void CTavoView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Position at = PositionAt(event->position().toPoint());
  // With Shift the old anchor stays and the selection stretches to the click; a plain click puts
  // both ends in one place, which clears it.
  Select((event->modifiers() & Qt::ShiftModifier) ? m_anchor : at, at);
}

void CTavoView::mouseMoveEvent(QMouseEvent* event) {
  // A move event reports held buttons through buttons(); its button() is always NoButton.
  if (event->buttons() & Qt::LeftButton) Select(m_anchor, PositionAt(event->position().toPoint()));
}

void CTavoView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    OnEditSelectAll();
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

void CTavoView::OnFilePrint() {
  ReportPrinting* printing = m_printer.PrintingOrMessage(m_ui);
  if (!printing) return;
  QPrinter& printer = printing->Printer();
  // Cancelling ends quietly; only a failure of PrintPages brings the message below.
  if (!printing->ExecPrintDialog(printer, window())) return;
  if (!PrintPages(printer)) {
    m_ui.MessageBox(nullptr, ShellResString(IDS_PRINT_NOT_STARTED).toStdString(), "", MB_OK);
  }
}

void CTavoView::OnFilePrintPreview() {
  ReportPrinting* printing = m_printer.PrintingOrMessage(m_ui);
  if (!printing) return;
  // The preview drops the result of PrintPages, so a failed start shows no message from here.
  printing->ExecPreview(printing->Printer(), window(),
                        [this](QPrinter& printer) { PrintPages(printer); });
}

bool CTavoView::PrintPages(QPrinter& printer) {
  ReportPrinting* printing = m_printer.Printing();
  // False also when Printing() gives null, so a caller cannot tell that from a printer that did
  // not start. All lines are printed, whatever is selected.
  return printing && printing->PrintPages(printer, m_lines, m_title, m_font);
}
