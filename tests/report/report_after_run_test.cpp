// Tests that a report written after a run changes nothing of what the run left.
#include "report/calculation_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "hotwater/hot_water_run.h"
#include "tests/support/scratch_folder.h"

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameWorking(const HotWaterWorking& a, const HotWaterWorking& b) {
  ASSERT_EQ(a.steam.has_value(), b.steam.has_value());
  if (a.steam) {
    EXPECT_TRUE(SameBits(a.steam->saturationTemp, b.steam->saturationTemp));
    EXPECT_TRUE(SameBits(a.steam->latentHeat, b.steam->latentHeat));
  }
  EXPECT_TRUE(SameBits(a.tempDifference, b.tempDifference));
  EXPECT_TRUE(SameBits(a.circulation.system, b.circulation.system));
  EXPECT_TRUE(SameBits(a.circulation.extra, b.circulation.extra));
  EXPECT_TRUE(SameBits(a.circulation.pump, b.circulation.pump));
}

struct RunCase {
  const char* name;
  int mediumKind;
  int heaterKind;
  void (*change)(HotWaterDesign&) = [](HotWaterDesign&) {};
};

// Both media with both heaters, and the inputs that take the arithmetic out of the finite
// numbers or the steam table's range.
const RunCase kCases[] = {
    {"steam, storage", 0, 0},
    {"steam, instantaneous", 0, 1},
    {"hot water, storage", 1, 0},
    {"hot water, instantaneous", 1, 1},
    {"steam above the table", 0, 1, [](HotWaterDesign& d) { d.m_steamPressure = 2.0f; }},
    {"steam pressure NaN", 0, 0,
     [](HotWaterDesign& d) { d.m_steamPressure = std::numeric_limits<float>::quiet_NaN(); }},
    {"hot water as cold as the cold water", 1, 1,
     [](HotWaterDesign& d) { d.m_hotTemp = d.m_coldTemp; }},
    {"medium without a drop", 1, 0,
     [](HotWaterDesign& d) { d.m_mediumOutTemp = d.m_mediumInTemp; }},
};

HotWaterDesign Design(const RunCase& c) {
  HotWaterDesign d;
  ApplyOpeningValues(d);
  d.m_maxHourlyFlow = 7.5f;
  d.m_mediumKind = c.mediumKind;
  d.m_heaterKind = c.heaterKind;
  c.change(d);
  return d;
}

// The report is composed from the finished record and working values; composing and writing it
// must not change a bit of either, so the results shown are those of a run without a report.
TEST(ReportAfterRun, LeavesTheRecordAndTheWorkingValuesAsTheRunLeftThem) {
  for (const RunCase& c : kCases) {
    SCOPED_TRACE(c.name);
    HotWaterDesign unreported = Design(c);
    const HotWaterWorking plain = RunHotWaterCalculation(unreported, 0);

    ScratchFolder folder;
    CalculationReport report;
    ASSERT_TRUE(report.Open(folder.Path("r.txt")));
    HotWaterDesign reported = Design(c);
    const HotWaterWorking working = RunHotWaterCalculation(reported, 0);
    EXPECT_TRUE(report.Write(reported, working, 0)) << report.ErrorText();
    EXPECT_TRUE(ComposeCalculationReport(reported, working, 0).has_value());

    EXPECT_TRUE(SameBits(reported, unreported));
    ExpectSameWorking(working, plain);
  }
}

}  // namespace
