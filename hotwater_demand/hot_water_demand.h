// HotWaterDemand: the record of one design hourly hot-water demand (full-day central supply,
// GB 50015-2019 §6.4.1 item 2 and §6.4.2) and its opening values.
#pragma once

struct HotWaterDemand {
  float m_users = 0;         // m, the number of users or beds
  float m_quota = 0;         // qr, L/(人·d) or L/(床·d), the hot-water quota at 60 °C
  float m_hourlyFactor = 0;  // Kh, the hourly factor
  float m_hours = 0;         // T, h, the hours of use a day
  float m_hotTemp = 0;       // °C, tr
  float m_coldTemp = 0;      // °C, tl
  int m_densityGiven = 0;    // 0: ρr is looked up from tr; anything else: ρr is an input
  float m_density = 0;       // kg/L, ρr: an input when given, else the lookup's result
  float m_lossFactor = 0;    // Cγ, the system's heat-loss factor
  float m_hourlyFlow = 0;    // L/h, qrh (result)
  float m_hourlyHeat = 0;    // kJ/h, Qh (result)
  float m_hourlyHeatKw = 0;  // kW, Qh ÷ 3600 (result)
  float m_hourlyFlowM3 = 0;  // m3/h, qrh ÷ 1000, the hot-water tool's Qmax (result)
};

// m, qr and Kh 0 (the building's own figures), T 24 h, tr 60 °C, tl 10 °C, ρr from tr,
// Cγ 1.10; ρr's value and the results are left as they are. The one place these values live.
void ApplyOpeningValues(HotWaterDemand& d);
