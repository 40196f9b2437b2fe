// HotWaterDesign: the record of one hot-water design (inputs, selections, results) and its opening
// values.
#pragma once

struct HotWaterDesign {
  // Creation values: zeros, and -1 for the two radio selections (no button chosen). The field
  // order is the record's layout and is kept as declared.
  float m_maxHourlyFlow = 0;      // m3/h, Qmax
  float m_hotTemp = 0;            // °C, th
  float m_coldTemp = 0;           // °C, tc
  float m_lossFactor = 0;         // system heat-loss factor C
  float m_scaleFactor = 0;        // scale and uneven-medium factor ε
  float m_transferCoeff = 0;      // W/(m2·°C), K
  float m_pipeLossPercent = 0;    // %, P: pipe heat loss of the hourly heat
  float m_pipeTempDrop = 0;       // °C, d: temperature drop in the pipes
  float m_extraFlowPercent = 0;   // %, X: additional circulation of the maximum hourly flow
  float m_mediumOutTemp = 0;      // °C, tout of the hot-water medium
  float m_mediumInTemp = 0;       // °C, tin of the hot-water medium
  float m_steamPressure = 0;      // MPa gauge
  float m_transferArea = 0;       // m2, F (result)
  float m_hourlyHeat = 0;         // kW, Q (result)
  float m_circulationFlow = 0;    // m3/h, Qx + Qf (result)
  float m_mediumConsumption = 0;  // kg/h for steam, L/h for hot water, G (result)
  int m_mediumKind = -1;          // 0 steam, anything else hot water
  int m_heaterKind = -1;          // 0 storage heater, anything else instantaneous
  float m_heaterEfficiency = 0;   // %, E
  float m_calorificValue = 0;     // W per unit of fuel, H
  float m_fuelConsumption = 0;    // fuel unit per hour, Gr (result)
  int m_saveReport = 0;           // nonzero: the next run writes the calculation report
};

// The unit of m_mediumConsumption for a medium kind: steam is weighed, hot water measured.
constexpr const char* MediumConsumptionUnit(int mediumKind) {
  return mediumKind == 0 ? "kg/h" : "L/h";
}

// Sets every input and both selections to the opening values (E and H from fuel entry 0),
// m_saveReport to 0; leaves the five results as they are. The one place these values live.
void ApplyOpeningValues(HotWaterDesign& design);
