// ShowColumnTextBox: the grid of a column-laid-out text in a modal box with one OK button.
#include "app/platform/gui/column_text_box.h"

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

#include "app/platform/core/gbk.h"
#include "app/platform/core/ui_service.h"

namespace {

constexpr int kTabColumns = 8;
constexpr int kIconPixels = 32;

// The text's lines drawn in the fixed-pitch font, each character centred in its cells.
class ColumnTextView : public QWidget {
public:
  ColumnTextView(const QString& text, QWidget* parent)
      : QWidget(parent), m_lines(text.split(u'\n'))
  {
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped; an empty text keeps its
    // one empty line.
    if (m_lines.size() > 1 && m_lines.back().isEmpty()) m_lines.removeLast();  // the last line end
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetricsF metrics(font());
    // A cell is wide enough for a Latin character and for half of a Chinese one.
    m_cell = std::max(metrics.horizontalAdvance(u'0'), metrics.horizontalAdvance(u'汉') / 2);
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
  }

  // The widest line's columns times the cell width, by the number of lines, rounded up so that no
  // fraction of a pixel is cut off.
  QSize sizeHint() const override
  {
    int columns = 0;
    for (const QString& line : m_lines) columns = std::max(columns, ColumnsAfter(line));
    return {static_cast<int>(std::ceil(columns * m_cell)),
            static_cast<int>(std::ceil(m_lines.size() * m_lineHeight))};
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    const QFontMetricsF metrics(font());
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
      const QString& line = m_lines[row];
      const QList<int> columns = CharacterColumns(line);
      const double baseline = row * m_lineHeight + m_ascent;
      qsizetype at = 0;
      for (int column : columns) {
        // Steps through the line exactly as CharacterColumns does, since each entry of columns
        // belongs to one character, not to one UTF-16 unit.
        const qsizetype length = line[at].isHighSurrogate() ? 2 : 1;
        const QString character = line.mid(at, length);
        at += length;
        // A tab draws nothing; its jump is already in the next character's column.
        if (character == u"\t") continue;
        const double cells = ColumnsOf(character) * m_cell;
        // With 8-pixel cells, a two-cell character 14 pixels wide starts (16 - 14) / 2 = 1 pixel
        // into its cells.
        const double x = column * m_cell + (cells - metrics.horizontalAdvance(character)) / 2;
        painter.drawText(QPointF(x, baseline), character);
      }
    }
  }

private:
  static int ColumnsAfter(const QString& line)
  {
    const QList<int> columns = CharacterColumns(line);
    if (columns.isEmpty()) return 0;
    // The last character's start plus its own width; a low surrogate at the end means that
    // character takes two units. A trailing tab adds one column, not the distance to the next
    // stop.
    return columns.back() + ColumnsOf(QStringView(line).right(line.back().isLowSurrogate() ? 2 : 1));
  }

  QStringList m_lines;
  // Measured once in the constructor; size and painting both use these values, so they agree.
  double m_cell = 0;
  double m_lineHeight = 0;
  double m_ascent = 0;
};

}  // namespace

int ColumnsOf(QStringView character)
{
  if (character == u"\t") return 1;
  const std::optional<std::string> gbk = Utf8ToGbk(character.toString().toStdString());
  // Two GBK bytes take two columns. A character GBK cannot express counts as one.
  return gbk && gbk->size() == 2 ? 2 : 1;
}

QList<int> CharacterColumns(QStringView line)
{
  QList<int> columns;
  int column = 0;
  for (qsizetype at = 0; at < line.size();) {
    // A high surrogate that ends the line has no partner and is taken alone.
    const qsizetype length = line[at].isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
    const QStringView character = line.mid(at, length);
    columns.append(column);
    // A tab goes on to the next multiple of 8, a full 8 when already on one: 3 gives (3 / 8 + 1) *
    // 8 = 8, and 8 gives 16. So in "汉a\tb" the characters start at 0, 2, 3 and 8.
    column = character == u"\t" ? (column / kTabColumns + 1) * kTabColumns
                                : column + ColumnsOf(character);
    at += length;
  }
  return columns;
}

void ShowColumnTextBox(QWidget* owner, const QString& text, const QString& caption, unsigned style)
{
  QDialog box(owner);
  box.setWindowTitle(caption.isEmpty() ? QString::fromUtf8(kApplicationTitle) : caption);
  auto* body = new QHBoxLayout;
  // Only the information icon is honoured; other bits of style have no effect.
  if ((style & MB_ICONINFORMATION) != 0) {
    auto* icon = new QLabel(&box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconPixels));
    icon->setAlignment(Qt::AlignTop);
    body->addWidget(icon);
  }
  body->addWidget(new ColumnTextView(text, &box));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  auto* layout = new QVBoxLayout(&box);
  layout->addLayout(body);
  layout->addWidget(buttons);
  // Holds the box at its size hint, which includes the view's, so the user cannot shrink it and
  // cut off the text.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Blocks until the box is closed; the result is dropped, so OK and the close box count the same.
  box.exec();
}
