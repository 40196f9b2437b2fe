// RunBatch: a tool of tavo-calc over a table of cases, one row read, computed and written after
// another; what differs between the tools comes in through BatchTool.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_options.h"
#include "cli/batch_table.h"
#include "project/csv_cell.h"
#include "cli/field_table.h"
#include "cli/float_text_memo.h"
#include "cli/json_writer.h"
#include "cli/report_names.h"
#include "cli/run_warnings.h"
#include "cli/tavo_calc.h"
#include "platform/core/save_folder.h"
#include "project/case_table.h"
#include "project/project.h"
#include "project/project_file.h"
#include "report/warning_text.h"

template <class Request>
struct CaseRun {
  Request done;           // the request after the run, holding its results
  bool computed = false;  // the results stand
  std::string error;      // why the case failed or its report was not written; empty if neither
  std::vector<RunWarning> warnings;  // of the results, when they stand
  // Completes the report the run wrote, once the row is known to succeed; gives why it could
  // not be, or empty. Null when no report is waiting; a report never completed is dropped.
  std::function<std::string()> keepReport;
};

template <class Request>
struct BatchTool {
  std::string_view name;  // as on the command line
  std::span<const Field<Request>> fields;  // the table's columns are its ProjectTool's
  void (*completeInputs)(Request& request);      // after a row's cells are set
  // Asks for the case's report as the file `name` in folder; null for a tool without reports.
  void (*setReportName)(Request& request, const SaveFolder& folder, std::string name);
  // Runs one case as a single run does; `json`, when given, gets that run's JSON members.
  CaseRun<Request> (*run)(const Request& request, JsonWriter* json);
  // The case's inputs as a project's calculation of that name, for --save-project.
  Calculation (*calculation)(const Request& request, std::string name);
};

// The header's complaint, or empty when every column is known and named once.
std::string HeaderProblem(const std::vector<std::string>& header,
                          std::span<const std::string_view> known);

// Holds the folder at path for the reports, none of which may replace the file at input (the
// table or project the run reads); false with `error` when it is not a folder.
bool OpenReportFolder(const std::string& path, const std::string& input, SaveFolder& folder,
                      std::string& error);

// Why the project file named by --save-project may not be written: it is the table read, by
// whichever name; empty when it may.
std::string SaveProjectProblem(const std::string& project, const std::string& table);

namespace batch_detail {

template <class Request>
class Batch {
public:
  Batch(const BatchTool<Request>& tool, const Request& defaults, std::ostream& out,
        std::ostream& err)
      : m_tool(tool),
        m_defaults(defaults),
        m_rowDefaults(RowDefaults(defaults)),
        m_options(defaults.batch),
        m_table(m_options, out),
        m_err(err),
        m_projectTool(*ProjectToolNamed(tool.name)),
        m_columns(m_projectTool.caseColumns) {
    // The columns name only rows of the tool's own table.
    for (const CaseInput& input : m_columns.inputs) {
      m_inputs.push_back(FindField(tool.fields, input.key));
    }
    for (const CaseResult& result : m_columns.results) {
      m_results.push_back(FindField(tool.fields, result.key));
    }
  }

  int Run() {
    std::string problem;
    if (m_options.reportDir &&
        !OpenReportFolder(*m_options.reportDir, *m_options.file, m_reportFolder, problem)) {
      return Refuse(problem);
    }
    if (m_options.saveProject) problem = SaveProjectProblem(*m_options.saveProject, *m_options.file);
    if (!problem.empty()) return Refuse(problem);
    if (!m_table.Open(problem)) return Refuse(problem);
    std::vector<std::string>& cells = m_cells;
    if (!m_table.Next(cells, problem)) {
      return Refuse(m_table.ReadError().empty() ? "the table is empty: its first row names "
                                                  "the columns"
                                                : "cannot read the table: " + m_table.ReadError());
    }
    if (problem.empty()) problem = ReadHeader(cells);
    if (!problem.empty()) return Refuse("the header: " + problem);
    if (!m_defaults.json) m_table.Write(HeaderLine());
    bool failed = false;
    while (!m_table.OutputFailed() && m_table.Next(cells, problem)) {
      const bool blank = cells.size() == 1 && cells.front().empty() && problem.empty();
      if (!blank && !RunRow(cells, problem)) failed = true;
    }
    if (!m_table.ReadError().empty()) {
      m_err << Prefix() << "the table could not be read to its end: " << m_table.ReadError()
            << '\n';
      failed = true;
    }
    if (m_options.saveProject && !SaveProject()) failed = true;
    return failed ? kStatusFailed : kStatusDone;
  }

private:
  // The rows' cases need none of the batch's own options: leaving them out spares copying
  // their texts with every row.
  static Request RowDefaults(const Request& defaults) {
    Request row = defaults;
    row.batch = {};
    return row;
  }

