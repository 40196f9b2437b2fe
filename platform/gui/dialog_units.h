// Dialog units: the template's font-relative measure, converted to pixels.
#pragma once

#include <QFont>
#include <QRect>

#include "res/dialog_template.h"

// The base units of a font: baseX is half the average width, rounded, of the 52 letters
// A..Z a..z ((cx / 26 + 1) / 2); baseY is the font's height. One dialog unit is baseX / 4
// pixels across and baseY / 8 pixels down.
struct DialogBaseUnits {
  int baseX;
  int baseY;
};

// Measured on the font as it resolves on this system.
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

// a * b / c rounded half away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c);

// Each of x, y, width and height converted on its own, as controls are placed.
QRect DialogRectToPixels(const DlgRect& rect, DialogBaseUnits units);
