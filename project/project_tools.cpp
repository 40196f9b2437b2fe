// The table of the calculation tools, in the order of ToolInputs' alternatives.
#include "project/project_tool.h"

#include <algorithm>

#include "project/demand_project_tool.h"
#include "project/hot_water_project_tool.h"
#include "project/orifice_project_tool.h"

// Built on the first call and kept until the program ends, so spans, references and pointers into
// it stay usable between calls.
std::span<const ProjectTool> ProjectTools() {
  static const ProjectTool kTools[] = {HotWaterProjectTool(), OrificeProjectTool(),
                                       DemandProjectTool()};
  // Stops the build when a tool is added to ToolInputs but not here. It compares counts alone: two
  // swapped entries would compile and give a calculation the other tool's functions.
  static_assert(std::size(kTools) == std::variant_size_v<ToolInputs>);
  return kTools;
}

const ProjectTool& ProjectToolOf(const Calculation& c) { return ProjectTools()[ToolIndex(c)]; }

// An exact, case-sensitive match; nullptr for an unknown name, which callers must test.
const ProjectTool* ProjectToolNamed(std::string_view name) {
  const std::span<const ProjectTool> tools = ProjectTools();
  const auto found = std::find_if(tools.begin(), tools.end(),
                                  [&](const ProjectTool& tool) { return tool.name == name; });
  return found == tools.end() ? nullptr : &*found;
}

std::string ToolNameList(std::string_view open, std::string_view close, std::string_view join,
                         std::string_view lastJoin) {
  const std::span<const ProjectTool> tools = ProjectTools();
  std::string list;
  for (std::size_t i = 0; i < tools.size(); ++i) {
    // With three tools `join` precedes the second name and `lastJoin` the third.
    if (i > 0) list += i + 1 == tools.size() ? lastJoin : join;
    list.append(open).append(tools[i].name).append(close);
  }
  return list;
}
