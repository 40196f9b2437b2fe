// The text of a number field: reading a float or an int from it and the text shown for one,
// the same whatever the C library's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading takes blanks (spaces, tabs) around the number, one optional sign, digits with a full
// stop as decimal mark and an optional exponent ("1e3", ".5", "+60.0"); the whole text must be
// the number, and a comma is never a decimal mark. "inf", "-inf" and "nan" read back as what
// the writer shows for them. A value beyond the float range, or a nonzero value too small to
// keep even as a subnormal float, is refused; subnormals themselves are read.
std::optional<float> ParseFieldFloat(std::string_view text);

// The same for an int, in decimal digits; refused unless it fits 32 bits.
std::optional<int> ParseFieldInt(std::string_view text);

// The shortest text that reads back as the same float ("1.15", "581.94446"); "inf", "-inf",
// and "nan" for every NaN.
std::string FieldTextFromFloat(float v);

std::string FieldTextFromInt(int v);
