// The demand calculation against its formulas, exact to the float, and every refused input.
#include "hotwater_demand/calculate_demand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The opening values go in first because they also set the hours, which would otherwise overwrite
// the argument. Temperatures, loss factor and the looked-up density stay at their opening values
// unless a test changes them.
HotWaterDemand Demand(float users, float quota, float factor, float hours) {
  HotWaterDemand d;
  ApplyOpeningValues(d);
  d.m_users = users;
  d.m_quota = quota;
  d.m_hourlyFactor = factor;
  d.m_hours = hours;
  return d;
}

// The exam literature's case: 500 beds at 80 L/(床·d), Kh 3.5, 24 h, tr 60 °C and tl 10 °C.
TEST(CalculateDemand, WorkedExampleGivesTheStandardsFlow) {
  // By hand: 500 × 80 × 3.5 / 24 = 140000 / 24 = 5833.33 L/h. The heat in kW is 1320761.4 / 3600 =
  // 366.878, and the flow in m³/h is 5833.3335 / 1000.
  HotWaterDemand d = Demand(500, 80, 3.5f, 24);
  ASSERT_EQ(CalculateDemand(d), DemandOutcome::Calculated);
  EXPECT_EQ(std::lround(d.m_hourlyFlow), 5833);
  // The looked-up density is written back to the input field, so a caller can see which one was
  // used.
  EXPECT_EQ(d.m_density, 0.9832f);
  EXPECT_EQ(d.m_hourlyFlow, 5833.3335f);
  EXPECT_EQ(d.m_hourlyHeat, 1320761.4f);
  EXPECT_EQ(d.m_hourlyHeatKw, 366.87817f);
  EXPECT_EQ(d.m_hourlyFlowM3, 5.8333335f);
}

// Inputs first, then the expected results. The density counts as an input when densityGiven is 1;
// otherwise the row leaves it 0 and densityUsed holds what the table gives. For the first row the
// flow is 1200 × 60 × 2.8 / 24 = 8400.
struct Case {
  const char* name;
  float users, quota, factor, hours, hot, cold;
  int densityGiven;
  float density, loss;
  float flow, heat, heatKw, flowM3, densityUsed;
};

// Expected values from the formulas in double, in the order written, each result rounded to
// float where it is stored (qrh before Qh reads it).
const Case kCases[] = {
    {"table row 55 °C, Cγ 1.15", 1200, 60, 2.8f, 24, 55, 5, 0, 0, 1.15f, 8400, 1993381.5f,
     553.7171f, 8.4f, 0.98569f},
    {"density given", 300, 120, 4.8f, 18, 65, 15, 1, 0.98f, 1.12f, 9600, 2205912.8f, 612.75354f,
     9.6f, 0.98f},
    {"table's upper end", 1, 1, 1, 24, 100, 0, 0, 0, 1.10f, 0.041666668f, 18.391136f, 0.005108649f,
     4.1666666e-05f, 0.95835f},
    {"interpolated 42.5 °C, T 12.5 h", 2000, 45, 2.5f, 12.5f, 42.5f, 7.3f, 0, 0, 1.10f, 18000,
     2.89255e+06f, 803.4861f, 18, 0.99122f},
    {"interpolated 61.3 °C", 800, 0.1f, 3.3f, 24, 61.3f, 10, 0, 0, 1.13f, 11, 2623.1846f,
     0.7286624f, 0.011f, 0.982511f},
};

TEST(CalculateDemand, CasesAgainstTheFormulas) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HotWaterDemand d = Demand(c.users, c.quota, c.factor, c.hours);
    // These replace the opening values that Demand has set, so a row fixes every input itself.
    d.m_hotTemp = c.hot;
    d.m_coldTemp = c.cold;
    d.m_densityGiven = c.densityGiven;
    d.m_density = c.density;
    d.m_lossFactor = c.loss;
    ASSERT_EQ(CalculateDemand(d), DemandOutcome::Calculated);
    EXPECT_EQ(d.m_hourlyFlow, c.flow);
    EXPECT_EQ(d.m_hourlyHeat, c.heat);
    EXPECT_EQ(d.m_hourlyHeatKw, c.heatKw);
    EXPECT_EQ(d.m_hourlyFlowM3, c.flowM3);
    EXPECT_EQ(d.m_density, c.densityUsed);
  }
}

TEST(CalculateDemand, OpeningValuesAreTheStandardsDefaults) {
  HotWaterDemand d;
  // Set beforehand to a value the opening values do not use, so that the check at the end shows
  // the field was left alone.
  d.m_density = 0.5f;
  ApplyOpeningValues(d);
  EXPECT_EQ(d.m_hours, 24.0f);
  EXPECT_EQ(d.m_hotTemp, 60.0f);
  EXPECT_EQ(d.m_coldTemp, 10.0f);
  EXPECT_EQ(d.m_lossFactor, 1.10f);
  EXPECT_EQ(d.m_densityGiven, 0);
  EXPECT_EQ(d.m_density, 0.5f);  // a result while it is looked up
  EXPECT_EQ(d.m_users, 0.0f);
}

