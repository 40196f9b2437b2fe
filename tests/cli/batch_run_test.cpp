// tavo-calc's batch runs: tables of cases with good and bad rows against single runs of the
// same cases, refused headers and command lines, quoting, encodings, reports, standard input.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tavo_calc.h"
#include "hotwater/fuel_catalogue.h"
#include "orifice/nominal_diameter_table.h"
#include "tests/cli/json_text.h"
#include "tests/support/locale_guard.h"
#include "tests/support/scratch_folder.h"

namespace {

struct CommandOutput {
  int status;
  std::string out;
  std::string err;
};

CommandOutput Call(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = RunTavoCalc(views, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using Cells = std::vector<std::string>;

// Every cell quoted, quotes doubled: the reader must take off what a spreadsheet may add.
std::string CsvText(const std::vector<Cells>& records) {
  std::string text;
  for (const Cells& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (i > 0) text += ',';
      text += '"';
      for (const char c : record[i]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
      text += '"';
    }
    text += "\r\n";
  }
  return text;
}

// The arguments of a single run of a row's case.
std::vector<std::string> SingleRunArgs(const std::string& tool, const Cells& header,
                                       const Cells& cells, const std::vector<std::string>& base) {
  std::vector<std::string> args{tool, "--json"};
  args.insert(args.end(), base.begin(), base.end());
  for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
    if (header[i] != "name" && !cells[i].empty()) args.push_back("--" + header[i] + "=" + cells[i]);
  }
  return args;
}

std::string JsonEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  return escaped;
}

// What a batch line holds before the single run's members.
std::string LineStart(const std::string& name, std::size_t row) {
  return "{\"name\":\"" + name + "\",\"row\":" + std::to_string(row);
}

struct BatchRow {
  Cells cells;
  std::string error = {};  // empty for a case that runs
};

struct BatchCase {
  const char* label;
  std::string tool;
  std::vector<std::string> defaults;  // options given on the command line
  Cells header;
  std::vector<BatchRow> rows;
};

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
  std::string Table(const std::string& name, const std::string& bytes) {
    const std::string path = m_folder.Path(name);
    WriteBytes(path, bytes);
    return path;
  }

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
    ASSERT_EQ(lines.size(), batch.rows.size()) << run.out;
    bool anyFailed = false;
    std::string messages;
    for (std::size_t i = 0; i < batch.rows.size(); ++i) {
      const BatchRow& row = batch.rows[i];
      SCOPED_TRACE("row " + std::to_string(i + 1));
      const auto nameAt = std::find(batch.header.begin(), batch.header.end(), "name");
      const std::string name =
          nameAt == batch.header.end() ? "" : row.cells[nameAt - batch.header.begin()];
      if (row.error.empty()) {
        const CommandOutput single =
            Call(SingleRunArgs(batch.tool, batch.header, row.cells, batch.defaults));
        ASSERT_EQ(single.status, kStatusDone) << single.err;
        EXPECT_EQ(lines[i] + "\n", LineStart(name, i + 1) + "," + single.out.substr(1));
      } else {
        anyFailed = true;
        EXPECT_EQ(lines[i],
                  LineStart(name, i + 1) + ",\"error\":\"" + JsonEscaped(row.error) + "\"}");
        messages +=
            "tavo-calc " + batch.tool + ": row " + std::to_string(i + 1) + ": " + row.error + "\n";
      }
    }
    EXPECT_EQ(run.status, anyFailed ? kStatusFailed : kStatusDone);
    EXPECT_EQ(run.err, messages);
  }
}

