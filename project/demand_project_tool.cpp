// The demand form's inputs as the project file keeps them: whether ρr is given first, as it
// decides whether ρr is an input or the lookup's result.
#include "project/demand_project_tool.h"

namespace {

using namespace input_keys;
using D = HotWaterDemand;

const InputKey kKeys[] = {
    Whole<D, &D::m_densityGiven>("densityGiven", kTwoWay),
    Number<D, &D::m_users>("users"),
    Number<D, &D::m_quota>("quota"),
    Number<D, &D::m_hourlyFactor>("hourlyFactor"),
    Number<D, &D::m_hours>("hours"),
    Number<D, &D::m_hotTemp>("hotTemp"),
    Number<D, &D::m_coldTemp>("coldTemp"),
    Number<D, &D::m_density>("density", std::nullopt, 1),
    Number<D, &D::m_lossFactor>("lossFactor"),
};

std::span<const InputKey> Keys() { return kKeys; }

const HotWaterDemand& Done(const CalculationRun& run) { return std::get<DemandRun>(run).design; }

// ρr has no column of its own for whether it is given: a cell in "density" gives it.
const CaseInput kCaseInputs[] = {
    {"users", "users"},         {"quota", "quota"},          {"hourly-factor", "hourlyFactor"},
    {"hours", "hours"},         {"hot-temp", "hotTemp"},     {"cold-temp", "coldTemp"},
    {"density", "density"},     {"loss-factor", "lossFactor"},
};

const CaseResult kCaseResults[] = {
    {"designHourlyFlow", [](const CalculationRun& r) { return Done(r).m_hourlyFlow; }, "L/h"},
    {"designHourlyFlowM3", [](const CalculationRun& r) { return Done(r).m_hourlyFlowM3; }, "m3/h"},
    {"designHourlyHeat", [](const CalculationRun& r) { return Done(r).m_hourlyHeatKw; }, "kW"},
    {"designHourlyHeatKJ", [](const CalculationRun& r) { return Done(r).m_hourlyHeat; }, "kJ/h"},
};

ToolInputs ReadStart() {
  HotWaterDemand design;
  ApplyOpeningValues(design);
  return design;
}

int Mode(const Calculation& c) { return c.As<HotWaterDemand>().m_densityGiven == 0 ? 0 : 1; }

CalculationRun Run(const Calculation& c) { return RunDemand(c.As<HotWaterDemand>()); }

std::pair<float, float> Temperatures(const Calculation& c) {
  const HotWaterDemand& d = c.As<HotWaterDemand>();
  return {d.m_hotTemp, d.m_coldTemp};
}

// qrh in m3/h, the hot-water tool's maximum hourly flow.
std::optional<float> FlowOutput(const CalculationRun& run) {
  const DemandRun& demand = std::get<DemandRun>(run);
  if (demand.outcome != DemandOutcome::Calculated) return std::nullopt;
  return demand.design.m_hourlyFlowM3;
}

}  // namespace

ProjectTool DemandProjectTool() {
  return {.name = "hotwater-demand",
          .inputKeys = Keys,
          .caseColumns = {kCaseInputs, kCaseResults},
          .readStart = ReadStart,
          .mode = Mode,
          .run = Run,
          .temperatures = Temperatures,
          .flowOutput = FlowOutput,
          .since = 2};
}
