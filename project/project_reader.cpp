// Reading the project file's events: a path of levels tells where each value stands, and each
// value is checked there, or, for a calculation's inputs, once its tool is known.
#include "project/project_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/field_text.h"
#include "platform/core/json_string.h"
#include "project/calculation_links.h"
#include "project/file_keys.h"
#include "project/project_tool.h"

namespace {

// The file's own structure is four levels deep; anything deeper is never read, only skipped,
// and skipping stops here.
constexpr std::size_t kMaxDepth = 64;

constexpr const char* kNotText = "应为文本";
constexpr const char* kNotObject = "应为对象 {…}";
constexpr const char* kNotArray = "应为数组 […]";
constexpr const char* kNotNumber = "应为数";
constexpr const char* kUnknownKey = "未知的键";
constexpr const char* kMissing = "缺少这一项";
constexpr const char* kNulByte = "此处有一个NUL字节，JSON文本中不能有它";

using Kind = ProjectReader::Scalar::Kind;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The float of a string value: the texts a field shows for infinities and its NaN, and the
// bits of any other NaN as the writer keeps them ("nan:7fc00001").
std::optional<float> NonFiniteFloat(std::string_view text) {
  if (text == "inf" || text == "-inf" || text == "nan") return ParseFieldFloat(text);
  constexpr std::string_view kBits = "nan:";
  if (!text.starts_with(kBits) || text.size() != kBits.size() + 8) return std::nullopt;
  std::uint32_t bits = 0;
  for (const char c : text.substr(kBits.size())) {
    const bool digit = IsDigit(c);
    const bool letter = c >= 'a' && c <= 'f';
    if (!digit && !letter) return std::nullopt;
    bits = bits << 4 | static_cast<std::uint32_t>(digit ? c - '0' : c - 'a' + 10);
  }
  const auto value = std::bit_cast<float>(bits);
  if (!std::isnan(value)) return std::nullopt;
  return value;
}

// A float input's value, or why it is none: a whole number converts exactly as its text would
// read, a decimal is read from its own text by the field's parser.
std::optional<float> FloatOf(const ProjectReader::Scalar& v, std::string& problem) {
  switch (v.kind) {
    case Kind::Whole:
      return static_cast<float>(v.whole);
    case Kind::Unsigned:
      return static_cast<float>(v.big);
    case Kind::Decimal:
      if (const std::optional<float> value = ParseFieldFloat(v.text)) return value;
      problem = v.text + " 超出了float的范围";
      return std::nullopt;
    case Kind::Text:
      if (const std::optional<float> value = NonFiniteFloat(v.text)) return value;
      problem = "“" + v.text + "”是文本；应为数（无穷大和非数写作“inf”“-inf”“nan”）";
      return std::nullopt;
    case Kind::Other:
      break;
  }
  problem = kNotNumber;
  return std::nullopt;
}

std::optional<int> WholeOf(const ProjectReader::Scalar& v, int choices, std::string& problem) {
  const std::int64_t low = choices > 0 ? 0 : std::numeric_limits<int>::min();
  const std::int64_t high = choices > 0 ? choices - 1 : std::numeric_limits<int>::max();
  if (v.kind == Kind::Whole && v.whole >= low && v.whole <= high) return static_cast<int>(v.whole);
  problem = "应为从" + std::to_string(low) + "到" + std::to_string(high) + "的整数";
  return std::nullopt;
}

const InputKey* FindInput(std::span<const InputKey> keys, std::string_view key) {
  const auto found =
      std::find_if(keys.begin(), keys.end(), [&](const InputKey& k) { return k.key == key; });
  return found == keys.end() ? nullptr : &*found;
}

const InfoKey* FindInfo(std::string_view key) {
  for (const InfoKey& info : InfoKeys()) {
    if (info.key == key) return &info;
  }
  return nullptr;
}

// Line and column (in characters) of the byte at `offset`, both from 1.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "第" + std::to_string(line) + "行第" + std::to_string(column) + "列";
}

}  // namespace

