// The warnings of a hot-water run: each case of the steam table's ends, of impossible
// temperatures and of results that are not finite gives exactly its warnings, and the warnings
// change no number of the run.
#include "hotwater/hot_water_warnings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "hotwater/hot_water_run.h"
#include "tests/support/example_design.h"
#include "tests/support/row_name.h"

namespace {

using Q = HotWaterQuantity;
using Kind = HotWaterWarningKind;

// Stands in the expected values for any NaN, because NaN compares unequal even to itself. The
// check in GivesExactlyItsWarnings looks for it with isnan and does not compare.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Steam data and heating-water temperatures feed both the consumption and the area, so a fault in
// them marks the two results together.
constexpr unsigned kMedium = ResultBit(Q::MediumConsumption) | ResultBit(Q::TransferArea);
constexpr unsigned kArea = ResultBit(Q::TransferArea);
// Hot water that is not above cold spoils the hourly heat, from which the rest follows, so such a
// warning must mark all five results.
constexpr unsigned kAll = ResultBit(Q::HourlyHeat) | kMedium | ResultBit(Q::CirculationFlow) |
                          ResultBit(Q::FuelConsumption);

// One warning as a case expects it. Kind, quantity and affected bits must match exactly, while
// values may be shorter than what the warning carries: entries beyond its length are not compared.
struct Expected {
  Kind kind;
  Q quantity;
  std::vector<double> values;  // the leading values; NaN stands for any NaN
  unsigned affected;
};

// One row of the table, run by all three parameterised tests. The setup is a plain function
// pointer, so the lambdas in the rows cannot capture anything; each changes a fresh example design
// in place. Rows that leave out the last two members run as steam with a storage heater.
struct WarningCase {
  const char* name;
  void (*setup)(HotWaterDesign&);
  std::vector<Expected> warnings;
  int medium = 0;  // steam
  int heater = 0;  // storage
};

// The steam table holds 0 to 0.9 MPa gauge; the lookup takes its end rows outside.
Expected Steam(Kind kind, double given, double used) {
  // A float argument such as -0.05f widens to double without change, so the expected value is the
  // one the float field holds and not the decimal -0.05. The used pressure and the limits 0.0 and
  // 0.9 are plain doubles. Callers must keep the f suffix, or the exact comparison fails.
  return {kind, Q::SteamPressure, {given, used, 0.0, 0.9}, kMedium};
}

// Heating water at tin/tout for the water heated from 10 °C to th.
void HeatingWater(HotWaterDesign& d, float tin, float tout, float th) {
  // The cold water temperature is left as the example design has it, 10 °C, and the expected
  // values in the rows rely on that.
  d.m_mediumInTemp = tin;
  d.m_mediumOutTemp = tout;
  d.m_hotTemp = th;
}

// Warnings are listed in the order the run gives them, since they are compared by index. A storage
// heater is judged by mean temperatures: 40/30 to 60 gives (40+30)/2 = 35 against (10+60)/2 = 35,
// a difference of 0, which warns. An instantaneous heater is judged at both ends, inlet against
// cold and outlet against hot: the same 40/30 gives 40-10 = 30, which is fine, and 30-60 = -30,
// which warns. 8/5 fails at both ends, so it gives two warnings.
const WarningCase kCases[] = {
    {"the example as it stands", [](HotWaterDesign&) {}, {}},
    {"the opening values, Qmax 0", [](HotWaterDesign& d) { d.m_maxHourlyFlow = 0; }, {}},
    {"steam below the table",
     [](HotWaterDesign& d) { d.m_steamPressure = -0.05f; },
     {Steam(Kind::SteamPressureBelowTable, -0.05f, 0.0)}},
    {"steam at the first row", [](HotWaterDesign& d) { d.m_steamPressure = 0; }, {}},
    {"steam at 0.9 as the field holds it", [](HotWaterDesign& d) { d.m_steamPressure = 0.9f; }, {}},
    {"steam just above the table",
     [](HotWaterDesign& d) { d.m_steamPressure = 0.95f; },
     {Steam(Kind::SteamPressureAboveTable, 0.95f, 0.9)}},
    {"steam far above the table",
     [](HotWaterDesign& d) { d.m_steamPressure = 1.2f; },
     {Steam(Kind::SteamPressureAboveTable, 1.2f, 0.9)}},
    {"steam at infinity",
     [](HotWaterDesign& d) { d.m_steamPressure = INFINITY; },
     {Steam(Kind::SteamPressureAboveTable, kInf, 0.9)}},
    {"steam at minus infinity",
     [](HotWaterDesign& d) { d.m_steamPressure = -INFINITY; },
     {Steam(Kind::SteamPressureBelowTable, -kInf, 0.0)}},
    {"steam pressure NaN",
     [](HotWaterDesign& d) { d.m_steamPressure = NAN; },
     {Steam(Kind::SteamPressureNotANumber, kNaN, 0.0)}},
    {"steam, instantaneous, hot water above Ts",
     [](HotWaterDesign& d) {
       // At 0 MPa gauge the steam condenses at 99.6 °C, so water heated to 100 °C leaves a hot-end
       // difference of 99.6-100 = -0.4. The pressure itself is inside the table and adds no
       // warning.
       d.m_steamPressure = 0;
       d.m_hotTemp = 100;
     },
     {{Kind::HotEndDifferenceNotPositive, Q::SaturationTemp, {99.6, 100}, kArea}},
     0,
     1},
    {"hot water 90/70 to 60, storage",
     [](HotWaterDesign& d) { HeatingWater(d, 90, 70, 60); },
     {},
     1,
     0},
    {"hot water 90/70 to 60, instantaneous",
     [](HotWaterDesign& d) { HeatingWater(d, 90, 70, 60); },
     {},
     1,
     1},
    {"hot water 70/70 to 60, storage",
     [](HotWaterDesign& d) { HeatingWater(d, 70, 70, 60); },
     {{Kind::MediumInletNotAboveOutlet, Q::MediumInTemp, {70, 70}, kMedium}},
     1,
     0},
    {"hot water 70/70 to 60, instantaneous",
     [](HotWaterDesign& d) { HeatingWater(d, 70, 70, 60); },
     {{Kind::MediumInletNotAboveOutlet, Q::MediumInTemp, {70, 70}, kMedium}},
     1,
     1},
    {"hot water 90/60 to 60, storage",
     [](HotWaterDesign& d) { HeatingWater(d, 90, 60, 60); },
     {},
     1,
     0},
    {"hot water 90/60 to 60, instantaneous",
     [](HotWaterDesign& d) { HeatingWater(d, 90, 60, 60); },
     {{Kind::HotEndDifferenceNotPositive, Q::MediumOutTemp, {60, 60}, kArea}},
     1,
     1},
    {"hot water 90/50 to 60, instantaneous",
     [](HotWaterDesign& d) { HeatingWater(d, 90, 50, 60); },
     {{Kind::HotEndDifferenceNotPositive, Q::MediumOutTemp, {50, 60}, kArea}},
     1,
     1},
    {"hot water 40/30 to 60, storage",
     [](HotWaterDesign& d) { HeatingWater(d, 40, 30, 60); },
     {{Kind::MeanDifferenceNotPositive, Q::MediumInTemp, {35, 35}, kArea}},
     1,
     0},
    {"hot water 40/30 to 60, instantaneous",
     [](HotWaterDesign& d) { HeatingWater(d, 40, 30, 60); },
     {{Kind::HotEndDifferenceNotPositive, Q::MediumOutTemp, {30, 60}, kArea}},
     1,
     1},
    {"hot water 30/40 to 60, storage",
     [](HotWaterDesign& d) { HeatingWater(d, 30, 40, 60); },
     {{Kind::MediumInletNotAboveOutlet, Q::MediumInTemp, {30, 40}, kMedium},
      {Kind::MeanDifferenceNotPositive, Q::MediumInTemp, {35, 35}, kArea}},
     1,
     0},
    {"hot water 8/5 to 60, instantaneous",
     [](HotWaterDesign& d) { HeatingWater(d, 8, 5, 60); },
     {{Kind::ColdEndDifferenceNotPositive, Q::MediumInTemp, {8, 10}, kArea},
      {Kind::HotEndDifferenceNotPositive, Q::MediumOutTemp, {5, 60}, kArea}},
     1,
     1},
    {"hot water 90/70, hot as cold, instantaneous",
     [](HotWaterDesign& d) { HeatingWater(d, 90, 70, 10); },
     {{Kind::HotNotAboveCold, Q::HotTemp, {10, 10}, kAll}},
     1,
     1},
    {"steam, hot below cold",
     [](HotWaterDesign& d) { d.m_hotTemp = 5; },
     {{Kind::HotNotAboveCold, Q::HotTemp, {5, 10}, kAll}}},
    {"zero efficiency",
     [](HotWaterDesign& d) { d.m_heaterEfficiency = 0; },
     {{Kind::InputZero, Q::HeaterEfficiency, {0}, ResultBit(Q::FuelConsumption)}}},
    {"zero calorific value",
     [](HotWaterDesign& d) { d.m_calorificValue = 0; },
     {{Kind::InputZero, Q::CalorificValue, {0}, ResultBit(Q::FuelConsumption)}}},
    {"zero transfer coefficient",
     [](HotWaterDesign& d) { d.m_transferCoeff = 0; },
     {{Kind::InputZero, Q::TransferCoeff, {0}, kArea}}},
    {"zero pipe temperature drop",
     [](HotWaterDesign& d) { d.m_pipeTempDrop = 0; },
     {{Kind::InputZero, Q::PipeTempDrop, {0}, ResultBit(Q::CirculationFlow)}}},
    {"zero transfer coefficient with no flow: 0/0",
     [](HotWaterDesign& d) {
       // With no flow there is no heat either, so the area becomes 0/0, a NaN instead of an
       // infinity. The warning must still name the zero coefficient as the cause.
       d.m_maxHourlyFlow = 0;
       d.m_transferCoeff = 0;
     },
     {{Kind::InputZero, Q::TransferCoeff, {0}, kArea}}},
    {"transfer coefficient NaN",
     [](HotWaterDesign& d) { d.m_transferCoeff = NAN; },
     {{Kind::InputNotFinite, Q::TransferCoeff, {kNaN}, kArea}}},
    {"infinite pipe loss",
     [](HotWaterDesign& d) { d.m_pipeLossPercent = INFINITY; },
     {{Kind::InputNotFinite, Q::PipeLossPercent, {kInf}, ResultBit(Q::CirculationFlow)}}},
    {"heating water NaN, only read with hot water",
     [](HotWaterDesign& d) { d.m_mediumInTemp = NAN; },
     {}},
    {"heating water NaN beside a zero transfer coefficient, steam",
     [](HotWaterDesign& d) {
       // A steam run does not read the heating-water temperatures, so these NaN values must not be
       // blamed for the area that the zero coefficient spoils. Exactly one warning is expected.
       d.m_mediumInTemp = NAN;
       d.m_mediumOutTemp = NAN;
       d.m_transferCoeff = 0;
     },
     {{Kind::InputZero, Q::TransferCoeff, {0}, kArea}}},
    {"heating water inlet NaN with hot water",
     [](HotWaterDesign& d) { d.m_mediumInTemp = NAN; },
     {{Kind::InputNotFinite, Q::MediumInTemp, {kNaN}, kMedium}},
     1,
     0},
    {"a calorific value so small that the fuel leaves the float range",
     [](HotWaterDesign& d) { d.m_calorificValue = 1e-38f; },
     {{Kind::ResultNotFinite, Q::FuelConsumption, {kInf}, ResultBit(Q::FuelConsumption)}}},
};

// Carries no state of its own; the case comes from GetParam and each test builds its own design
// from it.
class HotWaterWarningsTest : public ::testing::TestWithParam<WarningCase> {};

// The calculation's own warnings; the design rules' notes come after them and have tests of
// their own.
std::vector<HotWaterWarning> CalculationWarnings(const std::vector<HotWaterWarning>& all) {
  // Filtering keeps the original order, which the comparison by index depends on. Without it, a
  // design note raised by an unusual input would break the expected count.
  std::vector<HotWaterWarning> calculation;
  for (const HotWaterWarning& w : all) {
    if (!w.IsDesignRule()) calculation.push_back(w);
  }
  return calculation;
}

TEST_P(HotWaterWarningsTest, GivesExactlyItsWarnings) {
  const WarningCase& c = GetParam();
  // The medium and heater are chosen before the setup runs, so the setup changes a design already
  // made for that combination.
  HotWaterDesign d = ExampleDesign(c.medium, c.heater);
  c.setup(d);
  const std::vector<HotWaterWarning> warnings =
      CalculationWarnings(RunHotWaterCalculation(d, 0).warnings);
  // Must be an ASSERT: it ends the test on a wrong count, before the loop could index past the end
  // of the warnings.
  ASSERT_EQ(warnings.size(), c.warnings.size());
  for (std::size_t i = 0; i < c.warnings.size(); ++i) {
    SCOPED_TRACE("warning " + std::to_string(i));
    const HotWaterWarning& got = warnings[i];
    const Expected& want = c.warnings[i];
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.quantity, want.quantity);
    EXPECT_EQ(got.affected, want.affected);
    // Runs over the expected values, so a row with one value, such as a zero input, checks just
    // the first one.
    for (std::size_t k = 0; k < want.values.size(); ++k) {
      if (std::isnan(want.values[k])) {
        EXPECT_TRUE(std::isnan(got.values[k])) << k;
      } else {
        // Compared without tolerance, because the warnings should carry the very numbers the run
        // used, such as 99.6 from the table or a widened float field.
        EXPECT_EQ(got.values[k], want.values[k]) << k;
      }
    }
  }
}

