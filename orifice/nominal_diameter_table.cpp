// The nominal-diameter table and its lookup.
#include "orifice/nominal_diameter_table.h"

// Maps a nominal pipe size to the inner diameter used in the calculation, both in mm, by scanning
// for an exact match: 70 gives 67.0, 65 gives nothing.
const std::array<NominalDiameter, 12> NominalDiameterTable{{
    {15, 14.75f},
    {20, 20.25f},
    {25, 26.0f},
    {32, 34.75f},
    {40, 40.0f},
    {50, 52.0f},
    {70, 67.0f},
    {80, 79.5f},
    {100, 105.0f},
    {125, 130.0f},
    {150, 155.0f},
    {200, 198.0f},
}};

std::optional<float> LookupInnerDiameter(int nominal) {
  for (const NominalDiameter& entry : NominalDiameterTable) {
    if (entry.nominal == nominal) return entry.inner;
  }
  return std::nullopt;
}
