// Tests of refused project files: each kind of damage is refused at its first bad place, with
// nothing returned, and a file's message names the file and that place.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <filesystem>
#include <random>

#include "platform/core/file_reader.h"
#include "project/file_keys.h"
#include "project/project_file.h"
#include "project/project_tool.h"
#include "tests/support/project_cases.h"
#include "tests/support/row_name.h"
#include "tests/support/scratch_folder.h"

namespace {

// A file of one hot-water and one orifice calculation, to damage by replacing a piece of it.
std::string GoodText() {
  // The order matters to the whole table of damage: the hot-water calculation is calculations[0]
  // and the orifice one calculations[1] in every expected place.
  Project p;
  p.calculations = {HotWaterCalculation("a", 0, 0, 0), OrificeCalculation("b", 0)};
  return ProjectJson(p);
}

// Only the first occurrence changes, so a piece found in both calculations is damaged in the
// hot-water one. A piece that is not there fails the test instead of quietly leaving a good file,
// which matters when the writer's layout changes.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The object's member put after all the others, before its closing brace.
std::string WithMemberLast(const std::string& text, const std::string& member) {
  // The last closing brace is the outermost object's, as nothing but blanks follows it. The object
  // must already have a member, because a comma is put before the new one.
  const std::size_t close = text.rfind('}');
  return text.substr(0, close) + ", " + member + text.substr(close);
}

// One row of the table: the damaged text and the refusal it must bring. The name labels the row in
// the test's output.
struct DamageCase {
  std::string name;
  std::string text;
  // Compared whole, with one exception: 第 alone stands for any line and column, used where the
  // text itself is broken and no key can be named. Empty means that the refusal has no place.
  std::string place;
  std::string reasonPart;  // a piece of the reason that says what is wrong
};

std::vector<DamageCase> DamageCases() {
  const std::string good = GoodText();
  // Must match the writer's output to the blank, as Replaced looks for this exact text.
  const std::string hot = "\"hotTemp\": 60";
  // The rows on deep nesting put their brackets right behind this. The refusal has to come at the
  // first item, which is no object; a reader that recursed into 200000 arrays could run out of
  // stack.
  const std::string calculations = "\"calculations\": [";
  // Some rows turn on exact numbers. 100.00001 reads as the float next above 100. 1e39 is a double
  // but no float, so its key is named, while 1e999 is not even a double and gets a line and
  // column. 1e-46 would round to 0 as a float. 2147483648 is one more than a 32-bit int holds. A
  // newer version wins over a bad input wherever it is written, and strings with a NUL give their
  // length, since they would otherwise end at it.
  return {
      {"empty", "", "", "空"},
      {"truncated", good.substr(0, good.size() / 2), "第", "不完整"},
      {"not JSON", "---------------\r\n热水计算\r\n", "第1行第2列", "JSON"},
      {"JSON but no object", "[1, 2]", "", "不是tavo工程文件"},
      {"a number as text", Replaced(good, hot, "\"hotTemp\": \"60\""),
       "calculations[0].inputs.hotTemp", "文本"},
      {"out of range", Replaced(good, hot, "\"hotTemp\": 100.00001"),
       "calculations[0].inputs.hotTemp", "超出范围"},
      {"the next float above a bound", Replaced(good, hot, "\"hotTemp\": 100.00001"),
       "calculations[0].inputs.hotTemp", "100"},
      {"NaN in a ranged field", Replaced(good, hot, "\"hotTemp\": \"nan\""),
       "calculations[0].inputs.hotTemp", "超出范围"},
      {"beyond the float range", Replaced(good, hot, "\"hotTemp\": 1e39"),
       "calculations[0].inputs.hotTemp", "float"},
      {"too small for a subnormal",
       Replaced(good, "\"transferCoeff\": 600", "\"transferCoeff\": 1e-46"),
       "calculations[0].inputs.transferCoeff", "float"},
      {"beyond the double range", Replaced(good, hot, "\"hotTemp\": 1e999"), "第", "范围"},
      {"a selection out of range", Replaced(good, "\"mediumKind\": 0", "\"mediumKind\": 2"),
       "calculations[0].inputs.mediumKind", "从0到1"},
      {"a fuel not in the list", Replaced(good, "\"fuel\": 0", "\"fuel\": 5"),
       "calculations[0].inputs.fuel", "从0到4"},
      {"a diameter not whole", Replaced(good, "\"upstreamDN\": 150", "\"upstreamDN\": 150.0"),
       "calculations[1].inputs.upstreamDN", "整数"},
      {"a diameter beyond 32 bits",
       Replaced(good, "\"upstreamDN\": 150", "\"upstreamDN\": 2147483648"),
       "calculations[1].inputs.upstreamDN", "整数"},
      {"the mode's result as an input",
       Replaced(good, "\"headLoss\": 10", "\"headLoss\": 10, \"orificeDiameter\": 5"),
       "calculations[1].inputs.orificeDiameter", "计算结果"},
      {"an input missing", Replaced(good, "\"coldTemp\": 10,", ""),
       "calculations[0].inputs.coldTemp", "缺少"},
      {"an unknown input", Replaced(good, hot, "\"hotTemperature\": 60"),
       "calculations[0].inputs.hotTemperature", "不是hotwater的输入"},
      {"a key twice", Replaced(good, hot, "\"hotTemp\": 60, \"hotTemp\": 60"),
       "calculations[0].inputs.hotTemp", "两次"},
      {"an unknown tool", Replaced(good, "\"tool\": \"orifice\"", "\"tool\": \"pump\""),
       "calculations[1].tool", "未知的工具"},
      {"no tool", Replaced(good, "\"tool\": \"orifice\",", ""), "calculations[1].tool", "缺少"},
      {"a newer version", Replaced(good, "\"version\": 1", "\"version\": 3"), "version", "较新"},
      {"format version 0", Replaced(good, "\"version\": 1", "\"version\": 0"), "version",
       "从1起"},
      {"a newer version after a bad input",
       Replaced(Replaced(good, hot, "\"hotTemp\": 160"), "\"version\": 1", "\"version\": 3"),
       "version", "较新"},
      {"a newer version written after a bad input",
       WithMemberLast(Replaced(Replaced(good, "\"version\": 1,", ""), hot, "\"hotTemp\": 160"),
                      "\"version\": 7"),
       "version", "较新"},
      // Its last eight digits alone would be a NaN.
      {"a NaN payload of nine hex digits",
       Replaced(good, "\"transferCoeff\": 600", "\"transferCoeff\": \"nan:17fc00001\""),
       "calculations[0].inputs.transferCoeff", "是文本"},
      {"nan: bits that are no NaN",
       Replaced(good, "\"transferCoeff\": 600", "\"transferCoeff\": \"nan:3f800000\""),
       "calculations[0].inputs.transferCoeff", "是文本"},
      {"the mode's known quantity missing", Replaced(good, "\"headLoss\": 10,", ""),
       "calculations[1].inputs.headLoss", "缺少"},
      {"a calculation without a name", Replaced(good, "\"name\": \"a\",", ""),
       "calculations[0].name", "缺少"},
      {"a foreign format", Replaced(good, "tavo-project", "other-project"), "format",
       "不是tavo工程文件"},
      {"no format", "{\"version\": 1}", "format", "不是tavo工程文件"},
      {"a format after a fault", "{\"calculations\": 5, \"format\": \"x\"}", "format",
       "不是tavo工程文件"},
      {"deep nesting", Replaced(good, calculations, calculations + std::string(200000, '[')),
       "calculations[0]", "对象"},
      {"deep nesting before the format",
       "{\"calculations\": " + std::string(1000000, '[') + "], \"format\": \"tavo-project\"}",
       "calculations[0]", "对象"},
      {"nested arrays alone", std::string(1000000, '['), "", "不是tavo工程文件"},
      {"ill-formed UTF-8", Replaced(good, "\"name\": \"a\"", "\"name\": \"\xff\""), "第", "UTF-8"},
      {"something after the object", good + "{}", "第", "其后只能有空白"},
      {"a NUL and more after the object", good + std::string("\0{}x", 4), "第", "NUL"},
      {"a NUL alone after the object", good + std::string(1, '\0'), "第", "NUL"},
      {"a NUL between two members", Replaced(good, "\"tool\"", std::string("\0\"tool\"", 7)),
       "第", "NUL"},
      {"a newer version before a NUL",
       Replaced(good, "\"version\": 1", "\"version\": 3") + std::string(1, '\0'), "version",
       "较新"},
      {"a control character in a key", Replaced(good, "\"date\"", "\"da\\u0007\\u000ate\""),
       "project.da\\u0007\\u000ate", "未知"},
      {"an unknown member of the project", Replaced(good, "\"date\"", "\"dates\""), "project.dates",
       "未知"},
      {"a number for a name", Replaced(good, "\"name\": \"a\"", "\"name\": 1"),
       "calculations[0].name", "文本"},
  };
}

// googletest finds this by the argument's namespace and prints the row's name; without it a
// failing row would be shown as the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The shortest text that reads back as value: a JSON number.
std::string ShortestText(float value) {
  // 32 characters are ample: a float's shortest form, such as -1.1754944e-38, takes about half.
  // to_chars writes no closing NUL, so the end comes from result.ptr. The value must be finite,
  // since "inf" is no JSON number.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The value of key in text (a number up to the next comma or line end) replaced by value.
std::string WithValue(const std::string& text, std::string_view key, const std::string& value) {
  // The quotes and the colon keep a key from matching inside a longer one.
  const std::string quoted = "\"" + std::string(key) + "\": ";
  // The first match is taken, which for a key both tools have is the hot-water calculation's, as
  // it comes first in GoodText.
  const std::size_t at = text.find(quoted);
  EXPECT_NE(at, std::string::npos) << key;
  if (at == std::string::npos) return text;
  const std::size_t start = at + quoted.size();
  // A comma ends each value but the object's last, which the line end closes. A text value
  // containing a comma would be cut short, so this serves numbers only.
  const std::size_t end = text.find_first_of(",\n", start);
  return text.substr(0, start) + value + text.substr(end);
}

// Every hot-water input the form checks, at each end of its range and just beyond it, as the
// key table gives them all: the bounds are taken, the next float past either is refused there.
TEST(DamagedProject, EveryRangedHotWaterInputIsRefusedJustBeyondItsRange) {
  const std::string good = GoodText();
  int ranged = 0;
  for (const InputKey& key : ProjectToolOf(HotWaterCalculation("a", 0, 0, 0)).inputKeys()) {
    // Inputs without a range have no bound to step over.
    if (!key.range) continue;
    ++ranged;
    SCOPED_TRACE(std::string(key.key));
    // The neighbouring float, not a fixed step, so no gap is left at the bound. For hotTemp, from
    // 0 to 100, the four values are 0, 100, about -1.4e-45 and about 100.00001.
    const float below = std::nextafter(key.range->min, -std::numeric_limits<float>::infinity());
    const float above = std::nextafter(key.range->max, std::numeric_limits<float>::infinity());
    for (const float value : {key.range->min, key.range->max, below, above}) {
      SCOPED_TRACE(value);
      ProjectReadError error;
      // Both bounds belong to the range.
      const bool inside = value >= key.range->min && value <= key.range->max;
      const std::optional<Project> read =
          ParseProjectJson(WithValue(good, key.key, ShortestText(value)), error);
      // The shortest text reads back as the very same float; were it rounded, a value just outside
      // could land on the bound and be taken.
      EXPECT_EQ(read.has_value(), inside) << error.place << "：" << error.reason;
      if (!inside) {
        EXPECT_EQ(error.place, "calculations[0].inputs." + std::string(key.key));
        EXPECT_NE(error.reason.find("超出范围"), std::string::npos) << error.reason;
      }
    }
  }
  // Without this count the test would pass with nothing checked if the table lost its ranges.
  EXPECT_EQ(ranged, 6) << "the form checks six of its inputs";
}

// Each entry of the project's information is read into its own member: a file whose every
// entry holds its own key's name gives each member that name.
TEST(DamagedProject, EachInformationKeyIsReadIntoItsOwnMember) {
  std::string text = GoodText();
  for (const InfoKey& key : InfoKeys()) {
    const std::string quoted = "\"" + std::string(key.key) + "\": \"\"";
    if (text.find(quoted) == std::string::npos) {  // an entry written only when it holds text
      // The entry goes in empty, so that the replacement below treats it like those the writer
      // always puts out.
      text = Replaced(text, "\"project\": {", "\"project\": {" + quoted + ",");
    }
    // Every entry gets a different text, so two keys read into each other's members would show.
    text = Replaced(text, quoted, "\"" + std::string(key.key) + "\": \"" + std::string(key.key) + "\"");
  }
  ProjectReadError error;
  const std::optional<Project> read = ParseProjectJson(text, error);
  ASSERT_TRUE(read) << error.place << "：" << error.reason;
  for (const InfoKey& key : InfoKeys()) {
    EXPECT_EQ(read->info.*key.member, std::string(key.key));
  }
  // The loop above finds each member through the InfoKeys table, so an entry paired with the wrong
  // member there could agree with itself. These two names are written out apart from the table.
  EXPECT_EQ(read->info.checkedBy, "checkedBy");
  EXPECT_EQ(read->info.approvedBy, "approvedBy");
}

// Blanks after the document are no damage; the place of a NUL is its own line and column.
TEST(DamagedProject, BlanksAfterTheDocumentAreTakenAndANulIsPlaced) {
  const std::string good = GoodText();
  ProjectReadError error;
  EXPECT_TRUE(ParseProjectJson(good + " \r\n\t\n", error)) << error.place << error.reason;
  EXPECT_FALSE(ParseProjectJson(good + "\n\n  " + std::string(1, '\0'), error));
  // The added text has two line ends, so the NUL stands on line lines + 3, and after two blanks in
  // column 3.
  const std::size_t lines = static_cast<std::size_t>(std::count(good.begin(), good.end(), '\n'));
  EXPECT_EQ(error.place, "第" + std::to_string(lines + 3) + "行第3列");
}

// The plain tests above and below share this name without using this class. googletest keeps them
// apart because the rows run under the prefix EveryKind/.
class DamagedProject : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedProject, IsRefusedAtItsFirstBadPlace) {
  const DamageCase& c = GetParam();
  ProjectReadError error;
  const std::optional<Project> project = ParseProjectJson(c.text, error);
  EXPECT_FALSE(project);
  // Where the reader stops in broken text depends on the writer's layout, so only the form of the
  // place is checked.
  if (c.place == "第") {
    EXPECT_TRUE(error.place.starts_with("第")) << error.place;
  } else {
    EXPECT_EQ(error.place, c.place) << error.reason;
  }
  // A piece of the reason is enough, so its wording can change around the word that tells the
  // fault.
  EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos) << error.reason;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedProject, testing::ValuesIn(DamageCases()),
                         RowName<DamageCase>);

