// CalculationReport: the plain-text calculation book of a finished hot-water run, and the file
// it is written to.
#pragma once

#include <optional>
#include <string>

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_stages.h"
#include "platform/core/text_file.h"

// The whole report (UTF-8, "\n" line ends) of the run that left the record d and the working
// values w; its last section is labelled by the fuel list's entry fuelIndex. Nothing when no
// fuel has that index: without its label and unit the last line cannot be written, and no
// report is better than a wrong one.
std::optional<std::string> ComposeCalculationReport(const HotWaterDesign& d,
                                                    const HotWaterWorking& w, int fuelIndex);

class CalculationReport {
public:
  // Opens the report file at path, before the run, so that a place where no file can be made
  // stops the run before anything is computed. Shows nothing; ErrorText says why it failed.
  bool Open(const std::string& path);

  // Composes the report of the finished run, writes it and completes the file. False when the
  // file was not opened or anything failed since Open: the chosen place then holds what it held
  // before, and ErrorText says why.
  bool Write(const HotWaterDesign& d, const HotWaterWorking& w, int fuelIndex);

  // The file Open was last given.
  const std::string& PathName() const { return m_path; }

  // Why the report could not be written, as a message for the user; empty while nothing failed.
  std::string ErrorText() const;

private:
  CStdioFile m_file;
  std::string m_path;
  std::string m_failure;  // a failure of the report itself, not of the file
};
