// Tests of the five hot-water stages and the run through them: the worked examples exactly, and
// the IEEE edge cases.
#include "hotwater/hot_water_stages.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "hotwater/hot_water_run.h"
#include "tests/support/example_design.h"

namespace {

// What a result or working value must be: an exact value, a value to within a tolerance, an
// infinity, NaN, or anything (for a value the case is not about).
struct Expect {
  // Infinity and NaN have kinds of their own. NaN compares unequal to everything, itself included,
  // so an exact comparison could never accept it, and a tolerance says nothing useful about
  // either.
  enum class Kind { Exactly, Near, PlusInfinity, NaN, Any };
  Kind kind = Kind::Any;
  double value = 0;
  double tolerance = 0;
};

// The value is held as a double, and a float literal such as 581.94446f widens to it without
// rounding. A stored float result therefore matches only if it is that very float.
constexpr Expect Exactly(double v) { return {Expect::Kind::Exactly, v, 0}; }
constexpr Expect Near(double v, double tolerance) { return {Expect::Kind::Near, v, tolerance}; }
constexpr Expect kPlusInfinity{Expect::Kind::PlusInfinity};
constexpr Expect kNaN{Expect::Kind::NaN};
// A row must name this to leave a figure unchecked. A field simply left out of a row is still
// checked, against the default figures of StageCase.
constexpr Expect kAny{Expect::Kind::Any};

// Float results widen to double exactly on the way in, so one function serves both the stored
// results and the double working values. The trace names the quantity in a failure, since every
// comparison fails at the same few lines here.
void Check(const char* what, double actual, const Expect& e) {
  SCOPED_TRACE(what);
  switch (e.kind) {
    case Expect::Kind::Exactly:
      EXPECT_EQ(actual, e.value);
      break;
    case Expect::Kind::Near:
      EXPECT_NEAR(actual, e.value, e.tolerance);
      break;
    // Equality with positive infinity also rejects negative infinity and NaN, so a division by
    // zero with the wrong sign fails.
    case Expect::Kind::PlusInfinity:
      EXPECT_EQ(actual, std::numeric_limits<double>::infinity());
      break;
    case Expect::Kind::NaN:
      EXPECT_TRUE(std::isnan(actual)) << actual;
      break;
    case Expect::Kind::Any:
      break;
  }
}

// One run from the opening values with a maximum hourly flow of 10 m3/h (steam at 0.2 MPa gauge,
// storage heater, coal), changed by `setup`. The expectations default to that run's figures, so
// a row names only what its change moves. Floats are the stored single-precision results; the
// doubles Qx, Qf and their sum are those computed from the stored Q, with its rounding.
struct StageCase {
  // Rows use designated initializers, which must follow the order of these members. A new member
  // belongs where the existing rows still keep that order, and needs a default that holds for the
  // base run.
  const char* name;
  // A plain function pointer, so a row can give a named function or a lambda without captures. The
  // default leaves the record alone, which makes a row without a setup the base run itself.
  void (*setup)(HotWaterDesign&) = [](HotWaterDesign&) {};
  // The opening temperatures heat water from 10 to 60, so Q is 1.163888... × 10 × 50 = 581.944.
  Expect hourlyHeat = Exactly(581.94446f);
  Expect mediumConsumption = Exactly(1113.2804f);
  Expect transferArea = Exactly(16.176846f);
  Expect circulationFlow = Exactly(6.5f);
  Expect fuelConsumption = Exactly(200.32512f);
  // Whether the run must yield steam values. When false, RunCase requires them to be absent and
  // skips the two steam figures below, so a hot-water row need not override them.
  bool steam = true;
  // Ts, Δi and Δt exactly: a fused multiply-add in the interpolation moves their last bits.
  Expect saturationTemp = Exactly(133.50000032186509);
  Expect latentHeat = Exactly(2164.099999052286);
  // A storage heater works with the difference of arithmetic means: Ts of 133.5 less the mean of
  // 10 and 60, which is 35, gives 98.5.
  Expect tempDifference = Exactly(98.500000321865087);
  // The pipe loss part and the extra part add up to the pump flow: 5.0 + 1.5 = 6.5. The digits
  // past the ninth come from the single-precision Q they start from.
  Expect systemFlow = Exactly(5.0000001165349044);
  Expect extraFlow = Exactly(1.5000000349604716);
  Expect pumpFlow = Exactly(6.5000001514953762);
};

const StageCase kExampleCases[] = {
    {.name = "steam, storage heater"},
    {.name = "steam, instantaneous heater",
     .setup = [](HotWaterDesign& d) { d.m_heaterKind = 1; },
     .transferArea = Exactly(16.538282f),
     .tempDifference = Exactly(96.347328621643584)},  // 50 / ln(123.5 / 73.5) from the table's Ts
    {.name = "hot water, storage heater",
     .setup = [](HotWaterDesign& d) { d.m_mediumKind = 1; },
     .mediumConsumption = Exactly(28750.0f),
     .transferArea = Exactly(35.409317f),
     .steam = false,
     .tempDifference = Exactly(45.0)},
    {.name = "hot water, instantaneous heater",
     .setup =
         [](HotWaterDesign& d) {
           // The heating water runs from 90 to 70 against 10 to 60, so the end differences are 90
           // - 10 = 80 and 70 - 60 = 10. The instantaneous heater takes their logarithmic mean
           // instead of the 45 of the storage heater.
           d.m_mediumKind = 1;
           d.m_heaterKind = 1;
         },
     .mediumConsumption = Exactly(28750.0f),
     .transferArea = Exactly(47.334606f),
     .steam = false,
     .tempDifference = Exactly(70.0 / std::log(8.0))},  // 33.663, from a = 80 and b = 10
    {.name = "selections other than 0 and 1 count as non-zero",
     .setup =
         [](HotWaterDesign& d) {
           // The figures must equal those of the row before, which uses 1 and 1. A stage that
           // tested a selection for being equal to 1, or greater than 0, would fail here.
           d.m_mediumKind = -1;
           d.m_heaterKind = 7;
         },
     .mediumConsumption = Exactly(28750.0f),
     .transferArea = Exactly(47.334606f),
     .steam = false,
     .tempDifference = Exactly(70.0 / std::log(8.0))},
    {.name = "non-round inputs: the pump flow is the double sum rounded once",
     .setup = SetNonRoundInputs,
     .hourlyHeat = Exactly(563.13605f),
     .mediumConsumption = Exactly(20608.002f),
     .transferArea = Exactly(13.664011f),
     .circulationFlow = Exactly(5.5296006f),  // the two flows rounded and added give 5.5296001
     .fuelConsumption = Exactly(72.86957f),
     .steam = false,
     .tempDifference = Exactly(54.5),
     .systemFlow = Exactly(3.2256002712932581),
     .extraFlow = Exactly(2.3040001937808987),
     .pumpFlow = Exactly(5.5296004650741573)},
    {.name = "maximum flow 1000 m3/h heated from 0 to 100",
     .setup =
         [](HotWaterDesign& d) {
           // Q is 1.163888... × 1000 × 100 = 116388.8889, stored as the float 116388.890625. That
           // rounding is what carries Qx about 0.0000149 above 1000.
           d.m_maxHourlyFlow = 1000;
           d.m_hotTemp = 100;
           d.m_coldTemp = 0;
         },
     .hourlyHeat = Exactly(116388.890625f),
     .mediumConsumption = kAny,
     .transferArea = kAny,
     .circulationFlow = kAny,
     .fuelConsumption = kAny,
     .tempDifference = Exactly(83.500000321865087),
     .systemFlow = Near(1000.0000149, 5e-8),  // from the stored Q, not the 1000 of exact arithmetic
     .extraFlow = kAny,
     .pumpFlow = kAny},
};

// The smallest cases whose stored results move when a fault moves the arithmetic: the last
// digit of an inexact constant (in either direction), the order of the divisions in F, and a
// steam pressure between two rows of the table.
const StageCase kPinnedCases[] = {
    {.name = "heat constant 0.001163888888888889, not ...888",
     .setup =
         [](HotWaterDesign& d) {
           // With the hot water still at 60 the rise is 40, so Q is 1.163888... × 2.368 × 40,
           // about 110.2436. The product lies so near the midpoint of two floats that the last
           // digit of the constant decides which one is stored.
           d.m_maxHourlyFlow = 2.368f;
           d.m_coldTemp = 20;
         },
     .hourlyHeat = Exactly(110.24356f),  // 110.24355 with ...888
     .mediumConsumption = kAny,
     .transferArea = kAny,
     .circulationFlow = kAny,
     .fuelConsumption = kAny,
     .tempDifference = kAny,
     .systemFlow = kAny,
     .extraFlow = kAny,
     .pumpFlow = kAny},
    {.name = "heat constant 0.001163888888888889, not ...890",
     .setup =
         [](HotWaterDesign& d) {
           // This row guards the constant from the other side: a rise of 56 gives about 2225.886,
           // and a constant one digit too large rounds to the next float up. Both rows are needed
           // to hold the digit in place.
           d.m_maxHourlyFlow = 34.151f;
           d.m_coldTemp = 4;
         },
     .hourlyHeat = Exactly(2225.8862f),  // 2225.8865 with ...890
     .mediumConsumption = kAny,
     .transferArea = kAny,
     .circulationFlow = kAny,
     .fuelConsumption = kAny,
     .tempDifference = kAny,
     .systemFlow = kAny,
     .extraFlow = kAny,
     .pumpFlow = kAny},
    {.name = "circulation constant 0.008591885441527447, not ...446",
     .setup =
         [](HotWaterDesign& d) {
           // Qx is 2.25 × 1.1 / 15 = 0.165 and Qf is 15 % of 4.5 = 0.675, together 0.84. Q comes
           // out as exactly 261.875, so its own rounding cannot blur what the circulation constant
           // does.
           d.m_maxHourlyFlow = 4.5f;
           d.m_pipeLossPercent = 1.1f;
           d.m_pipeTempDrop = 15;
         },
     .hourlyHeat = Exactly(261.875f),
     .mediumConsumption = kAny,
     .transferArea = kAny,
     .circulationFlow = Exactly(0.84000003f),  // 0.83999997 with ...446
     .fuelConsumption = kAny,
     .tempDifference = kAny,
     .systemFlow = kAny,
     .extraFlow = kAny,
     .pumpFlow = kAny},
    {.name = "circulation constant 0.008591885441527447, not ...448",
     .setup =
         [](HotWaterDesign& d) {
           // Qx is 1.35 × 15.7 / 2.5 = 8.478 and Qf is 15 % of 2.7 = 0.405, together 8.883. Here a
           // constant that is too large shows, where the row before catches one that is too small.
           d.m_maxHourlyFlow = 2.7f;
           d.m_pipeLossPercent = 15.7f;
           d.m_pipeTempDrop = 2.5f;
         },
     .hourlyHeat = Exactly(157.125f),
     .mediumConsumption = kAny,
     .transferArea = kAny,
     .circulationFlow = Exactly(8.8829994f),  // 8.8830004 with ...448
     .fuelConsumption = kAny,
     .tempDifference = kAny,
     .systemFlow = kAny,
     .extraFlow = kAny,
     .pumpFlow = kAny},
    {.name = "F divides by ε before K",
     .setup =
         [](HotWaterDesign& d) {
           // The two orders of division agree for most inputs and differ here only in the last bit
           // of F. Changing any of these inputs may lose that difference, and the row would then
           // pass with either order.
           d.m_maxHourlyFlow = 697.91f;
           d.m_hotTemp = 68.3f;
           d.m_coldTemp = 16;
           d.m_lossFactor = 4.63f;
           d.m_scaleFactor = 0.96f;
           d.m_transferCoeff = 1992;
           d.m_steamPressure = 0.49f;
           d.m_heaterKind = 1;
         },
     .hourlyHeat = Exactly(42482.75f),
     .mediumConsumption = kAny,
     .transferArea = Exactly(902.5146f),  // 902.51465 dividing by K first
     .circulationFlow = kAny,
     .fuelConsumption = kAny,
     .saturationTemp = Exactly(158.11000065803529),
     .latentHeat = Exactly(2088.2399978637695),
     .tempDifference = Exactly(113.96692257885627),
     .systemFlow = kAny,
     .extraFlow = kAny,
     .pumpFlow = kAny},
    {.name = "steam between two rows",
     .setup = [](HotWaterDesign& d) { d.m_steamPressure = 0.122f; },
     .mediumConsumption = kAny,
     .transferArea = Exactly(18.031633f),
     .fuelConsumption = kAny,
     .saturationTemp = Exactly(123.3680001974106),  // 123.36800019741058 fused
     .latentHeat = Exactly(2193.22399944067),
     .tempDifference = Exactly(88.368000197410595)},
};

// The stages are expected to let IEEE arithmetic run its course: a non-zero value over zero gives
// infinity, zero over zero gives NaN, and neither stops the later stages. A guard or early return
// added to a stage would change these figures.
const StageCase kEdgeCases[] = {
    {.name = "opening values with no flow",
     .setup = [](HotWaterDesign& d) { d.m_maxHourlyFlow = 0; },
     .hourlyHeat = Exactly(0),
     .mediumConsumption = Exactly(0),
     .transferArea = Exactly(0),
     .circulationFlow = Exactly(0),
     .fuelConsumption = Exactly(0),
     .systemFlow = Exactly(0),
     .extraFlow = Exactly(0),
     .pumpFlow = Exactly(0)},
    {.name = "hot equals cold, storage heater",
     .setup = [](HotWaterDesign& d) { d.m_hotTemp = 10; },
     .hourlyHeat = Exactly(0),
     .mediumConsumption = Exactly(0),
     .transferArea = Exactly(0),
     .circulationFlow = kNaN,
     .fuelConsumption = Exactly(0),
     .tempDifference = Exactly(123.50000032186509),
     .systemFlow = Exactly(0),
     .extraFlow = kNaN,
     .pumpFlow = kNaN},
    {.name = "hot equals cold, instantaneous heater on steam",
     .setup =
         [](HotWaterDesign& d) {
           // Both end differences become 133.5 - 10 = 123.5, so the logarithmic mean is 0 / ln 1,
           // which is 0 / 0. The NaN passes on to F, while Qf gets its own from dividing a zero Q
           // by a zero rise.
           d.m_hotTemp = 10;
           d.m_heaterKind = 1;
         },
     .hourlyHeat = Exactly(0),
     .mediumConsumption = Exactly(0),
     .transferArea = kNaN,
     .circulationFlow = kNaN,
     .fuelConsumption = Exactly(0),
     .tempDifference = kNaN,
     .systemFlow = Exactly(0),
     .extraFlow = kNaN,
     .pumpFlow = kNaN},
    {.name = "hot water with equal inlet and outlet",
     .setup =
         [](HotWaterDesign& d) {
           // The outlet is already at 70, so the medium gives up no heat per unit and G divides by
           // zero. The mean difference stays finite at 70 - 35 = 35, and so does F.
           d.m_mediumKind = 1;
           d.m_mediumInTemp = 70;
         },
     .mediumConsumption = kPlusInfinity,
     .transferArea = Exactly(45.526268f),
     .steam = false,
     .tempDifference = Exactly(35.0)},
    {.name = "instantaneous heater, medium outlet at the hot-water temperature",
     .setup =
         [](HotWaterDesign& d) {
           // The end differences are 80 and 60 - 60 = 0. The logarithm of their ratio is infinite,
           // the mean becomes 0, and F divides by it.
           d.m_mediumKind = 1;
           d.m_heaterKind = 1;
           d.m_mediumOutTemp = 60;
         },
     .mediumConsumption = Exactly(19166.668f),
     .transferArea = kPlusInfinity,
     .steam = false,
     .tempDifference = Exactly(0.0)},
    {.name = "instantaneous heater, medium outlet below the hot-water temperature",
     .setup =
         [](HotWaterDesign& d) {
           // The end differences are 80 and 50 - 60 = -10, and the logarithm of a negative ratio
           // is NaN. G does not use that mean and stays finite: 28750 × 20 / 40 = 14375.
           d.m_mediumKind = 1;
           d.m_heaterKind = 1;
           d.m_mediumOutTemp = 50;
         },
     .mediumConsumption = Exactly(14375.0f),
     .transferArea = kNaN,
     .steam = false,
     .tempDifference = kNaN},
    {.name = "no temperature drop in the pipes",
     .setup = [](HotWaterDesign& d) { d.m_pipeTempDrop = 0; },
     .circulationFlow = kPlusInfinity,
     .systemFlow = kPlusInfinity,
     .pumpFlow = kPlusInfinity},
    {.name = "no transfer coefficient",
     .setup = [](HotWaterDesign& d) { d.m_transferCoeff = 0; },
     .transferArea = kPlusInfinity},
    {.name = "no calorific value",
     .setup = [](HotWaterDesign& d) { d.m_calorificValue = 0; },
     .fuelConsumption = kPlusInfinity},
    {.name = "no heater efficiency",
     .setup = [](HotWaterDesign& d) { d.m_heaterEfficiency = 0; },
     .fuelConsumption = kPlusInfinity},
    {.name = "hot water colder than cold water",
     .setup = [](HotWaterDesign& d) { d.m_hotTemp = 5; },
     .hourlyHeat = Exactly(-58.194443f),
     .mediumConsumption = Exactly(-111.32803f),
     .transferArea = Exactly(-1.2646185f),
     .circulationFlow = Exactly(1.0f),
     .fuelConsumption = Exactly(-20.03251f),
     .tempDifference = Exactly(126.00000032186509),
     // Qf stays X/100 × Qmax, positive; the pump flow is Qx + Qf.
     .systemFlow = Exactly(-0.49999998543313701),
     .extraFlow = Exactly(1.4999999562994109),
     .pumpFlow = Exactly(0.9999999708662739)},
};

// The stages change the five results and nothing else of the record.
void ExpectOnlyResultsChanged(const HotWaterDesign& before, const HotWaterDesign& after) {
  // Taking over the five results from the finished record leaves only the other members to differ.
  // Comparing bytes also lets a NaN result match itself, which a comparison by value would not. A
  // new result member of the record has to be added to this list.
  HotWaterDesign expected = before;
  expected.m_transferArea = after.m_transferArea;
  expected.m_hourlyHeat = after.m_hourlyHeat;
  expected.m_circulationFlow = after.m_circulationFlow;
  expected.m_mediumConsumption = after.m_mediumConsumption;
  expected.m_fuelConsumption = after.m_fuelConsumption;
  EXPECT_EQ(std::memcmp(&expected, &after, sizeof after), 0);
}

void RunCase(const StageCase& c) {
  SCOPED_TRACE(c.name);
  HotWaterDesign d;
  // The order matters: the opening values come first, then the flow of 10, and the row's setup
  // last, so that a row can replace the flow as well as anything else.
  ApplyOpeningValues(d);
  d.m_maxHourlyFlow = 10;
  c.setup(d);
  // Taken after the setup and before the run, so that the closing check sees only what the run
  // itself wrote.
  const HotWaterDesign before = d;
  // The run writes its five results into the record and returns the working values. The checks
  // below read both.
  const HotWaterWorking w = RunHotWaterCalculation(d, 0);

  Check("Q", d.m_hourlyHeat, c.hourlyHeat);
  Check("G", d.m_mediumConsumption, c.mediumConsumption);
  Check("F", d.m_transferArea, c.transferArea);
  Check("circulation", d.m_circulationFlow, c.circulationFlow);
  Check("Gr", d.m_fuelConsumption, c.fuelConsumption);
  // A mismatch ends this case before the optional is used, but returns only from this function, so
  // the caller's loop still runs the remaining rows.
  ASSERT_EQ(w.steam.has_value(), c.steam);
  if (w.steam) {
    Check("Ts", w.steam->saturationTemp, c.saturationTemp);
    Check("latent heat", w.steam->latentHeat, c.latentHeat);
  }
  Check("temperature difference", w.tempDifference, c.tempDifference);
  Check("Qx", w.circulation.system, c.systemFlow);
  Check("Qf", w.circulation.extra, c.extraFlow);
  Check("Qx + Qf", w.circulation.pump, c.pumpFlow);
  // The stored pump flow is the double sum rounded once.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(d.m_circulationFlow),
            std::bit_cast<std::uint32_t>(static_cast<float>(w.circulation.pump)));
  ExpectOnlyResultsChanged(before, d);
}

