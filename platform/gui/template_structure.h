// What a template's control order and rectangles say beyond each control: its radio groups,
// its default button and the label of each field.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "res/dialog_template.h"

// Each radio group as the template indices of its buttons, in template order. A group starts at
// a radio button with kGroup (or at a radio button that follows no open group) and runs to the
// next control with kGroup; controls in between that are no radio buttons do not count.
std::vector<std::vector<int>> RadioGroupsOf(std::span<const ControlTemplate> controls);

// The index of the default push button: the last kDefPushButton in template order (each one
// takes the default from those before it), -1 when there is none.
int DefaultButtonIndex(std::span<const ControlTemplate> controls);

// The name a screen reader gives the control at index: for an edit or a list box, the static
// text to its left on the same row (the nearest one), or failing that the title of the group
// box around it; for a radio button, its own text; empty otherwise. A closing colon and
// '&' mnemonic marks are left out.
std::string AccessibleNameOf(std::span<const ControlTemplate> controls, int index);
