// Linked calculations: each dependant takes its source's flow through the tools' table.
#include "project/calculation_links.h"

#include <algorithm>
#include <map>

#include "platform/core/field_text.h"

#include "project/calculation_run.h"
#include "project/project_tool.h"

namespace {

// Keeps links between calculations as nothing more than the source's id in the dependant's
// flowSource, with 0 for no link. FlowKey and GivesFlow ask the tools' table who can take or give
// a flow, and SourceOf joins them with FindCalculation, so a link that cannot work is treated as
// none. ResolveLinks runs the sources and writes their flows into the dependants' own inputs,
// which is why a value remains when its link is cut. Indices hold only until calculations are
// inserted or moved; ids carry a link across that.
const InputKey* FlowKey(const Calculation& c) {
  const ProjectTool& tool = ProjectToolOf(c);
  if (tool.flowInput.empty()) return nullptr;
  for (const InputKey& key : tool.inputKeys()) {
    if (key.key == tool.flowInput) return &key;
  }
  return nullptr;
}

bool GivesFlow(const Calculation& c) { return ProjectToolOf(c).flowOutput != nullptr; }

// The flow the source gives the dependant's input, if it gives one the input takes.
std::optional<float> FlowFor(const Calculation& source, const InputKey& key) {
  // Runs the source's calculation anew on each call. flowOutput is called unchecked, so the source
  // must have passed GivesFlow, as SourceOf sees to.
  const std::optional<float> flow = ProjectToolOf(source).flowOutput(RunCalculation(source));
  if (!flow) return std::nullopt;
  // Negating the inside test also rejects a NaN flow, which two outside tests would let through.
  // Both limits are accepted.
  if (key.range && !(*flow >= key.range->min && *flow <= key.range->max)) return std::nullopt;
  return flow;
}

// Ids 0, 3 and 0 give 4; a project with no ids gives 1, since 0 is kept for having none.
int NewIdentifier(const Project& project) {
  int highest = 0;
  for (const Calculation& c : project.calculations) highest = std::max(highest, c.id);
  return highest + 1;
}

std::optional<std::size_t> SourceOf(const Project& project, const Calculation& c) {
  if (c.flowSource == 0 || !FlowKey(c)) return std::nullopt;
  const std::optional<std::size_t> source = FindCalculation(project, c.flowSource);
  if (!source || !GivesFlow(project.calculations[*source])) return std::nullopt;
  return source;
}

}  // namespace

std::optional<std::size_t> FindCalculation(const Project& project, int id) {
  // Calculations without an identifier share 0, so a search for it would find the first of those.
  if (id == 0) return std::nullopt;
  const auto& all = project.calculations;
  const auto found =
      std::find_if(all.begin(), all.end(), [id](const Calculation& c) { return c.id == id; });
  if (found == all.end()) return std::nullopt;
  return static_cast<std::size_t>(found - all.begin());
}

std::optional<FlowLink> FlowLinkOf(const Project& project, std::size_t index) {
  const Calculation& c = project.calculations[index];
  const std::optional<std::size_t> source = SourceOf(project, c);
  if (!source) return std::nullopt;
  const Calculation& from = project.calculations[*source];
  FlowLink link;
  link.source = *source;
  const std::optional<float> flow = FlowFor(from, *FlowKey(c));
  link.taken = flow.has_value();
  // When no flow is taken, this is the dependant's present number, the one it goes on using.
  link.flow = flow.value_or(FlowKey(c)->number(c));
  const auto temperatures = [](const Calculation& any) {
    const ProjectTool& tool = ProjectToolOf(any);
    return tool.temperatures ? tool.temperatures(any) : std::pair<float, float>{};
  };
  link.sourceTemperatures = temperatures(from);
  link.temperatures = temperatures(c);
  return link;
}

void ResolveLinks(Project& project) {
  std::map<std::size_t, std::optional<float>> flows;  // by source, each run once
  for (Calculation& c : project.calculations) {
    const std::optional<std::size_t> source = SourceOf(project, c);
    if (!source) continue;
    const InputKey& key = *FlowKey(c);
    // An empty result is stored too, so a source whose run failed is not run again for its next
    // dependant.
    if (!flows.contains(*source)) flows[*source] = FlowFor(project.calculations[*source], key);
    if (const std::optional<float> flow = flows[*source]) key.setNumber(c) = *flow;
  }
}

bool LinkFlow(Project& project, std::size_t dependant, std::size_t source) {
  Calculation& from = project.calculations[source];
  // Everything is checked before the first write, so a refusal leaves the project as it was.
  if (dependant == source || !FlowKey(project.calculations[dependant]) || !GivesFlow(from)) {
    return false;
  }
  // The id must exist before it is stored below, as a flowSource of 0 would mean no link. An id
  // already there is kept because other dependants may hold it.
  if (from.id == 0) from.id = NewIdentifier(project);
  project.calculations[dependant].flowSource = from.id;
  ResolveLinks(project);
  return true;
}

