// The demand record's opening values.
#include "hotwater_demand/hot_water_demand.h"

// Sets a demand record's starting inputs; CalculateDemand refuses the zeros until they are
// replaced.
void ApplyOpeningValues(HotWaterDemand& d) {
  d.m_users = 0;
  d.m_quota = 0;
  d.m_hourlyFactor = 0;
  d.m_hours = 24;
  d.m_hotTemp = 60;
  d.m_coldTemp = 10;
  d.m_densityGiven = 0;
  d.m_lossFactor = 1.10f;
}
