// tavo-calc's batch runs: tables of cases with good and bad rows against single runs of the
// same cases, refused headers and command lines, quoting, encodings, reports, standard input.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tavo_calc.h"
#include "hotwater/fuel_catalogue.h"
#include "orifice/nominal_diameter_table.h"
#include "platform/core/field_text.h"
#include "tests/cli/json_text.h"
#include "tests/cli/tavo_calc_call.h"
#include "tests/support/locale_guard.h"
#include "tests/support/scratch_folder.h"

namespace {

using Cells = std::vector<std::string>;

// Every cell quoted, quotes doubled: the reader must take off what a spreadsheet may add.
std::string CsvText(const std::vector<Cells>& records) {
  std::string text;
  for (const Cells& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (i > 0) text += ',';
      text += '"';
      // Both branches are made strings so that the conditional has one type. A cell 12"5 comes out
      // as "12""5".
      for (const char c : record[i]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
      text += '"';
    }
    // Records end in CR LF, so a reader that left the CR on would spoil the last cell of each row.
    text += "\r\n";
  }
  return text;
}

// The arguments of a single run of a row's case.
std::vector<std::string> SingleRunArgs(const std::string& tool, const Cells& header,
                                       const Cells& cells, const std::vector<std::string>& base) {
  // The shared options come first and the row's own cells after them, just as the batch run gives
  // its defaults on the command line and the rest in the table.
  std::vector<std::string> args{tool, "--json"};
  args.insert(args.end(), base.begin(), base.end());
  for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
    // A name is no option of a single run, and an empty cell leaves its option out so that the
    // default stands, which is what an empty cell must mean in a batch.
    if (header[i] != "name" && !cells[i].empty()) args.push_back("--" + header[i] + "=" + cells[i]);
  }
  return args;
}

// Escapes quotes and nothing else. That is enough for the error texts in kBatches, which hold no
// backslash or control character; a new text with one would need more here.
std::string JsonEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  return escaped;
}

// What a batch line holds before the single run's members.
std::string LineStart(const std::string& name, std::size_t row) {
  // The object is left open: the caller adds either the single run's members or an error. The name
  // goes in unescaped, so names in these tests must hold no quote.
  return "{\"name\":\"" + name + "\",\"row\":" + std::to_string(row);
}

// The error is the bare text, without the "row N:" that standard error puts before it. Its default
// lets a row that runs be written as its cells alone.
struct BatchRow {
  Cells cells;
  std::string error = {};  // empty for a case that runs
};

// One table and its command line. The defaults name options that are not columns of the header, so
// no option is given twice in the matching single run.
struct BatchCase {
  const char* label;
  std::string tool;
  std::vector<std::string> defaults;  // options given on the command line
  Cells header;
  std::vector<BatchRow> rows;
};

// Good rows stand between and after bad ones on purpose: a bad row must neither stop the batch nor
// leave any of its values behind for the next row.
const BatchCase kBatches[] = {
    {"hot water, good and bad rows",
     "hotwater",
     {"--cold-temp=5", "--heater=instantaneous"},
     {"name", "max-hourly-flow", "medium", "fuel", "hot-temp"},
     {
         {{"steam", "12.5", "steam", "1", "65"}},
         {{"a bad number", "12,5", "", "", ""},
          "max-hourly-flow: \"12,5\" is not a number that fits a float; accepts a number from 0 "
          "to 1000"},
         {{"hot water", "20", "hot-water", "4", ""}},
         {{"too hot", "", "", "", "101"},
          "hot-temp: \"101\" is out of range; accepts a number from 0 to 100"},
         {{"a wrong medium", "", "gas", "", ""},
          "medium: \"gas\" is not one of its keywords; accepts steam or hot-water"},
         {{"short", "1"}, "the row has 2 cells where the header has 5"},
         {{"long", "1", "steam", "0", "60", "7"}, "the row has 6 cells where the header has 5"},
         {{"defaults", "", "", "", ""}},
         {{"no such fuel", "", "", "7", ""},
          "fuel: \"7\" is out of range; accepts a whole number from 0 to 4"},
         {{"", "0", "steam", "2", "10"}},  // no flow, hot below cold: infinities and NaN
     }},
    {"a typed calorific value wins over every row's fuel",
     "hotwater",
     {"--calorific-value=5000"},
     {"fuel", "heater-efficiency"},
     {{{"0", ""}}, {{"1", "50"}}, {{"2", ""}}, {{"3", "99"}}, {{"4", ""}}}},
    {"orifice, good and bad rows",
     "orifice",
     {"--flow=3.5"},
     {"upstream-dn", "downstream-dn", "known", "orifice-diameter", "head-loss", "name"},
     {
         {{"50", "40", "head-loss", "", "12", "bore"}},
         {{"100", "100", "diameter", "30", "", "loss"}},
         {{"51", "50", "", "", "", "not a DN"}, "D1不是有效的公称直径!"},
         {{"50", "49", "", "", "", "nor this"}, "D2不是有效的公称直径!"},
         {{"5.5", "", "", "", "", "half"},
          "upstream-dn: \"5.5\" is not a 32-bit whole number; accepts a whole number"},
     }},
};

class BatchTest : public testing::Test {
protected:
  // The loops below reuse the name cases.csv, so a call has to replace the bytes of the table
  // before it.
  std::string Table(const std::string& name, const std::string& bytes) {
    const std::string path = m_folder.Path(name);
    WriteBytes(path, bytes);
    return path;
  }

  // Googletest builds a new fixture for each test, so no test sees another's tables. The header
  // test relies on this when it lists the folder's entries.
  ScratchFolder m_folder;
};

