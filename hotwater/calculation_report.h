// CalculationReport: the plain-text calculation book of one hot-water run, written section by
// section as the run computes them.
#pragma once

#include <string>
#include <string_view>

#include "hotwater/hot_water_design.h"
#include "platform/core/text_file.h"
#include "platform/gui/ui_service.h"

class CalculationReport {
public:
  // Asks for the file in the save dialog, then opens it by its full path. False when the user
  // chose nothing (nothing touched) or the file cannot be opened; then "不能打开文件" has been
  // shown, owned by owner.
  bool Open(UiService& ui, CWnd* owner);

  // Opens the report file at path: the part of Open after the dialog, without any message.
  bool OpenPath(const std::string& path);

  // The sections, in this order, each once. A write after a failure, or without an open file,
  // writes nothing; Close then reports.
  void WriteHourlyHeat(const HotWaterDesign& d);                            // header and 1
  void WriteMediumConsumption(const HotWaterDesign& d, double latentHeat);  // Δi, steam only
  void WriteTransferArea(const HotWaterDesign& d, double tempDifference);   // Δt
  void WriteCirculation(const HotWaterDesign& d, double systemFlow, double extraFlow);  // Qx, Qf
  void WriteFuelConsumption(const HotWaterDesign& d, int fuelIndex);  // FuelCatalogue index

  // Completes the file. False when anything since OpenPath failed: the chosen place then holds
  // what it held before.
  bool Close();

  // The file OpenPath was last given.
  const std::string& PathName() const { return m_path; }

  // Why the report could not be written, as a message for the user; empty while nothing failed.
  std::string ErrorText() const;

private:
  void Write(std::string_view text);

  CStdioFile m_file;
  std::string m_path;
  std::string m_failure;  // a failure of the writer itself, not of the file
};
