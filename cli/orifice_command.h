// tavo-calc orifice: its options, its run and its output.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/batch_options.h"
#include "cli/cli_tool.h"
#include "cli/field_table.h"
#include "cli/option_parser.h"
#include "orifice/orifice_plate_design.h"
#include "project/project.h"

struct OrificeRequest {
  OrificePlateDesign design;  // the dialog's opening values, then the options
  bool json = false;
  BatchOptions batch;
};

// The tool's table: its inputs and settings in the order of the help, which is the form's.
std::span<const Field<OrificeRequest>> OrificeFields();

// Reads the options that follow "orifice"; on Invalid `error` says what is wrong.
ParseStatus ParseOrificeCommand(std::span<const std::string_view> args, OrificeRequest& request,
                                std::string& error);

// Calculates and prints; gives the exit status: 0, or 1 when a diameter is not in the table
// (its message then goes to `err`; with JSON the object still goes to `out`). With --batch
// runs the table's cases instead (see RunBatch).
int RunOrificeCommand(const OrificeRequest& request, std::ostream& out, std::ostream& err);

// One case as RunOrificeCommand runs it without --batch: its JSON object goes on from the
// members already in `json`, and its messages begin with `prefix`.
int RunSingleOrifice(const OrificeRequest& request, JsonWriter json, std::string_view prefix,
                     std::ostream& out, std::ostream& err);

// A project's calculation as the tool's request, and back: the record's inputs.
OrificeRequest OrificeRequestOf(const Calculation& calculation);
Calculation CalculationOf(const OrificeRequest& request, std::string name);

std::string OrificeHelp();

CliTool OrificeCliTool();
