// RunWarning: a warning of a tavo-calc run as every output writes it, whichever tool gave it: a
// line on standard error, a member of the JSON and a cell of the batch's output.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_writer.h"

struct RunWarning {
  std::string_view kind;                  // the core's name of the condition
  std::string_view quantity;              // the JSON key of the input or result it names
  std::vector<std::string_view> results;  // the JSON keys of the results it stands for
  std::string text;                       // the sentence the dialogs show
  bool designRule = false;                // a design rule's note, not the calculation's
};

// For WarningLine, which joins the sentences as the dialogs' line does.
inline const std::string& WarningText(const RunWarning& warning) { return warning.text; }

// "warnings":[{"kind":…,"category":…,"quantity":…,"results":[…],"text":…},…], empty when there
// are none; the category is "calculation" or "designRule".
void AddWarningsJson(JsonWriter& json, std::span<const RunWarning> warnings);

// One line "<prefix>warning: <sentence>" for each.
void PrintWarnings(std::ostream& err, std::string_view prefix,
                   std::span<const RunWarning> warnings);
