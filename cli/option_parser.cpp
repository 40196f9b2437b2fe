// Reading and checking option values, walking the arguments, and the help lines.
#include "cli/option_parser.h"

#include "platform/core/field_text.h"

namespace {

// Both bounds are inclusive, as InRange tests them. The caller passes the formatter that fits T,
// so a range of 1 to 5 reads "from 1 to 5".
template <class T>
std::string RangeText(const ValueRange<T>& range, std::string (*toText)(T)) {
  return "from " + toText(range.min) + " to " + toText(range.max);
}

// The separator stands before the last word only and a comma before the others: a, b and c with "
// or " give "a, b or c". One keyword stands alone, and an empty list gives an empty text.
std::string KeywordList(std::span<const std::string_view> keywords, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (i > 0) text += i + 1 == keywords.size() ? std::string(separator) : std::string(", ");
    text += keywords[i];
  }
  return text;
}

// What the option accepts, as its messages say it.
std::string AcceptedText(const OptionInfo& info) {
  switch (info.kind) {
    case ValueKind::Flag:
      return "no value";
    case ValueKind::Number:
      return info.numberRange ? "a number " + RangeText(*info.numberRange, FieldTextFromFloat)
                              : "a number";
    case ValueKind::Integer:
      return info.integerRange ? "a whole number " + RangeText(*info.integerRange, FieldTextFromInt)
                               : "a whole number";
    case ValueKind::Keyword:
      return KeywordList(info.keywords, " or ");
    case ValueKind::Path:
      return "a file name";
  }
  return {};
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// Builds the one shape shared by the messages about a bad value. For a --flow without a range,
// "abc" gives: --flow: "abc" is not a number that fits a float; accepts a number.
std::string Refusal(const OptionInfo& info, std::string_view text, std::string_view problem) {
  return std::string(info.name) + ": " + Quoted(text) + " " + std::string(problem) + "; accepts " +
         AcceptedText(info);
}

// An absent range admits every value; a present one includes both its ends.
template <class T>
bool InRange(T value, const std::optional<ValueRange<T>>& range) {
  // Written so that a NaN is outside every range.
  return !range || (value >= range->min && value <= range->max);
}

// Stores a value that was read and lies in its range; otherwise says which of the two failed.
template <class T>
void ReadInRange(const OptionInfo& info, std::string_view text, std::optional<T> read,
                 const std::optional<ValueRange<T>>& range, std::string_view unreadable, T& value,
                 std::string& error) {
  // The missing value is tested first because the later branches dereference it. Exactly one of
  // error and value is written, which lets ReadOptionValue tell success by an error that is still
  // empty.
  if (!read)
    error = Refusal(info, text, unreadable);
  else if (!InRange(*read, range))
    error = Refusal(info, text, "is out of range");
  else
    value = *read;
}

// The match is exact, case included. The position found becomes the option's stored value, so
// reordering a keyword list changes what the words mean to the tool.
std::optional<int> KeywordIndex(std::span<const std::string_view> keywords, std::string_view text) {
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (keywords[i] == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

// For a keyword option the returned view points into the caller's string, which must stay alive
// and unchanged while the view is used.
std::string_view ValuePlaceholder(const OptionInfo& info, std::string& keywords) {
  switch (info.kind) {
    case ValueKind::Flag:
      return {};
    case ValueKind::Number:
      return "NUMBER";
    case ValueKind::Integer:
      return "N";
    case ValueKind::Keyword:
      keywords = KeywordList(info.keywords, "|");
      return keywords;
    case ValueKind::Path:
      return "FILE";
  }
  return {};
}

}  // namespace

// The error must be empty on entry, since text already in it would count as a failure at the end.
// The result's text is a view of the argument and is valid only as long as the argument's
// characters are.
std::optional<OptionValue> ReadOptionValue(const OptionInfo& info, std::string_view text,
                                           std::string& error) {
  OptionValue value;
  value.text = text;
  switch (info.kind) {
    case ValueKind::Flag:
      return value;
    case ValueKind::Number: {
      const std::optional<FieldFloat> read = ReadFieldFloat(text);
      ReadInRange(info, text, read ? std::optional<float>(read->value) : std::nullopt,
                  info.numberRange, "is not a number that fits a float", value.number, error);
      // ReadInRange returns normally after a failed read, so the value is tested again before it
      // is dereferenced.
      value.shortest = read && read->shortest;
      break;
    }
    case ValueKind::Integer:
      ReadInRange(info, text, ParseFieldInt(text), info.integerRange,
                  "is not a 32-bit whole number", value.integer, error);
      break;
    case ValueKind::Keyword: {
      const std::optional<int> index = KeywordIndex(info.keywords, text);
      if (!index)
        error = Refusal(info, text, "is not one of its keywords");
      else
        value.integer = *index;
      break;
    }
    case ValueKind::Path:
      // Only emptiness is checked here; whether the file exists or can be opened is not looked at.
      if (text.empty()) error = std::string(info.name) + ": the file name is empty";
      break;
  }
  if (!error.empty()) return std::nullopt;
  return value;
}

// Both spans are borrowed, so the arguments and the option table must outlive the cursor. The
// flags in m_given run parallel to infos.
OptionCursor::OptionCursor(std::span<const std::string_view> args,
                           std::span<const OptionInfo* const> infos)
    : m_args(args), m_infos(infos), m_given(infos.size(), false) {}

std::optional<std::size_t> OptionCursor::Find(std::string_view name) const {
  for (std::size_t i = 0; i < m_infos.size(); ++i) {
    if (m_infos[i]->name == name) return i;
  }
  return std::nullopt;
}

// Without an equals sign the name is the whole argument; with one, "--json=x" is still recognised
// as --json. An unknown "--foo" is no option here, so it can be taken as a value.
bool OptionCursor::IsOption(std::string_view arg) const {
  const std::string_view name = arg.substr(0, arg.find('='));
  return arg == "-h" || arg == "--" || name == "--help" || Find(name).has_value();
}

// The caller must see AtEnd() false first, because the next argument is read without a bounds
// check.
std::optional<std::size_t> OptionCursor::Next(std::string_view& value, std::string& error) {
  const std::string_view arg = m_args[m_next++];
  // This test comes before all the others, so that even "-h" or a second "--" is refused once the
  // options have ended.
  if (m_ended) {
    error = "unexpected argument " + Quoted(arg) + " after \"--\"; tavo-calc takes only options";
    return std::nullopt;
  }
  if (arg == "--") {
    m_ended = true;
    return kEnd;
  }
  if (arg == "-h") return kHelp;
  if (!arg.starts_with("--")) {
    error = Quoted(arg) + " is not an option; options begin with \"--\"";
    return std::nullopt;
  }
  // Only the first equals sign splits, so "--report=a=b" gives the name --report and the value
  // "a=b".
  const std::size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  const bool inlineValue = equals != std::string_view::npos;
  if (name == "--help") {
    if (!inlineValue) return kHelp;
    error = "--help takes no value";
    return std::nullopt;
  }

  const std::optional<std::size_t> index = Find(name);
  if (!index) {
    error = "unknown option " + std::string(name);
    return std::nullopt;
  }
  const OptionInfo& info = *m_infos[*index];
  if (m_given[*index]) {
    // A second one would silently win over the first.
    error = std::string(name) + " is given twice; give each option once";
    return std::nullopt;
  }
  m_given[*index] = true;
  if (info.kind == ValueKind::Flag) {
    if (inlineValue) {
      error = std::string(name) + " takes no value";
      return std::nullopt;
    }
    // Clears the caller's view, which may still hold the value of the option before.
    value = {};
  } else if (inlineValue) {
    // An inline value is taken as it stands: "--report=" gives an empty value, and
    // "--report=--json" does name a file "--json".
    value = arg.substr(equals + 1);
  } else if (!AtEnd() && !IsOption(m_args[m_next])) {
    value = m_args[m_next++];  // whatever else it looks like: "-5" is a value
  } else {
    // "--report --json" is a value forgotten, not a file named "--json".
    error = std::string(name) + " needs a value: " + AcceptedText(info);
    return std::nullopt;
  }
  return index;
}

std::string CommonOptionHelp() {
  // These two are in no option table, since Next answers them itself; as flags they get no value
  // placeholder.
  return OptionHelpLine({"-h, --help", ValueKind::Flag, "this help"}, {}) +
         OptionHelpLine({"--", ValueKind::Flag, "ends the options; nothing may follow it"}, {});
}

std::string OptionHelpLine(const OptionInfo& info, std::string_view opening) {
  constexpr std::size_t kColumn = 34;  // where the descriptions start
  std::string keywords;
  std::string line = "  " + std::string(info.name);
  const std::string_view placeholder = ValuePlaceholder(info, keywords);
  if (!placeholder.empty()) line += ' ' + std::string(placeholder);
  // "  --flow NUMBER" has 15 characters, so 19 blanks bring the description to column 34. A line
  // already that long gets two blanks, so that the texts never touch.
  line += line.size() < kColumn ? std::string(kColumn - line.size(), ' ') : std::string("  ");
  line += info.description;
  std::string notes;
  if (info.numberRange) notes = RangeText(*info.numberRange, FieldTextFromFloat);
  if (info.integerRange) notes = RangeText(*info.integerRange, FieldTextFromInt);
  // A range and an opening value share one pair of brackets, parted by a semicolon; with neither,
  // no brackets are written.
  if (!opening.empty()) {
    if (!notes.empty()) notes += "; ";
    notes += "opens at " + std::string(opening);
  }
  if (!notes.empty()) line += " (" + notes + ")";
  return line + "\n";
}
