// The view: the lines on the character grid, only those in sight laid out, the caret moved by
// the keys and told to assistive technology, and printing through Qt's print dialogs.
#include "app/report_view/tavo_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/report_view/printer_settings.h"
#include "app/report_view/report_printing.h"
#include "app/report_view/tavo_view_accessible.h"
#include "app/shell/shell_translation.h"
#include "platform/gui/column_grid.h"
#include "platform/gui/cwnd.h"
#include "platform/gui/dialog_font.h"
#include "platform/gui/ui_service.h"
#include "res/shell_resource_ids.h"

namespace {

// The index of the character that begins at offset into the line's text; the end at its end.
qsizetype IndexAt(const QList<GridCharacter>& cells, qsizetype offset) {
  // Adds up text lengths, since one cell's text can be longer than one unit. With texts of 1, 2
  // and 1 units, offset 1 gives index 1 and offset 3 gives index 2. An offset inside a character's
  // text gives the index after that character.
  qsizetype index = 0;
  for (qsizetype at = 0; index < cells.size() && at < offset; ++index)
    at += cells[index].text.size();
  return index;
}

// The index may equal cells.size(), which stands for the line's end: the column just past the last
// character, or 0 on an empty line. A last character at column 4 that is two cells wide puts the
// end at column 6.
int ColumnAt(const QList<GridCharacter>& cells, qsizetype index) {
  if (index < cells.size()) return cells[index].column;
  return cells.isEmpty() ? 0 : cells.back().column + cells.back().width;
}

constexpr double kCaretWidth = 1;  // pixels

}  // namespace

CTavoView::CTavoView(UiService& ui, PrinterSettings& printer, QWidget* parent)
    : QAbstractScrollArea(parent), m_ui(ui), m_printer(printer), m_font(GridFont()) {
  // Create returns null for objects that are not a CTavoView, so Qt goes on to its other factories
  // for them.
  QAccessible::installFactory(&TavoViewAccessible::Create);
  // A document window's client area is the window colour, not the frame's grey.
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
}

// Defined here and not in the header, because the unique_ptr to ColumnGrid needs the complete type
// to delete it and the header only declares the class.
CTavoView::~CTavoView() = default;

// Replaces the whole document, so all state derived from the old lines goes with it: the joined
// text, the widest column, the goal column, the caret and the selection. The old text is taken
// before m_lines changes, because the update event at the end needs both texts. It is fetched only
// while assistive technology is active, as joining a long report costs time and memory.
void CTavoView::ShowLines(const QStringList& lines, const QString& title) {
  const bool announce = QAccessible::isActive();
  const QString oldText = announce ? Text() : QString();
  const bool renamed = title != m_title;
  m_lines = lines;
  // Dropped together with m_lines; otherwise Select below would already turn places into offsets
  // with the old line starts.
  m_joined.reset();
  m_title = title;
  m_columns = 0;
  // An empty document never enters this loop, so no grid is made for it.
  for (const QString& line : m_lines) m_columns = std::max(m_columns, Grid().Columns(line));
  m_goalColumn.reset();
  Select({}, {});
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
  if (!announce) return;
  if (renamed) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  QAccessibleTextUpdateEvent event(this, 0, oldText, Text());
  QAccessible::updateAccessibility(&event);
}

// Calls the new listener at once, so that it starts from the present state and need not ask for
// it. An empty function is allowed and turns the telling off.
void CTavoView::SetSelectionChanged(std::function<void(bool)> changed) {
  m_selectionChanged = std::move(changed);
  if (m_selectionChanged) m_selectionChanged(HasSelection());
}

