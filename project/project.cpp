// Comparing projects and calculations by what a file keeps of them.
#include "project/project.h"

#include <bit>
#include <cstdint>

namespace {

bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameHotWaterInputs(const HotWaterDesign& a, const HotWaterDesign& b) {
  constexpr float HotWaterDesign::*kInputs[] = {
      &HotWaterDesign::m_maxHourlyFlow,    &HotWaterDesign::m_hotTemp,
      &HotWaterDesign::m_coldTemp,         &HotWaterDesign::m_lossFactor,
      &HotWaterDesign::m_scaleFactor,      &HotWaterDesign::m_transferCoeff,
      &HotWaterDesign::m_pipeLossPercent,  &HotWaterDesign::m_pipeTempDrop,
      &HotWaterDesign::m_extraFlowPercent, &HotWaterDesign::m_mediumOutTemp,
      &HotWaterDesign::m_mediumInTemp,     &HotWaterDesign::m_steamPressure,
      &HotWaterDesign::m_heaterEfficiency, &HotWaterDesign::m_calorificValue};
  for (const auto member : kInputs) {
    if (!SameBits(a.*member, b.*member)) return false;
  }
  return a.m_mediumKind == b.m_mediumKind && a.m_heaterKind == b.m_heaterKind;
}

bool SameOrificeInputs(const OrificePlateDesign& a, const OrificePlateDesign& b) {
  // The known quantity of the mode is an input; the other one is the result.
  const bool boreKnown = a.m_solveFor != 0;
  const bool sameKnown = boreKnown ? SameBits(a.m_orificeDiameter, b.m_orificeDiameter)
                                   : SameBits(a.m_headLoss, b.m_headLoss);
  return a.m_solveFor == b.m_solveFor && sameKnown && a.m_upstreamDN == b.m_upstreamDN &&
         a.m_downstreamDN == b.m_downstreamDN && SameBits(a.m_flow, b.m_flow);
}

}  // namespace

bool SameInputs(const Calculation& a, const Calculation& b) {
  if (a.tool != b.tool) return false;
  if (a.tool == CalculationTool::HotWater) {
    return a.fuel == b.fuel && SameHotWaterInputs(a.hotWater, b.hotWater);
  }
  return SameOrificeInputs(a.orifice, b.orifice);
}

bool operator==(const Calculation& a, const Calculation& b) {
  return a.name == b.name && a.note == b.note && SameInputs(a, b);
}

bool operator==(const Project& a, const Project& b) {
  return a.info == b.info && a.calculations == b.calculations;
}
