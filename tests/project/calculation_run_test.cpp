// Tests of RunCalculation: a project's calculation gives what its tool's own run gives, and the
// calculation is left as it was.
#include <gtest/gtest.h>

#include "hotwater/hot_water_run.h"
#include "project/calculation_run.h"
#include "tests/support/project_cases.h"

namespace {

// The same inputs go through RunCalculation and straight through RunHotWaterCalculation, and the
// two must agree exactly, with no tolerance.
TEST(RunCalculation, GivesTheHotWaterRunsResults) {
  Calculation c = HotWaterCalculation("a", 0, 0, 0);
  // Set to 1 so that the 0 expected in the run's result below means something: the run gives the
  // flag back cleared, while c itself must still hold 1.
  c.As<HotWaterInputs>().design.m_saveReport = 1;
  const Calculation before = c;
  const CalculationRun run = RunCalculation(c);
  // A copy, because RunHotWaterCalculation writes its results into the design it is given; run on
  // c itself it would spoil the comparison with before.
  HotWaterDesign direct = c.As<HotWaterInputs>().design;
  const HotWaterWorking working = RunHotWaterCalculation(direct, c.As<HotWaterInputs>().fuel);
  EXPECT_EQ(std::get<HotWaterRun>(run).design.m_hourlyHeat, 581.94446f);
  EXPECT_EQ(std::get<HotWaterRun>(run).design.m_fuelConsumption, direct.m_fuelConsumption);
  EXPECT_EQ(std::get<HotWaterRun>(run).design.m_transferArea, direct.m_transferArea);
  EXPECT_EQ(std::get<HotWaterRun>(run).working.tempDifference, working.tempDifference);
  EXPECT_EQ(std::get<HotWaterRun>(run).design.m_saveReport, 0);
  EXPECT_EQ(c, before);
  EXPECT_EQ(c.As<HotWaterInputs>().design.m_hourlyHeat, 0);
}

TEST(RunCalculation, GivesTheOrificeOutcomeResultAndWarnings) {
  const CalculationRun bore = RunCalculation(OrificeCalculation("a", 0));
  EXPECT_EQ(std::get<OrificeRun>(bore).outcome, OrificeOutcome::Calculated);
  EXPECT_EQ(std::get<OrificeRun>(bore).design.m_orificeDiameter, 58.050316f);
  EXPECT_TRUE(std::get<OrificeRun>(bore).warnings.empty());

  // A flow of 0 is a case that warns, the counterpart of the empty list above.
  Calculation zeroFlow = OrificeCalculation("b", 0);
  zeroFlow.As<OrificePlateDesign>().m_flow = 0;
  EXPECT_FALSE(std::get<OrificeRun>(RunCalculation(zeroFlow)).warnings.empty());

  // On a refusal the outcome names the bad input, and the design that comes back still has the
  // head loss it went in with.
  Calculation bad = OrificeCalculation("c", 1);
  bad.As<OrificePlateDesign>().m_downstreamDN = 65;
  const CalculationRun failed = RunCalculation(bad);
  EXPECT_EQ(std::get<OrificeRun>(failed).outcome, OrificeOutcome::BadDownstreamDiameter);
  EXPECT_EQ(std::get<OrificeRun>(failed).design.m_headLoss, bad.As<OrificePlateDesign>().m_headLoss);
}

}  // namespace