QString CTavoView::SelectedText() const {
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

// Without a selection the clipboard keeps what it holds.
void CTavoView::OnEditCopy() {
  if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void CTavoView::OnEditSelectAll() {
  if (m_lines.isEmpty()) return;
  Select({}, {m_lines.size() - 1, m_lines.back().size()});
}

// Caret and selection change only here, so the repaint, the listener and assistive technology stay
// in step. Both places must already fit the current m_lines, as nothing is clamped here. The
// listener hears only a change between some selection and none, not a change of its extent.
void CTavoView::Select(Position anchor, Position cursor) {
  const bool had = HasSelection();
  const Position oldAnchor = m_anchor;
  const Position oldCursor = m_cursor;
  m_anchor = anchor;
  m_cursor = cursor;
  viewport()->update();
  if (had != HasSelection() && m_selectionChanged) m_selectionChanged(HasSelection());
  if (QAccessible::isActive()) AnnounceMove(oldAnchor, oldCursor);
}

// The old places are only compared and never turned into offsets: after ShowLines they may name
// lines that the new text does not have.
void CTavoView::AnnounceMove(Position oldAnchor, Position oldCursor) {
  const auto range = [](Position a, Position b) {
    // std::minmax returns references to a and b, which end with the lambda, so the pair is copied
    // into values before it is returned.
    return std::pair<Position, Position>(std::minmax(a, b));
  };
  const bool hadSelection = oldAnchor != oldCursor;
  // A caret that moves with nothing selected before or after is no change of selection. Swapping
  // anchor and caret over the same range is none either; the cursor event below tells that move.
  if (range(oldAnchor, oldCursor) != range(m_anchor, m_cursor) &&
      (hadSelection || HasSelection())) {
    // As Qt's own text widgets tell it: -1 for both ends when nothing is selected.
    const auto [from, to] = SelectionOffsets();
    QAccessibleTextSelectionEvent event(this, HasSelection() ? from : -1, HasSelection() ? to : -1);
    event.setCursorPosition(static_cast<int>(CaretOffset()));
    QAccessible::updateAccessibility(&event);
  }
  if (oldCursor != m_cursor) {
    QAccessibleTextCursorEvent event(this, static_cast<int>(CaretOffset()));
    QAccessible::updateAccessibility(&event);
  }
}

// Builds the text and the line starts on first use and keeps them until ShowLines resets them.
// Each start counts one more for the "\n" before it: lines "ab", "" and "c" give the text
// "ab\n\nc" and the starts 0, 3 and 4. The reference returned is good only until the next
// ShowLines.
const CTavoView::JoinedText& CTavoView::Joined() const {
  if (!m_joined) {
    JoinedText joined;
    joined.text = m_lines.join(u'\n');
    joined.lineStarts.reserve(m_lines.size());
    qsizetype start = 0;
    for (const QString& line : m_lines) {
      joined.lineStarts.push_back(start);
      start += line.size() + 1;
    }
    m_joined = std::move(joined);
  }
  return *m_joined;
}

const QString& CTavoView::Text() const { return Joined().text; }

qsizetype CTavoView::OffsetOf(Position position) const {
  if (m_lines.isEmpty()) return 0;
  return Joined().lineStarts[position.line] + position.offset;
}

CTavoView::Position CTavoView::PositionOf(qsizetype offset) const {
  if (m_lines.isEmpty()) return {};
  const std::vector<qsizetype>& starts = Joined().lineStarts;
  const qsizetype clamped = std::clamp<qsizetype>(offset, 0, Text().size());
  const auto after = std::upper_bound(starts.begin(), starts.end(), clamped);
  const auto line = static_cast<qsizetype>(after - starts.begin()) - 1;
  return {line, clamped - starts[line]};
}

std::pair<qsizetype, qsizetype> CTavoView::SelectionOffsets() const {
  const auto [from, to] = std::minmax(m_anchor, m_cursor);
  return {OffsetOf(from), OffsetOf(to)};
}

void CTavoView::SelectOffsets(qsizetype anchor, qsizetype caret) {
  // The next move up or down must start from the column of the new place, not from one kept by
  // earlier moves.
  m_goalColumn.reset();
  Select(PositionOf(anchor), PositionOf(caret));
  ScrollTo(m_cursor);
}

// Columns become pixels by way of the margin and both scroll bars, so a place out of sight gives a
// rectangle outside the viewport. With a cell 7.5 pixels wide and no scrolling, the first
// character spans 8 to 15 and the second 15 to 23: widths of 7 and 8, but no gap and no overlap.
QRect CTavoView::CharacterRect(qsizetype offset) const {
  if (m_lines.isEmpty()) return {};
  const Position at = PositionOf(offset);
  const QList<GridCharacter> cells = Grid().LayOut(m_lines[at.line]);
  const qsizetype index = IndexAt(cells, at.offset);
  // Past the last character there is no cell to measure; one column stands for the line end.
  const int width = index < cells.size() ? cells[index].width : 1;
  const double left =
      Margin() - horizontalScrollBar()->value() + ColumnAt(cells, index) * Grid().Cell();
  const double top =
      static_cast<double>(at.line - verticalScrollBar()->value()) * Grid().LineHeight();
  // Each edge rounded on its own, so that neighbouring characters share no pixel and leave none
  // out: a pixel belongs to the character that holds its centre.
  const QPoint topLeft(qRound(left), qRound(top));
  const QPoint end(qRound(left + width * Grid().Cell()), qRound(top + Grid().LineHeight()));
  return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// Strict, unlike PositionAt: the margin, the space after a line's last character and the space
// below the last line all give -1 and not the nearest place. A line end therefore has a rectangle
// in CharacterRect but is not found here.
qsizetype CTavoView::CharacterAt(QPoint point) const {
  // The pixel's centre decides, as in CharacterRect.
  const QPointF centre = QPointF(point) + QPointF(0.5, 0.5);
  if (m_lines.isEmpty() || centre.y() < 0) return -1;
  const qsizetype line = verticalScrollBar()->value() +
                         static_cast<qsizetype>(std::floor(centre.y() / Grid().LineHeight()));
  if (line >= m_lines.size()) return -1;
  const double column = (centre.x() + horizontalScrollBar()->value() - Margin()) / Grid().Cell();
  qsizetype offset = 0;
  for (const GridCharacter& c : Grid().LayOut(m_lines[line])) {
    if (column >= c.column && column < c.column + c.width) return OffsetOf({line, offset});
    offset += c.text.size();
  }
  return -1;
}

// The grid is made once and kept, as m_font is set only in the constructor.
const ColumnGrid& CTavoView::Grid() const {
  if (!m_grid) m_grid = std::make_unique<ColumnGrid>(m_font);
  return *m_grid;
}

// One empty cell left of the text. UpdateScrollBars counts it twice, to leave the same space on
// the right.
double CTavoView::Margin() const { return Grid().Cell(); }

int CTavoView::VisibleRows() const {
  return std::max(1, static_cast<int>(viewport()->height() / Grid().LineHeight()));
}

// The vertical bar counts lines, the horizontal one pixels; the code that places text relies on
// this difference. With 1000 lines and 40 visible rows the top line goes up to 960, which puts the
// last line in the bottom row. Depends on m_columns and the viewport's size, so it runs after
// either changes.
void CTavoView::UpdateScrollBars() {
  // An empty document has nothing to scroll to.
  if (m_lines.isEmpty()) {
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setRange(0, 0);
    return;
  }
  const int visibleRows = VisibleRows();
  const auto lineCount = static_cast<int>(m_lines.size());
  verticalScrollBar()->setRange(0, std::max(0, lineCount - visibleRows));
  verticalScrollBar()->setPageStep(visibleRows);
  verticalScrollBar()->setSingleStep(1);
  // A widest line of 80 columns at 7.5 pixels needs 600 pixels and 15 for the margins, 615 in all;
  // a viewport 400 wide can then scroll by 215.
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
  // Returns before Grid() is asked for, so painting an empty document makes no grid.
  if (m_lines.isEmpty()) return;
  QPainter painter(viewport());
  const double lineHeight = Grid().LineHeight();
  const qsizetype first = verticalScrollBar()->value();
  // Rounded up, unlike VisibleRows, so that a row cut by the bottom edge is drawn too.
  const auto rows = static_cast<qsizetype>(std::ceil(viewport()->height() / lineHeight)) + 1;
  const qsizetype last = std::min(m_lines.size(), first + rows);
  for (qsizetype line = first; line < last; ++line)
    DrawLine(painter, line, static_cast<double>(line - first) * lineHeight);
  // Drawn last, over text and highlight. As it shows only with the focus, both focus handlers ask
  // for a repaint.
  if (hasFocus()) DrawCaret(painter);
}

// Takes its place from CharacterRect, so the caret drawn and the rectangle told to assistive
// technology agree to the pixel.
void CTavoView::DrawCaret(QPainter& painter) const {
  const QRect cell = CharacterRect(CaretOffset());
  painter.fillRect(QRectF(cell.left(), cell.top(), kCaretWidth, cell.height()),
                   palette().color(QPalette::Text));
}

void CTavoView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void CTavoView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

// Draws the line in three runs: before, after and inside the selection, the last in the
// highlight's text colour. Without a selection on this line both bounds stay at the end, so the
// first run is the whole line and the others are empty.
void CTavoView::DrawLine(QPainter& painter, qsizetype line, double top) const {
  const ColumnGrid& grid = Grid();
  const QList<GridCharacter> cells = grid.LayOut(m_lines[line]);
  const QPointF origin(Margin() - horizontalScrollBar()->value(), top);
  // The selected characters of this line: [selFrom, selTo).
  qsizetype selFrom = cells.size();
  qsizetype selTo = cells.size();
  const Position from = std::min(m_anchor, m_cursor);
  const Position to = std::max(m_anchor, m_cursor);
  if (HasSelection() && from.line <= line && line <= to.line) {
    selFrom = line == from.line ? IndexAt(cells, from.offset) : 0;
    selTo = line == to.line ? IndexAt(cells, to.offset) : cells.size();
    // A line end inside the selection shows as one selected cell.
    const int startColumn = ColumnAt(cells, selFrom);
    // With "abc" selected from offset 1 on into the next line, the highlight runs from column 1 to
    // column 4: two characters and the line end. An empty line inside a selection shows one cell
    // this way.
    const int endColumn = ColumnAt(cells, selTo) + (line < to.line ? 1 : 0);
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

// Gives the nearest place for any point, also outside the viewport, since a drag goes on there:
// the line is clamped to the document and the column to the line's two ends. An empty document
// gives its start.
CTavoView::Position CTavoView::PositionAt(QPoint point) const {
  if (m_lines.isEmpty()) return {};
  const qsizetype row = static_cast<qsizetype>(std::floor(point.y() / Grid().LineHeight()));
  const qsizetype line =
      std::clamp<qsizetype>(verticalScrollBar()->value() + row, 0, m_lines.size() - 1);
  const double column = (point.x() + horizontalScrollBar()->value() - Margin()) / Grid().Cell();
  return {line, OffsetAtColumn(line, column)};
}

// A character two cells wide at column 4 has its middle at 5: column 4.9 gives the place before
// it, column 5 the one after. A column left of the text gives 0, one past the last character gives
// the line's end.
qsizetype CTavoView::OffsetAtColumn(qsizetype line, double column) const {
  qsizetype offset = 0;
  for (const GridCharacter& c : Grid().LayOut(m_lines[line])) {
    if (column < c.column + c.width / 2.0) break;
    offset += c.text.size();
  }
  return offset;
}

int CTavoView::ColumnOf(Position position) const {
  const QList<GridCharacter> cells = Grid().LayOut(m_lines[position.line]);
  return ColumnAt(cells, IndexAt(cells, position.offset));
}

void CTavoView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Position at = PositionAt(event->position().toPoint());
  // With Shift the old anchor stays and the selection reaches to the click; otherwise anchor and
  // caret meet there and the selection is gone.
  Select((event->modifiers() & Qt::ShiftModifier) ? m_anchor : at, at);
}

void CTavoView::mouseMoveEvent(QMouseEvent* event) {
  // The anchor is where the press left it; only the caret end follows the pointer.
  if (event->buttons() & Qt::LeftButton) Select(m_anchor, PositionAt(event->position().toPoint()));
}

void CTavoView::keyPressEvent(QKeyEvent* event) {
  // Each move of the caret, and the key that extends the selection by the same move.
  struct CaretKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    CaretMove how;
  };
  static constexpr std::array<CaretKey, 12> kCaretKeys{{
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, CaretMove::PreviousChar},
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, CaretMove::NextChar},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, CaretMove::PreviousWord},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, CaretMove::NextWord},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, CaretMove::PreviousLine},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, CaretMove::NextLine},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, CaretMove::PreviousPage},
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, CaretMove::NextPage},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, CaretMove::StartOfLine},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, CaretMove::EndOfLine},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
       CaretMove::StartOfDocument},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
       CaretMove::EndOfDocument},
  }};
  if (event->matches(QKeySequence::SelectAll)) {
    OnEditSelectAll();
    return;
  }
  // Qt matches each entry against the platform's own key bindings. Keys that match none go to the
  // base class.
  for (const CaretKey& key : kCaretKeys) {
    if (event->matches(key.move) || event->matches(key.select)) {
      MoveCaret(key.how, event->matches(key.select));
      return;
    }
  }
  QAbstractScrollArea::keyPressEvent(event);
}

