// Utf8ToGbk (glibc's iconv) against Qt's GBK encoder (ICU), which wrote the report before: the
// same bytes for every text in the program's sources, and for every character either encodes.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringEncoder>
#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/gbk.h"
#include "tests/support/program_texts.h"

namespace {

std::optional<std::string> QtGbk(const QString& text) {
  QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  if (!encoder.isValid()) return std::nullopt;
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return std::string(bytes.constData(), bytes.size());
}

TEST(GbkAgreementTest, EveryTextOfTheProgramGivesTheSameBytes) {
  const std::vector<std::string> texts = ProgramTexts(TAVO_SOURCE_DIR);
  std::set<char32_t> characters;
  for (const std::string& text : texts) {
    const QString decoded = QString::fromUtf8(text);
    for (const char32_t c : decoded.toUcs4()) {
      if (c >= 0x80) characters.insert(c);
    }
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) continue;
    SCOPED_TRACE(text);
    const std::optional<std::string> ours = Utf8ToGbk(text);
    ASSERT_TRUE(ours.has_value()) << "a text of the program that GBK cannot hold";
    EXPECT_EQ(ours, QtGbk(decoded));
  }
  // The collection found the texts: the report's symbols, the notes' and the messages' words.
  for (const char32_t c : {U'°', U'Δ', U'ε', U'热', U'：', U'；', U'。', U'能'}) {
    EXPECT_EQ(characters.count(c), 1u) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_GT(characters.size(), 200u);
  std::cout << texts.size() << " texts, " << characters.size() << " characters beyond ASCII\n";
}

TEST(GbkAgreementTest, EveryCharacterEncodesAlikeOrIsRefused) {
  // Qt also maps the private-use block U+E000..U+F8FF to GBK's user-defined areas; iconv refuses
  // those, which no text of the program uses.
  int privateUse = 0;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const QString text = QString::fromUcs4(&c, 1);
    const std::optional<std::string> ours = Utf8ToGbk(text.toStdString());
    const std::optional<std::string> qt = QtGbk(text);
    if (c >= 0xE000 && c <= 0xF8FF && qt && !ours) {
      ++privateUse;
      continue;
    }
    if (ours != qt) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(privateUse, 2150);
}

}  // namespace