// Any damage at all: a project read back whole, or a refusal that says where and why; never a
// crash, a hang or an exception.
TEST(DamagedProject, AnyByteChangedOrCutIsReadOrRefusedWithItsPlace) {
  // Starts from a fuller project than GoodText's pair, and each round damages a new copy, so the
  // damages do not add up.
  const std::string good = ProjectJson(DormitoryProject());
  // The fixed seed gives the same 3000 damages in every run, so a failure can be repeated.
  std::mt19937 random(2027);
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    const std::size_t at = random() % text.size();
    // A thousand rounds of each kind: one byte overwritten, one to eight bytes taken out (fewer at
    // the end of the text), or the text cut off at that point, possibly to nothing.
    switch (i % 3) {
      case 0:
        text[at] = static_cast<char>(random());
        break;
      case 1:
        text.erase(at, 1 + random() % 8);
        break;
      default:
        text.resize(at);
    }
    ProjectReadError error;
    const std::optional<Project> project = ParseProjectJson(text, error);
    // A project that was read is accepted without a look, since a changed letter in a name, or a
    // byte replaced by itself, leaves a valid file.
    if (!project) {
      EXPECT_FALSE(error.reason.empty()) << text;
      // A refusal may lack a place only when the text is down to one character or none, or no
      // longer begins as an object. The size is tested before front(), which an empty string does
      // not allow.
      EXPECT_FALSE(error.place.empty() && text.size() > 1 && text.front() == '{') << error.reason;
    }
  }
}

