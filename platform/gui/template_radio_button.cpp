// TemplateRadioButton: a template's automatic radio button, which the keyboard reaches as a group.
#include "platform/gui/template_radio_button.h"

#include <QButtonGroup>
#include <QKeyEvent>

TemplateRadioButton::TemplateRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
  // Stays auto-exclusive, as assistive technology tells a radio button from a check box by it;
  // inside its button group only the group's exclusivity holds.
  // Unchecking the last checked button (a group written to none) moves the stop as well.
  connect(this, &QAbstractButton::toggled, this, [this] {
    if (group() != nullptr) PlaceRadioGroupTabStop(*group());
  });
}

void TemplateRadioButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);
  if (group() != nullptr) PlaceRadioGroupTabStop(*group());
}

// Qt's own arrow keys look for a button in the pressed direction on screen, which in a group of
// buttons side by side finds none for Up and Down; the platform walks the group's order instead.
void TemplateRadioButton::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step = 1;
      break;
    default:
      QRadioButton::keyPressEvent(event);
      return;
  }
  event->accept();
  if (QAbstractButton* next = Neighbour(step)) {
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
  }
}

QAbstractButton* TemplateRadioButton::Neighbour(int step) {
  const QButtonGroup* radioGroup = group();
  if (radioGroup == nullptr) return nullptr;
  const int count = static_cast<int>(radioGroup->buttons().size());
  const int self = radioGroup->id(this);
  for (int distance = 1; distance < count; ++distance) {
    const int choice = ((self + step * distance) % count + count) % count;
    QAbstractButton* button = radioGroup->button(choice);
    if (button != nullptr && button->isEnabled() && !button->isHidden()) return button;
  }
  return nullptr;
}

void PlaceRadioGroupTabStop(const QButtonGroup& group) {
  const QList<QAbstractButton*> buttons = group.buttons();  // in the order they were added
  if (buttons.isEmpty()) return;
  QAbstractButton* stop = buttons.front();
  for (QAbstractButton* button : buttons) {
    if (button->isChecked()) {
      stop = button;
      break;
    }
  }
  for (QAbstractButton* button : buttons) {
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}