// An input cell goes to the output as the value the case used, written as a single run writes
// it, however the table wrote it; a number read from a cell and one set from a preset alike.
TEST_F(BatchTest, TheCsvOutputWritesEveryInputAsItsOptionWouldTakeIt) {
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
  for (const auto& [cell, shown] : kCells) records.push_back({cell, cell});
  const CommandOutput run = Call({"hotwater", "--batch", Table("cases.csv", CsvText(records))});
  ASSERT_EQ(run.status, kStatusDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), std::size(kCells) + 1);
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
  EXPECT_EQ(run.status, kStatusFailed);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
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
    const auto result = [&](const char* key) { return JsonText(single, "results", key); };
    EXPECT_EQ(lines[i + 1], kRows[i].start + result("hourlyHeat") + "," +
                                result("mediumConsumption") + "," + kRows[i].mediumUnit + "," +
                                result("transferArea") + "," + result("circulationFlow") + "," +
                                result("fuelConsumption") + "," +
                                FuelCatalogue[kRows[i].fuel].formUnit + ",,");
  }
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
  const CommandOutput run = Call({"hotwater", "--batch", table, "--max-hourly-flow=10"});
  EXPECT_EQ(run.status, kStatusDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].ends_with(",fuelConsumptionUnit,warnings,error")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(",kg," + steam + ",")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with(",kg,,")) << lines[2];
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
  EXPECT_EQ(json.err, run.err);

  const CommandOutput plates = Call({"orifice", "--batch", Table("plates.csv", "flow\n0\n25\n")});
  EXPECT_EQ(plates.status, kStatusDone);
  const std::vector<std::string> plateLines = Lines(plates.out);
  ASSERT_EQ(plateLines.size(), 3u);
  EXPECT_TRUE(plateLines[1].ends_with(",nan,10,流量0 L/s时流速为0，计算结果不是有限数值,"))
      << plateLines[1];
  EXPECT_TRUE(plateLines[2].ends_with(",10,,")) << plateLines[2];
}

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
    const CommandOutput run = Call({"hotwater", "--batch", Table("cases.csv", header.table),
                                    "--report-dir", m_folder.Path("")});
    EXPECT_EQ(run.status, kStatusBadCommand);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("tavo-calc hotwater: ")) << run.err;
    EXPECT_NE(run.err.find(header.message), std::string::npos) << run.err;
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"cases.csv"});  // no report
  }
}

TEST_F(BatchTest, AWrongCommandLineIsRefused) {
  const std::string table = Table("cases.csv", "hot-temp\n50\n");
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
    EXPECT_EQ(run.status, kStatusBadCommand);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(command.message), std::string::npos) << run.err;
  }
}

TEST_F(BatchTest, QuotedCellsAndLineEnds) {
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
  ASSERT_EQ(lines.size(), 7u) << run.out;
  EXPECT_TRUE(lines[1].starts_with("1,\"a, \"\"b\"\"\",150,150,2,")) << lines[1];
  EXPECT_EQ(lines[2], "2,\"two");
  EXPECT_TRUE(lines[3].starts_with("lines\",150,150,3,")) << lines[3];
  // The blank line is no case, but counts.
  EXPECT_TRUE(lines[4].starts_with("4,\"plain \"\"quote\"\"\",150,150,4,")) << lines[4];
  EXPECT_EQ(lines[5], "5,closed,,,,,,,,,,a quoted cell has text after its closing quote");
  EXPECT_TRUE(lines[6].starts_with("6,last,150,150,6,")) << lines[6];
  EXPECT_TRUE(run.err.ends_with("row 5: a quoted cell has text after its closing quote\n"));
}

TEST_F(BatchTest, EncodingsInAndOut) {
  const std::string gbkName = "\xD6\xD0\xCE\xC4";  // 中文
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

  const CommandOutput marked =
      Call({"orifice", "--batch", Table("cases.csv", "flow\n2\n"), "--bom"});
  EXPECT_TRUE(marked.out.starts_with("\xEF\xBB\xBFrow,name,")) << marked.out;
  const CommandOutput unmarked = Call({"orifice", "--batch", Table("cases.csv", "flow\n2\n")});
  EXPECT_TRUE(unmarked.out.starts_with("row,name,")) << unmarked.out;
}

