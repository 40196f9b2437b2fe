// The texts of the values nearest to a range from outside: a tenth beyond each bound, as a user
// types it, and the next float beyond each bound, which only an exact comparison refuses.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "hotwater/input_ranges.h"
#include "platform/core/field_text.h"

inline std::vector<std::string> TextsJustOutside(const InputRange& range) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  return {FieldTextFromFloat(static_cast<float>(double{range.min} - 0.1)),
          FieldTextFromFloat(std::nextafter(range.min, -kInf)),
          FieldTextFromFloat(static_cast<float>(double{range.max} + 0.1)),
          FieldTextFromFloat(std::nextafter(range.max, kInf))};
}
