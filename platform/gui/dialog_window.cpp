// DialogWindow: the Qt dialog window behind a CDialog, routing its keys and closing to it.
#include "platform/gui/dialog_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/gui/cdialog.h"

DialogWindow::DialogWindow(CDialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}

void DialogWindow::End(int result) {
  m_ending = true;
  done(result);
  m_ending = false;
}

void DialogWindow::reject() {
  if (m_ending) return;
  m_owner.OnCancel();
}

// The close box is the Cancel action too; the window stays when OnCancel keeps it.
void DialogWindow::closeEvent(QCloseEvent* event) {
  if (m_ending || !isVisible()) {
    event->accept();
    return;
  }
  m_owner.OnCancel();
  if (isVisible()) {
    event->ignore();
  } else {
    event->accept();
  }
}

// A focused push button takes Enter itself. Without a default button of the template's, Qt
// would make one of the push buttons the default; Enter is OK then, as on the platform.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  if (enter && plain && !m_hasDefaultButton) {
    m_owner.EnterPressed();
    return;
  }
  QDialog::keyPressEvent(event);
}

void DialogWindow::SetHasDefaultButton(bool hasDefault) { m_hasDefaultButton = hasDefault; }
