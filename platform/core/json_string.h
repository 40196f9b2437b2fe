// AppendJsonString: a UTF-8 text as a JSON string, for every writer of JSON (tavo-calc's output,
// the project file).
#pragma once

#include <string>
#include <string_view>

// Appends `value` in quotes, with the quote and the backslash escaped and every control
// character as \u00XX; every other byte as it is.
void AppendJsonString(std::string& text, std::string_view value);

// value with every control character (C0 and DEL) as \u00XX, as a message shows a text it
// quotes from a file or a name: a line end, a NUL or an escape sequence never acts.
std::string ControlsEscaped(std::string_view value);
