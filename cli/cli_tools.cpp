// The table of tavo-calc's tools, in the order of the project's.
#include "cli/cli_tool.h"

#include <variant>

#include "cli/demand_command.h"
#include "cli/hot_water_command.h"
#include "cli/orifice_command.h"
#include "project/project_tool.h"

std::span<const CliTool> CliTools() {
  static const CliTool kTools[] = {HotWaterCliTool(), OrificeCliTool(), DemandCliTool()};
  static_assert(std::size(kTools) == std::variant_size_v<ToolInputs>);
  return kTools;
}

const CliTool& CliToolOf(const Calculation& c) { return CliTools()[ToolIndex(c)]; }
