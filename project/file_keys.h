// The keys of the project file: the project information's, the tools' names, and per tool the
// keys of a calculation's "inputs" with where each value lives and the rules its field reads it by.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hotwater/input_ranges.h"
#include "project/project.h"

struct InputKey {
  std::string_view key;  // the same name as in the tool's tavo-calc --json
  // A float input, or else a whole one.
  float (*number)(const Calculation& c) = nullptr;
  float& (*setNumber)(Calculation& c) = nullptr;
  int (*whole)(const Calculation& c) = nullptr;
  int& (*setWhole)(Calculation& c) = nullptr;
  std::optional<InputRange> range = std::nullopt;  // a number the form checks
  int choices = 0;  // a selection: 0 to choices - 1; 0 for any 32-bit whole number
  // The orifice's known quantity: an input only while m_solveFor is this mode; -1 always.
  int mode = -1;
};

struct InfoKey {
  std::string_view key;
  std::string ProjectInfo::*member;
};
std::span<const InfoKey> InfoKeys();  // in the order of the cover

std::string_view ToolName(CalculationTool tool);  // "hotwater", "orifice"
std::optional<CalculationTool> ToolNamed(std::string_view name);

// In the order the file writes them: the record's, the fuel list's selection last (hot water);
// the mode first (orifice), as the other keys' meaning follows it.
std::span<const InputKey> InputKeys(CalculationTool tool);

// The mode of an orifice calculation as the file keeps it: 0 or 1.
int OrificeMode(const Calculation& c);
