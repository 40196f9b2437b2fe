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
          .readStart = ReadStart,
          .mode = Mode,
          .run = Run};
}
