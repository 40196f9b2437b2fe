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

// A number field's float, and whether its text is already the text FieldTextFromFloat gives
// for it, so that a writer may copy the text instead of writing the number again.
struct FieldFloat {
  float value = 0;
  // Known only for plain decimals of at most six significant digits and seven before the
  // point ("1588.1", "-0.25", "1500"), which no other text of as few digits reads as; false
  // for every other text, whatever it reads as.
  bool shortest = false;
};

// Reads as ParseFieldFloat does, in one pass that also tells whether the text is the shortest.
std::optional<FieldFloat> ReadFieldFloat(std::string_view text);

// The same for an int, in decimal digits; refused unless it fits 32 bits.
std::optional<int> ParseFieldInt(std::string_view text);

// The shortest text that reads back as the same float ("1.15", "581.94446"); "inf", "-inf",
// and "nan" for every NaN.
std::string FieldTextFromFloat(float v);

std::string FieldTextFromInt(int v);

// The same texts appended to `text`, for writers that build a line of many numbers.
void AppendFieldFloat(std::string& text, float v);
void AppendFieldInt(std::string& text, int v);
void AppendWholeNumber(std::string& text, long long v);  // a count, a row number
