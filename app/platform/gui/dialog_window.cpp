// DialogWindow: the Qt dialog window behind a CDialog, routing its keys and closing to it.
#include "app/platform/gui/dialog_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "app/platform/gui/cdialog.h"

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

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  if (enter && plain && !HasDefaultButton()) {
    m_owner.EnterPressed();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool DialogWindow::HasDefaultButton() const {
  for (const QPushButton* button : findChildren<QPushButton*>()) {
    if (button->isDefault() && button->isVisible()) return true;
  }
  return false;
}
