// The table of the book's precisions: what a designer sizes to, a bore to 0.1 mm, a head loss
// to 0.01 mH₂O and 0.001 MPa, heat to 0.1 kW, flows to 0.01 m³/h or 1 L/h, areas to 0.01 m².
#include "book/display_precision.h"

#include <array>
#include <cmath>

#include "platform/core/field_text.h"
#include "platform/core/format.h"

namespace {

constexpr std::array<BookPrecision, kBookQuantities> kPrecisions{{
    {1, "kW", "小时耗热量"},
    {0, "kg/h", "蒸汽耗量"},
    {0, "L/h", "高温热水耗量"},
    {2, "m³/h", "循环流量"},
    {2, "m²", "传热面积"},
    {1, "kg/h", "燃料耗量（煤、重油）"},
    {1, "m³/h", "燃料耗量（城市煤气、天然气）"},
    {1, "kW", "耗电功率"},
    {1, "mm", "孔板直径"},
    {2, "mH₂O", "要减压力（水头）"},
    {3, "MPa", "要减压力（压力）"},
    {0, "kJ/h", "设计小时耗热量"},
}};

constexpr std::array<const char*, 10> kFixedFormats{"%.0f", "%.1f", "%.2f", "%.3f", "%.4f",
                                                    "%.5f", "%.6f", "%.7f", "%.8f", "%.9f"};
constexpr int kMostDecimals = 9;

}  // namespace

std::string Fixed(int decimals, double value) {
  return Format(kFixedFormats[static_cast<std::size_t>(decimals)], value);
}

std::string ScaledFieldText(float value, int places, int least) {
  std::string text = FieldTextFromFloat(value);
  const bool negative = text.starts_with('-');
  if (negative) text.erase(0, 1);
  if (text.find_first_not_of("0123456789.") != std::string::npos) {
    return Fixed(kMostDecimals, value / std::pow(10.0, places));  // an exponent, inf or nan
  }
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string digits = text.substr(0, point) + text.substr(std::min(point + 1, text.size()));
  std::size_t integers = point;
  // Zeros in front until the moved point falls inside the digits.
  while (integers < static_cast<std::size_t>(places) + 1) {
    digits.insert(0, "0");
    ++integers;
  }
  integers -= static_cast<std::size_t>(places);
  std::string whole = digits.substr(0, integers);
  std::string fraction = digits.substr(integers);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  while (fraction.size() < static_cast<std::size_t>(least)) fraction += '0';
  return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

BookPrecision PrecisionOf(BookQuantity quantity) {
  return kPrecisions[static_cast<std::size_t>(quantity)];
}

std::string BookFigure(BookQuantity quantity, double value) {
  return Fixed(PrecisionOf(quantity).decimals, value);
}

std::string BookFigureWithUnit(BookQuantity quantity, double value) {
  return BookFigure(quantity, value) + " " + PrecisionOf(quantity).unit;
}