  // The rows that ran, unless the table was not read to its end: a project of part of a table
  // would pass for the whole.
  bool SaveProject() {
    std::string message =
        "--save-project: the project was not saved, as the table was not read "
        "to its end";
    const bool whole = m_table.ReadError().empty() && !m_table.OutputFailed();
    if (whole && SaveProjectFile(*m_options.saveProject, m_project, message)) return true;
    m_err << Prefix() << message << '\n';
    return false;
  }

  std::string Prefix() const { return "tavo-calc " + std::string(m_tool.name) + ": "; }

  int Refuse(const std::string& problem) {
    m_err << Prefix() << problem << '\n';
    return kStatusBadCommand;
  }

  std::string ReadHeader(const std::vector<std::string>& header) {
    std::vector<std::string_view> known{kCaseNameColumn};
    for (const CaseInput& input : m_columns.inputs) known.push_back(input.column);
    std::string problem = HeaderProblem(header, known);
    if (!problem.empty()) return problem;
    for (const std::string& title : header) {
      std::optional<Column>& column = m_read.emplace_back();
      for (std::size_t k = 0; k < m_inputs.size(); ++k) {
        if (m_columns.inputs[k].column != title) continue;
        column = Column{*m_inputs[k], k};
        column->field.option.name = m_columns.inputs[k].column;
      }
      if (!column) m_nameColumn = m_read.size() - 1;
    }
    m_shortest.resize(m_inputs.size());
    m_memos.resize(m_inputs.size());
    return {};
  }

  std::string HeaderLine() const {
    std::string line;
    for (const std::string& title : CaseTableHeader(m_projectTool))
      AppendCsvCell(line, title, line.empty());
    return line;
  }

  // Sets the request from the row's cells; the first refusal, or empty. Notes the number
  // cells that are already the text of the number they gave.
  std::string ApplyCells(const std::vector<std::string>& cells, Request& request) {
    std::fill(m_shortest.begin(), m_shortest.end(), std::nullopt);
    if (cells.size() != m_read.size()) {
      return "the row has " + std::to_string(cells.size()) + " cells where the header has " +
             std::to_string(m_read.size());
    }
    std::string error;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::optional<Column>& column = m_read[i];
      if (!column || cells[i].empty()) continue;
      const std::optional<OptionValue> value = WriteField(column->field, request, cells[i], error);
      if (!value) break;
      if (value->shortest) m_shortest[column->input] = ShortestText{cells[i], value->number};
    }
    return error;
  }

  // An input's cell of the output: the table's own cell where that is the text of the value
  // the case holds, else a number through its column's memo of the texts it wrote last.
  void AppendInput(std::string& line, std::size_t k, const Request& inputs) {
    const Field<Request>& input = *m_inputs[k];
    const FieldValue held = input.access.read(inputs);
    const float* value = std::get_if<float>(&held);
    if (!value) return AppendFieldText(line, input, inputs);
    const std::optional<ShortestText>& cell = m_shortest[k];
    if (cell && std::bit_cast<std::uint32_t>(*value) == std::bit_cast<std::uint32_t>(cell->value)) {
      line += cell->text;
    } else {
      m_memos[k].Append(line, *value);
    }
  }

