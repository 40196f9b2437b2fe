// The font of a dialog template, as this platform has it.
#pragma once

#include <QFont>

// The Windows dialog faces ("System", "MS Sans Serif", "MS Shell Dlg", ...) and any face this
// system lacks become the platform's general user-interface font; a face it has is used as
// named. The point size is the template's, scaled by the desktop's general font size (the
// application font) against the customary 9 points.
QFont DialogFont(const char* faceName, int pointSize);
