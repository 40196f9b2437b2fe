// The design example's hot-water record: the opening values with Qmax = 10 m3/h, the medium and
// heater given, and E and H preset from the fuel as the dialog's fuel list sets them.
#pragma once

#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_design.h"

inline HotWaterDesign ExampleDesign(int mediumKind, int heaterKind, int fuelIndex = 0) {
  HotWaterDesign d;
  ApplyOpeningValues(d);
  d.m_maxHourlyFlow = 10.0f;
  d.m_mediumKind = mediumKind;
  d.m_heaterKind = heaterKind;
  d.m_calorificValue = FuelCatalogue[fuelIndex].calorificValue;
  d.m_heaterEfficiency = FuelCatalogue[fuelIndex].heaterEfficiency;
  return d;
}
