// Format: printf-style formatting into a string, with a full stop as decimal mark whatever the
// locale of the process.
#pragma once

#include <string>

// Copies literal text and "%%", and converts %[W][.P]f (a double, P digits after the full stop,
// 6 when no precision is given), %[W]d (an int) and %[W]s (a C string). Each conversion is
// right-aligned with spaces to at least W characters; a longer one is written whole, never cut.
// The digits are those of the C library's printf in the "C" locale; infinities print as it
// prints them ("inf", "-inf"), and every NaN as "nan" whatever its sign bit. A conversion
// outside this set ends the conversions: it and the rest of the format are copied as they
// stand and no further argument is read.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
