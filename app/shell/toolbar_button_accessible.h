// ToolbarButtonAccessible: a toolbar button of a command with a shortcut, as assistive
// technology sees it: named as the command, with the command's shortcut as its key binding.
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

  // For QAccessible::installFactory: this interface for a toolbar's plain button whose action
  // has a shortcut; none for anything else, whose interface stays Qt's.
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