  // Computes and writes one row; false when it failed.
  bool RunRow(const std::vector<std::string>& cells, std::string error) {
    const long long row = m_table.Row();
    const std::string_view name = m_nameColumn && *m_nameColumn < cells.size()
                                      ? std::string_view(cells[*m_nameColumn])
                                      : std::string_view();
    Request request = m_rowDefaults;
    if (error.empty()) error = ApplyCells(cells, request);
    std::optional<CaseRun<Request>> run;
    JsonWriter json = RowJson();
    if (m_defaults.json) {
      json.AddText("name", name);
      json.Add("row", row);
    }
    if (error.empty()) {
      m_tool.completeInputs(request);
      if (m_reportFolder.IsOpen()) {
        m_tool.setReportName(request, m_reportFolder, m_reportNames.Take(name, row));
      }
      run = m_tool.run(request, m_defaults.json ? &json : nullptr);
      error = run->error;
    }
    const Request* inputs = run ? &request : nullptr;
    // The row's outcome is known before its report is kept: a report that is not kept leaves
    // nothing, and one that cannot be completed is the row's error.
    const bool reportWaits = run && run->keepReport;
    std::optional<JsonWriter> again;
    if (reportWaits && m_defaults.json) again = json;
    bool fits = m_table.Prepare(Line(json, row, name, inputs, run, error));
    if (fits && reportWaits) {
      std::string reportError = run->keepReport();
      if (!reportError.empty()) {
        error = std::move(reportError);
        fits = m_table.Prepare(Line(again ? *again : json, row, name, inputs, run, error));
      }
    }
    if (!fits) {
      error = "the row holds a character that GBK cannot represent";
      JsonWriter bare = RowJson();
      bare.Add("row", row);
      m_table.Prepare(Line(bare, row, {}, nullptr, std::nullopt, error));
    }
    m_table.WritePrepared();
    if (run && run->computed) {
      PrintWarnings(m_err, Prefix() + "row " + std::to_string(row) + ": ", run->warnings);
    }
    if (error.empty()) {
      if (m_options.saveProject) {
        m_project.calculations.push_back(m_tool.calculation(request, std::string(name)));
      }
      return true;
    }
    m_err << Prefix() << "row " << row << ": " << error << '\n';
    return false;
  }

  // A JSON line's writer, in the room of the last line.
  JsonWriter RowJson() { return JsonWriter(m_defaults.json ? std::move(m_line) : std::string()); }

  // The output's line of a row: its inputs when they were all read, its results when they
  // stand, and its error. A number or a keyword never needs quotes.
  const std::string& Line(JsonWriter& json, long long row, std::string_view name,
                          const Request* inputs, const std::optional<CaseRun<Request>>& run,
                          const std::string& error) {
    std::string& line = m_line;
    if (m_defaults.json) {
      if (!error.empty()) json.AddText("error", error);
      return line = json.Finish();
    }
    const Request* done = run && run->computed ? &run->done : nullptr;
    line.clear();
    AppendWholeNumber(line, row);
    AppendCsvCell(line, name);
    for (std::size_t k = 0; k < m_inputs.size(); ++k) {
      line += ',';
      if (inputs) AppendInput(line, k, *inputs);
    }
    for (const Field<Request>* result : m_results) {
      line += ',';
      if (done) AppendFieldText(line, *result, *done);
      if (result->unitOf) AppendCsvCell(line, done ? UnitOf(*result, *done) : std::string_view());
    }
    AppendCsvCell(line, done ? WarningLine(run->warnings) : std::string());
    AppendCsvCell(line, error);
    return line;
  }

  const BatchTool<Request>& m_tool;
  const Request& m_defaults;
  const Request m_rowDefaults;  // every row's start: the defaults without the batch's options
  const BatchOptions& m_options;
  BatchTable m_table;
  std::ostream& m_err;
  const ProjectTool& m_projectTool;              // of the same name
  const CaseColumns& m_columns;                  // its table
  std::vector<const Field<Request>*> m_inputs;   // the rows of its input columns
  std::vector<const Field<Request>*> m_results;  // the rows of its result columns
  struct Column {
    Field<Request> field;  // its option named as the column, so that a refusal names the column
    std::size_t input;     // its index in m_inputs
  };
  struct ShortestText {
    std::string_view text;  // a cell of m_cells
    float value;            // the number it gave
  };
  // The columns of the table read, in its order: an input, or the name.
  std::vector<std::optional<Column>> m_read;
  std::optional<std::size_t> m_nameColumn;
  ReportNames m_reportNames;
  SaveFolder m_reportFolder;         // --report-dir, held from the start
  std::vector<std::string> m_cells;  // the row's; kept from row to row, as m_line
  // By input: the row's cell when it is the shortest text of the number it gave.
  std::vector<std::optional<ShortestText>> m_shortest;
  std::vector<FloatTextMemo> m_memos;  // by input
  std::string m_line;                  // kept from row to row, so that its room is
  Project m_project;                   // the rows that ran, for --save-project
};

}  // namespace batch_detail

// Runs every case of the table named by defaults.batch.file, each from the defaults with its
// row's cells over them, and writes a line per case to out as it goes; messages go to err.
// Gives 0 when every case ran, 1 when any failed or any report was not written, 2 when the
// table cannot be opened or its header is wrong (nothing is then computed).
template <class Request>
int RunBatch(const BatchTool<Request>& tool, const Request& defaults, std::ostream& out,
             std::ostream& err) {
  return batch_detail::Batch<Request>(tool, defaults, out, err).Run();
}
