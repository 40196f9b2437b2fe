// The ranges the hot-water form checks its inputs against: the one place the dialog and
// tavo-calc take them from.
#pragma once

struct InputRange {
  float min;  // inclusive
  float max;  // inclusive
};

inline constexpr InputRange kMaxHourlyFlowRange{0.0f, 1000.0f};
inline constexpr InputRange kHotTempRange{0.0f, 100.0f};
inline constexpr InputRange kColdTempRange{0.0f, 50.0f};
inline constexpr InputRange kLossFactorRange{1.0f, 5.0f};
// 0.1 has no exact float; the bound is the float nearest to it, the value an entry of "0.1"
// reads as, so that typing the bound itself passes and the next float below it does not.
inline constexpr InputRange kScaleFactorRange{0.1f, 1.0f};
inline constexpr InputRange kMediumOutTempRange{0.0f, 100.0f};
