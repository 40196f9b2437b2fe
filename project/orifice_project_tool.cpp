// The orifice form's 6 inputs as the project file keeps them: the mode first, as the other keys'
// meaning follows it; of the bore and the head loss only the mode's known quantity.
#include "project/orifice_project_tool.h"

namespace {

using namespace input_keys;
using O = OrificePlateDesign;

const InputKey kKeys[] = {
    Whole<O, &O::m_solveFor>("solveFor", kTwoWay),
    Number<O, &O::m_headLoss>("headLoss", std::nullopt, 0),
    Number<O, &O::m_orificeDiameter>("orificeDiameter", std::nullopt, 1),
    Whole<O, &O::m_upstreamDN>("upstreamDN", kAnyWhole),
    Whole<O, &O::m_downstreamDN>("downstreamDN", kAnyWhole),
    Number<O, &O::m_flow>("flow"),
};

std::span<const InputKey> Keys() { return kKeys; }

const OrificePlateDesign& Done(const CalculationRun& run) { return std::get<OrificeRun>(run).design; }

const CaseInput kCaseInputs[] = {
    {"upstream-dn", "upstreamDN"},
    {"downstream-dn", "downstreamDN"},
    {"flow", "flow"},
    {"known", "solveFor", kOrificeKnownWords},
    {"head-loss", "headLoss"},
    {"orifice-diameter", "orificeDiameter"},
};

// Both quantities after the run: the mode's known one as given, the other found.
const CaseResult kCaseResults[] = {
    {"orificeDiameter", [](const CalculationRun& r) { return Done(r).m_orificeDiameter; }, "mm"},
    {"headLoss", [](const CalculationRun& r) { return Done(r).m_headLoss; }, "mH2O"},
};

// The result of the mode is no input: it starts where the form opens it.
ToolInputs ReadStart() {
  OrificePlateDesign design;
  ApplyOpeningValues(design);
  return design;
}

int Mode(const Calculation& c) { return c.As<OrificePlateDesign>().m_solveFor == 0 ? 0 : 1; }


CalculationRun Run(const Calculation& c) { return RunOrifice(c.As<OrificePlateDesign>()); }

}  // namespace

ProjectTool OrificeProjectTool() {
  return {.name = "orifice",
          .inputKeys = Keys,
          .caseColumns = {kCaseInputs, kCaseResults},
          .readStart = ReadStart,
          .mode = Mode,
          .run = Run};
}
