// HasExtension: a file name's extension compared as Windows compares names, without case.
#pragma once

#include <string_view>

// Whether `name` ends in `extension` (".pdf"), ASCII letters of either case alike, whatever the
// locale.
bool HasExtension(std::string_view name, std::string_view extension);
