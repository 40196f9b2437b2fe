// The view's accessible text: every query answered from the view's own lines and places.
#include "app/report_view/tavo_view_accessible.h"

#include <algorithm>

#include "app/report_view/tavo_view.h"

// Presents the view to assistive technology as one read-only, multi-line document without
// children. Qt reaches it through Create, which the view installs as a factory, and finds the text
// functions through interface_cast. Nothing is stored here: queries go to the view, whose offsets
// count into its lines joined by "\n", and changes of caret or selection go through its
// SelectOffsets, which clamps, scrolls and announces. Points and rectangles are turned between
// screen and viewport coordinates on the way.
TavoViewAccessible::TavoViewAccessible(CTavoView* view)
    : QAccessibleWidget(view, QAccessible::Document) {}

QAccessibleInterface* TavoViewAccessible::Create(const QString&, QObject* object) {
  // Tested by the object's C++ type, since the view has no Q_OBJECT and so no class name of its
  // own for Qt to pass.
  auto* view = dynamic_cast<CTavoView*>(object);
  return view ? new TavoViewAccessible(view) : nullptr;
}

CTavoView* TavoViewAccessible::View() const { return static_cast<CTavoView*>(widget()); }

QString TavoViewAccessible::text(QAccessible::Text t) const {
  // A name set on the widget itself goes before the document's title.
  if (t == QAccessible::Name && View()->accessibleName().isEmpty()) return View()->Title();
  return QAccessibleWidget::text(t);
}

QAccessible::State TavoViewAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void* TavoViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast to the text base must come before the change to void*: with several bases its address
  // can differ from this object's, and Qt casts the pointer straight back to that type.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// No children, so the scroll bars and the viewport are not offered as parts of the document. The
// three functions below must agree with this count.
int TavoViewAccessible::childCount() const { return 0; }

QAccessibleInterface* TavoViewAccessible::child(int) const { return nullptr; }

int TavoViewAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessibleInterface* TavoViewAccessible::childAt(int, int) const { return nullptr; }

// The view has at most one selection, so only index 0 can have a range; otherwise both ends are 0.
void TavoViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  if (selectionIndex != 0 || !View()->HasSelection()) return;
  const auto [from, to] = View()->SelectionOffsets();
  *startOffset = static_cast<int>(from);
  *endOffset = static_cast<int>(to);
}

int TavoViewAccessible::selectionCount() const { return View()->HasSelection() ? 1 : 0; }

// Replaces the present selection, as the view holds only one.
void TavoViewAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TavoViewAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  // Anchor and caret both go to the caret's place, which ends the selection without moving the
  // caret.
  const qsizetype caret = View()->CaretOffset();
  View()->SelectOffsets(caret, caret);
}

void TavoViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // The start becomes the anchor and the end the caret, so a start greater than the end selects
  // backwards.
  if (selectionIndex == 0) View()->SelectOffsets(startOffset, endOffset);
}

int TavoViewAccessible::cursorPosition() const { return static_cast<int>(View()->CaretOffset()); }

void TavoViewAccessible::setCursorPosition(int position) {
  View()->SelectOffsets(position, position);
}

QString TavoViewAccessible::text(int startOffset, int endOffset) const {
  const QString& text = View()->Text();
  const qsizetype from = std::clamp<qsizetype>(startOffset, 0, text.size());
  // Clamped from the start already found, so a reversed range is empty: 8 to 3 in a text of 10
  // gives 8 to 8.
  const qsizetype to = std::clamp<qsizetype>(endOffset, from, text.size());
  return text.mid(from, to - from);
}

int TavoViewAccessible::characterCount() const { return static_cast<int>(View()->Text().size()); }

QRect TavoViewAccessible::characterRect(int offset) const {
  // An offset equal to the count is valid: the caret may stand there, after the last character.
  if (offset < 0 || offset > characterCount()) return {};
  const QRect cell = View()->CharacterRect(offset);
  return {View()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

int TavoViewAccessible::offsetAtPoint(const QPoint& point) const {
  return static_cast<int>(View()->CharacterAt(View()->viewport()->mapFromGlobal(point)));
}

// Only the start is brought into sight; the end index is ignored.
void TavoViewAccessible::scrollToSubstring(int startIndex, int) {
  View()->ScrollToOffset(startIndex);
}

QString TavoViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One plain run: the report has no formatting.
  *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
  *endOffset = *startOffset < 0 ? -1 : characterCount();
  return {};
}
