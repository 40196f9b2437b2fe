// Utf8ToGbk (glibc's iconv) against Qt's GBK encoder (ICU), which wrote the report before: the
// same bytes for every text in the program's sources, and for every character either encodes.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringEncoder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/core/gbk.h"

namespace {

// The folders whose texts reach a report, a note, a message or the output.
const char* const kTextFolders[] = {"res", "dialogs",       "hotwater",     "report", "cli",
                                    "app", "platform/core", "platform/gui", "orifice"};

std::optional<std::string> QtGbk(const QString& text) {
  QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  if (!encoder.isValid()) return std::nullopt;
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return std::string(bytes.constData(), bytes.size());
}

// The contents of the string literals of a C++ source, escapes other than simple ones left
// out (they spell ASCII here). Comments and character literals are skipped.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (c == 'R' && i + 1 < source.size() && source[i + 1] == '"') {
      const size_t open = source.find('(', i + 2);
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const size_t end = source.find(close, open);
      literals.push_back(source.substr(open + 1, end - open - 1));
      i = end + close.size() - 1;
    } else if (c == '"' || c == '\'') {
      std::string text;
      for (++i; i < source.size() && source[i] != c; ++i) {
        if (source[i] != '\\') {
          text += source[i];
          continue;
        }
        const char escaped = source[++i];
        if (escaped == 'n') text += '\n';
        if (escaped == 't') text += '\t';
        if (escaped == '"' || escaped == '\\' || escaped == '\'') text += escaped;
      }
      if (c == '"') literals.push_back(text);
    }
  }
  return literals;
}

std::vector<std::string> ProgramTexts() {
  std::vector<std::string> texts;
  for (const char* folder : kTextFolders) {
    const std::filesystem::path path = std::filesystem::path(TAVO_SOURCE_DIR) / folder;
    if (!std::filesystem::exists(path)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string source{std::istreambuf_iterator<char>(in), {}};
      for (std::string& text : StringLiterals(source)) texts.push_back(std::move(text));
    }
  }
  return texts;
}

TEST(GbkAgreementTest, EveryTextOfTheProgramGivesTheSameBytes) {
  const std::vector<std::string> texts = ProgramTexts();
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
