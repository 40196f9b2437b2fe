// The book's units of a fuel, as GB 3102 writes them.
#pragma once

#include "hotwater/fuel_catalogue.h"

// H's unit as a heat per unit of fuel, so that Q in W over H·E gives the consumption in the
// fuel's unit per hour: "W·h/kg" for coal and oil, "W·h/m³" for the gases, "W·h/(kW·h)" for
// electricity, whose consumption Q/(H·E) is then a power in kW.
const char* CalorificValueUnit(const FuelEntry& fuel);
// The consumption's unit: "kg/h", "m³/h", or "kW" for electricity.
const char* FuelConsumptionUnit(const FuelEntry& fuel);