bool ProjectReader::null() { return Value({}); }
bool ProjectReader::boolean(bool) { return Value({}); }
bool ProjectReader::number_integer(std::int64_t value) {
  return Value({Kind::Whole, value, 0, {}});
}
bool ProjectReader::number_unsigned(std::uint64_t value) {
  // The parser gives every number without a sign as unsigned.
  if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return number_integer(static_cast<std::int64_t>(value));
  }
  return Value({Kind::Unsigned, 0, value, {}});
}
bool ProjectReader::number_float(double, const std::string& text) {
  // The parser hands over its token with the C library locale's decimal mark in place of the
  // full stop (it reads the number with strtod); in JSON's grammar nothing else is neither a
  // digit, a sign nor an exponent.
  Scalar value{Kind::Decimal, 0, 0, text};
  for (char& c : value.text) {
    if (!IsDigit(c) && c != '-' && c != '+' && c != 'e' && c != 'E') c = '.';
  }
  return Value(std::move(value));
}
bool ProjectReader::string(std::string& value) {
  return Value({Kind::Text, 0, 0, std::move(value)});
}
bool ProjectReader::binary(nlohmann::json::binary_t&) { return Value({}); }
bool ProjectReader::start_object(std::size_t) { return Open(true); }
bool ProjectReader::start_array(std::size_t) { return Open(false); }
bool ProjectReader::end_object() { return Close(); }
bool ProjectReader::end_array() { return Close(); }

bool ProjectReader::key(std::string& key) {
  Level& level = m_levels.back();
  level.key = std::move(key);
  if (level.frame == Frame::Skipped) return true;
  if (std::find(level.keys.begin(), level.keys.end(), level.key) != level.keys.end()) {
    Fail(Place(), "这个键出现了两次");
    return !m_stop;
  }
  level.keys.push_back(level.key);
  return true;
}

bool ProjectReader::parse_error(std::size_t position, const std::string&,
                                const nlohmann::json::exception& fault) {
  // The parser counts the character it stopped at.
  const std::size_t offset = position > 0 ? position - 1 : 0;
  std::string reason = "不是有效的JSON";
  if (offset < m_text.size() && m_text[offset] == '\0') {
    reason = kNulByte;
  } else if (m_started && m_levels.empty()) {
    reason = "JSON文本在此之前已经结束：其后只能有空白";
  } else if (offset >= m_text.size()) {
    reason = "文件在此处中断：JSON文本不完整";
  } else if (std::string_view(fault.what()).find("UTF-8") != std::string_view::npos) {
    reason = "不是有效的UTF-8文本";
  } else if (fault.id == 406) {
    reason = "数超出了可表示的范围";
  }
  Final(LineAndColumn(m_text, offset), reason);
  return false;
}

std::string ProjectReader::Place() const {
  std::string place;
  for (const Level& level : m_levels) {
    if (level.array) {
      place += '[';
      place += std::to_string(level.count - 1);
      place += ']';
    } else {
      if (!place.empty()) place += '.';
      place += ControlsEscaped(level.key);
    }
  }
  return place;
}

std::string ProjectReader::CalculationPlace() const {
  return "calculations[" + std::to_string(m_project.calculations.size()) + "]";
}

void ProjectReader::Fail(std::string place, std::string reason) {
  if (!m_error) m_error = ProjectReadError{std::move(place), std::move(reason)};
  // Once the file is known to be of this format and version, the first fault is the one to
  // tell; before, a later "format" or "version" may yet outrank it.
  if (m_format && m_version) m_stop = true;
}

void ProjectReader::Final(std::string place, std::string reason) {
  m_error = ProjectReadError{std::move(place), std::move(reason)};
  m_final = true;
  m_stop = true;
}

bool ProjectReader::Value(Scalar value) {
  if (!m_started) {
    Final({}, "不是tavo工程文件：内容不是一个JSON对象");
    return false;
  }
  Accept(value, std::nullopt);
  return !m_stop;
}

bool ProjectReader::Open(bool object) {
  if (m_levels.size() >= kMaxDepth) {
    // The rest is never read: the fault found so far, or the depth itself, is the one to tell.
    if (m_error) {
      m_final = m_stop = true;
    } else {
      Final(Place(), "嵌套太深");
    }
    return false;
  }
  Frame frame = Frame::Root;
  if (!m_started) {
    m_started = true;
    if (!object) {
      Final({}, "不是tavo工程文件：内容不是一个JSON对象");
      return false;
    }
  } else {
    Scalar none;
    frame = Accept(none, object);
  }
  m_levels.push_back({frame, !object, 0, {}, {}});
  return !m_stop;
}

bool ProjectReader::Close() {
  if (m_levels.back().frame == Frame::Calculation && !m_error) FinishCalculation();
  m_levels.pop_back();
  return !m_stop;
}