// Every result that is not finite stands on some warning; every warning stands for a result.
TEST_P(HotWaterWarningsTest, EveryResultThatIsNotFiniteIsExplained) {
  const WarningCase& c = GetParam();
  HotWaterDesign d = ExampleDesign(c.medium, c.heater);
  c.setup(d);
  // The run writes its results into the design, so it has to come before the table below copies
  // them.
  const HotWaterWorking w = RunHotWaterCalculation(d, 0);
  const struct {
    Q quantity;
    float value;
  } results[] = {{Q::HourlyHeat, d.m_hourlyHeat},
                 {Q::MediumConsumption, d.m_mediumConsumption},
                 {Q::TransferArea, d.m_transferArea},
                 {Q::CirculationFlow, d.m_circulationFlow},
                 {Q::FuelConsumption, d.m_fuelConsumption}};
  for (const auto& result : results) {
    if (std::isfinite(result.value)) continue;
    bool explained = false;
    // All warnings count here, design notes included, unlike in the test above. One that affects
    // the result is enough.
    for (const HotWaterWarning& warning : w.warnings) explained |= warning.Affects(result.quantity);
    EXPECT_TRUE(explained) << static_cast<int>(result.quantity) << " is " << result.value;
  }
  // A warning with no affected bit would point at no result at all, so even a warning about a
  // finite but impossible result must mark something.
  for (const HotWaterWarning& warning : w.warnings) EXPECT_NE(warning.affected, 0u);
}

