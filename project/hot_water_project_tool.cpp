// The hot-water form's 17 inputs as the project file keeps them: the record's, the fuel list's
// selection last.
#include "project/hot_water_project_tool.h"

#include "hotwater/fuel_catalogue.h"

namespace {

using namespace input_keys;
using H = HotWaterDesign;
using In = HotWaterInputs;
// Describes the hot-water tool to the project as tables and small functions, gathered by
// HotWaterProjectTool. kKeys ties each file key to a member of HotWaterInputs, by way of its
// design except for the fuel. kCaseInputs refers to those keys by text, so a key renamed in one
// table must be renamed in the other, while kCaseResults reads the design a run leaves. The tool
// names a flowInput but no flowOutput, so it can be a link's dependant and not its source.
constexpr auto kDesign = &HotWaterInputs::design;

// The range of maxHourlyFlow also limits linked flows: FlowFor refuses a source's flow outside it.
// The number of fuel choices follows the catalogue's size.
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

// std::get throws if the run is another tool's, so a run must be paired with the tool that made
// it.
const HotWaterDesign& Done(const CalculationRun& run) { return std::get<HotWaterRun>(run).design; }

// This order is the order of the table's columns and need not follow kKeys, as values are found by
// key. The medium and heater cells show words; fuel has none here, so its cell is the selection's
// number.
const CaseInput kCaseInputs[] = {
    {"max-hourly-flow", "maxHourlyFlow"},
    {"hot-temp", "hotTemp"},
    {"cold-temp", "coldTemp"},
    {"loss-factor", "lossFactor"},
    {"scale-factor", "scaleFactor"},
    {"transfer-coeff", "transferCoeff"},
    {"pipe-loss-percent", "pipeLossPercent"},
    {"pipe-temp-drop", "pipeTempDrop"},
    {"extra-flow-percent", "extraFlowPercent"},
    {"medium-out-temp", "mediumOutTemp"},
    {"medium-in-temp", "mediumInTemp"},
    {"steam-pressure", "steamPressure"},
    {"medium", "mediumKind", kMediumWords},
    {"heater", "heaterKind", kHeaterWords},
    {"fuel", "fuel"},
    {"calorific-value", "calorificValue"},
    {"heater-efficiency", "heaterEfficiency"},
};

// In kg/h with steam and in L/h with hot water; the fuel's in its own unit, as the form has them.
const CaseResult kCaseResults[] = {
    {"hourlyHeat", [](const CalculationRun& r) { return Done(r).m_hourlyHeat; }, "kW"},
    {"mediumConsumption", [](const CalculationRun& r) { return Done(r).m_mediumConsumption; }, {},
     [](const Calculation&, const CalculationRun& r) -> std::string_view {
       // The unit is chosen by the medium of the run itself, so it matches the number beside it.
       return MediumConsumptionUnit(Done(r).m_mediumKind);
     }},
    {"transferArea", [](const CalculationRun& r) { return Done(r).m_transferArea; }, "m2"},
    {"circulationFlow", [](const CalculationRun& r) { return Done(r).m_circulationFlow; }, "m3/h"},
    {"fuelConsumption", [](const CalculationRun& r) { return Done(r).m_fuelConsumption; }, {},
     [](const Calculation& c, const CalculationRun&) -> std::string_view {
       // Read from the calculation because the fuel selection lies beside the design, and Done
       // gives only the design.
       return LookupFuel(c.As<HotWaterInputs>().fuel)->formUnit;  // the file keeps it in the list
     }},
};

// The starting values are the record's own defaults; no opening values are applied on top.
ToolInputs ReadStart() { return HotWaterInputs{}; }

// No key above is tied to a mode, so SameInputs compares them all.
int NoMode(const Calculation&) { return -1; }

CalculationRun Run(const Calculation& c) { return RunHotWater(c.As<HotWaterInputs>()); }

// Hot first, then cold: TemperatureNote labels them in that order, and a link compares the pair
// with its source's.
std::pair<float, float> Temperatures(const Calculation& c) {
  const HotWaterDesign& d = c.As<HotWaterInputs>().design;
  return {d.m_hotTemp, d.m_coldTemp};
}

}  // namespace

// flowInput must match a Number key in kKeys: without a match FlowKey finds nothing and no link
// can be made, and ResolveLinks writes through that key's setNumber.
ProjectTool HotWaterProjectTool() {
  return {.name = "hotwater",
          .inputKeys = Keys,
          .caseColumns = {kCaseInputs, kCaseResults},
          .readStart = ReadStart,
          .mode = NoMode,
          .run = Run,
          .temperatures = Temperatures,
          .flowInput = "maxHourlyFlow"};
}
