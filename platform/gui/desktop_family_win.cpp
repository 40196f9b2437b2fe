// DesktopFamilies on Windows, whose font names name faces: the names as they are.
#include "platform/gui/desktop_family.h"

QStringList DesktopFamilies(const QFont& font) {
  const QStringList families = font.families();
  return families.isEmpty() ? QStringList{font.family()} : families;
}
