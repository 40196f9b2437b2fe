// CalculationReport: the plain-text calculation book of a finished hot-water run, and the file
// it is written to.
#pragma once

#include <optional>
#include <string>

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_stages.h"
#include "platform/core/text_file.h"

class SaveFolder;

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

  // Opens the report file `name` inside folder, never anything outside it (see CStdioFile).
  bool Open(const SaveFolder& folder, const std::string& name);

  // Composes the report of the finished run and writes it, leaving the file to be completed
  // (Complete) or dropped (Discard) once the run's outcome is known: until then the chosen
  // place holds what it held before. False when the file was not opened or anything failed
  // since Open; ErrorText then says why.
  bool Put(const HotWaterDesign& d, const HotWaterWorking& w, int fuelIndex);

  // Completes the file that Put wrote. False when it cannot be: the chosen place then holds
  // what it held before, and ErrorText says why.
  bool Complete();

  // Drops the file unfinished: the chosen place holds what it held before.
  void Discard();

  // Put and Complete.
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