TEST_F(BatchTest, GoodRowsAreSingleRunsAndBadRowsSayWhy) {
  for (const BatchCase& batch : kBatches) {
    SCOPED_TRACE(batch.label);
    std::vector<Cells> records{batch.header};
    for (const BatchRow& row : batch.rows) records.push_back(row.cells);
    std::vector<std::string> args{batch.tool, "--batch", Table("cases.csv", CsvText(records)),
                                  "--json"};
    args.insert(args.end(), batch.defaults.begin(), batch.defaults.end());
    const CommandOutput run = Call(args);

    const std::vector<std::string> lines = Lines(run.out);
    // JSON output has no header line, and a bad row is answered with a line as well, so lines and
    // rows match one to one.
    ASSERT_EQ(lines.size(), batch.rows.size()) << run.out;
    bool anyFailed = false;
    std::string messages;
    for (std::size_t i = 0; i < batch.rows.size(); ++i) {
      const BatchRow& row = batch.rows[i];
      SCOPED_TRACE("row " + std::to_string(i + 1));
      const auto nameAt = std::find(batch.header.begin(), batch.header.end(), "name");
      // A table without a name column gives empty names. Where there is one, even the short row
      // must reach as far as its name cell, or this index would run past its end.
      const std::string name =
          nameAt == batch.header.end() ? "" : row.cells[nameAt - batch.header.begin()];
      if (row.error.empty()) {
        const CommandOutput single =
            Call(SingleRunArgs(batch.tool, batch.header, row.cells, batch.defaults));
        ASSERT_EQ(single.status, kStatusDone) << single.err;
        // substr(1) takes the opening brace off the single run's object, as LineStart has supplied
        // one with name and row. What follows must be the same byte for byte, with the line end
        // that Lines took off put back.
        EXPECT_EQ(lines[i] + "\n", LineStart(name, i + 1) + "," + single.out.substr(1));
      } else {
        anyFailed = true;
        EXPECT_EQ(lines[i],
                  LineStart(name, i + 1) + ",\"error\":\"" + JsonEscaped(row.error) + "\"}");
        messages +=
            "tavo-calc " + batch.tool + ": row " + std::to_string(i + 1) + ": " + row.error + "\n";
      }
    }
    // One bad row is enough to fail the whole run, though the other rows have been answered.
    EXPECT_EQ(run.status, anyFailed ? kStatusFailed : kStatusDone);
    // The messages were gathered in row order and are compared whole, so an extra line, or one out
    // of order, fails too.
    EXPECT_EQ(run.err, messages);
  }
}

// An input cell goes to the output as the value the case used, written as a single run writes
// it, however the table wrote it; a number read from a cell and one set from a preset alike.
TEST_F(BatchTest, TheCsvOutputWritesEveryInputAsItsOptionWouldTakeIt) {
  // Each cell with the text expected for it. Values are floats: 536900000 lies halfway between
  // 536899968 and 536900032 and goes to the even one. The shorter of plain and exponent notation
  // is written, plain on a tie: 100000 becomes 1e+05, while 0.001 stays.
  const std::pair<std::string, std::string> kCells[] = {
      {"1588.1", "1588.1"},
      {"1500", "1500"},
      {"0.001", "0.001"},
      {"-0", "-0"},
      {"123456", "123456"},
      {"+5", "5"},
      {" 5 ", "5"},
      {"05", "5"},
      {"5.", "5"},
      {".5", "0.5"},
      {"0.50", "0.5"},
      {"1e1", "10"},
      {"1E-4", "1e-04"},
      {"0.0001", "1e-04"},
      {"100000", "1e+05"},
      {"0.1000000001", "0.1"},
      {"1.00000001", "1"},
      {"536900000", "536899968"},
      {"16777217", "16777216"},
      {"1234567.8", "1234567.8"},
      {"3e38", "3e+38"},
  };
  std::vector<Cells> records{{"transfer-coeff", "calorific-value"}};
  // The same text goes into a plain input and into one that a fuel would otherwise preset, so both
  // ways of storing a number are tried with each spelling.
  for (const auto& [cell, shown] : kCells) records.push_back({cell, cell});
  const CommandOutput run = Call({"hotwater", "--batch", Table("cases.csv", CsvText(records))});
  ASSERT_EQ(run.status, kStatusDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), std::size(kCells) + 1);
  // Takes the cell with this index, counted from 0, by skipping that many commas. It knows nothing
  // of quotes, so no cell before the wanted one may hold a comma. In the last column find gives
  // npos and substr runs to the end.
  const auto column = [](const std::string& line, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
  };
  for (std::size_t i = 0; i < std::size(kCells); ++i) {
    SCOPED_TRACE(kCells[i].first);
    EXPECT_EQ(column(lines[i + 1], 7), kCells[i].second);   // transfer-coeff
    EXPECT_EQ(column(lines[i + 1], 17), kCells[i].second);  // calorific-value, after the fuel
  }
  // The two header checks tie the numbers 7 and 17 to their columns; an added column would show up
  // here.
  EXPECT_EQ(column(lines[0], 7), "transfer-coeff");
  EXPECT_EQ(column(lines[0], 17), "calorific-value");
}

