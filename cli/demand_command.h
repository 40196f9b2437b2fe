// tavo-calc hotwater-demand: its options, its run and its output.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/batch_options.h"
#include "cli/cli_tool.h"
#include "cli/field_table.h"
#include "cli/option_parser.h"
#include "hotwater_demand/hot_water_demand.h"
#include "project/project.h"

struct DemandRequest {
  HotWaterDemand design;  // the dialog's opening values, then the options
  bool json = false;
  BatchOptions batch;
};

// The tool's table: its inputs and settings in the order of the help, which is the form's.
std::span<const Field<DemandRequest>> DemandFields();

// Reads the options that follow "hotwater-demand"; on Invalid `error` says what is wrong.
ParseStatus ParseDemandCommand(std::span<const std::string_view> args, DemandRequest& request,
                               std::string& error);

// Calculates and prints; gives the exit status: 0, or 1 when an input is refused (its message,
// naming the field, then goes to `err`; with JSON the object still goes to `out`). With --batch
// runs the table's cases instead (see RunBatch).
int RunDemandCommand(const DemandRequest& request, std::ostream& out, std::ostream& err);

// A project's calculation as the tool's request, and back: the record's inputs.
DemandRequest DemandRequestOf(const Calculation& calculation);
Calculation CalculationOf(const DemandRequest& request, std::string name);

std::string DemandHelp();

CliTool DemandCliTool();
