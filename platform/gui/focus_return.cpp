// The focus handed back to a window that is still there.
#include "platform/gui/focus_return.h"

#include <QApplication>

FocusReturn::FocusReturn(QWidget* owner) : m_focus(QApplication::focusWidget()) {
  if (m_focus == nullptr && owner != nullptr) m_focus = owner->window();
}

FocusReturn::~FocusReturn() {
  if (m_focus == nullptr || !m_focus->isVisible()) return;
  m_focus->window()->activateWindow();
  m_focus->setFocus(Qt::ActiveWindowFocusReason);
}