// The warnings are read off the finished run: the record and the working values are those of
// the five stages run by hand.
TEST_P(HotWaterWarningsTest, ChangesNoNumberOfTheRun) {
  const WarningCase& c = GetParam();
  HotWaterDesign run = ExampleDesign(c.medium, c.heater);
  c.setup(run);
  // Copied after the setup and before the run, so both designs start from the same inputs, byte
  // for byte.
  HotWaterDesign stages = run;
  const HotWaterWorking w = RunHotWaterCalculation(run, 0);
  HotWaterWorking byHand;
  // The order is that of the run. The heat comes first, as later stages build on it, and the same
  // steam working values pass through the consumption and then the area.
  ComputeHourlyHeat(stages);
  ComputeMediumConsumption(stages, byHand.steam);
  byHand.tempDifference = ComputeTransferArea(stages, byHand.steam);
  byHand.circulation = ComputeCirculation(stages);
  ComputeFuelConsumption(stages);
  // Bytes are compared because many rows leave NaN in the results, and NaN would fail an ordinary
  // equality check. This also tells 0 from -0 and covers the inputs, which the run must leave
  // alone.
  EXPECT_EQ(std::memcmp(&run, &stages, sizeof run), 0);
  EXPECT_EQ(std::memcmp(&w.tempDifference, &byHand.tempDifference, sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(&w.circulation, &byHand.circulation, sizeof w.circulation), 0);
}

// Rows are named by free text with spaces and commas, which googletest does not accept in test
// names, so the naming goes through RowName.
INSTANTIATE_TEST_SUITE_P(Cases, HotWaterWarningsTest, ::testing::ValuesIn(kCases),
                         RowName<WarningCase>);

TEST(SteamTableRange, TheTableHoldsItsEndRowsAndNothingBeyond) {
  EXPECT_EQ(LocateSteamPressure(0.0), SteamTableRange::Inside);
  EXPECT_EQ(LocateSteamPressure(0.9), SteamTableRange::Inside);  // 0.9 + 0.1 is 1.0 exactly
  EXPECT_EQ(LocateSteamPressure(-1e-9), SteamTableRange::BelowFirstRow);
  // The limit has no tolerance: 0.9 is inside and the very next double above it is already
  // outside. The field's 0.9f widens to slightly less than 0.9, which is why that case in the
  // table gives no warning.
  EXPECT_EQ(LocateSteamPressure(std::nextafter(0.9, 1.0)), SteamTableRange::AboveLastRow);
  // NaN is neither below nor above any limit, so it needs a result of its own or it would pass for
  // a pressure inside the table.
  EXPECT_EQ(LocateSteamPressure(kNaN), SteamTableRange::NotANumber);
}

}  // namespace
