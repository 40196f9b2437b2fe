// The widget that stands for each kind of template control, with the control's styles applied.
#pragma once

#include "res/dialog_template.h"

class QWidget;

// A new widget for the control, a child of parent, not yet placed. Push buttons take the Enter
// key when focused; only kDefPushButton buttons are offered as the dialog's default (the caller
// picks one). Focus: kTabStop controls take it by Tab and click; other edits, lists and buttons
// by click only; texts, frames and icons never; a radio button as its radio group decides, once
// the dialog has made the group (see TemplateRadioButton). The object name is the identifier.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent);

// Gives the control the focus and, for an edit, selects its whole text.
void FocusAndSelect(QWidget* control);