// CaretTarget works from m_cursor, so it runs before Select changes it. To extend, the anchor
// stays where it is; otherwise it goes along with the caret and the selection ends.
void CTavoView::MoveCaret(CaretMove move, bool extend) {
  if (m_lines.isEmpty()) return;
  const bool vertical = move == CaretMove::PreviousLine || move == CaretMove::NextLine ||
                        move == CaretMove::PreviousPage || move == CaretMove::NextPage;
  // Only moves up and down keep the goal column; after another move the next of them takes the
  // column where the caret then stands.
  if (!vertical) m_goalColumn.reset();
  Position to = CaretTarget(move);
  // A selection left by a step to either side goes to that end of it.
  if (!extend && HasSelection() && (move == CaretMove::PreviousChar || move == CaretMove::NextChar))
    to = move == CaretMove::PreviousChar ? std::min(m_anchor, m_cursor)
                                         : std::max(m_anchor, m_cursor);
  Select(extend ? m_anchor : to, to);
  // A page turns the text with the caret, which keeps its place in the window.
  if (move == CaretMove::PreviousPage || move == CaretMove::NextPage) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (move == CaretMove::NextPage ? 1 : -1) * VisibleRows());
  }
  ScrollTo(m_cursor);
}

// Only computes the new place, but sets m_goalColumn for moves up and down, hence not const. Needs
// at least one line, which MoveCaret checks: the caret's line is read at once.
CTavoView::Position CTavoView::CaretTarget(CaretMove move) {
  const qsizetype lastLine = m_lines.size() - 1;
  const Position at = m_cursor;
  const qsizetype lineEnd = m_lines[at.line].size();
  // The goal is stored apart from the caret's real column. From column 20 over a line of 5 columns
  // the caret goes to that line's end, yet the goal stays 20 and the next long line gets the caret
  // back at column 20. Past the first or last line, the row is clamped.
  const auto lineBy = [&](qsizetype rows) {
    const int goal = m_goalColumn.value_or(ColumnOf(at));
    m_goalColumn = goal;
    const qsizetype line = std::clamp<qsizetype>(at.line + rows, 0, lastLine);
    return Position{line, OffsetAtColumn(line, goal)};
  };
  switch (move) {
    case CaretMove::PreviousChar:
      if (at.offset > 0) return {at.line, at.offset - 1};
      return at.line > 0 ? Position{at.line - 1, m_lines[at.line - 1].size()} : at;
    case CaretMove::NextChar:
      if (at.offset < lineEnd) return {at.line, at.offset + 1};
      return at.line < lastLine ? Position{at.line + 1, 0} : at;
    case CaretMove::PreviousWord:
    case CaretMove::NextWord:
      return WordBoundary(move == CaretMove::NextWord);
    case CaretMove::PreviousLine:
      return lineBy(-1);
    case CaretMove::NextLine:
      return lineBy(1);
    case CaretMove::PreviousPage:
      return lineBy(-VisibleRows());
    case CaretMove::NextPage:
      return lineBy(VisibleRows());
    case CaretMove::StartOfLine:
      return {at.line, 0};
    case CaretMove::EndOfLine:
      return {at.line, lineEnd};
    case CaretMove::StartOfDocument:
      return {};
    case CaretMove::EndOfDocument:
      return {lastLine, m_lines[lastLine].size()};
  }
  return at;
}

