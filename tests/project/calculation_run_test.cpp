// Tests of RunCalculation: a project's calculation gives what its tool's own run gives, and the
// calculation is left as it was.
#include <gtest/gtest.h>

#include "hotwater/hot_water_run.h"
#include "project/calculation_run.h"
#include "tests/support/project_cases.h"

namespace {

TEST(RunCalculation, GivesTheHotWaterRunsResults) {
  Calculation c = HotWaterCalculation("a", 0, 0, 0);
  c.hotWater.m_saveReport = 1;
  const Calculation before = c;
  const CalculationRun run = RunCalculation(c);
  HotWaterDesign direct = c.hotWater;
  const HotWaterWorking working = RunHotWaterCalculation(direct);
  EXPECT_EQ(run.hotWater.m_hourlyHeat, 581.94446f);
  EXPECT_EQ(run.hotWater.m_fuelConsumption, direct.m_fuelConsumption);
  EXPECT_EQ(run.hotWater.m_transferArea, direct.m_transferArea);
  EXPECT_EQ(run.working.tempDifference, working.tempDifference);
  EXPECT_EQ(run.hotWater.m_saveReport, 0);
  EXPECT_EQ(c, before);
  EXPECT_EQ(c.hotWater.m_hourlyHeat, 0);
}

TEST(RunCalculation, GivesTheOrificeOutcomeResultAndWarnings) {
  const CalculationRun bore = RunCalculation(OrificeCalculation("a", 0));
  EXPECT_EQ(bore.orificeOutcome, OrificeOutcome::Calculated);
  EXPECT_EQ(bore.orifice.m_orificeDiameter, 58.050316f);
  EXPECT_TRUE(bore.orificeWarnings.empty());

  Calculation zeroFlow = OrificeCalculation("b", 0);
  zeroFlow.orifice.m_flow = 0;
  EXPECT_FALSE(RunCalculation(zeroFlow).orificeWarnings.empty());

  Calculation bad = OrificeCalculation("c", 1);
  bad.orifice.m_downstreamDN = 65;
  const CalculationRun failed = RunCalculation(bad);
  EXPECT_EQ(failed.orificeOutcome, OrificeOutcome::BadDownstreamDiameter);
  EXPECT_EQ(failed.orifice.m_headLoss, bad.orifice.m_headLoss);
}

}  // namespace
