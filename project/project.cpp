// Comparing projects and calculations by what a file keeps of them.
#include "project/project.h"

#include <bit>
#include <cstdint>

#include "project/project_tool.h"

namespace {

bool SameKey(const InputKey& key, const Calculation& a, const Calculation& b) {
  if (key.number) {
    return std::bit_cast<std::uint32_t>(key.number(a)) ==
           std::bit_cast<std::uint32_t>(key.number(b));
  }
  return key.whole(a) == key.whole(b);
}

}  // namespace

bool SameInputs(const Calculation& a, const Calculation& b) {
  if (ToolIndex(a) != ToolIndex(b)) return false;
  const ProjectTool& tool = ProjectToolOf(a);
  const int mode = tool.mode(a);
  if (mode != tool.mode(b)) return false;
  for (const InputKey& key : tool.inputKeys()) {
    // A quantity of another mode is the result there, not an input.
    if (key.mode >= 0 && key.mode != mode) continue;
    if (!SameKey(key, a, b)) return false;
  }
  return true;
}

bool operator==(const Calculation& a, const Calculation& b) {
  return a.name == b.name && a.note == b.note && SameInputs(a, b) && a.id == b.id &&
         a.flowSource == b.flowSource;
}

bool operator==(const Project& a, const Project& b) {
  return a.info == b.info && a.calculations == b.calculations;
}
