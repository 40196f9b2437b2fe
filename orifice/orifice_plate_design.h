// OrificePlateDesign: the record of one orifice-plate case and its opening values.
#pragma once

struct OrificePlateDesign {
  float m_orificeDiameter = 0;  // mm, bore Dj: result in mode 0, input in mode 1
  float m_headLoss = 0;         // mH2O: input in mode 0, result in mode 1
  int m_solveFor = -1;          // 0 computes the bore, anything else the head loss
  int m_upstreamDN = 0;         // nominal size D1 of the pipe before the plate
  int m_downstreamDN = 0;       // nominal size D2 of the pipe after the plate
  float m_flow = 0;             // L/s
};

// D1 150, D2 150, mode 0, head loss 10, flow 25; the bore is left as it is.
// The one place these values live.
void ApplyOpeningValues(OrificePlateDesign& d);