TEST(HotWaterStages, WorkedExamples) {
  for (const StageCase& c : kExampleCases) RunCase(c);
}

TEST(HotWaterStages, PinnedWhereAFaultWouldHide) {
  for (const StageCase& c : kPinnedCases) RunCase(c);
}

TEST(HotWaterStages, DivisionsByZeroAndOddInputsFollowIeee) {
  for (const StageCase& c : kEdgeCases) RunCase(c);
}

// Stage 2 overwrites whatever the working value held before: an earlier steam run's Ts and Δi
// must not survive into a hot-water run, nor into a run at another pressure.
TEST(HotWaterStages, MediumConsumptionReplacesAnEarlierSteamValue) {
  // Values no real run here would give, so one left over cannot pass for a computed one.
  const SaturatedSteam earlier{1.0, 2.0};
  for (int medium : {0, 1}) {
    SCOPED_TRACE(medium);
    HotWaterDesign d;
    ApplyOpeningValues(d);
    d.m_maxHourlyFlow = 10;
    d.m_mediumKind = medium;
    // Stage 1 has to come first, because the medium consumption is worked out from the hourly
    // heat. Copying the record afterwards gives both calls the same Q.
    ComputeHourlyHeat(d);
    HotWaterDesign fresh = d;
    // The reference call starts from an empty value, so its outcome cannot depend on anything
    // earlier.
    std::optional<SaturatedSteam> expected;
    ComputeMediumConsumption(fresh, expected);

    std::optional<SaturatedSteam> steam = earlier;
    ComputeMediumConsumption(d, steam);
    EXPECT_EQ(d.m_mediumConsumption, fresh.m_mediumConsumption);
    // Steam must leave a value and hot water must leave none, although the value was filled before
    // the call in both cases.
    ASSERT_EQ(steam.has_value(), medium == 0);
    if (steam) {
      EXPECT_EQ(steam->saturationTemp, expected->saturationTemp);
      EXPECT_EQ(steam->latentHeat, expected->latentHeat);
    }
  }
}

}  // namespace
