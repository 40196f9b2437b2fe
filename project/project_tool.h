// ProjectTool: what the project layer knows of one calculation tool, and the table of the tools.
// A tool is registered once, in project_tools.cpp; every other layer that knows tools keeps a
// table of its own in the same order, the order of ToolInputs' alternatives.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "hotwater/hot_water_inputs.h"
#include "hotwater_demand/calculate_demand.h"
#include "orifice/calculate_orifice.h"
#include "project/file_keys.h"
#include "project/project.h"

// What one run of a calculation gives: the run of its tool, the alternative of its inputs'.
using CalculationRun = std::variant<HotWaterRun, OrificeRun, DemandRun>;

// The columns of a tool's table of cases, the one list of the names tavo-calc's batch reads and
// writes them under (see case_table.h): an input's column, by the file key of the input it holds.
struct CaseInput {
  std::string_view column;  // the tavo-calc option's name without its "--"
  std::string_view key;     // its InputKey
  std::span<const std::string_view> keywords = {};  // a selection's words, by its value
};

// A result's column: its JSON key, with its unit in brackets, or a unit of the case's own in a
// column "<key>Unit" beside it.
struct CaseResult {
  std::string_view key;
  float (*value)(const CalculationRun& run);
  std::string_view unit = {};
  std::string_view (*unitOf)(const Calculation& c, const CalculationRun& run) = nullptr;
};

struct CaseColumns {
  std::span<const CaseInput> inputs;  // in the batch table's order, the form's
  std::span<const CaseResult> results;
};

struct ProjectTool {
  std::string_view name;  // in the project file's "tool" and on tavo-calc's command line
  // The inputs in the order the file writes them (see file_keys.h).
  std::span<const InputKey> (*inputKeys)();
  // The columns of its table of cases.
  CaseColumns caseColumns;
  // The record a calculation read from a file starts from, before its inputs are set.
  ToolInputs (*readStart)();
  // Which of the keys with a mode are inputs of this calculation (see InputKey::mode).
  int (*mode)(const Calculation& c);
  // Runs the calculation on a copy of its record; the calculation is left as it is.
  CalculationRun (*run)(const Calculation& c);
  // The hot- and cold-water temperatures the calculation is for, °C, which a link between two
  // calculations compares; nullptr for a tool without them.
  std::pair<float, float> (*temperatures)(const Calculation& c) = nullptr;
  // Linked calculations: the key of the input a design hourly flow of another calculation may
  // stand for (empty for none), and the flow, m3/h, this tool's run gives to others (nullptr for
  // none; nothing for a run that failed).
  std::string_view flowInput = {};
  std::optional<float> (*flowOutput)(const CalculationRun& run) = nullptr;
  // The file format's version that first held the tool: a file with a calculation of it is of
  // this version at least.
  int since = 1;
};

std::span<const ProjectTool> ProjectTools();
const ProjectTool& ProjectToolOf(const Calculation& c);
const ProjectTool* ProjectToolNamed(std::string_view name);
// The tools' names for a message: "“hotwater”或“orifice”", each between the given quotes, the
// last joined by `lastJoin` and the others by `join`.
std::string ToolNameList(std::string_view open, std::string_view close, std::string_view join,
                         std::string_view lastJoin);

// The index of a calculation's tool in every table of tools.
inline std::size_t ToolIndex(const Calculation& c) { return c.inputs.index(); }