TEST_F(BatchTest, TheCsvOutputHoldsTheInputsAsUsedAndTheResultsWithUnits) {
  const std::string table = Table("cases.csv",
                                  "name,medium,fuel\n"
                                  "s,steam,1\n"
                                  "w,hot-water,4\n"
                                  "bad,oil,\n");
  const CommandOutput run =
      Call({"hotwater", "--batch", table, "--hot-temp=55", "--max-hourly-flow=5"});
  // The row with "oil" fails the run, yet both good rows before it must be complete.
  EXPECT_EQ(run.status, kStatusFailed);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  // The header is compared whole because its names, order and units are what a reader of the
  // output depends on.
  EXPECT_EQ(lines[0],
            "row,name,max-hourly-flow,hot-temp,cold-temp,loss-factor,scale-factor,"
            "transfer-coeff,pipe-loss-percent,pipe-temp-drop,extra-flow-percent,medium-out-temp,"
            "medium-in-temp,steam-pressure,medium,heater,fuel,calorific-value,heater-efficiency,"
            "hourlyHeat[kW],mediumConsumption,mediumConsumptionUnit,transferArea[m2],"
            "circulationFlow[m3/h],fuelConsumption,fuelConsumptionUnit,warnings,error");
  // The results of single runs, each in its case's unit; H and E from the row's fuel.
  const struct {
    std::string start;
    std::vector<std::string> args;
    std::string mediumUnit;
    // Index into FuelCatalogue for the unit expected behind the fuel consumption; it must be the
    // fuel given in args.
    int fuel;
  } kRows[] = {
      {"1,s,5,55,10,1.15,0.7,600,10,10,15,70,90,0.2,steam,storage,1,11621,60,",
       {"--medium=steam", "--fuel=1"},
       "kg/h",
       1},
      {"2,w,5,55,10,1.15,0.7,600,10,10,15,70,90,0.2,hot-water,storage,4,988,75,",
       {"--medium=hot-water", "--fuel=4"},
       "L/h",
       4},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    std::vector<std::string> args{"hotwater", "--json", "--hot-temp=55", "--max-hourly-flow=5"};
    args.insert(args.end(), kRows[i].args.begin(), kRows[i].args.end());
    const std::string single = Call(args).out;
    // The results are taken from the single run's JSON as text, so the table must show the same
    // digits and no rounding can hide a difference.
    const auto result = [&](const char* key) { return JsonText(single, "results", key); };
    // The two commas at the end stand before an empty warnings cell and an empty error cell.
    EXPECT_EQ(lines[i + 1], kRows[i].start + result("hourlyHeat") + "," +
                                result("mediumConsumption") + "," + kRows[i].mediumUnit + "," +
                                result("transferArea") + "," + result("circulationFlow") + "," +
                                result("fuelConsumption") + "," +
                                FuelCatalogue[kRows[i].fuel].formUnit + ",,");
  }
  // A failed row keeps its number and name and leaves the inputs and results empty, including
  // inputs that were good. Its message holds quotes, so the cell is quoted and they are doubled.
  EXPECT_EQ(lines[3],
            "3,bad,,,,,,,,,,,,,,,,,,,,,,,,,,\"medium: \"\"oil\"\" is not one of its keywords; "
            "accepts steam or hot-water\"");
}

// A case's warnings fill its cell before the error's and go to standard error with its row;
// they fail nothing.
TEST_F(BatchTest, WarningsHaveTheirColumnAndTheirLinesAndFailNothing) {
  const std::string steam = "蒸汽压力1.2 MPa高于饱和蒸汽表的范围0～0.9 MPa（表压），按0.9 MPa计算";
  const std::string table = Table("cases.csv",
                                  "name,steam-pressure,heater-efficiency\n"
                                  "high,1.2,\n"
                                  "sound,0.2,\n"
                                  "both,1.2,0\n");
  // No row has an error, so the status is done although two of the three rows carry warnings.
  const CommandOutput run = Call({"hotwater", "--batch", table, "--max-hourly-flow=10"});
  EXPECT_EQ(run.status, kStatusDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].ends_with(",fuelConsumptionUnit,warnings,error")) << lines[0];
  // The comma at the end is followed by the empty error cell: a warning must not slip into the
  // error's column.
  EXPECT_TRUE(lines[1].ends_with(",kg," + steam + ",")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with(",kg,,")) << lines[2];
  // Two warnings share one cell, joined by a full-width semicolon, while standard error gives each
  // a line of its own.
  EXPECT_TRUE(lines[3].ends_with(",kg," + steam + "；加热器效率为0，燃料消耗量不是有限数值,"))
      << lines[3];
  EXPECT_EQ(run.err,
            "tavo-calc hotwater: row 1: warning: " + steam +
                "\n"
                "tavo-calc hotwater: row 3: warning: " +
                steam +
                "\n"
                "tavo-calc hotwater: row 3: warning: 加热器效率为0，燃料消耗量不是有限数值\n");

  const CommandOutput json = Call({"hotwater", "--batch", table, "--max-hourly-flow=10", "--json"});
  EXPECT_EQ(json.status, kStatusDone);
  const std::vector<std::string> objects = Lines(json.out);
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_NE(objects[0].find("\"kind\":\"SteamPressureAboveTable\""), std::string::npos);
  EXPECT_TRUE(objects[1].ends_with(",\"warnings\":[]}")) << objects[1];
  // The choice of output format must not change what standard error says.
  EXPECT_EQ(json.err, run.err);

  const CommandOutput plates = Call({"orifice", "--batch", Table("plates.csv", "flow\n0\n25\n")});
  EXPECT_EQ(plates.status, kStatusDone);
  const std::vector<std::string> plateLines = Lines(plates.out);
  ASSERT_EQ(plateLines.size(), 3u);
  // A flow of 0 gives nan as a result, and the row still counts as done, with a warning that
  // explains the nan.
  EXPECT_TRUE(plateLines[1].ends_with(",nan,10,流量0 L/s时流速为0，计算结果不是有限数值,"))
      << plateLines[1];
  EXPECT_TRUE(plateLines[2].ends_with(",10,,")) << plateLines[2];
}

// A wrong header spoils every row alike, so it is answered like a wrong command line, with nothing
// on standard output, and not as a failed row.
TEST_F(BatchTest, AWrongHeaderIsRefusedBeforeAnything) {
  const struct {
    const char* table;
    std::string message;
  } kHeaders[] = {
      {"name,hot-temp,colour\n1,2,3\n",
       "the header: unknown column \"colour\"; accepts name, max-hourly-flow, hot-temp,"},
      {"hot-temp,cold-temp,hot-temp\n1,2,3\n",
       "the header: the column \"hot-temp\" is named twice; name each column once"},
      {"name,name\n", "the header: the column \"name\" is named twice"},
      {"--hot-temp\n50\n", "unknown column \"--hot-temp\""},
      {"json\n1\n", "unknown column \"json\""},  // a setting is no value of a case
      {"report\nx\n", "unknown column \"report\""},
      {"Hot-Temp\n50\n", "unknown column \"Hot-Temp\""},
      {"\"hot\"temp\n50\n", "the header: a quoted cell has text after its closing quote"},
      {"", "the table is empty: its first row names the columns"},
  };
  for (const auto& header : kHeaders) {
    SCOPED_TRACE(header.table);
    // The reports would go into the same folder as the table, so a single one written too early
    // would show up in its list of entries.
    const CommandOutput run = Call({"hotwater", "--batch", Table("cases.csv", header.table),
                                    "--report-dir", m_folder.Path("")});
    EXPECT_EQ(run.status, kStatusBadCommand);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("tavo-calc hotwater: ")) << run.err;
    // Searched for and not compared whole, as several of the expected texts are just the start or
    // the middle of the message.
    EXPECT_NE(run.err.find(header.message), std::string::npos) << run.err;
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"cases.csv"});  // no report
  }
}

