// The opening values of the hot-water design record.
#include "hotwater/hot_water_design.h"

#include "hotwater/fuel_catalogue.h"

void ApplyOpeningValues(HotWaterDesign& design) {
  design.m_maxHourlyFlow = 0.0f;
  design.m_hotTemp = 60.0f;
  design.m_coldTemp = 10.0f;
  design.m_lossFactor = 1.15f;
  design.m_scaleFactor = 0.7f;
  design.m_transferCoeff = 600.0f;
  design.m_pipeLossPercent = 10.0f;
  design.m_pipeTempDrop = 10.0f;
  design.m_extraFlowPercent = 15.0f;
  design.m_mediumOutTemp = 70.0f;
  design.m_mediumInTemp = 90.0f;
  design.m_steamPressure = 0.2f;
  design.m_mediumKind = 0;
  design.m_heaterKind = 0;
  // The fuel list opens on its first entry, so the presets of that entry are the opening E and H.
  const FuelEntry& openingFuel = FuelCatalogue[0];
  design.m_heaterEfficiency = openingFuel.heaterEfficiency;
  design.m_calorificValue = openingFuel.calorificValue;
  design.m_saveReport = 0;
}
