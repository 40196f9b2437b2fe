// The five fuels of the hot-water tool: list labels, presets of H and E, and their units.
#pragma once

#include <array>

struct FuelEntry {
  const char* listLabel;    // shown in the dialog's fuel list
  float calorificValue;     // H, W per unit of fuel
  float heaterEfficiency;   // E, %
  const char* formUnit;     // shown beside the fuel consumption on the form
  const char* reportLabel;  // written directly in front of the number in the report
  const char* reportUnit;   // written directly behind it; begins with its blank
};

// Indexed by the position in the fuel list, which is filled in this order and never sorted.
extern const std::array<FuelEntry, 5> FuelCatalogue;

const FuelEntry* LookupFuel(int index);  // nullptr outside 0..4
