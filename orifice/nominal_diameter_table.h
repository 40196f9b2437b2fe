// The nominal pipe diameters of the orifice tool with the inner diameters used in the calculation.
#pragma once

#include <array>

struct NominalDiameter {
  int nominal;  // nominal size, mm, as the user types it
  float inner;  // inner diameter, mm
};

// Ascending by nominal size; every inner diameter is exact in single precision.
inline constexpr std::array<NominalDiameter, 12> NominalDiameterTable{{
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

// The entry of exactly that nominal size, or nullptr; no nearest size is ever chosen.
constexpr const NominalDiameter* FindNominalDiameter(int nominal) {
  for (const NominalDiameter& entry : NominalDiameterTable) {
    if (entry.nominal == nominal) return &entry;
  }
  return nullptr;
}
