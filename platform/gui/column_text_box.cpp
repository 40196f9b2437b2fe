// ShowColumnTextBox: the grid of a column-laid-out text in a modal box with one OK button.
#include "platform/gui/column_text_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/gbk.h"
#include "platform/gui/ui_service.h"

namespace {

constexpr int kTabColumns = 8;
constexpr int kIconPixels = 32;

int ColumnsOf(const QString& character) {
  const std::optional<std::string> gbk = Utf8ToGbk(character.toStdString());
  return gbk && gbk->size() == 2 ? 2 : 1;
}

// The lines in the fixed-pitch font, each character centred in its cells.
class ColumnTextView : public QWidget {
public:
  ColumnTextView(const QString& text, QWidget* parent) : QWidget(parent) {
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();  // after the last line end
    for (const QString& line : lines) m_lines.append(LayOutOnGrid(line));

    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetricsF metrics(font());
    // Wide enough for a Latin character, and for half of a Chinese one.
    m_cell = std::max(metrics.horizontalAdvance(u'0'), metrics.horizontalAdvance(u'汉') / 2);
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
  }

  QSize sizeHint() const override {
    int columns = 0;
    for (const QList<GridCharacter>& line : m_lines)
      if (!line.isEmpty()) columns = std::max(columns, line.back().column + line.back().width);
    return {static_cast<int>(std::ceil(columns * m_cell)),
            static_cast<int>(std::ceil(m_lines.size() * m_lineHeight))};
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetricsF metrics(font());
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
      const double baseline = row * m_lineHeight + m_ascent;
      for (const GridCharacter& c : m_lines[row]) {
        if (c.text == u"\t") continue;
        const double x =
            (c.column + c.width / 2.0) * m_cell - metrics.horizontalAdvance(c.text) / 2;
        painter.drawText(QPointF(x, baseline), c.text);
      }
    }
  }

private:
  QList<QList<GridCharacter>> m_lines;
  double m_cell = 0;
  double m_lineHeight = 0;
  double m_ascent = 0;
};

}  // namespace

QList<GridCharacter> LayOutOnGrid(const QString& line) {
  QList<GridCharacter> grid;
  int column = 0;
  for (char32_t codePoint : line.toUcs4()) {
    const QString text = QString::fromUcs4(&codePoint, 1);
    const int width = text == u"\t" ? kTabColumns - column % kTabColumns : ColumnsOf(text);
    grid.append({text, column, width});
    column += width;
  }
  return grid;
}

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
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box.exec();
}
