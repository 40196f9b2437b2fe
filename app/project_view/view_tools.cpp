// The table of the window's tools, in the order of the project's.
#include "app/project_view/view_tool.h"

#include <variant>

#include "app/project_view/demand_view_tool.h"
#include "app/project_view/hot_water_view_tool.h"
#include "app/project_view/orifice_view_tool.h"
#include "app/shell/shell_translation.h"

// Finds a calculation's tool by position: ToolIndex(c) subscripts one static array, so the entries
// must stand in the order of those indexes.
std::span<const ViewTool> ViewTools() {
  static const ViewTool kTools[] = {HotWaterViewTool(), OrificeViewTool(), DemandViewTool()};
  // Stops the build when ToolInputs gains an alternative without an entry here; swapped entries
  // still compile.
  static_assert(std::size(kTools) == std::variant_size_v<ToolInputs>);
  return kTools;
}

const ViewTool& ViewToolOf(const Calculation& c) { return ViewTools()[ToolIndex(c)]; }

QString ToolTitle(const Calculation& c) { return ShellResString(ViewToolOf(c).titleId); }
