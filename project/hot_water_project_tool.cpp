// The hot-water form's 17 inputs as the project file keeps them: the record's, the fuel list's
// selection last.
#include "project/hot_water_project_tool.h"

#include "hotwater/fuel_catalogue.h"

namespace {

using namespace input_keys;
using H = HotWaterDesign;
using In = HotWaterInputs;
constexpr auto kDesign = &HotWaterInputs::design;

const InputKey kKeys[] = {
    Number<In, kDesign, &H::m_maxHourlyFlow>("maxHourlyFlow", kMaxHourlyFlowRange),
    Number<In, kDesign, &H::m_hotTemp>("hotTemp", kHotTempRange),
    Number<In, kDesign, &H::m_coldTemp>("coldTemp", kColdTempRange),
    Number<In, kDesign, &H::m_lossFactor>("lossFactor", kLossFactorRange),
    Number<In, kDesign, &H::m_scaleFactor>("scaleFactor", kScaleFactorRange),
    Number<In, kDesign, &H::m_transferCoeff>("transferCoeff"),
    Number<In, kDesign, &H::m_pipeLossPercent>("pipeLossPercent"),
    Number<In, kDesign, &H::m_pipeTempDrop>("pipeTempDrop"),
    Number<In, kDesign, &H::m_extraFlowPercent>("extraFlowPercent"),
    Number<In, kDesign, &H::m_mediumOutTemp>("mediumOutTemp", kMediumOutTempRange),
    Number<In, kDesign, &H::m_mediumInTemp>("mediumInTemp"),
    Number<In, kDesign, &H::m_steamPressure>("steamPressure"),
    Whole<In, kDesign, &H::m_mediumKind>("mediumKind", kTwoWay),
    Whole<In, kDesign, &H::m_heaterKind>("heaterKind", kTwoWay),
    Number<In, kDesign, &H::m_heaterEfficiency>("heaterEfficiency"),
    Number<In, kDesign, &H::m_calorificValue>("calorificValue"),
    Whole<In, &HotWaterInputs::fuel>("fuel", static_cast<int>(FuelCatalogue.size())),
};

std::span<const InputKey> Keys() { return kKeys; }

ToolInputs ReadStart() { return HotWaterInputs{}; }

int NoMode(const Calculation&) { return -1; }

CalculationRun Run(const Calculation& c) { return RunHotWater(c.As<HotWaterInputs>()); }

std::pair<float, float> Temperatures(const Calculation& c) {
  const HotWaterDesign& d = c.As<HotWaterInputs>().design;
  return {d.m_hotTemp, d.m_coldTemp};
}

}  // namespace

ProjectTool HotWaterProjectTool() {
  return {.name = "hotwater",
          .inputKeys = Keys,
          .readStart = ReadStart,
          .mode = NoMode,
          .run = Run,
          .temperatures = Temperatures,
          .flowInput = "maxHourlyFlow"};
}