TEST_F(BatchTest, ReportsAreThoseOfSingleRunsUnderSafeDistinctNames) {
  const std::string reports = m_folder.Path("reports");
  ASSERT_EQ(::mkdir(reports.c_str(), 0755), 0);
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
  EXPECT_EQ(run.status, kStatusFailed);
  EXPECT_NE(run.err.find("row 7: fuel:"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("row 8: 计算结果未能存盘。不能打开文件“" + reports + "/taken.txt”"),
            std::string::npos)
      << run.err;

  const struct {
    std::size_t row;
    std::string file;
  } kReports[] = {{1, "A.txt"},     {2, "row-2.txt"}, {3, "row-3.txt"},  {4, "a_b_c__.txt"},
                  {5, "row-5.txt"}, {6, "__.txt"},    {9, "中文 名.txt"}};
  std::vector<std::string> expected{"taken.txt"};
  for (const auto& report : kReports) {
    SCOPED_TRACE(report.file);
    expected.push_back(report.file);
    const std::string single = m_folder.Path("single.txt");
    std::vector<std::string> args =
        SingleRunArgs("hotwater", header, rows[report.row - 1], {"--cold-temp=12"});
    args.push_back("--report=" + single);
    ASSERT_EQ(Call(args).status, kStatusDone);
    EXPECT_EQ(ReadBytes(reports + "/" + report.file), ReadBytes(single));
  }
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
  const LocaleGuard locale("de_DE.UTF-8");
  std::mt19937 random(20240615);
  const auto number = [&](float low, float high) {
    char text[32];
    const double value = std::uniform_real_distribution<double>(low, high)(random);
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr);
  };
  const auto pick = [&](std::vector<std::string> choices) {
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
    records.push_back({"case " + std::to_string(i), number(0, 1000), number(40, 100), number(0, 50),
                       number(1, 5), number(0.1f, 1), number(100, 2000), number(0, 30),
                       number(5, 15), number(0, 30), number(0, 100), number(60, 150),
                       number(0, 1.2f), pick({"steam", "hot-water", ""}),
                       pick({"storage", "instantaneous", ""}), pick({"0", "1", "2", "3", "4", ""}),
                       pick({"", "", number(500, 40000)}), pick({"", "", number(30, 100)})});
  }
  const CommandOutput run =
      Call({"hotwater", "--batch", Table("cases.csv", CsvText(records)), "--json"});
  ASSERT_EQ(run.status, kStatusDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), records.size() - 1);
  for (std::size_t i = 1; i < records.size(); ++i) {
    const CommandOutput single = Call(SingleRunArgs("hotwater", header, records[i], {}));
    ASSERT_EQ(lines[i - 1] + "\n", LineStart(records[i][0], i) + "," + single.out.substr(1))
        << "case " << i;
  }

  std::vector<Cells> plates{
      {"upstream-dn", "downstream-dn", "flow", "known", "head-loss", "orifice-diameter"}};
  std::vector<std::string> diameters;
  for (const NominalDiameter& entry : NominalDiameterTable) {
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
  FILE* answers = ::fdopen(output[0], "r");
  const auto send = [&](const std::string& text) {
    ASSERT_EQ(::write(input[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  };
  const auto answer = [&] {
    char line[4096];
    return std::fgets(line, sizeof line, answers) ? std::string(line) : std::string();
  };
  // Were the output held back until the input ends, the reads below would wait for ever.
  send("name,flow\nfirst,2\n");
  EXPECT_TRUE(answer().starts_with("{\"name\":\"first\",\"row\":1,\"inputs\":"));
  send("second,3\n");
  EXPECT_TRUE(answer().starts_with("{\"name\":\"second\",\"row\":2,\"inputs\":"));
  ::close(input[1]);
  EXPECT_EQ(answer(), "");
  std::fclose(answers);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kStatusDone);
}

}  // namespace
