// Field number text: what reading accepts and refuses, what writing shows, the round trip, and
// independence from the C library's locale.
#include "platform/core/field_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/locale_guard.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// A NaN's sign bit is the processor's choice: both must show alike.
const float kNegativeNaN = std::copysign(kNaN, -1.0f);
// This is 2^-149, about 1.4e-45. The text 1e-45 is nearer to it than to zero and so reads as this
// value, while 1e-50 would round to zero and is refused.
constexpr float kSmallestSubnormal = std::numeric_limits<float>::denorm_min();

struct FloatReading {
  const char* text;
  std::optional<float> expected;  // nullopt: refused
};

// The upper limit is set by rounding. The largest float is about 3.40282347e38, and texts from
// about 3.40282357e38 up round to infinity. So 3.4028235e38 is accepted and 3.4028236e38 is
// refused, while infinity itself is accepted when spelled out as inf.
const FloatReading kFloatReadings[] = {
    {"1.15", 1.15f},
    {"0", 0.0f},
    {"-0", -0.0f},
    {"60", 60.0f},
    {"  60  ", 60.0f},
    {"\t60\t", 60.0f},
    {"+60.0", 60.0f},
    {" +60.0 ", 60.0f},
    {"-2.5", -2.5f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"1e3", 1000.0f},
    {"1E3", 1000.0f},
    {"2.5e-1", 0.25f},
    {"-1e+2", -100.0f},
    {"581.94446", 581.94446f},
    {"3.4028235e38", std::numeric_limits<float>::max()},
    {"1e-45", kSmallestSubnormal},  // subnormals are kept
    {"1e-40", 1e-40f},
    {"0e-50", 0.0f},  // zero written with any exponent is zero
    {"inf", kInf},
    {"-inf", -kInf},
    {"+inf", kInf},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"1,5", std::nullopt},  // a comma is never a decimal mark
    {"2.5x", std::nullopt},
    {"x2.5", std::nullopt},
    {"1 5", std::nullopt},
    {"1e", std::nullopt},
    {"e3", std::nullopt},
    {"+-1", std::nullopt},
    {"-+1", std::nullopt},
    {"++1", std::nullopt},
    {"--1", std::nullopt},
    {"- 1", std::nullopt},
    {"0x10", std::nullopt},
    {"1e39", std::nullopt},  // beyond the float range
    {"-1e39", std::nullopt},
    {"3.4028236e38", std::nullopt},  // rounds past the largest float
    {"1e999", std::nullopt},
    {"1e-50", std::nullopt},  // nonzero, but too small for any float
    {"-1e-50", std::nullopt},
    {"60\n", std::nullopt},
};

TEST(ParseFieldFloat, AcceptsTheNumberAndNothingElse) {
  for (const FloatReading& row : kFloatReadings) {
    SCOPED_TRACE(testing::Message() << '"' << row.text << '"');
    const std::optional<float> got = ParseFieldFloat(row.text);
    // Fatal, so that the row's expected value is read below only when it has one.
    ASSERT_EQ(got.has_value(), row.expected.has_value());
    if (got) {
      EXPECT_EQ(*got, *row.expected);
      // -0 and 0 compare equal, so the sign needs a check of its own.
      EXPECT_EQ(std::signbit(*got), std::signbit(*row.expected));
    }
  }
}

// NaN equals nothing, itself included, so these texts cannot be rows of the table above.
TEST(ParseFieldFloat, ReadsNaN) {
  for (const char* text : {"nan", "-nan", " nan "}) {
    SCOPED_TRACE(text);
    const std::optional<float> got = ParseFieldFloat(text);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(std::isnan(*got));
  }
}

// The views end at "12.5" and "12" with no terminator behind them. A reader that ran on to the
// string's end would meet the x and refuse both.
TEST(ParseFieldFloat, ReadsOnlyTheViewNotWhatFollowsIt) {
  const std::string text = "12.5x";
  EXPECT_EQ(ParseFieldFloat(std::string_view(text).substr(0, 4)), 12.5f);
  EXPECT_EQ(ParseFieldInt(std::string_view(text).substr(0, 2)), 12);
}