TEST(DamagedProject, TruncationIsPlacedAtItsLineAndColumn) {
  ProjectReadError error;
  // The third line has two blanks, a quote and four letters, 7 characters, so the text breaks off
  // at column 8.
  EXPECT_FALSE(ParseProjectJson("{\n  \"format\": \"tavo-project\",\n  \"vers", error));
  EXPECT_EQ(error.place, "第3行第8列");
  // The x is the 34th character. The two Chinese characters take three bytes each in UTF-8, so a
  // count of bytes would give 38.
  EXPECT_FALSE(ParseProjectJson("{\"project\": {\"projectName\": \"宿舍\" x", error));
  EXPECT_EQ(error.place, "第1行第34列");  // columns count characters, not bytes
}

TEST(DamagedProject, FileMessagesNameTheFileAndThePlace) {
  ScratchFolder folder;
  const std::string path = folder.Path("损坏.tavo");
  // 160 lies above hotTemp's bound of 100, and the message must show the value, the range and the
  // place behind the file's path.
  WriteBytes(path, Replaced(GoodText(), "\"hotTemp\": 60", "\"hotTemp\": 160"));
  std::string message;
  EXPECT_FALSE(ReadProjectFile(path, message));
  EXPECT_EQ(message, "不能打开工程文件“" + path +
                         "”：calculations[0].inputs.hotTemp：160 超出范围：应从0到100");

  // A file that cannot be opened is still named in full.
  EXPECT_FALSE(ReadProjectFile(folder.Path("missing.tavo"), message));
  EXPECT_NE(message.find(folder.Path("missing.tavo")), std::string::npos) << message;
  EXPECT_FALSE(ReadProjectFile(folder.Path(""), message));
  EXPECT_NE(message.find("文件夹"), std::string::npos) << message;
  // A name's control characters are shown, not acted on: a line end cannot forge a message.
  EXPECT_FALSE(ReadProjectFile(folder.Path("a\nb\x1b[2J.tavo"), message));
  EXPECT_NE(message.find("a\\u000ab\\u001b[2J.tavo"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

TEST(DamagedProject, HundredMegabytesAreRefusedUnread) {
  ScratchFolder folder;
  const std::string path = folder.Path("big.tavo");
  {
    // The inner block closes the stream, so its buffered text is on disk before the file is
    // resized.
    std::ofstream out(FileSystemPath(path), std::ios::binary);
    out << GoodText();
  }
  // The file grows to 100 × 1048576 bytes, the added part reading as zeros. A reader that went on
  // to parse it would complain of a NUL after the object, so the message about the size shows that
  // the limit is tested first.
  std::filesystem::resize_file(FileSystemPath(path), std::uintmax_t{100} << 20);
  std::string message;
  EXPECT_FALSE(ReadProjectFile(path, message));
  EXPECT_EQ(message, "不能打开工程文件“" + path + "”：文件大于16 MiB");

  ProjectReadError error;
  // One byte over the limit, given as text: the parser keeps the same limit by itself, and with no
  // file involved the reason stands alone, without a place.
  EXPECT_FALSE(ParseProjectJson(std::string(kMaxReadBytes + 1, ' '), error));
  EXPECT_EQ(error.place, "");
  EXPECT_EQ(error.reason, "文件大于16 MiB");
}

}  // namespace
