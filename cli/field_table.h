// Field: one row of a tavo-calc tool's table. A row says how an input is given as an option, how
// an input or a result is named in JSON and labelled in the readable form, and how its value is
// read from and set in the tool's request; the option walk, the help, the JSON and the readable
// form are all driven from the table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cli/json_writer.h"
#include "cli/option_parser.h"
#include "platform/core/field_text.h"

enum class FieldRole {
  Input,    // a value of the case, given by its option
  Result,   // a value the calculation gives
  Setting,  // an option that is no value of the case: what to write, how to print
};

// A value as the request holds it: a number field or a whole number (a count, a selection).
using FieldValue = std::variant<float, int>;

// How a row reaches its value in the request; a result has no write, a setting no read.
template <class Request>
struct FieldAccess {
  FieldValue (*read)(const Request& request) = nullptr;
  void (*write)(Request& request, const OptionValue& value) = nullptr;
};

template <class Request>
struct Field {
  FieldRole role;
  OptionInfo option = {};       // inputs and settings: the name with "--", kind, help, range
  std::string_view key = {};    // inputs and results: the JSON member
  std::string_view label = {};  // the readable form's label
  std::string_view unit = {};   // beside the value in the readable form; empty for none
  FieldAccess<Request> access = {};
  // A selection's text in the readable form, in place of its number.
  std::string_view (*shown)(const Request& request) = nullptr;
  // For a unit that depends on the case (it then wins over `unit`).
  std::string_view (*unitOf)(const Request& request) = nullptr;
};

// The member Member of the request's record `design`, read and set: a float member takes a
// Number, an int member an Integer or a Keyword's index.
template <class Request, auto Member>
FieldValue ReadDesign(const Request& request) {
  return request.design.*Member;
}

template <class Request, auto Member>
void WriteDesign(Request& request, const OptionValue& value) {
  using Value = std::remove_cvref_t<decltype(request.design.*Member)>;
  static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, int>);
  if constexpr (std::is_same_v<Value, float>) {
    request.design.*Member = value.number;
  } else {
    request.design.*Member = value.integer;
  }
}

template <class Request, auto Member>
inline constexpr FieldAccess<Request> kDesignInput{ReadDesign<Request, Member>,
                                                   WriteDesign<Request, Member>};

template <class Request, auto Member>
inline constexpr FieldAccess<Request> kDesignResult{ReadDesign<Request, Member>};

// The entry of `choices` for a selection; one outside the list is its last entry, which for
// the record's two-way selections is the rule that anything but 0 is the second choice.
inline std::string_view Choice(std::span<const std::string_view> choices, int selection) {
  const bool listed = selection >= 0 && static_cast<std::size_t>(selection) < choices.size();
  return choices[listed ? static_cast<std::size_t>(selection) : choices.size() - 1];
}

inline void AppendNumberText(std::string& text, const FieldValue& value) {
  if (const float* number = std::get_if<float>(&value)) {
    AppendFieldFloat(text, *number);
  } else {
    AppendFieldInt(text, std::get<int>(value));
  }
}

inline std::string NumberText(const FieldValue& value) {
  std::string text;
  AppendNumberText(text, value);
  return text;
}

// Appends an input's or a result's value as its option would take it ("1.15", "hot-water",
// "4"); nothing for a setting.
template <class Request>
void AppendFieldText(std::string& text, const Field<Request>& field, const Request& request) {
  if (!field.access.read) return;
  const FieldValue value = field.access.read(request);
  if (field.option.kind == ValueKind::Keyword) {
    text += Choice(field.option.keywords, std::get<int>(value));
  } else {
    AppendNumberText(text, value);
  }
}

template <class Request>
std::string FieldText(const Field<Request>& field, const Request& request) {
  std::string text;
  AppendFieldText(text, field, request);
  return text;
}

// Sets an input or a setting from the text its option would be given and gives the value it
// took; nothing changes when the text is refused (`error` then says why, naming the option).
template <class Request>
std::optional<OptionValue> WriteField(const Field<Request>& field, Request& request,
                                      std::string_view text, std::string& error) {
  std::optional<OptionValue> value = ReadOptionValue(field.option, text, error);
  if (value) field.access.write(request, *value);
  return value;
}

template <class Request>
std::string_view UnitOf(const Field<Request>& field, const Request& request) {
  return field.unitOf ? field.unitOf(request) : field.unit;
}

template <class Request>
void AddJson(JsonWriter& json, const Field<Request>& field, const Request& request) {
  std::visit([&](auto value) { json.Add(field.key, value); }, field.access.read(request));
}

// The readable form's line: a selection as "label text", a number as "label value unit" after
// `indent`.
template <class Request>
std::string ReadableLine(const Field<Request>& field, const Request& request,
                         std::string_view indent) {
  const std::string label(field.label);
  if (field.shown) return label + " " + std::string(field.shown(request)) + "\n";
  std::string line = std::string(indent) + label + " " + NumberText(field.access.read(request));
  const std::string_view unit = UnitOf(field, request);
  if (!unit.empty()) line += ' ' + std::string(unit);
  return line + "\n";
}

// The row of every tool's --json: the request's `json` set.
template <class Request>
inline constexpr Field<Request> kJsonField{
    .role = FieldRole::Setting,
    .option = {"--json", ValueKind::Flag, "print JSON instead of the readable form"},
    .access = {nullptr, [](Request& r, const OptionValue&) { r.json = true; }}};

// The row of `key`, or nullptr.
template <class Request>
const Field<Request>* FindField(std::span<const Field<Request>> fields, std::string_view key) {
  for (const Field<Request>& field : fields) {
    if (!field.key.empty() && field.key == key) return &field;
  }
  return nullptr;
}

// The rows that are options (inputs and settings), in the table's order.
template <class Request>
std::vector<const Field<Request>*> OptionFields(std::span<const Field<Request>> fields) {
  std::vector<const Field<Request>*> options;
  for (const Field<Request>& field : fields) {
    if (field.role != FieldRole::Result) options.push_back(&field);
  }
  return options;
}

// The help's lines for the table's options with the values they stand for in `opening`, then
// the lines of what every tool knows.
template <class Request>
std::string FieldHelp(std::span<const Field<Request>> fields, const Request& opening) {
  std::string help;
  for (const Field<Request>* field : OptionFields(fields)) {
    help += OptionHelpLine(field->option, FieldText(*field, opening));
  }
  return help + CommonOptionHelp();
}

// Applies every option in `args` to `request` in order. Stops at the first one that fails
// (Invalid, with `error`) or at the help (Help).
template <class Request>
ParseStatus ParseFields(std::span<const std::string_view> args,
                        std::span<const Field<Request>> fields, Request& request,
                        std::string& error) {
  const std::vector<const Field<Request>*> options = OptionFields(fields);
  std::vector<const OptionInfo*> infos;
  for (const Field<Request>* field : options) infos.push_back(&field->option);
  OptionCursor cursor(args, infos);
  while (!cursor.AtEnd()) {
    std::string_view text;
    const std::optional<std::size_t> index = cursor.Next(text, error);
    if (!index) return ParseStatus::Invalid;
    if (*index == OptionCursor::kHelp) return ParseStatus::Help;
    if (*index == OptionCursor::kEnd) continue;
    if (!WriteField(*options[*index], request, text, error)) return ParseStatus::Invalid;
  }
  return ParseStatus::Run;
}