ProjectReader::Frame ProjectReader::Accept(Scalar& value, std::optional<bool> container) {
  Level& level = m_levels.back();
  if (level.array) ++level.count;
  if (level.frame == Frame::Skipped) return Frame::Skipped;
  if (level.frame == Frame::Root) return RootMember(value, container);
  if (m_error) return Frame::Skipped;  // nothing more of it is kept
  switch (level.frame) {
    case Frame::Info:
      if (const InfoKey* info = FindInfo(level.key); !info) {
        Fail(Place(), kUnknownKey);
      } else if (value.kind != Kind::Text) {
        Fail(Place(), kNotText);
      } else {
        m_project.info.*info->member = std::move(value.text);
      }
      break;
    case Frame::Calculations:
      if (container == true) return StartCalculation();
      Fail(Place(), kNotObject);
      break;
    case Frame::Calculation:
      return CalculationMember(value, container);
    case Frame::Inputs:
    case Frame::Links:
      if (container) {
        Fail(Place(), kNotNumber);
      } else {
        (level.frame == Frame::Inputs ? m_inputs : m_links)
            .push_back({level.key, std::move(value)});
      }
      break;
    case Frame::Root:
    case Frame::Skipped:
      break;
  }
  return Frame::Skipped;
}

ProjectReader::Frame ProjectReader::RootMember(const Scalar& value, std::optional<bool> container) {
  const std::string& key = m_levels.back().key;
  if (key == "format") {
    if (container || value.kind != Kind::Text || value.text != kProjectFormat) {
      Final(key, "不是tavo工程文件：格式名不是“" + std::string(kProjectFormat) + "”");
    } else {
      m_format = value.text;
    }
  } else if (key == "version") {
    const bool whole = !container && value.kind == Kind::Whole;
    if (!container && (value.kind == Kind::Unsigned || (whole && value.whole > kProjectVersion))) {
      Final(key, "文件由较新的tavo写成（格式版本" +
                     (whole ? std::to_string(value.whole) : std::to_string(value.big)) +
                     "），这个版本只能读格式版本" + std::to_string(kProjectVersion));
    } else if (!whole || value.whole < 1) {
      Fail(key, "应为格式版本号：从1起的整数");
    } else {
      m_version = value.whole;
    }
  } else if (key == "project") {
    m_hasProject = true;
    if (container == true) return m_error ? Frame::Skipped : Frame::Info;
    Fail(key, kNotObject);
  } else if (key == "calculations") {
    m_hasCalculations = true;
    if (container == false) return m_error ? Frame::Skipped : Frame::Calculations;
    Fail(key, kNotArray);
  } else {
    Fail(key, kUnknownKey);
  }
  return Frame::Skipped;
}

ProjectReader::Frame ProjectReader::StartCalculation() {
  m_calculation = Calculation{};
  m_hasName = m_hasInputs = false;
  m_tool = nullptr;
  m_inputs.clear();
  m_links.clear();
  return Frame::Calculation;
}

ProjectReader::Frame ProjectReader::CalculationMember(Scalar& value,
                                                      std::optional<bool> container) {
  const std::string& key = m_levels.back().key;
  if (key == "inputs" || key == "links") {
    m_hasInputs = m_hasInputs || key == "inputs";
    if (container == true) return key == "inputs" ? Frame::Inputs : Frame::Links;
    Fail(Place(), kNotObject);
    return Frame::Skipped;
  }
  if (key == "id") {
    CheckIdentifier(value);
    return Frame::Skipped;
  }
  const bool text = !container && value.kind == Kind::Text;
  if (key == "name" || key == "note") {
    if (!text) {
      Fail(Place(), kNotText);
    } else {
      (key == "name" ? m_calculation.name : m_calculation.note) = std::move(value.text);
      m_hasName = m_hasName || key == "name";
    }
  } else if (key == "tool") {
    const ProjectTool* tool = text ? ProjectToolNamed(value.text) : nullptr;
    if (!tool) {
      Fail(Place(), "未知的工具；应为" + ToolNameList("“", "”", "、", "或"));
    } else {
      m_tool = tool;
    }
  } else {
    Fail(Place(), kUnknownKey);
  }
  return Frame::Skipped;
}

void ProjectReader::FinishCalculation() {
  const std::string place = CalculationPlace();
  for (const auto& [has, key] : {std::pair{m_hasName, "name"}, std::pair{m_tool != nullptr, "tool"},
                                 std::pair{m_hasInputs, "inputs"}}) {
    if (!has) return Fail(place + "." + key, kMissing);
  }
  const int id = m_calculation.id;
  m_calculation.inputs = m_tool->readStart();
  m_calculation.id = id;
  CheckInputs(place + ".inputs.");
  if (!m_error) CheckLinks(place + ".links.");
  if (!m_error) m_project.calculations.push_back(std::move(m_calculation));
}

