// The fuel presets and their lookup by list index.
#include "hotwater/fuel_catalogue.h"

#include <cstddef>

// Holds the fuel presets in list order and looks them up with a range check; entry 0 also supplies
// the opening E and H.
const std::array<FuelEntry, 5> FuelCatalogue{{
    {"煤", 5810.0f, 50.0f, "kg", "用煤", " kg/h"},
    {"重油", 11621.0f, 60.0f, "kg", "用重油", " kg/h"},
    {"城市煤气", 8480.0f, 70.0f, "m3", "用城市煤气", " m3/h"},
    {"天然气", 11040.0f, 70.0f, "m3", "用天然气", " m3/h"},
    {"电", 988.0f, 75.0f, "kW", "用电", " kW/h"},
}};

const FuelEntry* LookupFuel(int index) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= FuelCatalogue.size()) return nullptr;
  return &FuelCatalogue[static_cast<std::size_t>(index)];
}
