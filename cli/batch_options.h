// BatchOptions: how tavo-calc runs a table of cases instead of one, and the option rows that
// set them, shared by the tools' tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/field_table.h"

struct BatchOptions {
  std::optional<std::string> file;         // the table; "-" for standard input
  std::optional<std::string> reportDir;    // one report per case in this folder
  std::optional<int> inputEncoding;        // an index of kEncodingKeywords; none: by the bytes
  std::optional<int> outputEncoding;       // an index of kEncodingKeywords; none: UTF-8
  bool bom = false;                        // a UTF-8 byte-order mark before the output
  std::optional<std::string> saveProject;  // the good rows also saved as a project file here
};

inline constexpr std::string_view kEncodingKeywords[] = {"utf-8", "gbk"};
inline constexpr int kEncodingUtf8 = 0;
inline constexpr int kEncodingGbk = 1;

template <class Request>
inline constexpr Field<Request> kBatchField{
    .role = FieldRole::Setting,
    .option = {"--batch", ValueKind::Path,
               "compute every row of the CSV table FILE (- for standard input); the options "
               "given are every row's defaults"},
    .access = {nullptr,
               [](Request& r, const OptionValue& v) { r.batch.file = std::string(v.text); }}};

template <class Request>
inline constexpr Field<Request> kReportDirField{
    .role = FieldRole::Setting,
    .option = {"--report-dir", ValueKind::Path,
               "with --batch: one calculation report per row into the folder FILE"},
    .access = {nullptr,
               [](Request& r, const OptionValue& v) { r.batch.reportDir = std::string(v.text); }}};

template <class Request>
inline constexpr Field<Request> kEncodingField{
    .role = FieldRole::Setting,
    .option = {"--encoding", ValueKind::Keyword,
               "with --batch: the table's encoding (unless given: UTF-8 if the bytes are, else "
               "GBK)",
               std::nullopt, std::nullopt, kEncodingKeywords},
    .access = {nullptr,
               [](Request& r, const OptionValue& v) { r.batch.inputEncoding = v.integer; }}};

template <class Request>
inline constexpr Field<Request> kOutputEncodingField{
    .role = FieldRole::Setting,
    .option = {"--output-encoding", ValueKind::Keyword,
               "with --batch: the encoding of the output table (unless given: UTF-8)", std::nullopt,
               std::nullopt, kEncodingKeywords},
    .access = {nullptr,
               [](Request& r, const OptionValue& v) { r.batch.outputEncoding = v.integer; }}};

template <class Request>
inline constexpr Field<Request> kBomField{
    .role = FieldRole::Setting,
    .option = {"--bom", ValueKind::Flag,
               "with --batch: a byte-order mark before UTF-8 output, for spreadsheets"},
    .access = {nullptr, [](Request& r, const OptionValue&) { r.batch.bom = true; }}};

template <class Request>
inline constexpr Field<Request> kSaveProjectField{
    .role = FieldRole::Setting,
    .option = {"--save-project", ValueKind::Path,
               "with --batch: also save every row that ran as a calculation of the project "
               "FILE, named after its name cell"},
    .access = {nullptr, [](Request& r, const OptionValue& v) {
                 r.batch.saveProject = std::string(v.text);
               }}};

// Why the batch options cannot go together; empty when they can. singleReport: the tool's
// report of a single case was asked for as well.
std::string BatchOptionsProblem(const BatchOptions& batch, bool singleReport);
