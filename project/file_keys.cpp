// The tables of the project file's keys: the cover's eight, the hot-water form's 17 inputs and the
// orifice form's 6.
#include "project/file_keys.h"

#include "hotwater/fuel_catalogue.h"

namespace {

// The value at a path of members from the calculation (&Calculation::hotWater, then a field).
template <auto... Path>
auto Value(const Calculation& c) {
  return (c.*....*Path);
}

template <auto... Path>
auto& Reference(Calculation& c) {
  return (c.*....*Path);
}

template <auto... Path>
constexpr InputKey Number(std::string_view key, std::optional<InputRange> range = std::nullopt,
                          int mode = -1) {
  return {.key = key,
          .number = Value<Path...>,
          .setNumber = Reference<Path...>,
          .range = range,
          .mode = mode};
}

template <auto... Path>
constexpr InputKey Whole(std::string_view key, int choices) {
  return {.key = key, .whole = Value<Path...>, .setWhole = Reference<Path...>, .choices = choices};
}

constexpr auto kHot = &Calculation::hotWater;
constexpr auto kPlate = &Calculation::orifice;
using H = HotWaterDesign;
using O = OrificePlateDesign;

constexpr int kTwoWay = 2;  // a pair of radio buttons: 0 or 1
constexpr int kAnyWhole = 0;

const InputKey kHotWaterKeys[] = {
    Number<kHot, &H::m_maxHourlyFlow>("maxHourlyFlow", kMaxHourlyFlowRange),
    Number<kHot, &H::m_hotTemp>("hotTemp", kHotTempRange),
    Number<kHot, &H::m_coldTemp>("coldTemp", kColdTempRange),
    Number<kHot, &H::m_lossFactor>("lossFactor", kLossFactorRange),
    Number<kHot, &H::m_scaleFactor>("scaleFactor", kScaleFactorRange),
    Number<kHot, &H::m_transferCoeff>("transferCoeff"),
    Number<kHot, &H::m_pipeLossPercent>("pipeLossPercent"),
    Number<kHot, &H::m_pipeTempDrop>("pipeTempDrop"),
    Number<kHot, &H::m_extraFlowPercent>("extraFlowPercent"),
    Number<kHot, &H::m_mediumOutTemp>("mediumOutTemp", kMediumOutTempRange),
    Number<kHot, &H::m_mediumInTemp>("mediumInTemp"),
    Number<kHot, &H::m_steamPressure>("steamPressure"),
    Whole<kHot, &H::m_mediumKind>("mediumKind", kTwoWay),
    Whole<kHot, &H::m_heaterKind>("heaterKind", kTwoWay),
    Number<kHot, &H::m_heaterEfficiency>("heaterEfficiency"),
    Number<kHot, &H::m_calorificValue>("calorificValue"),
    Whole<&Calculation::fuel>("fuel", static_cast<int>(FuelCatalogue.size())),
};

const InputKey kOrificeKeys[] = {
    Whole<kPlate, &O::m_solveFor>("solveFor", kTwoWay),
    Number<kPlate, &O::m_headLoss>("headLoss", std::nullopt, 0),
    Number<kPlate, &O::m_orificeDiameter>("orificeDiameter", std::nullopt, 1),
    Whole<kPlate, &O::m_upstreamDN>("upstreamDN", kAnyWhole),
    Whole<kPlate, &O::m_downstreamDN>("downstreamDN", kAnyWhole),
    Number<kPlate, &O::m_flow>("flow"),
};

const InfoKey kInfoKeys[] = {
    {"projectName", &ProjectInfo::projectName},
    {"projectNumber", &ProjectInfo::projectNumber},
    {"subItem", &ProjectInfo::subItem},
    {"designInstitute", &ProjectInfo::designInstitute},
    {"calculatedBy", &ProjectInfo::calculatedBy},
    {"checkedBy", &ProjectInfo::checkedBy},
    {"approvedBy", &ProjectInfo::approvedBy},
    {"date", &ProjectInfo::date},
};

// By CalculationTool's numbers: the names tavo-calc knows the tools by.
constexpr std::string_view kToolNames[] = {"hotwater", "orifice"};

}  // namespace

std::span<const InfoKey> InfoKeys() { return kInfoKeys; }

std::string_view ToolName(CalculationTool tool) {
  return kToolNames[static_cast<std::size_t>(tool)];
}

std::optional<CalculationTool> ToolNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kToolNames); ++i) {
    if (kToolNames[i] == name) return static_cast<CalculationTool>(i);
  }
  return std::nullopt;
}

std::span<const InputKey> InputKeys(CalculationTool tool) {
  if (tool == CalculationTool::HotWater) return kHotWaterKeys;
  return kOrificeKeys;
}

int OrificeMode(const Calculation& c) { return c.orifice.m_solveFor == 0 ? 0 : 1; }
