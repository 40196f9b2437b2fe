// ShowColumnTextBox: the grid of a column-laid-out text in a modal box with one OK button.
#include "platform/gui/column_text_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/gui/column_grid.h"
#include "platform/gui/dialog_font.h"
#include "platform/gui/ui_service.h"

namespace {

// Lays a text out on a character grid once, when the view is built, and shows it in a modal dialog
// that lives on the stack for one call. The view keeps the laid-out lines: its size hint comes
// from their widest extent and their count, and painting draws the same lines again. The dialog's
// layout then fixes the window at the size that hint leads to.
constexpr int kIconPixels = 32;

// The lines in the fixed-pitch font, on its character grid.
class ColumnTextView : public QWidget {
public:
  ColumnTextView(const QString& text, QWidget* parent) : QWidget(parent), m_grid(GridFont()) {
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped. An empty text keeps its
    // single empty line, and with it one row of height.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();  // after the last line end
    for (const QString& line : lines) m_lines.append(m_grid.LayOut(line));
  }

  QSize sizeHint() const override {
    int columns = 0;
    for (const QList<GridCharacter>& line : m_lines)
      if (!line.isEmpty()) columns = std::max(columns, line.back().column + line.back().width);
    // Rounded up so that a fractional cell does not cut off the last column: 11 columns of 7.2
    // pixels take 79.2, so 80.
    return {static_cast<int>(std::ceil(columns * m_grid.Cell())),
            static_cast<int>(std::ceil(m_lines.size() * m_grid.LineHeight()))};
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
      const QList<GridCharacter>& line = m_lines[row];
      m_grid.Draw(painter, line, 0, line.size(), QPointF(0, row * m_grid.LineHeight()));
    }
  }

private:
  ColumnGrid m_grid;
  QList<QList<GridCharacter>> m_lines;
};

// The text in a view no larger than the room the box leaves it on its screen: a text taller or
// wider than that (the notes at 192 DPI) scrolls, in a box that fits the screen's available area.
QScrollArea* FittedTextArea(QDialog& box, ColumnTextView* view, QSize besides) {
  auto* area = new QScrollArea(&box);
  area->setFrameShape(QFrame::NoFrame);
  area->setBackgroundRole(QPalette::Window);
  area->setWidget(view);
  const QSize text = view->sizeHint();
  view->resize(text);
  const QSize room = DialogRoom(box) - besides;
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  QSize shown = text.boundedTo(room);
  if (text.height() > room.height()) shown.setWidth(std::min(text.width() + bar, room.width()));
  if (text.width() > room.width()) shown.setHeight(std::min(text.height() + bar, room.height()));
  area->setFixedSize(shown);
  return area;
}

}  // namespace

void ShowColumnTextBox(QWidget* owner, const QString& text, const QString& caption,
                       unsigned style) {
  QDialog box(owner);
  box.setWindowTitle(caption.isEmpty() ? QString::fromUtf8(kApplicationTitle) : caption);
  auto* body = new QHBoxLayout;
  if ((style & MB_ICONINFORMATION) != 0) {
    auto* icon = new QLabel(&box);
    icon->setPixmap(
        box.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconPixels));
    icon->setAlignment(Qt::AlignTop);
    body->addWidget(icon);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  auto* layout = new QVBoxLayout(&box);
  // Beside the text: the icon, the OK button below it, and the margins and spacing around them.
  const QMargins margins = layout->contentsMargins();
  const int spacing = std::max(layout->spacing(), 0);
  const QSize icon = body->isEmpty() ? QSize(0, 0) : QSize(kIconPixels + spacing, 0);
  const QSize besides =
      icon + QSize(margins.left() + margins.right(),
                   margins.top() + margins.bottom() + spacing + buttons->sizeHint().height());
  body->addWidget(FittedTextArea(box, new ColumnTextView(text, &box), besides));
  layout->addLayout(body);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box.exec();
}
