// The options of a tavo-calc tool: "--name VALUE" or "--name=VALUE", each value read and checked
// by its kind before the tool applies it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ValueKind {
  Flag,     // no value
  Number,   // a float, read as a field is read
  Integer,  // a 32-bit int, read as a field is read
  Keyword,  // one of a list of words; its index is the value
  Path,     // any text
};

template <class T>
struct ValueRange {
  T min;  // inclusive
  T max;  // inclusive
};

// What a tool's option is, for reading its value, for the messages and for the help.
struct OptionInfo {
  std::string_view name;  // with its "--"
  ValueKind kind;
  std::string_view description;
  std::optional<ValueRange<float>> numberRange = std::nullopt;
  std::optional<ValueRange<int>> integerRange = std::nullopt;
  std::span<const std::string_view> keywords = {};
};

// A value that has passed its option's checks.
struct OptionValue {
  float number = 0;
  int integer = 0;  // the integer, or the keyword's index
  std::string_view text;
  bool shortest = false;  // a number's text is already the shortest text of its float
};

enum class ParseStatus { Run, Help, Invalid };

// Reads the value given to `info` and checks it against its kind, range and keywords; on a
// failure `error` names the option and what it accepts.
std::optional<OptionValue> ReadOptionValue(const OptionInfo& info, std::string_view text,
                                           std::string& error);

// Walks `args` (the arguments after the tool's name) one option at a time; splits off an
// inline value or takes the next argument as the value, unless that is itself an option. Gives
// the option's index in `infos` and its unread value (empty for a flag), or a message when the
// argument is not one of them or its option was given before.
class OptionCursor {
public:
  OptionCursor(std::span<const std::string_view> args, std::span<const OptionInfo* const> infos);

  bool AtEnd() const { return m_next == m_args.size(); }
  // nullopt with `error` set when the argument is not a known option, is one given before,
  // lacks its value, gives a flag a value, or follows "--". "--help" and "-h" give kHelp;
  // "--" gives kEnd: as in GNU tools, nothing after it is an option, and as a tool takes
  // nothing but options, whatever follows it is refused.
  std::optional<std::size_t> Next(std::string_view& value, std::string& error);

  static constexpr std::size_t kHelp = static_cast<std::size_t>(-1);
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-2);

private:
  std::optional<std::size_t> Find(std::string_view name) const;
  bool IsOption(std::string_view arg) const;  // with or without an inline value

  std::span<const std::string_view> m_args;
  std::span<const OptionInfo* const> m_infos;
  std::vector<bool> m_given;  // by index in m_infos
  std::size_t m_next = 0;
  bool m_ended = false;  // "--" was read
};

// The help's line for one option: name, value, description, range and the opening value.
std::string OptionHelpLine(const OptionInfo& info, std::string_view opening);

// The help's lines of what every tool knows: the help itself and the end of the options.
std::string CommonOptionHelp();
