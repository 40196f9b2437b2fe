// AppendJsonString: a UTF-8 text as a JSON string, for every writer of JSON (tavo-calc's output,
// the project file).
#pragma once

#include <string>
#include <string_view>

// Appends `value` in quotes, with the quote and the backslash escaped and every control
// character as \u00XX; every other byte as it is.
void AppendJsonString(std::string& text, std::string_view value);