TEST_F(BatchTest, AWrongCommandLineIsRefused) {
  const std::string table = Table("cases.csv", "hot-temp\n50\n");
  // A plain file, for the case that gives its path where a folder is wanted.
  Table("file", "");
  const struct {
    std::vector<std::string> args;
    std::string message;
  } kCommands[] = {
      {{"hotwater", "--batch", table, "--report", m_folder.Path("r.txt")},
       "--report writes the report of one case; with --batch give --report-dir"},
      {{"hotwater", "--report-dir", m_folder.Path("")}, "go with --batch"},
      {{"orifice", "--encoding", "gbk"}, "go with --batch"},
      {{"hotwater", "--batch", table, "--bom", "--output-encoding=gbk"},
       "--bom goes with UTF-8 output only"},
      {{"hotwater", "--batch", table, "--encoding=latin1"}, "--encoding: \"latin1\" is not one"},
      {{"orifice", "--batch", table, "--report-dir", "x"}, "unknown option --report-dir"},
      {{"hotwater", "--batch", m_folder.Path("missing.csv")},
       "cannot open the table \"" + m_folder.Path("missing.csv") + "\": No such file"},
      {{"hotwater", "--batch", table, "--report-dir", m_folder.Path("file")},
       "--report-dir: \"" + m_folder.Path("file") + "\" is not a folder"},
  };
  for (const auto& command : kCommands) {
    SCOPED_TRACE(command.args.back());
    const CommandOutput run = Call(command.args);
    // These are faults of the command and not of a row, so the status differs from that of a
    // failed case, and no header line may have been written yet.
    EXPECT_EQ(run.status, kStatusBadCommand);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(command.message), std::string::npos) << run.err;
  }
}

TEST_F(BatchTest, QuotedCellsAndLineEnds) {
  // The byte order mark has to be taken off, or the first column would be an unknown one. CR LF
  // and LF are mixed, and the second record holds a line end inside its quotes.
  const std::string table = Table("cases.csv",
                                  "\xEF\xBB\xBF"
                                  "name,\"flow\"\r\n"
                                  "\"a, \"\"b\"\"\",2\r\n"
                                  "\"two\nlines\",\"3\"\n"
                                  "\r\n"
                                  "plain \"quote\",4\n"
                                  "\"closed\"late,5\n"
                                  "last,6");  // no line end at the end of the file
  const CommandOutput run = Call({"orifice", "--batch", table});
  EXPECT_EQ(run.status, kStatusFailed);
  const std::vector<std::string> lines = Lines(run.out);
  // One header and five rows make six records; the line end kept inside the second name makes it
  // seven lines.
  ASSERT_EQ(lines.size(), 7u) << run.out;
  // The name holds a comma and quotes, so it goes out quoted again. The 150,150 behind it are the
  // two diameters, which the table does not give.
  EXPECT_TRUE(lines[1].starts_with("1,\"a, \"\"b\"\"\",150,150,2,")) << lines[1];
  EXPECT_EQ(lines[2], "2,\"two");
  EXPECT_TRUE(lines[3].starts_with("lines\",150,150,3,")) << lines[3];
  // The blank line is no case, but counts.
  EXPECT_TRUE(lines[4].starts_with("4,\"plain \"\"quote\"\"\",150,150,4,")) << lines[4];
  // The name up to its closing quote is kept so that the row can be recognised; the flow is not
  // shown, as the row was given up.
  EXPECT_EQ(lines[5], "5,closed,,,,,,,,,,a quoted cell has text after its closing quote");
  EXPECT_TRUE(lines[6].starts_with("6,last,150,150,6,")) << lines[6];
  EXPECT_TRUE(run.err.ends_with("row 5: a quoted cell has text after its closing quote\n"));
}

// The last line of a table often has no line end: it is read as any other, whatever it holds.
TEST_F(BatchTest, ALastLineWithoutItsEndIsReadAsAnyOther) {
  const std::string gbkName = "\xD6\xD0\xCE\xC4";  // 中文
  const struct {
    const char* label;
    std::string bytes;
    std::string last;  // the output's last line, or its start when it ends in results
    int status;
  } kTables[] = {
      {"a whole row", "name,flow\nx,1\ny,2", "2,y,150,150,2,", kStatusDone},
      {"an unclosed quote", "name,flow\nx,1\ny,\"2",
       "2,y,,,,,,,,,,a quoted cell is not closed at the end of the file", kStatusFailed},
      {"a short row", "name,flow\nx,1\ny",
       "2,y,,,,,,,,,,the row has 1 cells where the header has 2", kStatusFailed},
      {"a long row", "name,flow\nx,1\ny,2,3",
       "2,y,,,,,,,,,,the row has 3 cells where the header has 2", kStatusFailed},
      {"GBK only in the last line", "name,flow\nx,1\n" + gbkName + ",2", "2,中文,150,150,2,",
       kStatusDone},
      {"UTF-8 only in the last line", "name,flow\nx,1\n中文,2", "2,中文,150,150,2,", kStatusDone},
      // A UTF-8 sequence cut off by the end of the file makes the file no UTF-8: GBK, which
      // the UTF-8 before it is not.
      {"UTF-8 cut off at the end", "name,flow\n中文,1\ny,\xE4",
       "1,,,,,,,,,,,cell 1 is not valid GBK text", kStatusFailed},
  };
  for (const auto& table : kTables) {
    SCOPED_TRACE(table.label);
    const CommandOutput run = Call({"orifice", "--batch", Table("cases.csv", table.bytes)});
    EXPECT_EQ(run.status, table.status) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    // The cut-off sequence in the last line changes how the whole file is read, so that case shows
    // in the first row. The other cases look at the last line.
    const std::string& line =
        table.label == std::string("UTF-8 cut off at the end") ? lines[1] : lines.back();
    EXPECT_TRUE(line.starts_with(table.last)) << line;
  }
}

