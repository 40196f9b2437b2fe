// TemplateGroupBox: a template's group box, its frame drawn through the middle of its title.
#include "platform/gui/template_group_box.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kTitlePadding = 2;  // pixels between the title and the frame's line on either side
// The frame's corners: a 1-pixel ring between two rounded rectangles, whose radii give the
// rounding the platform shows.
constexpr qreal kOuterRadius = 2.375;  // pixels
constexpr qreal kInnerRadius = 1.875;  // pixels

}  // namespace

TemplateGroupBox::TemplateGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

void TemplateGroupBox::paintEvent(QPaintEvent*) {
  const QFontMetrics metrics = fontMetrics();
  // Measured in the application's font, not the box's: the frame stands where it does in a
  // dialog of any point size.
  const int halfLine = (QFontMetrics(QApplication::font()).height() + 1) / 2;
  // The title's width leaves room for a space after it, as the platform's measure does.
  const int titleWidth =
      std::max(metrics.size(Qt::TextShowMnemonic, title() + QLatin1Char(' ')).width(),
               metrics.horizontalAdvance(title()));
  const QRect label(halfLine + kTitlePadding, 0, titleWidth, metrics.height());
  const QRect gap = label.adjusted(-kTitlePadding, 0, kTitlePadding, 0);
  const QRectF frame = QRectF(rect()).adjusted(0, halfLine, 0, 0);

  QPainter painter(this);
  painter.save();
  painter.setClipRegion(QRegion(rect()) - gap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addRoundedRect(frame, kOuterRadius, kOuterRadius);
  ring.addRoundedRect(frame.adjusted(1, 1, -1, -1), kInnerRadius, kInnerRadius);
  painter.fillPath(ring, palette().color(QPalette::Mid));
  painter.restore();
  style()->drawItemText(&painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), title(), QPalette::WindowText);
}
