// ShowColumnTextBox: the grid of a column-laid-out text in a modal box with one OK button.
#include "platform/gui/column_text_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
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
  body->addWidget(new ColumnTextView(text, &box));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  auto* layout = new QVBoxLayout(&box);
  layout->addLayout(body);
  layout->addWidget(buttons);
  // The window follows the layout's size hint and the user cannot resize it, so the view needs no
  // scrolling.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box.exec();
}
