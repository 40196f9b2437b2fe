// The font of a dialog template, as this platform has it, and tavo's own CJK glyphs behind it.
#include "platform/gui/dialog_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <array>

#include "platform/gui/desktop_family.h"
#include "platform/gui/dialog_units.h"

namespace {

// Faces that name the platform's dialog font rather than a typeface of their own.
constexpr std::array<const char*, 5> kDialogFaces{"System", "MS Sans Serif", "MS Shell Dlg",
                                                  "MS Shell Dlg 2", "Helv"};

// The sans faces fontconfig gives other locales, for which a Chinese locale's CJK system font
// stands in; a system without them (Windows) keeps its own.
constexpr std::array<const char*, 2> kLatinFaces{"DejaVu Sans", "Liberation Sans"};

// The desktop font size the templates' point sizes are drawn for.
constexpr double kCustomaryDesktopPoints = 9.0;

bool NamesDialogFace(const QString& face) {
  for (const char* dialogFace : kDialogFaces) {
    if (face.compare(QLatin1String(dialogFace), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

constexpr double kSmallestDialogPoints = 6.0;
constexpr double kDialogPointStep = 0.5;

// A user who enlarged the desktop's font gets dialogs enlarged in proportion.
double DesktopFontScale() {
  const double desktopPoints = QGuiApplication::font().pointSizeF();
  return desktopPoints > 0 ? desktopPoints / kCustomaryDesktopPoints : 1.0;
}

// The family of the embedded font; empty if the font database refused it.
QString RegisterEmbeddedCjkFont() {
  // An uncompressed resource: the data is used where it lies, without a copy.
  const QResource resource(QStringLiteral(":/fonts/tavo_cjk.ttf"));
  const int id = QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

// Whether the face draws Chinese itself, as fontconfig's choice of the system's font for a
// Chinese locale does (Noto Sans CJK SC on Debian).
bool IsCjkFace(const QString& family) {
  return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

}  // namespace

QFont WithCjkFallback(QFont font) {
  // The font database belongs to the process; the font enters it once.
  static const QString cjkFamily = RegisterEmbeddedCjkFont();
  if (cjkFamily.isEmpty() || font.families().contains(cjkFamily)) return font;
  // Behind an alias the font database holds no family of ("Sans Serif"), the embedded family
  // would come first and give the font its ascent, descent and height, while the desktop's font
  // drew every character the embedded one lacks, in lines as tall as its own (Noto Sans CJK's are
  // a quarter taller): labels sized by the one would cut the other.
  QStringList families = DesktopFamilies(font);
  families << cjkFamily;
  font.setFamilies(families);
  return font;
}

QFont DialogFont(const char* faceName, int pointSize) {
  const QString face = QString::fromUtf8(faceName != nullptr ? faceName : "");
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // A CJK system face has taller lines than the templates' rectangles hold: the dialogs take a
  // Latin face beside the embedded CJK one, as under any other locale.
  if (IsCjkFace(QFontInfo(font).family())) {
    for (const char* latin : kLatinFaces) {
      if (QFontDatabase::hasFamily(QLatin1String(latin))) {
        font.setFamilies(QStringList{QLatin1String(latin)});
        break;
      }
    }
  }
  if (!face.isEmpty() && !NamesDialogFace(face) && QFontDatabase::hasFamily(face)) {
    font.setFamilies(QStringList{face});
  }
  if (pointSize > 0) font.setPointSizeF(pointSize * DesktopFontScale());
  return WithCjkFallback(font);
}

QFont DialogFontWithin(const DialogTemplate& tmpl, QSize room) {
  QFont font = DialogFont(tmpl.fontName, tmpl.pointSize);
  for (;;) {
    const DialogBaseUnits units = MeasureDialogBaseUnits(font);
    const QSize size(MulDiv(tmpl.cx, units.baseX, 4), MulDiv(tmpl.cy, units.baseY, 8));
    const double smaller = font.pointSizeF() - kDialogPointStep;
    if ((size.width() <= room.width() && size.height() <= room.height()) ||
        smaller < kSmallestDialogPoints) {
      return font;
    }
    font.setPointSizeF(smaller);
  }
}

QSize DialogRoom(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QStyle* style = window.style();
  const int border = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  return screen->availableGeometry().size() - QSize(border, border + title);
}

QFont GridFont() { return WithCjkFallback(QFontDatabase::systemFont(QFontDatabase::FixedFont)); }