struct IntReading {
  const char* text;
  std::optional<int> expected;
};

// The refusals past the limits catch wrapping: 4294967296 is 2^32 and would become 0 if cut to 32
// bits. The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit an
// int.
const IntReading kIntReadings[] = {
    {"150", 150},
    {" 150 ", 150},
    {"+150", 150},
    {"-150", -150},
    {"0", 0},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},  // one past 32 bits
    {"-2147483649", std::nullopt},
    {"4294967296", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"1.5", std::nullopt},
    {"150.", std::nullopt},
    {"1e3", std::nullopt},
    {"0x10", std::nullopt},
    {"15 0", std::nullopt},
    {"+-1", std::nullopt},
    {"1,5", std::nullopt},
};

TEST(ParseFieldInt, AcceptsA32BitDecimalAndNothingElse) {
  for (const IntReading& row : kIntReadings) {
    SCOPED_TRACE(testing::Message() << '"' << row.text << '"');
    EXPECT_EQ(ParseFieldInt(row.text), row.expected);
  }
}

TEST(FieldTextFromFloat, ShowsTheShortestTextThatReadsBack) {
  // Makes sure that copysign did set the sign; otherwise the two NaN rows would test the same
  // value.
  ASSERT_TRUE(std::signbit(kNegativeNaN));
  // Shortest means the fewest digits that still read back as the same float, not the float's exact
  // value: 0.7f is really about 0.69999999, yet 0.7 is enough to find it again. 116388.89f needs
  // all eight digits.
  const std::pair<float, const char*> rows[] = {
      {1.15f, "1.15"},
      {0.7f, "0.7"},
      {0.2f, "0.2"},
      {581.94446f, "581.94446"},
      {5810.0f, "5810"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {-58.194447f, "-58.194447"},
      {116388.89f, "116388.89"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNaN, "nan"},
      {kNegativeNaN, "nan"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {kSmallestSubnormal, "1e-45"},
  };
  for (const auto& [value, text] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FieldTextFromFloat(value), text);
  }
}

TEST(FieldTextFromInt, ShowsDecimal) {
  EXPECT_EQ(FieldTextFromInt(150), "150");
  EXPECT_EQ(FieldTextFromInt(-1), "-1");
  EXPECT_EQ(FieldTextFromInt(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(FieldTextFromInt(2147483647), "2147483647");
}

// Whether the reading took the text for its float's shortest.
bool ReadAsShortest(std::string_view text) {
  const std::optional<FieldFloat> read = ReadFieldFloat(text);
  // False both for a text that is refused and for one that is accepted but not known to be the
  // shortest.
  return read && read->shortest;
}

// A decimal of up to six significant digits survives the trip through a float, which is why such a
// text can be known as the shortest without writing the float out. The answer is one-sided:
// 1234567 is an exact float, yet its seven digits are enough for false. 100000 is false for
// another reason, since 1e+05 is one character shorter.
TEST(ReadFieldFloat, KnowsTheShortestTextOnlyOfPlainDecimalsOfSixDigits) {
  const std::pair<const char*, bool> rows[] = {
      {"0", true},          {"-0", true},
      {"1588.1", true},     {"0.25", true},
      {"-0.25", true},      {"1500", true},
      {"10000", true},      {"0.001", true},
      {"123456", true},     {"0.123456", true},
      {"12345.6", true},    {"-99.999", true},
      {"0.000123", true},   {"-0.0001234", true},
      {"", false},          {"-", false},
      {"+5", false},        {" 5", false},
      {"5 ", false},        {"05", false},
      {"00", false},        {"-05.5", false},
      {"5.", false},        {".5", false},
      {"5.0", false},       {"0.0", false},
      {"-0.0", false},      {"1e3", false},
      {"1E3", false},       {"100000", false},
      {"0.0001", false},    {"1234567", false},
      {"1.0000001", false}, {"0.1000000001", false},
      {"nan", false},       {"inf", false},
      {"-inf", false},      {"1,5", false},
      {"--1", false},       {"1.2.3", false},
      {"1-", false},        {"0x10", false},
  };
  for (const auto& [text, shortest] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadAsShortest(text), shortest);
    // Just the true rows promise anything about the written text, so the false ones are not
    // written back.
    if (shortest) {
      EXPECT_EQ(FieldTextFromFloat(ReadFieldFloat(text)->value), text);
    }
  }
}

// m * 10^exponent in fixed notation, with whatever zeros that takes, as a table might hold it.
std::string FixedText(std::uint32_t m, int exponent) {
  std::string digits = std::to_string(m);
  // With m = 12 and exponent 3 this gives 12000; with m = 0 it gives 0000, so the sweep also
  // covers texts with needless leading zeros.
  if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
  const auto point = static_cast<std::size_t>(-exponent);
  // Puts the point inside the digits: 12345 with exponent -2 becomes 123.45. The comparison is
  // strict so that 25 with exponent -2 falls through and gets its leading zero, as 0.25 and not
  // .25.
  if (digits.size() > point) return digits.insert(digits.size() - point, ".");
  // Fills the gap after the point with zeros: 5 with exponent -3 becomes 0.005.
  return "0." + std::string(point - digits.size(), '0') + digits;
}

// A text taken for its float's own must be exactly what writing that float gives.
TEST(ReadFieldFloat, EveryTextItTakesForTheShortestIsTheTextOfItsFloat) {
  // Every mantissa below 20000 covers the short texts and their trailing zeros. The strided range
  // then runs from six digits into seven, across the limit of what may be taken for the shortest.
  // All values stay within the float range, the largest being below 1e14.
  std::vector<std::uint32_t> mantissas;
  for (std::uint32_t m = 0; m < 20000; ++m) mantissas.push_back(m);
  for (std::uint32_t m = 100000; m < 10000000; m += 977) mantissas.push_back(m);
  std::size_t taken = 0;
  for (std::uint32_t m : mantissas) {
    for (int exponent = -9; exponent <= 7; ++exponent) {
      for (const std::string& text : {FixedText(m, exponent), "-" + FixedText(m, exponent)}) {
        const std::optional<FieldFloat> read = ReadFieldFloat(text);
        ASSERT_TRUE(read.has_value()) << text;
        // Not recognising a shortest text is allowed; claiming one wrongly is not. The counter
        // keeps the test from passing with a reader that never makes the claim.
        if (!read->shortest) continue;
        ++taken;
        ASSERT_EQ(FieldTextFromFloat(read->value), text);
      }
    }
  }
  EXPECT_GT(taken, mantissas.size());  // the sweep reached the texts it is about
}

// Plain decimals are read by a shortcut of their own: it must give what from_chars gives.
TEST(ParseFieldFloat, ReadsPlainDecimalsAsFromCharsDoes) {
  // No text here has a plus sign or spaces, because from_chars, which supplies the expected value,
  // refuses both.
  std::vector<std::string> texts{"0",
                                 "-0",
                                 "00",
                                 "0.000",
                                 "-0.0",
                                 "0001",
                                 "9999999",
                                 "0.0000001",
                                 "0.0000000001",
                                 "1234567.0",
                                 "-0.0001234567",
                                 "0.00000000001",
                                 "0.1234567",
                                 "00000000000012.5"};
  for (std::uint32_t m = 0; m < 100000; m += 7) texts.push_back(std::to_string(m));
  // Runs 1, 4, 13, 40 and so on up to 64570081, which gives mantissas of one to eight digits. The
  // next step, at most three times 1e8, still fits 32 bits.
  for (std::uint32_t m = 1; m < 100000000; m = m * 3 + 1) {
    for (int exponent = -9; exponent <= 0; ++exponent) {
      texts.push_back(FixedText(m, exponent));
      texts.push_back("-" + FixedText(m, exponent));
      texts.push_back("00" + FixedText(m, exponent));
    }
  }
  // The fixed seed makes each run draw the same texts, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) {
    const std::uint32_t m = std::uniform_int_distribution<std::uint32_t>(0, 9999999)(random);
    texts.push_back(FixedText(m, std::uniform_int_distribution<int>(-7, 0)(random)));
  }
  for (const std::string& text : texts) {
    float expected = 0;
    const std::from_chars_result r =
        std::from_chars(text.data(), text.data() + text.size(), expected);
    // from_chars stops without an error at the first character it cannot use. Checking the end
    // shows that the expected value stands for the whole text and not for a prefix.
    ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
    const std::optional<float> read = ParseFieldFloat(text);
    ASSERT_TRUE(read.has_value()) << text;
    // Bits are compared because the shortcut must round exactly alike: a neighbouring float or a
    // lost sign on zero counts as a failure.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(expected)) << text;
  }
}

// Floats spread over every exponent and sign, with every kind: zeros, subnormals, normals,
// infinities and NaNs with payloads.
std::vector<float> SampleFloats() {
  std::vector<float> floats;
  // The counter has 64 bits because a 32-bit one would wrap around and never pass 0xFFFFFFFF. Each
  // sign and exponent spans 2^23 bit patterns, so the stride lands in it at least 128 times.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {  // a prime stride
    floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
  }
  // The edges that the stride may step over: both zeros, the smallest and largest subnormal, the
  // smallest normal, the largest finite value, both infinities and two NaNs.
  for (std::uint32_t bits : {0x00000000u, 0x80000000u, 0x00000001u, 0x007FFFFFu, 0x00800000u,
                             0x7F7FFFFFu, 0x7F800000u, 0xFF800000u, 0x7FC00000u, 0xFFC00001u}) {
    floats.push_back(std::bit_cast<float>(bits));
  }
  return floats;
}

