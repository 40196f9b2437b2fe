// Tests of the fuel catalogue: list order, presets, units and lookup by index.
#include "hotwater/fuel_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>

namespace {

// Labels and units are compared by content with EXPECT_STREQ, since equal texts may sit at
// different addresses; the two floats must match exactly.
struct ExpectedFuel {
  const char* listLabel;
  float calorificValue;
  float heaterEfficiency;
  const char* formUnit;
  const char* reportLabel;
  const char* reportUnit;
};

// The list order is the table's, not any collation order of the labels.
const ExpectedFuel kFuels[] = {
    {"煤", 5810.0f, 50.0f, "kg", "用煤", " kg/h"},
    {"重油", 11621.0f, 60.0f, "kg", "用重油", " kg/h"},
    {"城市煤气", 8480.0f, 70.0f, "m3", "用城市煤气", " m3/h"},
    {"天然气", 11040.0f, 70.0f, "m3", "用天然气", " m3/h"},
    {"电", 988.0f, 75.0f, "kW", "用电", " kW/h"},
};

TEST(FuelCatalogue, EntriesInListOrder) {
  // Fatal on a mismatch, because the loop runs to the catalogue's size and would otherwise read
  // past the end of kFuels.
  ASSERT_EQ(FuelCatalogue.size(), std::size(kFuels));
  for (std::size_t i = 0; i < FuelCatalogue.size(); ++i) {
    SCOPED_TRACE(kFuels[i].listLabel);
    const FuelEntry& entry = FuelCatalogue[i];
    EXPECT_STREQ(entry.listLabel, kFuels[i].listLabel);
    EXPECT_EQ(entry.calorificValue, kFuels[i].calorificValue);
    EXPECT_EQ(entry.heaterEfficiency, kFuels[i].heaterEfficiency);
    EXPECT_STREQ(entry.formUnit, kFuels[i].formUnit);
    EXPECT_STREQ(entry.reportLabel, kFuels[i].reportLabel);
    EXPECT_STREQ(entry.reportUnit, kFuels[i].reportUnit);
  }
}

TEST(LookupFuel, GivesTheEntryAtEachListIndex) {
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE(index);
    // Compares addresses, so a lookup that handed out an equal copy of the entry would fail.
    EXPECT_EQ(LookupFuel(index), &FuelCatalogue[static_cast<std::size_t>(index)]);
  }
}

TEST(LookupFuel, NoEntryOutsideTheList) {
  // 5 is the first index past the five entries, and the two extremes cover indexes far from either
  // end of the list.
  for (int index : {-1, 5, 6, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(LookupFuel(index), nullptr);
  }
}

}  // namespace
