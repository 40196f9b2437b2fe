// The density table's rows, its ends and the interpolation between them.
#include "hotwater_demand/water_density_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The lookup is held to exact floats at the table's rows and between them, and to a result that
// tests false outside 40 to 100 °C.
TEST(WaterDensityTable, EveryRowIsItsOwnValue) {
  for (const WaterDensityRow& row : kWaterDensityTable) {
    SCOPED_TRACE(row.temp);
    EXPECT_EQ(LookupWaterDensity(static_cast<float>(row.temp)), static_cast<float>(row.density));
  }
}

TEST(WaterDensityTable, InterpolatesLinearlyBetweenRows) {
  struct Point {
    float temp;
    float density;
  };
  // 0.98320 + (0.98055 − 0.98320)·2.5/5, 0.99222 + (0.99022 − 0.99222)·0.5/5 …
  const Point kPoints[] = {
      {62.5f, 0.981875f}, {40.5f, 0.99202f}, {99.5f, 0.958704f}, {61.3f, 0.982511f}};
  for (const Point& p : kPoints) {
    SCOPED_TRACE(p.temp);
    // Compared exactly, so the precision and rounding of the interpolation matter, not only its
    // formula.
    EXPECT_EQ(LookupWaterDensity(p.temp), p.density);
  }
}

TEST(WaterDensityTable, NothingOutsideItsEnds) {
  // The first two are the floats next to 40 and 100. NaN needs its own case: every ordered
  // comparison with it is false, so a check written as t < 40 || t > 100 would let it through.
  for (const float t : {39.999996f, 100.00001f, -40.0f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(LookupWaterDensity(t));
  }
  EXPECT_TRUE(LookupWaterDensity(40));
  EXPECT_TRUE(LookupWaterDensity(100));
}

}  // namespace
