// The embedded CJK font: it holds every character of the program's texts, and it stands behind
// the dialog fonts without taking the place of their own family.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <string>
#include <vector>

#include "platform/gui/desktop_family.h"
#include "platform/gui/dialog_font.h"
#include "project/project_file.h"
#include "res/about_template.h"
#include "res/hot_water_template.h"
#include "res/main_menu.h"
#include "res/orifice_template.h"
#include "res/string_table.h"
#include "tests/support/gui_application.h"

namespace {

// Compared as an exact string with the raw font's own name and with entries of the family lists,
// so a font file built under another family name fails the tests below.
constexpr const char* kEmbeddedFamily = "tavo CJK";

// Collects captions, control texts, menu texts and both string tables in one list. A new template
// or table is covered only once it is added to these loops.
std::vector<std::string> ResourceTexts() {
  std::vector<std::string> texts;
  for (const DialogTemplate* dialog : {&kHotWaterTemplate, &kOrificeTemplate, &AboutTemplate}) {
    texts.emplace_back(dialog->caption);
    for (const ControlTemplate& control : dialog->controls) {
      // A control may have a null text, from which no std::string can be built; menu items below
      // get the same check.
      if (control.text != nullptr) texts.emplace_back(control.text);
    }
  }
  for (const PopupTemplate& popup : MainMenu) {
    texts.emplace_back(popup.text);
    for (const MenuItemTemplate& item : popup.items) {
      if (item.text != nullptr) texts.emplace_back(item.text);
    }
  }
  for (const StringResource& entry : StringTable) texts.emplace_back(entry.text);
  for (const StringResource& entry : FieldTipStrings) texts.emplace_back(entry.text);
  return texts;
}

TEST(EmbeddedFontTest, HoldsEveryCharacterBeyondAsciiOfTheResourceTexts) {
  GuiApplication();
  const QResource resource(QStringLiteral(":/fonts/tavo_cjk.ttf"));
  ASSERT_TRUE(resource.isValid());
  // QRawFont works on these bytes alone, without the font matching that could let an installed
  // font stand in for a missing glyph. The size, 12 pixels, has no bearing on which characters are
  // held.
  const QRawFont font(resource.uncompressedData(), 12);
  ASSERT_TRUE(font.isValid());
  EXPECT_EQ(font.familyName(), kEmbeddedFamily);
  int checked = 0;
  for (const std::string& text : ResourceTexts()) {
    // In UCS-4 a character beyond U+FFFF is one value, not two surrogates that would each be
    // looked up on their own.
    for (char32_t c : QString::fromStdString(text).toUcs4()) {
      if (c < 0x80) continue;
      ++checked;
      EXPECT_TRUE(font.supportsCharacter(c)) << text << ": U+" << std::hex << unsigned(c);
    }
  }
  EXPECT_GT(checked, 100);  // the texts are read, not skipped
}

// A damaged project's message comes from the project's reader, not from res/, and the window
// shows it all the same.
TEST(EmbeddedFontTest, HoldsTheProjectReadersMessages) {
  GuiApplication();
  const QResource resource(QStringLiteral(":/fonts/tavo_cjk.ttf"));
  const QRawFont font(resource.uncompressedData(), 12);
  // The brackets balance, so this is well-formed JSON nested 300 deep. The other inputs are an
  // unclosed object, a version alone and a calculation with nothing but its tool.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  for (const std::string& damaged :
       {deep, std::string("{"), std::string(R"({"version": 1})"),
        std::string(R"({"version": 1, "calculations": [{"tool": "orifice"}]})")}) {
    ProjectReadError error;
    // An input that is accepted leaves no error to turn into text, so the test stops there.
    ASSERT_FALSE(ParseProjectJson(damaged, error)) << damaged;
    const std::string text = ReadErrorText(error);
    for (char32_t c : QString::fromStdString(text).toUcs4()) {
      if (c >= 0x80)
        EXPECT_TRUE(font.supportsCharacter(c)) << text << ": U+" << std::hex << unsigned(c);
    }
  }
}

TEST(EmbeddedFontTest, StandsBehindTheDialogAndApplicationFontsOnce) {
  GuiApplication();
  const QString general =
      DesktopFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).front();
  // Qt tries the families in list order, so the CJK font serves only characters the first family
  // lacks. "System" gives way to the desktop's family, while an installed face keeps its name.
  EXPECT_EQ(DialogFont("System", 10).families(), QStringList({general, kEmbeddedFamily}));
  EXPECT_EQ(DialogFont("DejaVu Sans", 8).families(), QStringList({"DejaVu Sans", kEmbeddedFamily}));
  // Adding the fallback to a font that already has it must not list the family a second time.
  const QFont twice = WithCjkFallback(WithCjkFallback(QFont("DejaVu Sans", 9)));
  EXPECT_EQ(twice.families(), QStringList({"DejaVu Sans", kEmbeddedFamily}));
  EXPECT_TRUE(QFontDatabase::families().contains(kEmbeddedFamily));
}

}  // namespace
