// The opening values of the orifice-plate record.
#include "orifice/orifice_plate_design.h"

void ApplyOpeningValues(OrificePlateDesign& d) {
  d.m_upstreamDN = 150;
  d.m_downstreamDN = 150;
  d.m_solveFor = 0;
  d.m_headLoss = 10.0f;
  d.m_flow = 25.0f;
}