// A single fault put into an otherwise good input, with the outcome it must give and a piece of
// text its message must contain.
struct BadCase {
  const char* name;
  void (*spoil)(HotWaterDemand& d);
  DemandOutcome outcome;
  const char* field;  // what the message names
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

const BadCase kBadCases[] = {
    {"m 0", [](HotWaterDemand& d) { d.m_users = 0; }, DemandOutcome::BadUsers, "用水计算单位数m"},
    {"m negative", [](HotWaterDemand& d) { d.m_users = -1; }, DemandOutcome::BadUsers,
     "用水计算单位数m"},
    {"m infinite", [](HotWaterDemand& d) { d.m_users = kInf; }, DemandOutcome::BadUsers,
     "用水计算单位数m"},
    {"qr NaN", [](HotWaterDemand& d) { d.m_quota = kNan; }, DemandOutcome::BadQuota,
     "热水用水定额qr"},
    {"Kh 0", [](HotWaterDemand& d) { d.m_hourlyFactor = 0; }, DemandOutcome::BadHourlyFactor,
     "小时变化系数Kh"},
    {"T 0", [](HotWaterDemand& d) { d.m_hours = 0; }, DemandOutcome::BadHours, "每日使用时间T"},
    {"T above 24", [](HotWaterDemand& d) { d.m_hours = 24.000002f; }, DemandOutcome::BadHours,
     "每日使用时间T"},
    {"tr infinite", [](HotWaterDemand& d) { d.m_hotTemp = kInf; }, DemandOutcome::BadHotTemp,
     "热水温度tr"},
    {"tl NaN", [](HotWaterDemand& d) { d.m_coldTemp = kNan; }, DemandOutcome::BadColdTemp,
     "冷水温度tl"},
    {"tl equal to tr", [](HotWaterDemand& d) { d.m_coldTemp = d.m_hotTemp = 60; },
     DemandOutcome::ColdNotBelowHot, "冷水温度tl"},
    {"tl above tr", [](HotWaterDemand& d) { d.m_coldTemp = 70; }, DemandOutcome::ColdNotBelowHot,
     "冷水温度tl"},
    {"tr below the density table", [](HotWaterDemand& d) { d.m_hotTemp = 39.999998f; },
     DemandOutcome::DensityOffTable, "热水密度ρr"},
    {"tr above the density table", [](HotWaterDemand& d) { d.m_hotTemp = 100.00001f; },
     DemandOutcome::DensityOffTable, "热水密度ρr"},
    {"ρr given 0", [](HotWaterDemand& d) { d.m_densityGiven = 1, d.m_density = 0; },
     DemandOutcome::BadDensity, "热水密度ρr"},
    {"Cγ negative", [](HotWaterDemand& d) { d.m_lossFactor = -1.1f; }, DemandOutcome::BadLossFactor,
     "热损失系数Cγ"},
};

TEST(CalculateDemand, RefusesEveryBadInputNamingItsFieldAndChangesNothing) {
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.name);
    HotWaterDemand d = Demand(500, 80, 3.5f, 24);
    // This density and flow are not what the worked example would give, so a refused call that
    // wrote a result would show.
    d.m_density = 0.25f;
    d.m_hourlyFlow = 7;
    c.spoil(d);
    // Taken after the spoiling, because a case may change the density itself, as the given density
    // of 0 does.
    const HotWaterDemand before = d;
    EXPECT_EQ(CalculateDemand(d), c.outcome);
    EXPECT_NE(std::string(DemandOutcomeMessage(c.outcome)).find(c.field), std::string::npos)
        << DemandOutcomeMessage(c.outcome);
    EXPECT_EQ(d.m_density, before.m_density);
    EXPECT_EQ(d.m_hourlyFlow, before.m_hourlyFlow);
  }
}

// 35 °C lies below the table, which starts at 40 °C, and would be refused if the density had to be
// looked up. A given density skips the lookup and must come back unchanged.
TEST(CalculateDemand, AGivenDensityTakesATemperatureOffTheTable) {
  HotWaterDemand d = Demand(10, 100, 2, 24);
  d.m_hotTemp = 35;
  d.m_densityGiven = 1;
  d.m_density = 0.994f;
  EXPECT_EQ(CalculateDemand(d), DemandOutcome::Calculated);
  EXPECT_EQ(d.m_density, 0.994f);
}

TEST(RunDemand, GivesTheNotesOfACalculatedCaseOnly) {
  HotWaterDemand d = Demand(500, 80, 3.5f, 24);
  // Differs from the worked example in the loss factor alone, so the single note expected below
  // must come from it.
  d.m_lossFactor = 1.2f;
  const DemandRun run = RunDemand(d);
  ASSERT_EQ(run.outcome, DemandOutcome::Calculated);
  // An ASSERT, so that a missing note ends the test before the first element is read.
  ASSERT_EQ(run.warnings.size(), 1u);
  EXPECT_EQ(run.warnings[0].quantity, DemandQuantity::LossFactor);
  EXPECT_EQ(d.m_hourlyFlow, 0.0f);  // the run works on a copy
  d.m_users = 0;
  const DemandRun refused = RunDemand(d);
  EXPECT_EQ(refused.outcome, DemandOutcome::BadUsers);
  // A refused input has no results to comment on, so the loss factor of 1.2, still set here, must
  // not raise its note again.
  EXPECT_TRUE(refused.warnings.empty());
}

}  // namespace
