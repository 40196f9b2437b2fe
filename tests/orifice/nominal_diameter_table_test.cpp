// The nominal-diameter table: its rows and exact-match lookup.
#include "orifice/nominal_diameter_table.h"

#include <gtest/gtest.h>

namespace {

// Each row is checked twice, by its index in the table and through the lookup, so the test fails
// if the order, a value or the search changes.
TEST(NominalDiameterTable, HoldsTheTwelveSizesInAscendingOrder) {
  const NominalDiameter expected[] = {
      {15, 14.75f}, {20, 20.25f}, {25, 26.0f},   {32, 34.75f},  {40, 40.0f},   {50, 52.0f},
      {70, 67.0f},  {80, 79.5f},  {100, 105.0f}, {125, 130.0f}, {150, 155.0f}, {200, 198.0f},
  };
  // A fatal check, because the loop indexes the table by the expected count.
  ASSERT_EQ(NominalDiameterTable.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].nominal);
    EXPECT_EQ(NominalDiameterTable[i].nominal, expected[i].nominal);
    EXPECT_EQ(NominalDiameterTable[i].inner, expected[i].inner);
    const NominalDiameter* entry = FindNominalDiameter(expected[i].nominal);
    ASSERT_NE(entry, nullptr);
    // Comparing addresses shows that the lookup hands out the table's own row, not a copy or a
    // second row with the same size.
    EXPECT_EQ(entry, &NominalDiameterTable[i]);
    EXPECT_EQ(entry->inner, expected[i].inner);
  }
}

TEST(NominalDiameterTable, SizesNotInTheTableHaveNoInnerDiameter) {
  // 65 lies between 50 and 70, 175 between 150 and 200; no nearest size is taken.
  for (int nominal : {65, 0, 250, -150, 14, 16, 175, 201}) {
    SCOPED_TRACE(nominal);
    EXPECT_EQ(FindNominalDiameter(nominal), nullptr);
  }
}

}  // namespace
