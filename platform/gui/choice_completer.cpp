// ChoiceCompleter: the values a field offers to pick from, in a list under the field.
#include "platform/gui/choice_completer.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

ChoiceCompleter::ChoiceCompleter(const QStringList& choices, QLineEdit& field)
    : QCompleter(&field), m_field(field) {
  setModel(new QStringListModel(choices, this));
  setCompletionMode(QCompleter::PopupCompletion);
  setModelSorting(QCompleter::UnsortedModel);            // in the order given, sizes as numbers
  setMaxVisibleItems(static_cast<int>(choices.size()));  // all of them, with no scroll bar
  m_list = popup();  // made now: an event filtered later never makes it, nor one on the way
  field.setCompleter(this);
  field.installEventFilter(this);
}

void ChoiceCompleter::ShowAllChoices() {
  setCompletionPrefix(QString());
  complete();
  const QModelIndexList held = completionModel()->match(
      completionModel()->index(0, 0), Qt::DisplayRole, m_field.text(), 1, Qt::MatchExactly);
  if (!held.isEmpty()) m_list->setCurrentIndex(held.front());
}

bool ChoiceCompleter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_field && OpensTheList(*event)) {
    ShowAllChoices();
    return true;
  }
  if (watched != m_list) return QCompleter::eventFilter(watched, event);
  if (event->type() == QEvent::Show) {
    FitPopupToChoices();
    m_textBeforeList = m_field.text();
  }
  const bool escape = event->type() == QEvent::KeyPress &&
                      static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
  const bool handled = QCompleter::eventFilter(watched, event);
  // The rows gone through showed in the field; Escape takes back what it held before.
  if (escape) m_field.setText(m_textBeforeList);
  return handled;
}

bool ChoiceCompleter::OpensTheList(const QEvent& event) const {
  if (event.type() != QEvent::KeyPress || !m_field.isEnabled() || m_field.isReadOnly()) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(event);
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Down) {
    return modifiers == Qt::NoModifier || modifiers == Qt::AltModifier;
  }
  return key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier;
}

// The list is as wide as the field, or as its widest choice where that is wider, at any scale.
void ChoiceCompleter::FitPopupToChoices() {
  const int frame = 2 * m_list->frameWidth();
  m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + frame);
}