// A record has a limit, and one beyond it is a failed row that costs no more than the limit:
// the reader passes over it to the next line end, whatever quotes it holds, and goes on.
TEST_F(BatchTest, ARecordBeyondTheLimitFailsItsRowAlone) {
  // The start that both messages share. The full text goes on with a comma, which is why the
  // expected error cells below begin with a quote.
  const std::string kTooLong = "the record is longer than 1 MiB (1048576 bytes)";
  const auto named = [](std::size_t lineBytes) {  // a row "NAME,2\n" of lineBytes bytes
    // The three bytes of ",2\n" count towards the length, so a record of exactly 1048576 bytes
    // with its line end still passes and one more byte fails.
    return std::string(lineBytes - 3, 'n') + ",2\n";
  };
  const struct {
    const char* label;
    std::string rows;                 // after the header "name,flow"
    // In the case of a quoted cell over lines the limit is passed in the second line. Reading goes
    // on after that line's end, so what was left of the cell, ",2", becomes row 2 with an empty
    // name.
    std::vector<std::string> starts;  // of the output's lines after its header
  } kTables[] = {
      {"a line of the limit",
       named(1 << 20) + "b,3\n",
       {"1," + std::string((1 << 20) - 3, 'n') + ",150,150,2,", "2,b,150,150,3,"}},
      {"a byte beyond",
       named((1 << 20) + 1) + "b,3\n",
       {"1,,,,,,,,,,,\"" + kTooLong, "2,b,150,150,3,"}},
      {"an unquoted cell",
       "a,1\n" + std::string(3 << 20, 'x') + ",2\nb,3\n",
       {"1,a,150,150,1,", "2,,,,,,,,,,,\"" + kTooLong, "3,b,150,150,3,"}},
      {"a quoted cell over lines",
       "\"" + std::string(1 << 19, 'q') + "\n" + std::string(1 << 20, 'q') + "\n,2\nb,3\n",
       {"1,,,,,,,,,,,\"" + kTooLong, "2,,150,150,2,", "3,b,150,150,3,"}},
      {"the last line without its end",
       "a,1\n" + std::string(2 << 20, 'x'),
       {"1,a,150,150,1,", "2,,,,,,,,,,,\"" + kTooLong}},
  };
  for (const auto& table : kTables) {
    SCOPED_TRACE(table.label);
    const CommandOutput run =
        Call({"orifice", "--batch", Table("cases.csv", "name,flow\n" + table.rows)});
    const bool fails = table.label != std::string("a line of the limit");
    EXPECT_EQ(run.status, fails ? kStatusFailed : kStatusDone);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), table.starts.size() + 1);
    for (std::size_t i = 0; i < table.starts.size(); ++i) {
      // Lines here can be a megabyte long, so a failure prints just the first 80 bytes.
      EXPECT_TRUE(lines[i + 1].starts_with(table.starts[i])) << lines[i + 1].substr(0, 80);
    }
    if (fails) {
      EXPECT_NE(run.err.find(": " + kTooLong), std::string::npos) << run.err;
    }
  }
  // In the header the same excess refuses the whole table, because without column names no row can
  // be read.
  const CommandOutput header =
      Call({"orifice", "--batch", Table("cases.csv", std::string(2 << 20, 'h') + "\n1\n")});
  EXPECT_EQ(header.status, kStatusBadCommand);
  EXPECT_EQ(header.out, "");
  EXPECT_EQ(header.err,
            "tavo-calc orifice: the header: " + kTooLong + ", the most a record may hold\n");
}

// The numbers of a column written again and again, more of them than the column's memo holds,
// in orders that reuse, evict and bring back its entries: each cell is its value's own text.
TEST_F(BatchTest, EveryRepeatedNumberIsWrittenAsItsOwnText) {
  std::vector<std::string> cells;
  // Twelve values from 100.25 to 116.75 in steps of 1.5. to_string writes six decimals and "00"
  // makes it eight, so 100.25000000 must come out as 100.25 and not as the cell's own text.
  for (int i = 0; i < 12; ++i) cells.push_back(std::to_string(i * 1.5 + 100.25) + "00");
  // Values that a memo comparing with == would get wrong: -0.0 equals 0.0 but is written
  // differently, and nan does not equal itself. 1e-45 stands for the smallest float above 0.
  cells.insert(cells.end(), {"-0.0", "0.0", "1e-45", "nan", "-nan", "inf"});
  std::mt19937 random(7);
  std::vector<std::string> order;
  // Going forwards and then backwards reuses the newest entries at each turn and asks for the
  // oldest last, by when they may have been pushed out.
  for (int pass = 0; pass < 3; ++pass) {
    for (const std::string& cell : cells) order.push_back(cell);
    for (auto c = cells.rbegin(); c != cells.rend(); ++c) order.push_back(*c);
  }
  for (int i = 0; i < 500; ++i) {
    // Just the first six values are drawn here, so the long tail is mostly repeats, after passes
    // that went through all eighteen.
    order.push_back(cells[std::uniform_int_distribution<std::size_t>(0, 5)(random)]);
  }
  std::string table = "transfer-coeff\n";
  for (const std::string& cell : order) table += cell + "\n";
  const CommandOutput run = Call({"hotwater", "--batch", Table("cases.csv", table)});
  ASSERT_EQ(run.status, kStatusDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), order.size() + 1);
  for (std::size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ": " << order[i]);
    const std::string& line = lines[i + 1];
    std::size_t start = 0;
    // Seven commas lead to transfer-coeff. The name is empty, but its comma is there and counts.
    for (int comma = 0; comma < 7; ++comma) start = line.find(',', start) + 1;
    // The expected text is worked out afresh from each cell, so nothing carried over from an
    // earlier row can enter it.
    EXPECT_EQ(line.substr(start, line.find(',', start) - start),
              FieldTextFromFloat(*ParseFieldFloat(order[i])));
  }
}

// Standard output whose every flush runs a step of the test: here, before the reader reads on.
class FlushHook : public std::stringbuf {
public:
  explicit FlushHook(std::function<void(const std::string& written)> hook)
      : m_hook(std::move(hook)) {}

protected:
  // Called when the stream is flushed. str() hands over everything written so far, not just what
  // is new, and 0 tells the stream that the flush succeeded.
  int sync() override {
    m_hook(str());
    return 0;
  }

private:
  std::function<void(const std::string&)> m_hook;
};

