// CTavoView: the view of the document: its lines read-only on the fixed-pitch character grid,
// scrolled, selected with the mouse or the caret keys, copied, printed, and read by assistive
// technology.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ColumnGrid;
class PrinterSettings;
class QPrinter;
class UiService;

class CTavoView : public QAbstractScrollArea {
public:
  CTavoView(UiService& ui, PrinterSettings& printer, QWidget* parent = nullptr);
  ~CTavoView() override;

  // Shows these lines from the start, with nothing selected; title heads the printed pages.
  void ShowLines(const QStringList& lines, const QString& title);
  const QStringList& Lines() const { return m_lines; }

  // Told whether any text is selected, whenever that changes.
  void SetSelectionChanged(std::function<void(bool)> changed);
  bool HasSelection() const { return m_anchor != m_cursor; }
  // The selected text, its lines joined by "\n".
  QString SelectedText() const;

  void OnEditCopy();
  void OnEditSelectAll();

  // The document as one text, its lines joined by "\n", and places in it as offsets into that
  // text: what assistive technology reads.
  const QString& Title() const { return m_title; }
  const QString& Text() const;
  qsizetype CaretOffset() const { return OffsetOf(m_cursor); }
  // The selected range, first offset first; empty at the caret when nothing is selected.
  std::pair<qsizetype, qsizetype> SelectionOffsets() const;
  // Selects from anchor to caret (both clamped to the text) and scrolls the caret into sight.
  void SelectOffsets(qsizetype anchor, qsizetype caret);
  // The cells of the character at offset (a line end takes one cell), in viewport coordinates.
  QRect CharacterRect(qsizetype offset) const;
  // The offset of the character whose cells hold point (viewport coordinates); -1 for none.
  qsizetype CharacterAt(QPoint point) const;
  // Scrolls the place at offset into sight; the caret stays where it is.
  void ScrollToOffset(qsizetype offset);

  // Print: the print dialog, then the pages.
  void OnFilePrint();
  // Print Preview: the pages in a preview window.
  void OnFilePrintPreview();

  // The pages of the document on printer. False when the printer would not start.
  bool PrintPages(QPrinter& printer);

protected:
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // A place between two characters: a line and an offset into its text.
  struct Position {
    qsizetype line = 0;
    qsizetype offset = 0;
    auto operator<=>(const Position&) const = default;
  };
  enum class CaretMove {
    PreviousChar,
    NextChar,
    PreviousWord,
    NextWord,
    PreviousLine,
    NextLine,
    PreviousPage,
    NextPage,
    StartOfLine,
    EndOfLine,
    StartOfDocument,
    EndOfDocument,
  };
  // The lines joined, and where each begins in the joined text; made when first asked for.
  struct JoinedText {
    QString text;
    std::vector<qsizetype> lineStarts;
  };

  // Made for the first document with lines: measuring a Chinese character loads the system's
  // fallback fonts, which an empty document does not need.
  const ColumnGrid& Grid() const;
  Position PositionAt(QPoint point) const;
  // The place in line nearest to a column of the grid: past the middle of a character, after it.
  qsizetype OffsetAtColumn(qsizetype line, double column) const;
  int ColumnOf(Position position) const;
  const JoinedText& Joined() const;
  qsizetype OffsetOf(Position position) const;
  Position PositionOf(qsizetype offset) const;
  void Select(Position anchor, Position cursor);
  // Tells assistive technology where the caret and the selection went from these.
  void AnnounceMove(Position oldAnchor, Position oldCursor);
  void MoveCaret(CaretMove move, bool extend);
  Position CaretTarget(CaretMove move);
  Position WordBoundary(bool forward) const;
  void ScrollTo(Position position);
  void DrawLine(QPainter& painter, qsizetype line, double top) const;
  void DrawCaret(QPainter& painter) const;
  void UpdateScrollBars();
  int VisibleRows() const;
  double Margin() const;

  UiService& m_ui;
  PrinterSettings& m_printer;
  QFont m_font;
  mutable std::unique_ptr<ColumnGrid> m_grid;
  QStringList m_lines;
  QString m_title;
  int m_columns = 0;  // of the widest line
  mutable std::optional<JoinedText> m_joined;
  Position m_anchor;
  Position m_cursor;
  // The column that moving up and down keeps to, over lines too short to reach it.
  std::optional<int> m_goalColumn;
  std::function<void(bool)> m_selectionChanged;
};