void ExpectRoundTrip(const std::vector<float>& floats) {
  for (float value : floats) {
    const std::string text = FieldTextFromFloat(value);
    const std::optional<float> back = ParseFieldFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    // A NaN is written as plain nan, so its sign and payload are lost and just its being NaN can
    // be checked. All other values must return bit for bit, -0 included.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(*back)) << text;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << text;
    }
  }
}

TEST(FieldText, EveryFloatReadsBackAsItself) { ExpectRoundTrip(SampleFloats()); }

TEST(FieldText, IntsReadBackAsThemselves) {
  for (int value : {0, 1, -1, 150, 65, -2147483647 - 1, 2147483647, 123456789}) {
    // The temporary string lives until the end of the full expression, so a view of it stays valid
    // while it is parsed.
    EXPECT_EQ(ParseFieldInt(FieldTextFromInt(value)), value);
  }
}

// Qt sets the C locale from the environment at start-up; a German locale has a decimal comma.
TEST(FieldText, IgnoresTheCLocale) {
  LocaleGuard locale("de_DE.UTF-8");
  ASSERT_TRUE(locale.Active()) << "the de_DE.UTF-8 locale is missing: generate it with locale-gen";
  char printed[16];
  // Shows that the C library now prints a decimal comma. Without this proof the checks below could
  // pass under the default locale and say nothing.
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  ASSERT_STREQ(printed, "1,5") << "the locale did not take effect";

  EXPECT_EQ(ParseFieldFloat("1.15"), 1.15f);
  // The comma stays refused even though it is the locale's own decimal mark.
  EXPECT_EQ(ParseFieldFloat("1,15"), std::nullopt);
  EXPECT_EQ(ParseFieldFloat(" +1e3 "), 1000.0f);
  EXPECT_EQ(ParseFieldInt("150"), 150);
  EXPECT_EQ(FieldTextFromFloat(581.94446f), "581.94446");
  EXPECT_EQ(FieldTextFromFloat(0.7f), "0.7");
  EXPECT_EQ(FieldTextFromInt(-2147483647 - 1), "-2147483648");
  ExpectRoundTrip(SampleFloats());
}

}  // namespace