CTavoView::Position CTavoView::WordBoundary(bool forward) const {
  const Position at = m_cursor;
  const QString& line = m_lines[at.line];
  // From a line's end the next word is on the next line; from its start, the previous one ends
  // the line before.
  if (forward && at.offset == line.size())
    return at.line + 1 < m_lines.size() ? Position{at.line + 1, 0} : at;
  if (!forward && at.offset == 0)
    return at.line > 0 ? Position{at.line - 1, m_lines[at.line - 1].size()} : at;
  // A word begins where a letter or number follows a boundary. Qt marks no Chinese character
  // as the start of a word, though each is one (as each is a word to a Windows caret).
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
  words.setPosition(at.offset);
  qsizetype next = 0;
  // Skips boundaries before spaces and punctuation. In "ab, cd" from offset 0 the boundaries are
  // 2, 3 and 4; only 4 has a letter after it, so the caret goes there. Either end of the line
  // stops the search as well.
  do {
    next = forward ? words.toNextBoundary() : words.toPreviousBoundary();
  } while (next > 0 && next < line.size() && !line[next].isLetterOrNumber());
  // The finder gives -1 when it has no further boundary; the line's end or start then stands in.
  return {at.line, next < 0 ? (forward ? line.size() : 0) : next};
}

void CTavoView::ScrollToOffset(qsizetype offset) { ScrollTo(PositionOf(offset)); }

