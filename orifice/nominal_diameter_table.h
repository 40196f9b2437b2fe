// The nominal pipe diameters of the orifice tool with the inner diameters used in the calculation.
#pragma once

#include <array>
#include <optional>

struct NominalDiameter {
  int nominal;  // nominal size, mm, as the user types it
  float inner;  // inner diameter, mm
};

// Ascending by nominal size; every inner diameter is exact in single precision.
extern const std::array<NominalDiameter, 12> NominalDiameterTable;

// The inner diameter of exactly that nominal size; no nearest size is ever chosen.
std::optional<float> LookupInnerDiameter(int nominal);
