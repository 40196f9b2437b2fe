// TavoViewAccessible: the view as assistive technology sees it: a read-only document named
// after its file, whose text is read line by line, with its caret and selection.
#pragma once

#include <QAccessibleWidget>

class CTavoView;

class TavoViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit TavoViewAccessible(CTavoView* view);

  // For QAccessible::installFactory: this interface for a view, none for any other object.
  static QAccessibleInterface* Create(const QString& className, QObject* object);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  // The text is all there is to read: the viewport and the scroll bars are left out.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // One selection at most; offsets into the lines joined by "\n".
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  // In screen coordinates.
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
  CTavoView* View() const;
};
