// The font of a dialog template, as this platform has it, and tavo's own CJK glyphs behind it.
#pragma once

#include <QFont>
#include <QSize>

#include "res/dialog_template.h"

class QWidget;

// The Windows dialog faces ("System", "MS Sans Serif", "MS Shell Dlg", ...) and any face this
// system lacks become the platform's general user-interface font; a face it has is used as
// named. The point size is the template's, scaled by the desktop's general font size (the
// application font) against the customary 9 points. The embedded CJK family stands behind it.
QFont DialogFont(const char* faceName, int pointSize);

// The template's DialogFont, made smaller by half points while the dialog it lays out would not
// fit in room, down to 6 points: at 192 DPI a 1920 x 1080 screen is 960 x 540 device-independent
// pixels, less than the hot-water dialog needs at its own size. Where it fits, DialogFont itself.
QFont DialogFontWithin(const DialogTemplate& tmpl, QSize room);

// The room for a dialog's inside on the window's screen: the screen's available area, less the
// frame and title bar the platform draws around a dialog.
QSize DialogRoom(const QWidget& window);

// The families the font draws with on this platform (DesktopFamilies), with the embedded CJK
// family behind them: the characters of tavo's texts that the system's font lacks draw with the
// embedded glyphs, any other character (a file name, a text of Qt's own dialogs) falls back to
// the system's fonts as before, and the font's metrics are those of the family that draws its
// Latin text. A font that has the embedded family already is returned as it is.
QFont WithCjkFallback(QFont font);

// The system's fixed-pitch font with the embedded CJK family behind it: the font of the
// character grid, on screen and in a column-laid-out box alike.
QFont GridFont();
