// CTavoView: the view of the document: its lines read-only on the fixed-pitch character grid,
// scrolled, selected and copied, and printed.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QStringList>
#include <functional>
#include <memory>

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

private:
  // A place between two characters: a line and an offset into its text.
  struct Position {
    qsizetype line = 0;
    qsizetype offset = 0;
    auto operator<=>(const Position&) const = default;
  };

  // Made for the first document with lines: measuring a Chinese character loads the system's
  // fallback fonts, which an empty document does not need.
  const ColumnGrid& Grid() const;
  Position PositionAt(QPoint point) const;
  void Select(Position anchor, Position cursor);
  void DrawLine(QPainter& painter, qsizetype line, double top) const;
  void UpdateScrollBars();
  double Margin() const;

  UiService& m_ui;
  PrinterSettings& m_printer;
  QFont m_font;
  mutable std::unique_ptr<ColumnGrid> m_grid;
  QStringList m_lines;
  QString m_title;
  int m_columns = 0;  // of the widest line
  Position m_anchor;
  Position m_cursor;
  std::function<void(bool)> m_selectionChanged;
};
