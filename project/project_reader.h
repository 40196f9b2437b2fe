// ProjectReader: the events of nlohmann/json's SAX parser turned into a Project, every value
// checked where it stands, so that the first bad place is known by its path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "project/project.h"
#include "project/project_file.h"

struct ProjectTool;

class ProjectReader {
public:
  explicit ProjectReader(std::string_view text) : m_text(text) {}

  // The SAX interface; false stops the parser.
  bool null();
  bool boolean(bool value);
  bool number_integer(std::int64_t value);
  bool number_unsigned(std::uint64_t value);
  bool number_float(double value, const std::string& text);
  bool string(std::string& value);
  bool binary(nlohmann::json::binary_t& value);
  bool start_object(std::size_t elements);
  bool key(std::string& key);
  bool end_object();
  bool start_array(std::size_t elements);
  bool end_array();
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::json::exception& fault);

  // The project once the parser is through; nothing, with `error`, after any fault.
  std::optional<Project> Take(ProjectReadError& error);

  // A value as the parser gives it, kept until its calculation's tool is known.
  struct Scalar {
    enum class Kind { Whole, Unsigned, Decimal, Text, Other } kind = Kind::Other;
    std::int64_t whole = 0;
    std::uint64_t big = 0;
    std::string text;  // a decimal's own text, or a string
  };

private:
  enum class Frame { Root, Info, Calculations, Calculation, Inputs, Links, Skipped };
  struct Level {
    Frame frame;
    bool array = false;
    std::size_t count = 0;          // an array's elements so far
    std::string key;                // an object's member being read
    std::vector<std::string> keys;  // the members read so far, to refuse a repeated one
  };
  struct RawInput {
    std::string key;
    Scalar value;
  };

  // A value where the innermost level stands: a scalar (container nullopt) or the start of an
  // object (true) or an array (false). Gives the level a container opens.
  Frame Accept(Scalar& value, std::optional<bool> container);
  Frame RootMember(const Scalar& value, std::optional<bool> container);
  Frame CalculationMember(Scalar& value, std::optional<bool> container);
  Frame StartCalculation();
  void FinishCalculation();
  void CheckInputs(const std::string& place);
  void CheckLinks(const std::string& place);
  void CheckIdentifier(const Scalar& value);
  void CheckSources();
  bool Value(Scalar value);
  bool Open(bool object);
  bool Close();
  void Fail(std::string place, std::string reason);
  void Final(std::string place, std::string reason);  // a fault that no later one outranks
  std::string Place() const;                          // of the value being read
  std::string CalculationPlace() const;

  std::string_view m_text;
  std::vector<Level> m_levels;
  bool m_started = false;
  bool m_stop = false;  // the parser is to stop: the fault to tell is known
  std::optional<std::string> m_format;
  std::optional<std::int64_t> m_version;
  bool m_hasProject = false;
  bool m_hasCalculations = false;
  Project m_project;
  // The calculation being read: its members, and its inputs as they come.
  Calculation m_calculation;
  bool m_hasName = false;
  const ProjectTool* m_tool = nullptr;
  bool m_hasInputs = false;
  std::vector<RawInput> m_inputs;
  std::vector<RawInput> m_links;
  std::optional<ProjectReadError> m_error;  // the first fault
  bool m_final = false;
};