void CTavoView::ScrollTo(Position position) {
  if (m_lines.isEmpty()) return;
  const int rows = VisibleRows();
  QScrollBar* vertical = verticalScrollBar();
  const auto line = static_cast<int>(position.line);
  if (line < vertical->value()) vertical->setValue(line);
  if (line >= vertical->value() + rows) vertical->setValue(line - rows + 1);
  QScrollBar* horizontal = horizontalScrollBar();
  // The margin is left out of left, so a bar set to this value shows the character one margin in
  // from the edge, and column 0 scrolls fully back. The right side adds the character's cell and
  // both margins; at the widest line's end that may pass the bar's range, which setValue limits.
  const int left = static_cast<int>(std::floor(ColumnOf(position) * Grid().Cell()));
  const int right = static_cast<int>(std::ceil(left + Grid().Cell() + 2 * Margin()));
  if (left < horizontal->value()) horizontal->setValue(left);
  if (right > horizontal->value() + viewport()->width())
    horizontal->setValue(right - viewport()->width());
}

// Stops without a message of its own when there is no printer or the dialog returns false. Only
// pages that would not start are reported here.
void CTavoView::OnFilePrint() {
  CWnd owner(window(), 0);
  ReportPrinting* printing = m_printer.PrinterOrMessage(m_ui, &owner);
  if (!printing) return;
  QPrinter& printer = printing->Printer();
  if (!printing->ExecPrintDialog(printer, window())) return;
  if (!PrintPages(printer)) {
    m_ui.MessageBox(&owner, ShellResString(IDS_PRINT_NOT_STARTED).toStdString(), "", MB_OK);
  }
}

void CTavoView::OnFilePrintPreview() {
  CWnd owner(window(), 0);
  ReportPrinting* printing = m_printer.PrintingOrMessage(m_ui, &owner);
  if (!printing) return;
  // The preview gets the same PrintPages as the printer, so both show the same pages. Its result
  // is dropped here, so a failure gives no message.
  printing->ExecPreview(printing->Printer(), window(),
                        [this](QPrinter& printer) { PrintPages(printer); });
}

// Also false when m_printer has no printing to give. Prints the whole document, whatever is
// selected, in the grid's font.
bool CTavoView::PrintPages(QPrinter& printer) {
  ReportPrinting* printing = m_printer.Printing();
  return printing && printing->PrintPages(printer, m_lines, m_title, m_font);
}
