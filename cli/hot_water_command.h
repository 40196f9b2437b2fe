// tavo-calc hotwater: its options, its run (with the report when asked for) and its output.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/batch_options.h"
#include "cli/cli_tool.h"
#include "cli/field_table.h"
#include "cli/option_parser.h"
#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_stages.h"
#include "project/project.h"

class CalculationReport;
class SaveFolder;

struct HotWaterRequest {
  HotWaterDesign design;  // the dialog's opening values, the fuel's presets, then the options
  int fuel = 0;           // the fuel list's selection
  bool json = false;
  std::optional<std::string> reportPath;  // a path; with reportFolder, a name in that folder
  const SaveFolder* reportFolder = nullptr;
  // Typed values of H and E; they win over the fuel's presets whatever the order.
  std::optional<float> calorificValue;
  std::optional<float> heaterEfficiency;
  BatchOptions batch;
};

// The tool's table: its inputs and settings in the order of the help, then its results in the
// order the calculation gives them.
std::span<const Field<HotWaterRequest>> HotWaterFields();

// Sets H and E as choosing the fuel in the list does, then to what was typed over them.
// ParseHotWaterCommand does this after the options.
void ApplyFuel(HotWaterRequest& request);

// Reads the options that follow "hotwater"; on Invalid `error` says what is wrong.
ParseStatus ParseHotWaterCommand(std::span<const std::string_view> args, HotWaterRequest& request,
                                 std::string& error);

// One case as a single run and a batch run it: the report, when asked for, is opened before
// anything is computed, and written after the calculation, waiting to be completed.
struct HotWaterCase {
  HotWaterRequest done;  // the request after the run, holding its results
  HotWaterWorking working;
  bool computed = false;    // false only when the report could not be opened
  std::string reportError;  // why the report was not written; empty if it was or none was asked
  // The report, written, until it is completed; dropped with the case when it is not.
  std::shared_ptr<CalculationReport> report;

  // Completes the report; gives why it could not be, or empty.
  std::string KeepReport();
};
HotWaterCase RunHotWaterCase(const HotWaterRequest& request);

// Runs the calculation, writing the report when one was asked for, and prints the results.
// Gives the exit status: 0, or 1 when the report could not be opened (then nothing is computed
// or printed) or written (the results are still printed); the message goes to `err`. With
// --batch runs the table's cases instead (see RunBatch).
int RunHotWaterCommand(const HotWaterRequest& request, std::ostream& out, std::ostream& err);

// One case as RunHotWaterCommand runs it without --batch: its JSON object goes on from the
// members already in `json`, and its messages begin with `prefix`.
int RunSingleHotWater(const HotWaterRequest& request, JsonWriter json, std::string_view prefix,
                      std::ostream& out, std::ostream& err);

// A project's calculation as the tool's request, and back: the record's inputs and the fuel.
HotWaterRequest HotWaterRequestOf(const Calculation& calculation);
Calculation CalculationOf(const HotWaterRequest& request, std::string name);

std::string HotWaterHelp();

CliTool HotWaterCliTool();
