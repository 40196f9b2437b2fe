// Watches the whole application, so that a dialog needs nothing of its own for F1.
#include "app/shell/help_key_filter.h"

#include <QKeyEvent>
#include <QWidget>

#include "app/shell/user_manual.h"

HelpKeyFilter::HelpKeyFilter(UserManual& manual, QObject* parent)
    : QObject(parent), m_manual(manual) {}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<const QKeyEvent*>(event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !widget) return false;
  m_manual.Open(widget->window());
  return true;
}
