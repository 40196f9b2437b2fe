// ToolbarButtonAccessible: a toolbar button of a command, as assistive technology sees it: named
// as the command (by its tooltip where another button shows the same text), with the command's
// shortcuts as its key bindings.
#pragma once

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QList>

class QToolButton;

// Qt's own interface of a toolbar button gives it the button's own shortcut, which a button
// that stands for a command never has: the command's shortcut belongs to its action.
class ToolbarButtonAccessible : public QAccessibleWidget {
public:
  explicit ToolbarButtonAccessible(QToolButton* button);

  // For QAccessible::installFactory: this interface for a toolbar's plain button of an action;
  // none for anything else, whose interface stays Qt's. Whether a text is shared is asked when
  // the name is read: the interface may be made before the toolbar has all its buttons.
  static QAccessibleInterface* Create(const QString& className, QObject* object);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

private:
  QToolButton* Button() const;
  QList<QKeySequence> Shortcuts() const;
};
