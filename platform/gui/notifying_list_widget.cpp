// NotifyingListWidget: the list box widget, telling its dialog of selection changes by the user.
#include "platform/gui/notifying_list_widget.h"

#include <QMouseEvent>

NotifyingListWidget::NotifyingListWidget(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
}

void NotifyingListWidget::SetSelChangeHandler(std::function<void()> handler) {
  m_handler = std::move(handler);
}

void NotifyingListWidget::mousePressEvent(QMouseEvent* event) {
  // One notification per click on an entry, whether or not it changed the selection.
  m_inMousePress = true;
  QListWidget::mousePressEvent(event);
  m_inMousePress = false;
  if (itemAt(event->position().toPoint()) != nullptr && m_handler) m_handler();
}

void NotifyingListWidget::SelectionChanged() {
  if (!m_inMousePress && m_handler) m_handler();
}