// A read that fails after the header has been read and answered ends the batch as a failure
// that says why, with what was read before it kept.
TEST_F(BatchTest, AReadErrorAfterTheHeaderIsAFailure) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string header = "name,flow\n";
  // A few bytes fit into the pipe's buffer, so this write does not wait although nobody is reading
  // yet.
  ASSERT_EQ(::write(ends[1], header.data(), header.size()), static_cast<ssize_t>(header.size()));
  // The batch runs inside the test's own process, so the real standard input is kept here and put
  // back afterwards for the tests that follow.
  const int savedInput = ::dup(STDIN_FILENO);
  ASSERT_EQ(::dup2(ends[0], STDIN_FILENO), STDIN_FILENO);
  // Opened for writing only, so a read from it fails with EBADF, the "Bad file descriptor"
  // expected below.
  const int unreadable = ::open("/dev/null", O_WRONLY);
  // Once the header line is out, standard input becomes a descriptor that cannot be read.
  FlushHook hook([&](const std::string& written) {
    // Standard input is swapped once the header has been answered. The pipe's write end stays
    // open, so a read from the pipe would wait and not end; the error can come just from the
    // swapped descriptor.
    if (written.starts_with("row,name,")) ::dup2(unreadable, STDIN_FILENO);
  });
  std::ostream out(&hook);
  std::ostringstream err;
  const std::vector<std::string_view> args{"orifice", "--batch", "-"};
  // Called directly and not through Call, because its output has to go through the hooked stream.
  const int status = RunTavoCalc(args, out, err);
  ::dup2(savedInput, STDIN_FILENO);
  for (const int fd : {savedInput, unreadable, ends[0], ends[1]}) ::close(fd);
  // The header had been accepted, so this is a failed run and not a refused command; the one line
  // already written stays.
  EXPECT_EQ(status, kStatusFailed);
  EXPECT_EQ(Lines(hook.str()).size(), 1u);
  EXPECT_EQ(err.str(),
            "tavo-calc orifice: the table could not be read to its end: Bad file descriptor\n");
}

TEST_F(BatchTest, EncodingsInAndOut) {
  const std::string gbkName = "\xD6\xD0\xCE\xC4";  // 中文
  // Cases without options leave the encoding to be judged from the bytes. The others force one
  // side, and a character that does not fit fails its row with a message and is not replaced by
  // another character.
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> options;
    std::string output;  // the output's row after its header
    int status;
  } kEncodings[] = {
      {"GBK", "name,flow\n" + gbkName + ",2\n", {}, "1,中文,150,150,2,", kStatusDone},
      {"UTF-8", "name,flow\n中文,2\n", {}, "1,中文,150,150,2,", kStatusDone},
      {"UTF-8 with a mark",
       "\xEF\xBB\xBFname,flow\n中文,2\n",
       {},
       "1,中文,150,150,2,",
       kStatusDone},
      // Judged as a whole: an ASCII start does not make a GBK file UTF-8.
      {"GBK after ASCII", "name,flow\nx,1\n" + gbkName + ",2\n", {}, "1,x,150,150,1,", kStatusDone},
      {"GBK read as UTF-8",
       "name,flow\n" + gbkName + ",2\n",
       {"--encoding", "utf-8"},
       "1,,,,,,,,,,,cell 1 is not valid UTF-8 text (--encoding gbk reads the table as GBK)",
       kStatusFailed},
      {"UTF-8 read as GBK",
       "name,flow\n中文,2\n",
       {"--encoding=gbk"},
       "1,,,,,,,,,,,cell 1 is not valid GBK text",  // E4 B8 AD E6 96 87: AD E6 is no GBK pair
       kStatusFailed},
      {"GBK out",
       "name,flow\n中文,2\n",
       {"--output-encoding", "gbk"},
       "1," + gbkName + ",150,150,2,",
       kStatusDone},
      {"not in GBK",
       "name,flow\n😀,2\n",
       {"--output-encoding", "gbk"},
       "1,,,,,,,,,,,the row holds a character that GBK cannot represent",
       kStatusFailed},
  };
  for (const auto& encoding : kEncodings) {
    SCOPED_TRACE(encoding.label);
    std::vector<std::string> args{"orifice", "--batch", Table("cases.csv", encoding.bytes)};
    args.insert(args.end(), encoding.options.begin(), encoding.options.end());
    const CommandOutput run = Call(args);
    EXPECT_EQ(run.status, encoding.status) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with(encoding.output)) << lines[1];
  }

  // The mark is written because it was asked for, not copied: the table here has none.
  const CommandOutput marked =
      Call({"orifice", "--batch", Table("cases.csv", "flow\n2\n"), "--bom"});
  EXPECT_TRUE(marked.out.starts_with("\xEF\xBB\xBFrow,name,")) << marked.out;
  const CommandOutput unmarked = Call({"orifice", "--batch", Table("cases.csv", "flow\n2\n")});
  EXPECT_TRUE(unmarked.out.starts_with("row,name,")) << unmarked.out;
}

