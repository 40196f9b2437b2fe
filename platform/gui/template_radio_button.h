// TemplateRadioButton: a template's automatic radio button, which the keyboard reaches as a group.
#pragma once

#include <QRadioButton>

class QButtonGroup;

// The buttons of one radio group are one stop in the Tab chain, at the place of the stop button
// in template order: the checked button, or the group's first button while none is checked; the
// others take the focus by click only, whatever the template says of them. The arrow keys move
// the focus to the group's previous (Up, Left) or next (Down, Right) enabled button, wrapping
// round at either end as the windowing platform does, and click it: the check moves and the
// clicked notification goes out exactly as for a mouse click. Space clicks the focused button, as
// a mouse click does, so it notifies even when the button is checked already. The group is the
// exclusive QButtonGroup the dialog puts the button in, with ids 0, 1, ... in template order.
class TemplateRadioButton : public QRadioButton {
public:
  TemplateRadioButton(const QString& text, QWidget* parent);

protected:
  // Qt gives the Tab stop of a button group to whichever button takes the focus; here the
  // group's own rule holds instead.
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  // The nearest enabled, shown button of the group step places away (-1 or 1), nullptr when the
  // group has no other.
  QAbstractButton* Neighbour(int step);
};

// Gives the group's Tab stop to its checked button, or to its first button while none is
// checked; the dialog calls it once its groups are made, and every change of a check calls it
// again, by click or key or by program.
void PlaceRadioGroupTabStop(const QButtonGroup& group);
