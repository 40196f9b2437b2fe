// ShownMenuItems: the texts of a menu's items as the menu draws them.
#pragma once

#include <QStringList>

class QMenu;

// Each visible item other than a separator, in order: its text with the mnemonic's '&' and,
// after a TAB, the shortcut's text, as the menu hands it to the style to draw.
QStringList ShownMenuItems(QMenu& menu);
