// The words of a run's warnings, in Chinese: the one place the dialogs and tavo-calc take them
// from.
#pragma once

#include <string>

#include "hotwater/hot_water_warnings.h"
#include "orifice/orifice_warnings.h"

// How a sentence writes its units and where a design rule's range is written: the form and
// tavo-calc say it as they always did (kFormWords); the calculation book gives its own words.
struct WarningWords {
  const char* degrees;   // after a temperature: "度"
  const char* headLoss;  // after a head: " mH2O"
  // After a calorific value, for the fuel list's entry `fuel` (or none, -1): " W".
  std::string (*calorificUnit)(int fuel);
  const char* reportRange;  // before a range of the report's own text: "计算书推荐的"
  const char* notesRange;  // before the fuel's name, for a range of the notes: "参数选择说明中"
};
extern const WarningWords kFormWords;

// One sentence without a closing mark, naming the values as the fields show them
// ("蒸汽压力1.2 MPa高于饱和蒸汽表的范围0～0.9 MPa（表压），按0.9 MPa计算"); a design rule's names
// where its limit is written ("热损系数C为1.5，超出计算书推荐的1.1～1.2").
std::string WarningText(const HotWaterWarning& warning, const WarningWords& words = kFormWords);
std::string WarningText(const OrificeWarning& warning, const WarningWords& words = kFormWords);

// The warnings' sentences joined by "；", as one line shows them; empty for none.
template <class Warnings>
std::string WarningLine(const Warnings& warnings) {
  std::string line;
  for (const auto& warning : warnings) {
    if (!line.empty()) line += "；";
    line += WarningText(warning);
  }
  return line;
}
