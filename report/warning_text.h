// The words of a run's warnings, in Chinese: the one place the dialogs and tavo-calc take them
// from.
#pragma once

#include <string>

#include "hotwater/hot_water_warnings.h"
#include "orifice/orifice_warnings.h"

// One sentence without a closing mark, naming the values as the fields show them
// ("蒸汽压力1.2 MPa高于饱和蒸汽表的范围0～0.9 MPa（表压），按0.9 MPa计算"); a design rule's names
// where its limit is written ("热损系数C为1.5，超出计算书推荐的1.1～1.2").
std::string WarningText(const HotWaterWarning& warning);
std::string WarningText(const OrificeWarning& warning);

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