std::size_t DependantCount(const Project& project, std::size_t index) {
  const int id = project.calculations[index].id;
  // Without this, a source with no id would count each unlinked calculation, as their flowSource
  // is 0 as well.
  if (id == 0) return 0;
  return static_cast<std::size_t>(
      std::count_if(project.calculations.begin(), project.calculations.end(),
                    [id](const Calculation& c) { return c.flowSource == id; }));
}

void UnlinkDependants(Project& project, std::size_t index) {
  const int id = project.calculations[index].id;
  if (id == 0) return;
  for (Calculation& c : project.calculations) {
    if (c.flowSource == id) c.flowSource = 0;
  }
}

Project CalculationsAt(const Project& project, const std::vector<std::size_t>& indices) {
  // Links are cut in a full copy, while the calculations staying behind are still there to give
  // their ids; the caller's project is untouched.
  Project all = project;
  std::vector<bool> taken(all.calculations.size(), false);
  for (std::size_t index : indices) taken[index] = true;
  for (std::size_t i = 0; i < all.calculations.size(); ++i) {
    if (!taken[i]) UnlinkDependants(all, i);
  }
  Project part;
  for (std::size_t i = 0; i < all.calculations.size(); ++i) {
    // Walking the flags rather than indices gives the project's order and takes an index listed
    // twice only once.
    if (taken[i]) part.calculations.push_back(std::move(all.calculations[i]));
  }
  return part;
}

void InsertCalculations(Project& project, std::size_t at, std::vector<Calculation> calculations) {
  // Each source among them by its old identifier, with the one it has in the project.
  std::map<int, int> renamed;
  int next = NewIdentifier(project);
  // First pass: finds the sources among the newcomers. With 5 the highest id in the project, an
  // incoming source 3 becomes 6, and each newcomer with flowSource 3 will point to 6.
  for (const Calculation& c : calculations) {
    if (c.flowSource == 0 || renamed.contains(c.flowSource)) continue;
    const auto source = std::find_if(calculations.begin(), calculations.end(),
                                     [&c](const Calculation& s) { return s.id == c.flowSource; });
    if (source != calculations.end()) renamed[c.flowSource] = next++;
  }
  // Second pass: rewrites both fields from the finished map, so a dependant may stand before its
  // source. Old ids are dropped because they could match unrelated calculations in the project.
  for (Calculation& c : calculations) {
    const auto source = renamed.find(c.flowSource);
    c.flowSource = source == renamed.end() ? 0 : source->second;
    const auto own = renamed.find(c.id);
    c.id = own == renamed.end() ? 0 : own->second;
  }
  // An index equal to the number of calculations appends. No link is resolved here, so the inputs
  // keep the numbers they came with.
  project.calculations.insert(project.calculations.begin() + static_cast<std::ptrdiff_t>(at),
                              std::make_move_iterator(calculations.begin()),
                              std::make_move_iterator(calculations.end()));
}

std::string LinkProblem(const Project& project, std::size_t index) {
  const Calculation& c = project.calculations[index];
  if (c.flowSource == 0) return {};
  const std::optional<std::size_t> source = FindCalculation(project, c.flowSource);
  const std::string id = std::to_string(c.flowSource);
  if (!source) return "没有“id”为" + id + "的计算";
  if (*source == index) return "不能取自这项计算本身";
  // The place in this message counts from 0, as an index into calculations, while FlowSourceText
  // counts from 1.
  if (!GivesFlow(project.calculations[*source])) {
    return "“id”为" + id + "的计算（calculations[" + std::to_string(*source) +
           "]）不给出设计小时热水量";
  }
  return {};
}

std::string FlowSourceText(const Project& project, std::size_t index) {
  const std::optional<std::size_t> source = SourceOf(project, project.calculations[index]);
  if (!source) return {};
  return "第" + std::to_string(*source + 1) + "项“" + project.calculations[*source].name + "”";
}

std::string TemperatureNote(const FlowLink& link, const std::string& degrees) {
  // The pairs are compared exactly, so the smallest difference in either temperature brings the
  // note.
  if (!link.TemperaturesDiffer()) return {};
  const auto pair = [&](const char* hot, const char* cold, std::pair<float, float> t) {
    return std::string{hot} + " " + FieldTextFromFloat(t.first) + degrees + "、" + cold + " " +
           FieldTextFromFloat(t.second) + degrees;
  };
  return "本项的" + pair("th", "tc", link.temperatures) + "与所取计算的" +
         pair("tr", "tl", link.sourceTemperatures) + "不同，所取热水量按后者计算";
}
