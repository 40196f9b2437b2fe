// The calculation reports of the design example kept as checked copies (tests/report/golden/):
// which case each file holds. The report tests and the verification report share them.
#pragma once

struct GoldenReport {
  const char* file;  // in tests/report/golden
  const char* title;
  int mediumKind;
  int heaterKind;
  int fuelIndex;
};

inline constexpr GoldenReport kGoldenReports[] = {
    {"steam_storage_coal.txt", "蒸汽，容积式加热器，煤", 0, 0, 0},
    {"steam_instantaneous_heavy_oil.txt", "蒸汽，即热式加热器，重油", 0, 1, 1},
    {"hot_water_storage_town_gas.txt", "高温热水，容积式加热器，城市煤气", 1, 0, 2},
    {"hot_water_instantaneous_coal.txt", "高温热水，即热式加热器，煤", 1, 1, 0},
};
