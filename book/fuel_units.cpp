// The book's fuel units by the unit the form shows beside the fuel consumption.
#include "book/fuel_units.h"

#include <string_view>

namespace {

struct FuelUnits {
  const char* formUnit;
  const char* calorific;
  const char* consumption;
};

constexpr FuelUnits kFuelUnits[] = {
    {"kg", "W·h/kg", "kg/h"},
    {"m3", "W·h/m³", "m³/h"},
    {"kW", "W·h/(kW·h)", "kW"},
};

// Every entry of the catalogue has one of the three form units.
const FuelUnits& UnitsOf(const FuelEntry& fuel) {
  for (const FuelUnits& units : kFuelUnits) {
    if (std::string_view(units.formUnit) == fuel.formUnit) return units;
  }
  return kFuelUnits[0];
}

}  // namespace

const char* CalorificValueUnit(const FuelEntry& fuel) { return UnitsOf(fuel).calorific; }

const char* FuelConsumptionUnit(const FuelEntry& fuel) { return UnitsOf(fuel).consumption; }
