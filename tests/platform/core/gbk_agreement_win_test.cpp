// Utf8ToGbk and GbkToUtf8 on code page 936 against the same functions on Linux (glibc's iconv),
// whose results tavo_gbk_reference wrote to the file named by TAVO_GBK_REFERENCE: the same bytes
// for every text of the program, and for every character and GBK sequence either side takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/gbk.h"
#include "platform/core/utf16.h"

namespace {

// Takes two digits at a time, so "a1e3" gives the bytes A1 E3. A single digit left at the end is
// ignored, and a pair that does not start with a hexadecimal digit makes std::stoi throw.
std::string Unhex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

std::optional<std::string> UnhexOrNothing(const std::string& hex) {
  if (hex == "-") return std::nullopt;
  return Unhex(hex);
}

// In decoded and texts an empty optional means that Linux refused the input. In characters a
// refusal shows only as a missing key.
struct Reference {
  std::map<char32_t, std::string> characters;  // every character Linux encodes
  std::map<std::string, std::optional<std::string>> decoded;
  std::map<std::string, std::optional<std::string>> texts;
};

// Nothing is returned only when the variable is unset. A file that cannot be opened gives an empty
// Reference, which the size check in SetUp turns down.
std::optional<Reference> ReadReference() {
  const char* path = std::getenv("TAVO_GBK_REFERENCE");
  if (path == nullptr) return std::nullopt;
  std::ifstream in(path);
  Reference reference;
  std::string kind, key, value;
  // A line "C b0 a1e3" stores the bytes A1 E3 under U+00B0. Reading stops at the first incomplete
  // triple, so a file cut short gives fewer entries and no error here.
  while (in >> kind >> key >> value) {
    if (kind == "C") reference.characters[std::stoul(key, nullptr, 16)] = Unhex(value);
    if (kind == "D") reference.decoded[Unhex(key)] = UnhexOrNothing(value);
    if (kind == "T") reference.texts[Unhex(key)] = UnhexOrNothing(value);
  }
  return reference;
}

class GbkAgreementWindowsTest : public testing::Test {
protected:
  // The reference is read once for the suite, and the tests only look things up in it.
  static void SetUpTestSuite() { s_reference = ReadReference(); }
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests can dereference
    // s_reference unchecked.
    ASSERT_TRUE(s_reference.has_value()) << "TAVO_GBK_REFERENCE names no file";
    ASSERT_GT(s_reference->characters.size(), 20000u) << "the reference holds too little";
  }
  static std::optional<Reference> s_reference;
};

std::optional<Reference> GbkAgreementWindowsTest::s_reference;

TEST_F(GbkAgreementWindowsTest, EveryTextOfTheProgramGivesTheSameBytes) {
  ASSERT_GT(s_reference->texts.size(), 150u);
  for (const auto& [text, bytes] : s_reference->texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Utf8ToGbk(text), bytes);
    // Only a text that GBK can hold is read back; for a refused one, both sides giving nothing is
    // the whole check.
    if (bytes) {
      EXPECT_EQ(GbkToUtf8(*bytes), text);
    }
  }
  std::cout << s_reference->texts.size() << " texts beyond ASCII\n";
}

TEST_F(GbkAgreementWindowsTest, EveryCharacterEncodesAlikeOrIsRefused) {
  int differing = 0;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const auto linux = s_reference->characters.find(c);
    const std::optional<std::string> expected =
        linux == s_reference->characters.end() ? std::nullopt
                                               : std::optional<std::string>(linux->second);
    // The count goes up only on a mismatch, since && skips it otherwise. All mismatches are
    // counted but only the first 20 are printed.
    if (Utf8ToGbk(Utf8Of(c)) != expected && ++differing <= 20)
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(GbkAgreementWindowsTest, EverySequenceDecodesAlikeOrIsRefused) {
  int differing = 0;
  for (const auto& [bytes, text] : s_reference->decoded) {
    if (GbkToUtf8(bytes) != text && ++differing <= 20) {
      // Masking with 0xFF undoes sign extension: where char is signed, byte 81 would otherwise
      // print as ffffff81. A sequence of one byte shows 0 as its second.
      ADD_FAILURE() << "bytes " << std::hex << (static_cast<unsigned>(bytes[0]) & 0xFF) << " "
                    << (bytes.size() > 1 ? static_cast<unsigned>(bytes[1]) & 0xFF : 0);
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
