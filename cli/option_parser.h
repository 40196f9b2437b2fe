// The options of a tavo-calc tool: "--name VALUE" or "--name=VALUE", each value read and checked
// by its kind before the tool applies it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/field_text.h"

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
};

template <class Request>
struct Option {
  OptionInfo info;
  void (*apply)(Request& request, const OptionValue& value);
  // The value the option stands for in `request`, as its text; for the help's opening values.
  // nullptr where the option has none of its own.
  std::string (*show)(const Request& request) = nullptr;
};

// An option that sets one field of the request's record `design`: a float field takes a
// Number, an int field an Integer. The help shows the field's opening value.
template <class Request, auto Field>
Option<Request> FieldOption(std::string_view name, std::string_view description,
                            std::optional<ValueRange<float>> numberRange = std::nullopt,
                            std::optional<ValueRange<int>> integerRange = std::nullopt) {
  using Value = std::remove_cvref_t<decltype(std::declval<Request&>().design.*Field)>;
  static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, int>);
  if constexpr (std::is_same_v<Value, float>) {
    return {{name, ValueKind::Number, description, numberRange, integerRange},
            [](Request& r, const OptionValue& v) { r.design.*Field = v.number; },
            [](const Request& r) { return FieldTextFromFloat(r.design.*Field); }};
  } else {
    return {{name, ValueKind::Integer, description, numberRange, integerRange},
            [](Request& r, const OptionValue& v) { r.design.*Field = v.integer; },
            [](const Request& r) { return FieldTextFromInt(r.design.*Field); }};
  }
}

enum class ParseStatus { Run, Help, Invalid };

// Reads the value given to `info` and checks it against its kind, range and keywords; on a
// failure `error` names the option and what it accepts.
std::optional<OptionValue> ReadOptionValue(const OptionInfo& info, std::string_view text,
                                           std::string& error);

// Walks `args` (the arguments after the tool's name) one option at a time; splits off an
// inline value or takes the next argument as the value. Gives the option's index in `infos`
// and its unread value (empty for a flag), or a message when the argument is not one of them.
class OptionCursor {
public:
  OptionCursor(std::span<const std::string_view> args, std::span<const OptionInfo* const> infos);

  bool AtEnd() const { return m_next == m_args.size(); }
  // nullopt with `error` set when the argument is not a known option, lacks its value, or
  // gives a flag a value. "--help" gives kHelp.
  std::optional<std::size_t> Next(std::string_view& value, std::string& error);

  static constexpr std::size_t kHelp = static_cast<std::size_t>(-1);

private:
  std::span<const std::string_view> m_args;
  std::span<const OptionInfo* const> m_infos;
  std::size_t m_next = 0;
};

// The help's line for one option: name, value, description, range and the opening value.
std::string OptionHelpLine(const OptionInfo& info, std::string_view opening);

// The help's lines for a table of options, with the values they stand for in `opening`, and
// the line of "--help", which every tool knows.
template <class Request>
std::string OptionHelp(std::span<const Option<Request>> options, const Request& opening) {
  std::string help;
  for (const Option<Request>& option : options) {
    help += OptionHelpLine(option.info, option.show ? option.show(opening) : std::string());
  }
  return help + OptionHelpLine({"--help", ValueKind::Flag, "this help"}, {});
}

// The infos of a table of options, for OptionCursor.
template <class Request>
std::vector<const OptionInfo*> InfosOf(std::span<const Option<Request>> options) {
  std::vector<const OptionInfo*> infos;
  for (const Option<Request>& option : options) infos.push_back(&option.info);
  return infos;
}

// Applies every option in `args` to `request` in order. Stops at the first one that fails
// (Invalid, with `error`) or at "--help" (Help).
template <class Request>
ParseStatus ParseOptions(std::span<const std::string_view> args,
                         std::span<const Option<Request>> options, Request& request,
                         std::string& error) {
  const std::vector<const OptionInfo*> infos = InfosOf(options);
  OptionCursor cursor(args, infos);
  while (!cursor.AtEnd()) {
    std::string_view text;
    const std::optional<std::size_t> index = cursor.Next(text, error);
    if (!index) return ParseStatus::Invalid;
    if (*index == OptionCursor::kHelp) return ParseStatus::Help;
    const Option<Request>& option = options[*index];
    const std::optional<OptionValue> value = ReadOptionValue(option.info, text, error);
    if (!value) return ParseStatus::Invalid;
    option.apply(request, *value);
  }
  return ParseStatus::Run;
}
