// Tests of Format: field widths, printf's rounding, non-finite values, and no locale influence.
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/locale_guard.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A NaN's sign bit is the processor's choice: both must print alike.
const double kNegativeNaN = std::copysign(kNaN, -1.0);

struct FixedCase {
  const char* format;
  double value;
  const char* expected;
};

const FixedCase kFixedCases[] = {
    {"%7.3f", 10.0, " 10.000"},
    {"%4.1f", 60.0, "60.0"},
    {"%4.1f", 100.0, "100.0"},  // wider than its field: printed whole
    {"%8.2f", 28750.0, "28750.00"},
    {"%8.2f", 1234567.891, "1234567.89"},  // never cut
    {"%6.2f", 5.0, "  5.00"},
    {"%7.0f", 581944.4580078125, " 581944"},
    {"%4.2f", 0.15000000596046448, "0.15"},
    {"%f", 1.5, "1.500000"},  // printf's default precision
    {"%.0f", 2.5, "2"},       // an exact tie rounds to even, as printf does
    {"%.0f", 3.5, "4"},
    {"%.1f", 0.25, "0.2"},
    {"%.1f", 0.35, "0.3"},  // 0.35 is stored just below the tie
    {"%.2f", 1.005, "1.00"},
    {"%6.1f", -58.194446563720703, " -58.2"},
    {"%4.1f", -0.0, "-0.0"},
    {"%4.1f", -0.04, "-0.0"},
    {"%.3f", 1e-10, "0.000"},
    {"%.0f", 1e21, "1000000000000000000000"},
    {"%6.2f", kInf, "   inf"},
    {"%6.2f", -kInf, "  -inf"},
    {"%6.2f", kNaN, "   nan"},
    {"%6.2f", kNegativeNaN, "   nan"},
    {"%.0f", kNegativeNaN, "nan"},
    {"%2.1f", -kInf, "-inf"},
    {"%2.1f", kInf, "inf"},
    {"\t =%8.2f kg/h\n", 1113.2821044921875, "\t = 1113.28 kg/h\n"},
    {"%4.1f)\n", 20.0, "20.0)\n"},
    {"%4.1f%%\n", 15.0, "15.0%\n"},
};

TEST(FormatTest, FixedConversionsAndTheirLiterals) {
  ASSERT_TRUE(std::signbit(kNegativeNaN));
  ASSERT_FALSE(std::signbit(kNaN));
  for (const FixedCase& c : kFixedCases) {
    SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
    EXPECT_EQ(Format(c.format, c.value), c.expected);
  }
}

TEST(FormatTest, IntegersStringsAndPercent) {
  EXPECT_EQ(Format("%d", -42), "-42");
  EXPECT_EQ(Format("[%5d]", 42), "[   42]");
  EXPECT_EQ(Format("%2d", -2147483647 - 1), "-2147483648");
  EXPECT_EQ(Format("%s和%s", "用煤", " kg/h"), "用煤和 kg/h");
  EXPECT_EQ(Format("%6s|", "ab"), "    ab|");
  EXPECT_EQ(Format("100%%"), "100%");
  EXPECT_EQ(Format("无转换"), "无转换");
  EXPECT_EQ(Format("%d: %4.1f %s", 3, 2.25, "x"), "3:  2.2 x");
}

TEST(FormatTest, StopsAtAConversionItDoesNotKnow) {
  // Reading an argument of a type it cannot tell would be undefined: copy the rest instead.
  EXPECT_EQ(Format("%d-%x-%d", 1, 2u, 3), "1-%x-%d");
  const std::string trailing = "end%";  // not a literal: the compiler would refuse it
  EXPECT_EQ(Format(trailing.c_str()), "end%");
}

// The doubles a check against the C library runs over: every magnitude of the exponent, values
// of the report's own kind (floats widened), and ties at many positions.
std::vector<double> SampleValues() {
  std::mt19937_64 random(20240601);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(ordinary(random));
    values.push_back(static_cast<float>(ordinary(random) / 1000.0));
  }
  for (int i = -2000; i <= 2000; ++i) values.push_back(i / 8.0);  // exact ties for P = 0..2
  values.push_back(std::numeric_limits<double>::max());
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(-std::numeric_limits<double>::min());
  return values;
}

TEST(FormatTest, GivesTheCLibrarysDigitsForEveryFiniteValue) {
  const LocaleGuard c("C");
  ASSERT_TRUE(c.Active());

  const char* const kFormats[] = {"%.0f", "%4.1f",  "%6.2f", "%7.3f",
                                  "%.6f", "%12.9f", "%.17f", "%.40f"};
  std::vector<char> expected(2048);
  int mismatches = 0;
  for (const double value : SampleValues()) {
    for (const char* format : kFormats) {
      std::snprintf(expected.data(), expected.size(), format, value);
      const std::string got = Format(format, value);
      if (got != expected.data() && ++mismatches <= 5) {
        ADD_FAILURE() << format << " of " << std::bit_cast<std::uint64_t>(value) << ": got \""
                      << got << "\", printf \"" << expected.data() << "\"";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FormatTest, KeepsTheFullStopUnderADecimalCommaLocale) {
  const LocaleGuard german("de_DE.UTF-8");
  ASSERT_TRUE(german.Active()) << "the locale de_DE.UTF-8 is not installed";
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.2f", 1.5);
  ASSERT_STREQ(printed, "1,50");  // the locale really is in force

  EXPECT_EQ(Format("%7.3f", 10.0), " 10.000");
  EXPECT_EQ(Format("%8.2f", 1234567.891), "1234567.89");
  EXPECT_EQ(Format("%d", 1234567), "1234567");
  EXPECT_EQ(Format("%6.2f", kNegativeNaN), "   nan");
}

}  // namespace
