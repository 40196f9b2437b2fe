// The desktop's font names on Linux, fontconfig's aliases: each stands for the one family
// fontconfig resolves it to, and a font with the embedded CJK family behind it measures as the
// family that draws its Latin text. The program runs with each desktop font (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "platform/gui/desktop_family.h"
#include "platform/gui/dialog_font.h"
#include "tests/support/gui_application.h"

namespace {

// The face that draws the text's first character.
QRawFont FaceOfFirstCharacter(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns(0, 1);
  return runs.isEmpty() ? QRawFont() : runs.front().rawFont();
}

TEST(DesktopFamilyTest, AnAliasStandsForTheFamilyItResolvesTo) {
  GuiApplication();
  for (const char* alias : {"Sans Serif", "Monospace"}) {
    SCOPED_TRACE(alias);
    const QStringList families = DesktopFamilies(QFont(alias, 10));
    ASSERT_EQ(families.size(), 1);
    EXPECT_NE(families.front(), alias);
    EXPECT_TRUE(QFontDatabase::families().contains(families.front()));
  }
}

TEST(DesktopFamilyTest, TheDialogAndGridFontsMeasureAsTheFaceOfTheirLatinText) {
  GuiApplication();
  const struct {
    const char* name;
    QFont font;
  } kFonts[] = {
      {"dialog font", DialogFont("System", 10)},
      {"small dialog font", DialogFont("MS Shell Dlg", 8)},
      {"application font", WithCjkFallback(QFontDatabase::systemFont(QFontDatabase::GeneralFont))},
      {"grid font", GridFont()},
  };
  for (const auto& [name, font] : kFonts) {
    SCOPED_TRACE(name);
    const QRawFont latin = FaceOfFirstCharacter(font, QStringLiteral("Agj"));
    ASSERT_TRUE(latin.isValid());
    EXPECT_EQ(QFontInfo(font).family().toStdString(), latin.familyName().toStdString());
    const QFontMetricsF metrics(font);
    EXPECT_EQ(metrics.ascent(), latin.ascent());
    EXPECT_EQ(metrics.descent(), latin.descent());
  }
}

}  // namespace