TEST_F(BatchTest, ReportsAreThoseOfSingleRunsUnderSafeDistinctNames) {
  const std::string reports = m_folder.Path("reports");
  ASSERT_EQ(::mkdir(reports.c_str(), 0755), 0);
  // This folder has the very name that the report of the row "taken" would need.
  ASSERT_EQ(::mkdir((reports + "/taken.txt").c_str(), 0755), 0);  // no file can go there
  const Cells header{"name", "medium", "fuel", "max-hourly-flow"};
  const std::vector<Cells> rows{
      {"A", "steam", "0", "3"},      {"A", "hot-water", "1", "4"},    // the same name twice
      {"", "steam", "2", "5"},       {"a/b:c*?", "steam", "3", "6"},  // empty, unsafe
      {"row-1", "steam", "4", "7"},  // would take row 1's fallback name
      {"..", "hot-water", "0", "8"}, {"bad", "steam", "9", "9"},  // no report for a bad row
      {"taken", "steam", "0", "10"}, {"中文 名", "steam", "1", "11"},
  };
  std::vector<Cells> records{header};
  records.insert(records.end(), rows.begin(), rows.end());
  const CommandOutput run = Call({"hotwater", "--batch", Table("cases.csv", CsvText(records)),
                                  "--report-dir", reports, "--cold-temp", "12"});
  // Rows 7 and 8 fail for different reasons, one for its input and one for its file, and the rows
  // around them still get their reports.
  EXPECT_EQ(run.status, kStatusFailed);
  EXPECT_NE(run.err.find("row 7: fuel:"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("row 8: 计算结果未能存盘。不能打开文件“" + reports + "/taken.txt”"),
            std::string::npos)
      << run.err;

  // The file each row must get; rows 7 and 8 have none. A name that is empty or already used falls
  // back to its row number, so the second "A" becomes row-2. In a/b:c*? each of the four
  // unsuitable characters becomes an underscore.
  const struct {
    std::size_t row;
    std::string file;
  } kReports[] = {{1, "A.txt"},     {2, "row-2.txt"}, {3, "row-3.txt"},  {4, "a_b_c__.txt"},
                  {5, "row-5.txt"}, {6, "__.txt"},    {9, "中文 名.txt"}};
  // The blocking folder is still there at the end and belongs in the list.
  std::vector<std::string> expected{"taken.txt"};
  for (const auto& report : kReports) {
    SCOPED_TRACE(report.file);
    expected.push_back(report.file);
    const std::string single = m_folder.Path("single.txt");
    // Rows are numbered from 1 and the vector from 0, hence the step back by one.
    std::vector<std::string> args =
        SingleRunArgs("hotwater", header, rows[report.row - 1], {"--cold-temp=12"});
    args.push_back("--report=" + single);
    ASSERT_EQ(Call(args).status, kStatusDone);
    EXPECT_EQ(ReadBytes(reports + "/" + report.file), ReadBytes(single));
  }
  // Both lists are sorted because a directory iterator gives its entries in no particular order.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(reports)) {
    written.push_back(entry.path().filename().string());
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, expected);
}

// A few thousand cases drawn at random over every input: each line of the batch is the single
// run of its case.
TEST_F(BatchTest, GeneratedCasesAreSingleRuns) {
  // German writes decimals with a comma. The numbers must be read and written with a point all the
  // same, or the rows would be refused or their cells split.
  const LocaleGuard locale("de_DE.UTF-8");
  std::mt19937 random(20240615);
  const auto number = [&](float low, float high) {
    char text[32];
    const double value = std::uniform_real_distribution<double>(low, high)(random);
    // to_chars takes no notice of the locale and so writes a point. With three decimals the
    // largest value drawn, near 40000, is far shorter than the 32 bytes.
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr);
  };
  const auto pick = [&](std::vector<std::string> choices) {
    // Both ends of the distribution are included, hence size() - 1; the list must not be empty.
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
  };
  const Cells header{"name",
                     "max-hourly-flow",
                     "hot-temp",
                     "cold-temp",
                     "loss-factor",
                     "scale-factor",
                     "transfer-coeff",
                     "pipe-loss-percent",
                     "pipe-temp-drop",
                     "extra-flow-percent",
                     "medium-out-temp",
                     "medium-in-temp",
                     "steam-pressure",
                     "medium",
                     "heater",
                     "fuel",
                     "calorific-value",
                     "heater-efficiency"};
  std::vector<Cells> records{header};
  for (int i = 0; i < 3000; ++i) {
    // A braced list is evaluated from left to right, so with a fixed seed the draws fall to the
    // same columns in each run. The doubled "" in the last two columns leaves them empty about two
    // times in three.
    records.push_back({"case " + std::to_string(i), number(0, 1000), number(40, 100), number(0, 50),
                       number(1, 5), number(0.1f, 1), number(100, 2000), number(0, 30),
                       number(5, 15), number(0, 30), number(0, 100), number(60, 150),
                       number(0, 1.2f), pick({"steam", "hot-water", ""}),
                       pick({"storage", "instantaneous", ""}), pick({"0", "1", "2", "3", "4", ""}),
                       pick({"", "", number(500, 40000)}), pick({"", "", number(30, 100)})});
  }
  const CommandOutput run =
      Call({"hotwater", "--batch", Table("cases.csv", CsvText(records)), "--json"});
  // The ranges drawn from stay within what the options accept, so no row may fail here.
  ASSERT_EQ(run.status, kStatusDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), records.size() - 1);
  // Index 0 is the header, so i is at the same time the row number that the output must show.
  for (std::size_t i = 1; i < records.size(); ++i) {
    const CommandOutput single = Call(SingleRunArgs("hotwater", header, records[i], {}));
    // An ASSERT and not an EXPECT: one fault common to all rows would otherwise print thousands of
    // lines.
    ASSERT_EQ(lines[i - 1] + "\n", LineStart(records[i][0], i) + "," + single.out.substr(1))
        << "case " << i;
  }

  std::vector<Cells> plates{
      {"upstream-dn", "downstream-dn", "flow", "known", "head-loss", "orifice-diameter"}};
  std::vector<std::string> diameters;
  for (const NominalDiameter& entry : NominalDiameterTable) {
    // The diameters come from the program's own table, so each one drawn is a nominal diameter it
    // knows.
    diameters.push_back(std::to_string(entry.nominal));
  }
  for (int i = 0; i < 1000; ++i) {
    plates.push_back({pick(diameters), pick(diameters), number(0.1f, 50),
                      pick({"head-loss", "diameter"}), number(0.5f, 40), number(5, 150)});
  }
  const CommandOutput orifice =
      Call({"orifice", "--batch", Table("plates.csv", CsvText(plates)), "--json"});
  const std::vector<std::string> plateLines = Lines(orifice.out);
  ASSERT_EQ(plateLines.size(), plates.size() - 1);
  for (std::size_t i = 1; i < plates.size(); ++i) {
    const CommandOutput single = Call(SingleRunArgs("orifice", plates[0], plates[i], {}));
    // This table has no name column, so the lines carry an empty name.
    ASSERT_EQ(plateLines[i - 1] + "\n", LineStart("", i) + "," + single.out.substr(1))
        << "plate " << i;
  }
}

