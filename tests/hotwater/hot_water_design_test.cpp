// Tests of the hot-water design record: layout, creation values and opening values.
#include "hotwater/hot_water_design.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "hotwater/fuel_catalogue.h"

namespace {

// Each field must start four bytes after the one before it: m_mediumKind is at index 16 of the
// list, so its offset must be 64, and m_saveReport at index 21 must be at 84. Swapping two fields
// in the record breaks two of these checks.
TEST(HotWaterDesign, FieldsInRecordOrder) {
  const std::size_t offsets[] = {
      offsetof(HotWaterDesign, m_maxHourlyFlow),    offsetof(HotWaterDesign, m_hotTemp),
      offsetof(HotWaterDesign, m_coldTemp),         offsetof(HotWaterDesign, m_lossFactor),
      offsetof(HotWaterDesign, m_scaleFactor),      offsetof(HotWaterDesign, m_transferCoeff),
      offsetof(HotWaterDesign, m_pipeLossPercent),  offsetof(HotWaterDesign, m_pipeTempDrop),
      offsetof(HotWaterDesign, m_extraFlowPercent), offsetof(HotWaterDesign, m_mediumOutTemp),
      offsetof(HotWaterDesign, m_mediumInTemp),     offsetof(HotWaterDesign, m_steamPressure),
      offsetof(HotWaterDesign, m_transferArea),     offsetof(HotWaterDesign, m_hourlyHeat),
      offsetof(HotWaterDesign, m_circulationFlow),  offsetof(HotWaterDesign, m_mediumConsumption),
      offsetof(HotWaterDesign, m_mediumKind),       offsetof(HotWaterDesign, m_heaterKind),
      offsetof(HotWaterDesign, m_heaterEfficiency), offsetof(HotWaterDesign, m_calorificValue),
      offsetof(HotWaterDesign, m_fuelConsumption),  offsetof(HotWaterDesign, m_saveReport),
  };
  // Counts only the list above. A field added to the record but not listed is caught by the sizeof
  // check at the end of the test.
  static_assert(std::size(offsets) == 22);
  for (std::size_t i = 0; i < std::size(offsets); ++i) {
    SCOPED_TRACE(testing::Message() << "field " << i + 1);
    EXPECT_EQ(offsets[i], i * 4);
  }
  // 88 bytes leave no room for padding or an unlisted field, which lets the stage tests compare
  // whole records with memcmp.
  EXPECT_EQ(sizeof(HotWaterDesign), 22u * 4u);
}

TEST(HotWaterDesign, CreatedWithZerosAndNoSelection) {
  // A const object without an initializer compiles only if the record initializes its own members,
  // so these values come from the type and not from ApplyOpeningValues.
  const HotWaterDesign d;
  for (float v : {d.m_maxHourlyFlow, d.m_hotTemp, d.m_coldTemp, d.m_lossFactor, d.m_scaleFactor,
                  d.m_transferCoeff, d.m_pipeLossPercent, d.m_pipeTempDrop, d.m_extraFlowPercent,
                  d.m_mediumOutTemp, d.m_mediumInTemp, d.m_steamPressure, d.m_transferArea,
                  d.m_hourlyHeat, d.m_circulationFlow, d.m_mediumConsumption, d.m_heaterEfficiency,
                  d.m_calorificValue, d.m_fuelConsumption}) {
    EXPECT_EQ(v, 0.0f);
  }
  // Creation leaves both selections at -1, while the opening values set them to 0; the two states
  // must stay distinct.
  EXPECT_EQ(d.m_mediumKind, -1);
  EXPECT_EQ(d.m_heaterKind, -1);
  EXPECT_EQ(d.m_saveReport, 0);
}

// A record whose every field differs from its opening value, as after a run with other inputs.
HotWaterDesign UsedRecord() {
  HotWaterDesign d;
  // The 19 floats get 1001 to 1019, all different, so a value written to the wrong field shows up
  // as well as one not written.
  float v = 1001.0f;
  for (float* f : {&d.m_maxHourlyFlow, &d.m_hotTemp, &d.m_coldTemp, &d.m_lossFactor,
                   &d.m_scaleFactor, &d.m_transferCoeff, &d.m_pipeLossPercent, &d.m_pipeTempDrop,
                   &d.m_extraFlowPercent, &d.m_mediumOutTemp, &d.m_mediumInTemp, &d.m_steamPressure,
                   &d.m_transferArea, &d.m_hourlyHeat, &d.m_circulationFlow, &d.m_mediumConsumption,
                   &d.m_heaterEfficiency, &d.m_calorificValue, &d.m_fuelConsumption}) {
    *f = v++;
  }
  // 1 differs from both the creation value -1 and the opening value 0.
  d.m_mediumKind = 1;
  d.m_heaterKind = 1;
  d.m_saveReport = 1;
  return d;
}

TEST(ApplyOpeningValues, SetsEveryInputAndSelection) {
  HotWaterDesign d = UsedRecord();
  ApplyOpeningValues(d);
  EXPECT_EQ(d.m_maxHourlyFlow, 0.0f);
  EXPECT_EQ(d.m_hotTemp, 60.0f);
  EXPECT_EQ(d.m_coldTemp, 10.0f);
  // The f suffix matters here: 1.15 as a double is not equal to the nearest float, so a double
  // literal would fail.
  EXPECT_EQ(d.m_lossFactor, 1.15f);
  EXPECT_EQ(d.m_scaleFactor, 0.7f);
  EXPECT_EQ(d.m_transferCoeff, 600.0f);
  EXPECT_EQ(d.m_pipeLossPercent, 10.0f);
  EXPECT_EQ(d.m_pipeTempDrop, 10.0f);
  EXPECT_EQ(d.m_extraFlowPercent, 15.0f);
  EXPECT_EQ(d.m_mediumOutTemp, 70.0f);
  EXPECT_EQ(d.m_mediumInTemp, 90.0f);
  EXPECT_EQ(d.m_steamPressure, 0.2f);
  EXPECT_EQ(d.m_mediumKind, 0);
  EXPECT_EQ(d.m_heaterKind, 0);
  EXPECT_EQ(d.m_saveReport, 0);
}

TEST(ApplyOpeningValues, FuelPresetsComeFromTheFirstEntry) {
  HotWaterDesign d = UsedRecord();
  ApplyOpeningValues(d);
  // The first pair of checks ties the record to the catalogue, the second pins the numbers; a
  // changed catalogue entry passes the first pair and fails the second.
  EXPECT_EQ(d.m_calorificValue, FuelCatalogue[0].calorificValue);
  EXPECT_EQ(d.m_heaterEfficiency, FuelCatalogue[0].heaterEfficiency);
  EXPECT_EQ(d.m_calorificValue, 5810.0f);
  EXPECT_EQ(d.m_heaterEfficiency, 50.0f);
}

TEST(ApplyOpeningValues, LeavesTheResultsAsTheyAre) {
  const HotWaterDesign before = UsedRecord();
  HotWaterDesign d = before;
  ApplyOpeningValues(d);
  // The results hold 1013 to 1016 and 1019 beforehand, so clearing or recomputing one of them
  // would be noticed.
  EXPECT_EQ(d.m_transferArea, before.m_transferArea);
  EXPECT_EQ(d.m_hourlyHeat, before.m_hourlyHeat);
  EXPECT_EQ(d.m_circulationFlow, before.m_circulationFlow);
  EXPECT_EQ(d.m_mediumConsumption, before.m_mediumConsumption);
  EXPECT_EQ(d.m_fuelConsumption, before.m_fuelConsumption);
}

}  // namespace
