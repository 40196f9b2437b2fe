// DesktopFamilies on fontconfig: the family an alias resolves to.
#include "platform/gui/desktop_family.h"

#include <QFontInfo>

QStringList DesktopFamilies(const QFont& font) { return {QFontInfo(font).family()}; }
