// The toolbar button's accessible interface: its name, state and press from the button, its
// key bindings from the action it stands for.
#include "app/shell/toolbar_button_accessible.h"

#include <QAction>
#include <QKeySequence>
#include <QToolBar>
#include <QToolButton>

namespace {

// Whether another button of the same toolbar shows the same text, as the two tools' "计算" do.
bool SharesItsText(const QToolButton& button) {
  const auto* bar = static_cast<const QToolBar*>(button.parent());
  for (QAction* action : bar->actions()) {
    const QWidget* other = bar->widgetForAction(action);
    if (other == &button || other == nullptr) continue;
    const auto* otherButton = qobject_cast<const QToolButton*>(other);
    if (otherButton != nullptr && otherButton->text() == button.text()) return true;
  }
  return false;
}

}  // namespace

ToolbarButtonAccessible::ToolbarButtonAccessible(QToolButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessibleInterface* ToolbarButtonAccessible::Create(const QString&, QObject* object) {
  auto* button = qobject_cast<QToolButton*>(object);
  if (button == nullptr || qobject_cast<QToolBar*>(button->parent()) == nullptr) return nullptr;
  const QAction* action = button->defaultAction();
  if (action == nullptr || action->isCheckable() || button->menu() != nullptr) return nullptr;
  return new ToolbarButtonAccessible(button);
}

QToolButton* ToolbarButtonAccessible::Button() const { return static_cast<QToolButton*>(widget()); }

QList<QKeySequence> ToolbarButtonAccessible::Shortcuts() const {
  const QAction* action = Button()->defaultAction();
  return action != nullptr ? action->shortcuts() : QList<QKeySequence>();
}

QString ToolbarButtonAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      // The button shows the action's icon text: its text without '&' and "...". A text that
      // another button shows too names neither; the tooltip says what the command starts.
      if (!Button()->accessibleName().isEmpty()) return Button()->accessibleName();
      if (SharesItsText(*Button()) && !Button()->toolTip().isEmpty()) return Button()->toolTip();
      return Button()->text();
    case QAccessible::Accelerator:
      return Shortcuts().value(0).toString();
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State ToolbarButtonAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.pressed = Button()->isDown();
  state.hotTracked = Button()->autoRaise();
  return state;
}

QStringList ToolbarButtonAccessible::actionNames() const {
  // Pressed only while enabled, but listed always, as a menu item is: its key binding is read
  // through it, and the shortcut is the command's whether the command is open now or not.
  return QStringList(pressAction()) << QAccessibleWidget::actionNames();
}

void ToolbarButtonAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction()) {
    QAccessibleWidget::doAction(actionName);
  } else if (Button()->isEnabled()) {
    Button()->click();
  }
}

QStringList ToolbarButtonAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName != pressAction()) return QAccessibleWidget::keyBindingsForAction(actionName);
  QStringList keys;
  for (const QKeySequence& key : Shortcuts()) keys << key.toString();
  return keys;
}
