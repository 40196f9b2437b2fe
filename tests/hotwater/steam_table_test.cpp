// Tests of the saturated-steam table and its lookup: clamping, interpolation, monotonicity.
#include "hotwater/steam_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The table ascends in pressure, so its front and back are the ends to which the lookup clamps.
const SteamTableRow& FirstRow() { return SteamTable.front(); }
const SteamTableRow& LastRow() { return SteamTable.back(); }

// Guards what the lookup tests below build on: strictly ascending pressures, with temperature
// rising and latent heat falling from row to row.
TEST(SteamTable, PressuresStepAsTabulatedAndValuesMoveWithPressure) {
  EXPECT_EQ(FirstRow().pressure, 0.1);
  EXPECT_EQ(LastRow().pressure, 1.0);
  for (std::size_t i = 1; i < SteamTable.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    const SteamTableRow& lo = SteamTable[i - 1];
    const SteamTableRow& hi = SteamTable[i];
    // Steps are 0.02 up to 0.2, 0.05 up to 0.5 and 0.1 beyond. The 1e-9 keeps a row at a boundary
    // out of the finer range: from 0.2 the next row is 0.25, not 0.22.
    const double step = lo.pressure < 0.2 - 1e-9 ? 0.02 : lo.pressure < 0.5 - 1e-9 ? 0.05 : 0.1;
    // Differences of decimal fractions are inexact in double (0.12 - 0.1 is not quite 0.02), hence
    // the tolerance.
    EXPECT_NEAR(hi.pressure - lo.pressure, step, 1e-12);
    EXPECT_GT(hi.temperature, lo.temperature);
    EXPECT_LT(hi.latentHeat, lo.latentHeat);
  }
}

struct ClampCase {
  const char* name;
  double gauge;
  bool lastRow;  // false: the first row
};

const ClampCase kClampCases[] = {
    {"zero gauge is 0.1 MPa absolute", 0.0, false},
    {"slightly negative", -1e-9, false},
    {"negative", -0.05, false},
    {"below vacuum", -5.0, false},
    {"minus infinity", -kInf, false},
    {"NaN", kNaN, false},
    {"exactly 1.0 MPa absolute", 0.9, true},
    {"above the table", 0.95, true},
    {"far above", 12.0, true},
    {"infinity", kInf, true},
};

TEST(LookupSaturatedSteam, ClampsOutsideTheTable) {
  for (const ClampCase& c : kClampCases) {
    SCOPED_TRACE(c.name);
    const SteamTableRow& row = c.lastRow ? LastRow() : FirstRow();
    const SaturatedSteam s = LookupSaturatedSteam(c.gauge);
    // Exact, since a clamped lookup returns the row's own figures without any arithmetic. NaN is
    // expected to give the first row.
    EXPECT_EQ(s.saturationTemp, row.temperature);
    EXPECT_EQ(s.latentHeat, row.latentHeat);
  }
}

struct InterpolationCase {
  const char* name;
  double gauge;
  double temperature;
  double latentHeat;
  // Float fields need more room: 0.9f lies about 2.4e-8 below 0.9, and the steep latent heat turns
  // that into an error of some 1e-6.
  double tolerance;
};

// Gauge 0.425 is 0.525 absolute, and (0.525 - 0.5) / 0.1 = 0.25 of the way to the next row.
const InterpolationCase kInterpolationCases[] = {
    {"0.05 halfway between 0.14 and 0.16", 0.05, 111.3, 2226.9, 1e-9},
    {"0.05 from the float field", 0.05f, 111.3, 2226.9, 1e-6},
    {"0.2 on a row", 0.2, 133.5, 2164.1, 1e-9},
    {"0.2 from the float field", 0.2f, 133.5, 2164.1, 1e-6},
    {"0.9 from the float field lies just below the last row", 0.9f, 179.9, 2014.4, 1e-5},
    {"quarter into 0.5..0.6", 0.425, 153.625, 2102.8, 1e-9},
};

TEST(LookupSaturatedSteam, InterpolatesBetweenRows) {
  for (const InterpolationCase& c : kInterpolationCases) {
    SCOPED_TRACE(c.name);
    const SaturatedSteam s = LookupSaturatedSteam(c.gauge);
    EXPECT_NEAR(s.saturationTemp, c.temperature, c.tolerance);
    EXPECT_NEAR(s.latentHeat, c.latentHeat, c.tolerance);
  }
}

// The strict comparisons show that 0.9f is not clamped: it comes to about 0.99999998 absolute,
// still under the last row.
TEST(LookupSaturatedSteam, FloatFieldJustBelowLastRowStillInterpolates) {
  const SaturatedSteam s = LookupSaturatedSteam(0.9f);
  EXPECT_LT(s.saturationTemp, LastRow().temperature);
  EXPECT_GT(s.latentHeat, LastRow().latentHeat);
}

TEST(LookupSaturatedSteam, PressureOnARowGivesThatRow) {
  // Leaves out both end rows, which the clamping cases cover.
  for (std::size_t i = 1; i + 1 < SteamTable.size(); ++i) {
    const SteamTableRow& row = SteamTable[i];
    const double gauge = row.pressure - 0.1;
    if (gauge + 0.1 != row.pressure) continue;  // no gauge value lands exactly on this row
    SCOPED_TRACE(testing::Message() << "row " << i);
    const SaturatedSteam s = LookupSaturatedSteam(gauge);
    EXPECT_EQ(s.saturationTemp, row.temperature);
    EXPECT_EQ(s.latentHeat, row.latentHeat);
  }
}

// Finds the rows that bracket an absolute pressure inside the table, independently of the lookup.
std::size_t UpperRow(double absolute) {
  // Starts at 1 so that row i - 1 exists. The argument must not exceed the last pressure, or the
  // loop runs off the table. For 0.15 it stops at 0.16, with 0.14 below.
  std::size_t i = 1;
  while (SteamTable[i].pressure < absolute) ++i;
  return i;
}

TEST(LookupSaturatedSteam, MovesWithPressureAndStaysBetweenBracketingRows) {
  SaturatedSteam previous = LookupSaturatedSteam(0.0);
  // Ends at gauge 0.899, as from 0.9 on the lookup clamps and the strict comparisons would no
  // longer hold.
  for (int step = 1; step < 900; ++step) {
    const double gauge = step * 0.001;
    SCOPED_TRACE(testing::Message() << "gauge " << gauge);
    const SaturatedSteam s = LookupSaturatedSteam(gauge);
    EXPECT_GT(s.saturationTemp, previous.saturationTemp);
    EXPECT_LT(s.latentHeat, previous.latentHeat);
    const std::size_t i = UpperRow(gauge + 0.1);
    // The bounds allow equality because a step may land on a row, such as gauge 0.1 at 0.2
    // absolute.
    EXPECT_GE(s.saturationTemp, SteamTable[i - 1].temperature);
    EXPECT_LE(s.saturationTemp, SteamTable[i].temperature);
    EXPECT_LE(s.latentHeat, SteamTable[i - 1].latentHeat);
    EXPECT_GE(s.latentHeat, SteamTable[i].latentHeat);
    previous = s;
  }
}

}  // namespace