// The real executable reading a pipe: each row's line comes out before the next row goes in.
TEST(BatchProcess, StandardInputIsReadAndAnsweredRowByRow) {
  int input[2], output[2];
  ASSERT_EQ(::pipe(input), 0);
  ASSERT_EQ(::pipe(output), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    ::close(input[1]);
    ::close(output[0]);
    ::execl(TAVO_CALC_PATH, TAVO_CALC_PATH, "orifice", "--batch", "-", "--json",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  // The stream takes the descriptor over, and the fclose below closes both.
  FILE* answers = ::fdopen(output[0], "r");
  // ASSERT macros return without a value, so the lambda has to return void. A failure leaves just
  // the lambda and not the test.
  const auto send = [&](const std::string& text) {
    ASSERT_EQ(::write(input[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  };
  const auto answer = [&] {
    // fgets waits for a whole line and gives null at the end of the output, which becomes the
    // empty string. A line of 4096 bytes or more would come in pieces.
    char line[4096];
    return std::fgets(line, sizeof line, answers) ? std::string(line) : std::string();
  };
  // Were the output held back until the input ends, the reads below would wait for ever.
  send("name,flow\nfirst,2\n");
  EXPECT_TRUE(answer().starts_with("{\"name\":\"first\",\"row\":1,\"inputs\":"));
  send("second,3\n");
  EXPECT_TRUE(answer().starts_with("{\"name\":\"second\",\"row\":2,\"inputs\":"));
  ::close(input[1]);
  // The end of the output shows up just because this process closed its own copy of the pipe's
  // write end after the fork; with that copy open this read would wait for ever.
  EXPECT_EQ(answer(), "");
  std::fclose(answers);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A program that could not be started leaves with 127 and one killed by a signal has not exited,
  // so neither passes for done.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kStatusDone);
}

// The peak memory of a process so far, from /proc, in KiB; 0 once it has gone.
long PeakKibibytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The line reads like "VmHWM:     5120 kB". Six characters are the label, and stol skips the
    // spaces and stops before the unit.
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

// 32 << 10 is 32768 KiB, or 32 MiB.
constexpr long kBoundKibibytes = 32 << 10;  // a few buffers of 1 MiB and the program itself

// Input without end: /dev/zero, and a pipe that sends one line for ever. Each ends with its
// error by itself, in the memory of a few records, which /proc shows while it runs.
TEST(BatchProcess, InputWithoutEndEndsInBoundedMemory) {
  const pid_t zero = ::fork();
  ASSERT_GE(zero, 0);
  if (zero == 0) {
    // Both outputs are thrown away, as just the exit status and the memory matter for this run.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::execl(TAVO_CALC_PATH, TAVO_CALC_PATH, "hotwater", "--batch", "/dev/zero",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int raw = 0;
  rusage usage{};
  // wait4 also hands over the resources the child used; on Linux ru_maxrss is in KiB, the unit of
  // the bound.
  ASSERT_EQ(::wait4(zero, &raw, 0, &usage), zero);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == kStatusBadCommand);  // its header is bad
  EXPECT_LT(usage.ru_maxrss, kBoundKibibytes);

  int input[2], errors[2];
  ASSERT_EQ(::pipe(input), 0);
  ASSERT_EQ(::pipe(errors), 0);
  const pid_t endless = ::fork();
  ASSERT_GE(endless, 0);
  if (endless == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(errors[1], STDERR_FILENO);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::close(input[1]);
    ::close(errors[0]);
    ::execl(TAVO_CALC_PATH, TAVO_CALC_PATH, "orifice", "--batch", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(errors[1]);
  // Once the program has gone, a write to its pipe must give an error and not kill the test with
  // SIGPIPE. This comes after the fork on purpose, because an ignored signal stays ignored through
  // exec and would change the program under test.
  const auto previousPipeAction = std::signal(SIGPIPE, SIG_IGN);
  // A header and one good row come first, so the endless line is row 2 and its failure is not
  // taken for a bad header.
  const std::string start = "name,flow\nfirst,2\n";
  ASSERT_EQ(::write(input[1], start.data(), start.size()), static_cast<ssize_t>(start.size()));
  // 64 KiB without a line end or a quote; 1024 of them make the 64 MiB after which the program
  // gives up.
  const std::string chunk(1 << 16, 'x');
  long peak = 0;
  long long sent = 0;
  // Far more than it reads before it gives up; a reader that never did would keep it writing.
  while (sent < (1LL << 30) && ::write(input[1], chunk.data(), chunk.size()) > 0) {
    sent += static_cast<long long>(chunk.size());
    // Sampled after each write, since /proc has nothing more to tell once the program ends. The
    // maximum keeps the last real figure when a late sample gives 0.
    peak = std::max(peak, PeakKibibytes(endless));
  }
  ::close(input[1]);
  std::signal(SIGPIPE, previousPipeAction);
  std::string messages;
  char text[4096];
  // Reads until the program's end of the pipe is closed, which works because this process closed
  // its own copy after the fork. The few messages fit into the pipe, so the program did not have
  // to wait while the loop above was still writing.
  for (ssize_t got; (got = ::read(errors[0], text, sizeof text)) > 0;) messages.append(text, got);
  ::close(errors[0]);
  ASSERT_EQ(::wait4(endless, &raw, 0, &usage), endless);
  std::cout << "an endless line: " << sent / (1 << 20) << " MiB sent, peak " << peak
            << " KiB in /proc, " << usage.ru_maxrss << " KiB at the end\n";
  // Less than 1 GiB means that the loop ended on a failed write: the program stopped reading by
  // itself.
  EXPECT_LT(sent, 1LL << 30);
  // A peak of 0 would pass the next check without anything having been measured.
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, kBoundKibibytes);
  EXPECT_LT(usage.ru_maxrss, kBoundKibibytes);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == kStatusFailed);
  // Two limits show here: the record beyond 1 MiB fails row 2, and looking for its line end is
  // given up after 64 MiB, which ends the whole table.
  EXPECT_EQ(messages,
            "tavo-calc orifice: row 2: the record is longer than 1 MiB (1048576 bytes), the most a "
            "record may hold\n"
            "tavo-calc orifice: the table could not be read to its end: a line goes on for more "
            "than 64 MiB without a line end; the rest of the table is not read\n");
}

}  // namespace
