// Dialog units: the template's font-relative measure, converted to pixels.
#include "platform/gui/dialog_units.h"

#include <QFontMetrics>
#include <cstdint>
#include <cstdlib>

// Measures a font for its base units and scales a template's rectangle by them, each value through
// one rounding division: with a baseX of 7, an x of 10 gives 70 / 4 = 17.5, so 18.
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int cx = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(cx / 26 + 1) / 2, metrics.height()};
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;  // the platform's answer to a division by zero
  // The product of two ints fits in 64 bits, though it may not fit in an int.
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = std::llabs(c) / 2;
  // Rounding works on magnitudes and the sign is put back last: -7 * 1 / 2 gives (7 + 1) / 2 = 4,
  // so -4.
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

QRect DialogRectToPixels(const DlgRect& rect, DialogBaseUnits units) {
  return {MulDiv(rect.x, units.baseX, 4), MulDiv(rect.y, units.baseY, 8),
          MulDiv(rect.cx, units.baseX, 4), MulDiv(rect.cy, units.baseY, 8)};
}
