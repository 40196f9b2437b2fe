// The installation notes of the orifice plate tool.
#include "dialogs/installation_notes.h"

#include "orifice/nominal_diameter_table.h"
#include "platform/core/field_text.h"

// Fixed text gives the installation rules, while the size list comes from NominalDiameterTable
// through PipeSizes, which feeds both the form's choices and PipeSizeNotes, so a table change
// reaches both.
std::string InstallationNotes() {
  std::string notes = "有关减压孔板设置说明\n";
  notes += " 1、应设置在直径不小于50mm的水平管段上，前后管段的长度\n";
  notes += "    均不宜小于该管段直径的5倍；\n";
  notes += " 2、孔口直径不应小于设置管段直径的30%，且不应小于20mm；\n";
  notes += " 3、应采用不锈钢板材制作。\n";
  return notes;
}

std::vector<std::string> PipeSizes() {
  std::vector<std::string> sizes;
  for (const NominalDiameter& entry : NominalDiameterTable) {
    sizes.push_back(FieldTextFromInt(entry.nominal));
  }
  return sizes;
}

std::string PipeSizeNotes() {
  std::string sizes;
  // The separator precedes each size except the first, when the string is still empty: "50" then
  // "70" gives "50、70".
  for (const std::string& size : PipeSizes()) sizes += (sizes.empty() ? "" : "、") + size;
  return "管径表的公称直径（mm）：\n    " + sizes + "；\n    DN65即表中的DN70（2-1/2″）。\n";
}
