// The note field: plain text, its line ends and tabs as typed, as the file and the book keep them.
#include "app/project_view/note_field.h"

#include <QKeyEvent>

NoteField::NoteField(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(false);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void NoteField::ShowNote(const QString& note) {
  m_shown = note;
  if (toPlainText() != note) setPlainText(note);
}

void NoteField::Commit() {
  const QString typed = toPlainText();
  if (typed == m_shown || !m_committed) return;
  m_shown = typed;
  m_committed(typed);
}

void NoteField::focusOutEvent(QFocusEvent* event) {
  Commit();
  QPlainTextEdit::focusOutEvent(event);
}

void NoteField::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & Qt::ControlModifier)) {
    Commit();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}
