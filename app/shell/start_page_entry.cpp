// StartPageEntry: measured and drawn like a raised tool button with two lines of text.
#include "app/shell/start_page_entry.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <algorithm>

namespace {

constexpr int kDescriptionEms = 36;  // the widest a description is laid out, in "M"s
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

}  // namespace

StartPageEntry::StartPageEntry(const QString& title, const QString& description, QWidget* parent)
    : QAbstractButton(parent), m_description(description) {
  setText(title);
  setAccessibleName(title);
  setAccessibleDescription(description);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int StartPageEntry::Margin() const { return fontMetrics().height() / 2; }

int StartPageEntry::TextLeft() const {
  return Margin() + (icon().isNull() ? 0 : iconSize().width() + Margin());
}

QRect StartPageEntry::DescriptionRect(int width) const {
  const int top = Margin() + fontMetrics().height();
  const int available = std::max(1, width - TextLeft() - Margin());
  const QRect bounds =
      fontMetrics().boundingRect(QRect(0, 0, available, 1 << 16), kTextFlags, m_description);
  return {TextLeft(), top, available, m_description.isEmpty() ? 0 : bounds.height()};
}

int StartPageEntry::heightForWidth(int width) const {
  const QRect description = DescriptionRect(width);
  const int text = description.bottom() + 1 - Margin();
  return 2 * Margin() + std::max(icon().isNull() ? 0 : iconSize().height(), text);
}

QSize StartPageEntry::sizeHint() const {
  const int title = fontMetrics().horizontalAdvance(text());
  const int description =
      std::min(fontMetrics().horizontalAdvance(m_description),
               fontMetrics().horizontalAdvance(QLatin1Char('M')) * kDescriptionEms);
  const int width = TextLeft() + std::max(title, description) + Margin();
  return {width, heightForWidth(width)};
}

// As narrow as eight ems, but only as tall as at its preferred width: a scroll area takes its
// page's minimum height as the least it needs, and the page's entries are laid out wider than
// their minimum, where their descriptions wrap to fewer lines. At any narrower width the page's
// height for that width tells the scroll area what it needs.
QSize StartPageEntry::minimumSizeHint() const {
  const int width = TextLeft() + fontMetrics().horizontalAdvance(QLatin1Char('M')) * 8 + Margin();
  return {width, heightForWidth(sizeHint().width())};
}

void StartPageEntry::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The panel of a raised tool button, shown under the pointer and while pressed.
  QStyleOptionToolButton panel;
  panel.initFrom(this);
  panel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  if (underMouse() || isDown())
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &panel, &painter, this);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }

  const int margin = Margin();
  if (!icon().isNull()) {
    icon().paint(&painter, QRect(QPoint(margin, margin), iconSize()), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
  }
  painter.setPen(palette().color(QPalette::Link));
  painter.drawText(QRect(TextLeft(), margin, width() - TextLeft() - margin, fontMetrics().height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(DescriptionRect(width()), kTextFlags, m_description);
}

// Outside a dialog a button takes Enter only when it asks for it.
void StartPageEntry::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat()) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}
