// The book's figures: one precision and one unit per quantity, the same in every chapter's
// results and in the summary. The working keeps the report's own digits, and tavo-calc, its
// JSON and the project file every bit.
#pragma once

#include <cstddef>
#include <string>

enum class BookQuantity : unsigned char {
  Heat,           // kW
  SteamFlow,      // kg/h
  WaterFlow,      // L/h
  Flow,           // m³/h
  Area,           // m²
  FuelMass,       // kg/h
  FuelVolume,     // m³/h
  ElectricPower,  // kW
  Bore,           // mm
  HeadLoss,       // mH₂O
  Pressure,       // MPa
  HourlyHeat,     // kJ/h
};

inline constexpr std::size_t kBookQuantities = 12;

struct BookPrecision {
  int decimals;
  const char* unit;
  const char* name;  // as the program page lists it
};

BookPrecision PrecisionOf(BookQuantity quantity);
// The value to its quantity's decimals, without its unit ("45.7"; "inf" and "nan" as printf).
std::string BookFigure(BookQuantity quantity, double value);
// The figure and its unit ("45.7 mm").
std::string BookFigureWithUnit(BookQuantity quantity, double value);

// A value to `decimals` decimals ("%.2f"), for 0 to 9 decimals.
std::string Fixed(int decimals, double value);
// A typed value divided by 10^places as the working writes it (a percentage as a fraction,
// L/s as m³/s): its field text with the full stop moved, so that the line recomputes exactly
// ("7.5" → "0.075"), padded to at least `least` decimals ("5" → "0.05").
std::string ScaledFieldText(float value, int places, int least);