// The inputs in the file's order, the orifice's mode first, as it decides which of the bore and
// the head loss is an input; then any input that is missing.
void ProjectReader::CheckInputs(const std::string& place) {
  const std::span<const InputKey> keys = m_tool->inputKeys();
  // The mode as the inputs read so far set it.
  const auto mode = [&] { return m_tool->mode(m_calculation); };
  std::stable_partition(m_inputs.begin(), m_inputs.end(),
                        [&](const RawInput& input) { return input.key == keys.front().key; });
  for (const RawInput& input : m_inputs) {
    const InputKey* key = FindInput(keys, input.key);
    std::string problem;
    if (!key) {
      problem = "不是" + std::string(m_tool->name) + "的输入";
    } else if (key->mode >= 0 && key->mode != mode()) {
      problem = std::string(keys.front().key) + "为" + std::to_string(mode()) +
                "时它是计算结果，不是输入";
    } else if (key->setNumber) {
      const std::optional<float> value = FloatOf(input.value, problem);
      if (value && key->range && !(*value >= key->range->min && *value <= key->range->max)) {
        problem = FieldTextFromFloat(*value) + " 超出范围：应从" +
                  FieldTextFromFloat(key->range->min) + "到" + FieldTextFromFloat(key->range->max);
      } else if (value) {
        key->setNumber(m_calculation) = *value;
      }
    } else if (const std::optional<int> value = WholeOf(input.value, key->choices, problem)) {
      key->setWhole(m_calculation) = *value;
    }
    if (!problem.empty()) return Fail(place + input.key, problem);
  }
  for (const InputKey& key : keys) {
    const bool needed = key.mode < 0 || key.mode == mode();
    const bool given = std::any_of(m_inputs.begin(), m_inputs.end(),
                                   [&](const RawInput& input) { return input.key == key.key; });
    if (needed && !given) return Fail(place + std::string(key.key), kMissing);
  }
}

// An identifier is a whole number from 1, each calculation's its own.
void ProjectReader::CheckIdentifier(const Scalar& value) {
  std::string problem;
  const std::optional<int> id = WholeOf(value, 0, problem);
  if (!id || *id < 1) return Fail(Place(), "应为从1起的整数");
  if (const std::optional<std::size_t> other = FindCalculation(m_project, *id)) {
    return Fail(Place(), "calculations[" + std::to_string(*other) + "]已有这个“id”");
  }
  m_calculation.id = *id;
}

// A calculation's links: the input its tool lets take another's flow, by the source's
// identifier; whether that source is there is known once every calculation is read.
void ProjectReader::CheckLinks(const std::string& place) {
  for (const RawInput& link : m_links) {
    std::string problem;
    if (link.key != m_tool->flowInput) {
      return Fail(place + link.key, "不是" + std::string(m_tool->name) + "可取自其他计算的输入");
    }
    const std::optional<int> source = WholeOf(link.value, 0, problem);
    if (!source || *source < 1) return Fail(place + link.key, "应为所取计算的“id”：从1起的整数");
    m_calculation.flowSource = *source;
  }
}

// Every link names a calculation of the file that gives a flow; then each dependant takes it.
void ProjectReader::CheckSources() {
  for (std::size_t i = 0; i < m_project.calculations.size(); ++i) {
    const std::string problem = LinkProblem(m_project, i);
    if (problem.empty()) continue;
    const Calculation& c = m_project.calculations[i];
    m_error = ProjectReadError{
        "calculations[" + std::to_string(i) + "].links." + std::string(ProjectToolOf(c).flowInput),
        problem};
    return;
  }
  ResolveLinks(m_project);
}

std::optional<Project> ProjectReader::Take(ProjectReadError& error) {
  // The parser takes a NUL for the end of the text: one after a whole document is found here.
  if (const std::size_t nul = m_text.find('\0'); !m_final && nul != std::string_view::npos) {
    Fail(LineAndColumn(m_text, nul), kNulByte);
  }
  if (!m_final) {
    if (!m_format) {
      m_error = ProjectReadError{"format", "不是tavo工程文件：没有格式名"};
    } else if (!m_version && !m_error) {
      m_error = ProjectReadError{"version", kMissing};
    } else if (!m_error && !m_hasProject) {
      m_error = ProjectReadError{"project", kMissing};
    } else if (!m_error && !m_hasCalculations) {
      m_error = ProjectReadError{"calculations", kMissing};
    }
  }
  if (!m_error) CheckSources();
  if (m_error) {
    error = std::move(*m_error);
    return std::nullopt;
  }
  return std::move(m_project);
}
