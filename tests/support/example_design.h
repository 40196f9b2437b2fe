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

// The worked example with non-round inputs (hot water 102/75 °C, storage heater, natural gas's
// presets), whose last digits show each rounding of the run: set over the opening values.
inline void SetNonRoundInputs(HotWaterDesign& d) {
  d.m_maxHourlyFlow = 11.52f;
  d.m_hotTemp = 55;
  d.m_coldTemp = 13;
  d.m_lossFactor = 1.18f;
  d.m_scaleFactor = 0.78f;
  d.m_transferCoeff = 1144;
  d.m_pipeLossPercent = 6;
  d.m_pipeTempDrop = 9;
  d.m_extraFlowPercent = 20;
  d.m_mediumKind = 1;
  d.m_mediumInTemp = 102;
  d.m_mediumOutTemp = 75;
  d.m_calorificValue = 11040;
  d.m_heaterEfficiency = 70;
}
