// tavo_arch_cases: runs a fixed table of hot-water and orifice cases and prints, one line per
// case, the bits of every float of the record and of every working double, and their texts; after
// each hot-water case its report, as text and as the bytes of its file. The suite builds it
// natively and for ARM64 and compares the two outputs byte for byte.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_run.h"
#include "hotwater/hot_water_stages.h"
#include "orifice/calculate_orifice.h"
#include "orifice/nominal_diameter_table.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"
#include "platform/core/text_file.h"
#include "report/calculation_report.h"
#include "tests/support/example_design.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::copysign(std::numeric_limits<float>::quiet_NaN(), 1.0f);
const float kNegativeNaN = std::copysign(std::numeric_limits<float>::quiet_NaN(), -1.0f);

// The bits in hexadecimal. A NaN's sign and payload are the processor's own choice (x86-64 makes
// negative NaNs, ARM64 positive ones) and no text shows them, so every NaN is written alike.
template <class T>
std::string Bits(T value) {
  if (std::isnan(value)) return "nan";
  using Word = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  char digits[20];
  const std::to_chars_result r =
      std::to_chars(digits, digits + sizeof digits, std::bit_cast<Word>(value), 16);
  return std::string(digits, r.ptr);
}

class Line {
public:
  explicit Line(std::string_view name) : m_text(name) { m_text += ':'; }

  // Bits, shortest text and the report's fixed-point text of a stored float.
  void Stored(std::string_view key, float value) {
    Item(key, Bits(value) + " " + FieldTextFromFloat(value) + " " + Format("%8.2f", value));
  }
  void Working(std::string_view key, double value) {
    Item(key, Bits(value) + " " + Format("%.6f", value));
  }
  void Item(std::string_view key, const std::string& text) {
    m_text += ' ';
    m_text += key;
    m_text += '=';
    m_text += text;
  }
  void Print() const { std::printf("%s\n", m_text.c_str()); }

private:
  std::string m_text;
};

// ---- hot water ----

struct FloatField {
  const char* key;
  float HotWaterDesign::*member;
};

const FloatField kHotWaterFloats[] = {
    {"Qmax", &HotWaterDesign::m_maxHourlyFlow}, {"th", &HotWaterDesign::m_hotTemp},
    {"tc", &HotWaterDesign::m_coldTemp},        {"C", &HotWaterDesign::m_lossFactor},
    {"eps", &HotWaterDesign::m_scaleFactor},    {"K", &HotWaterDesign::m_transferCoeff},
    {"P", &HotWaterDesign::m_pipeLossPercent},  {"d", &HotWaterDesign::m_pipeTempDrop},
    {"X", &HotWaterDesign::m_extraFlowPercent}, {"tout", &HotWaterDesign::m_mediumOutTemp},
    {"tin", &HotWaterDesign::m_mediumInTemp},   {"ps", &HotWaterDesign::m_steamPressure},
    {"E", &HotWaterDesign::m_heaterEfficiency}, {"H", &HotWaterDesign::m_calorificValue},
    {"F", &HotWaterDesign::m_transferArea},     {"Q", &HotWaterDesign::m_hourlyHeat},
    {"Qc", &HotWaterDesign::m_circulationFlow}, {"G", &HotWaterDesign::m_mediumConsumption},
    {"Gr", &HotWaterDesign::m_fuelConsumption},
};
constexpr std::size_t kHotWaterInputs = 14;  // the inputs lead the list, the results follow

// The report's lines, each behind "| ", then its file's bytes in hexadecimal; "none" where the
// run has no report or the report no bytes.
void PrintReport(const HotWaterDesign& d, const HotWaterWorking& w, int fuel) {
  const std::optional<std::string> text = ComposeCalculationReport(d, w, fuel);
  if (!text) {
    std::printf("report none\n");
    return;
  }
  std::string lines;
  for (std::size_t start = 0; start < text->size();) {
    const std::size_t end = std::min(text->find('\n', start), text->size());
    lines += "| ";
    lines.append(*text, start, end - start);
    lines += '\n';
    start = end + 1;
  }
  std::fputs(lines.c_str(), stdout);
  const std::optional<std::string> bytes = TextFileBytes(*text);
  if (!bytes) {
    std::printf("file none\n");
    return;
  }
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "file ";
  for (const char c : *bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  std::printf("%s\n", hex.c_str());
}

void PrintHotWater(const std::string& name, HotWaterDesign d, int fuel) {
  const HotWaterWorking w = RunHotWaterCalculation(d, fuel);
  Line line("hotwater " + name);
  line.Item("medium", FieldTextFromInt(d.m_mediumKind));
  line.Item("heater", FieldTextFromInt(d.m_heaterKind));
  for (const FloatField& f : kHotWaterFloats) line.Stored(f.key, d.*f.member);
  if (w.steam) {
    line.Working("Ts", w.steam->saturationTemp);
    line.Working("di", w.steam->latentHeat);
  }
  line.Working("dt", w.tempDifference);
  line.Working("Qx", w.circulation.system);
  line.Working("Qf", w.circulation.extra);
  line.Working("Qp", w.circulation.pump);
  line.Print();
  PrintReport(d, w, fuel);
}

struct HotWaterEdge {
  const char* name;
  int medium;
  int heater;
  void (*change)(HotWaterDesign&);
};

// Inputs that take a run out of the finite numbers, and the bounds of the stored figures.
const HotWaterEdge kHotWaterEdges[] = {
    {"no flow", 0, 0, [](HotWaterDesign& d) { d.m_maxHourlyFlow = 0; }},
    {"th = tc storage", 0, 0, [](HotWaterDesign& d) { d.m_hotTemp = 10; }},
    {"th = tc instantaneous steam", 0, 1, [](HotWaterDesign& d) { d.m_hotTemp = 10; }},
    {"tin = tout", 1, 0, [](HotWaterDesign& d) { d.m_mediumInTemp = 70; }},
    {"tout = th", 1, 1, [](HotWaterDesign& d) { d.m_mediumOutTemp = 60; }},
    {"tout below th", 1, 1, [](HotWaterDesign& d) { d.m_mediumOutTemp = 50; }},
    {"a = 0", 1, 1, [](HotWaterDesign& d) { d.m_mediumInTemp = 10; }},
    {"a and b of opposite signs", 1, 1, [](HotWaterDesign& d) { d.m_mediumInTemp = 5; }},
    {"a = b", 1, 1,
     [](HotWaterDesign& d) {
       d.m_mediumInTemp = 80;
       d.m_mediumOutTemp = 130;
     }},
    {"no pipe drop", 0, 0, [](HotWaterDesign& d) { d.m_pipeTempDrop = 0; }},
    {"no transfer coefficient", 0, 0, [](HotWaterDesign& d) { d.m_transferCoeff = 0; }},
    {"no calorific value", 0, 0, [](HotWaterDesign& d) { d.m_calorificValue = 0; }},
    {"negative zero calorific value", 0, 0, [](HotWaterDesign& d) { d.m_calorificValue = -0.0f; }},
    {"no efficiency", 0, 0, [](HotWaterDesign& d) { d.m_heaterEfficiency = 0; }},
    {"th below tc", 0, 0, [](HotWaterDesign& d) { d.m_hotTemp = 5; }},
    {"largest heat", 0, 0,
     [](HotWaterDesign& d) {
       d.m_maxHourlyFlow = 1000;
       d.m_hotTemp = 100;
       d.m_coldTemp = 0;
     }},
    {"order of the divisions in F", 0, 1,
     [](HotWaterDesign& d) {
       d.m_maxHourlyFlow = 697.91f;
       d.m_hotTemp = 68.3f;
       d.m_coldTemp = 16;
       d.m_lossFactor = 4.63f;
       d.m_scaleFactor = 0.96f;
       d.m_transferCoeff = 1992;
       d.m_steamPressure = 0.49f;
     }},
    {"last digit of the heat constant", 0, 0,
     [](HotWaterDesign& d) {
       d.m_maxHourlyFlow = 2.368f;
       d.m_coldTemp = 20;
     }},
    {"subnormal flow", 1, 1,
     [](HotWaterDesign& d) { d.m_maxHourlyFlow = std::numeric_limits<float>::denorm_min(); }},
    {"largest float flow", 1, 0,
     [](HotWaterDesign& d) { d.m_maxHourlyFlow = std::numeric_limits<float>::max(); }},
};

void HotWaterCases() {
  // Every medium and heater with every fuel.
  for (int medium : {0, 1}) {
    for (int heater : {0, 1}) {
      for (int fuel = 0; fuel < static_cast<int>(FuelCatalogue.size()); ++fuel) {
        PrintHotWater(Format("medium %d heater %d fuel %d", medium, heater, fuel),
                      ExampleDesign(medium, heater, fuel), fuel);
      }
    }
  }
  // Steam below, on, between and above the rows of the table, and pressures that are no number.
  const float pressures[] = {-1.0f, -0.05f, 0.0f,  1e-4f, 0.02f, 0.05f,       0.122f,
                             0.2f,  0.35f,  0.49f, 0.7f,  0.85f, 0.9f,        0.95f,
                             1.0f,  2.0f,   kInf,  -kInf, kNaN,  kNegativeNaN};
  for (const float p : pressures) {
    for (int heater : {0, 1}) {
      HotWaterDesign d = ExampleDesign(0, heater, 0);
      d.m_steamPressure = p;
      PrintHotWater(Format("steam at %s heater %d", FieldTextFromFloat(p).c_str(), heater), d, 0);
    }
  }
  for (const HotWaterEdge& e : kHotWaterEdges) {
    HotWaterDesign d = ExampleDesign(e.medium, e.heater, 0);
    e.change(d);
    PrintHotWater(e.name, d, 0);
  }
  // A fuel the list does not hold: the run has no report.
  PrintHotWater("fuel outside the list", ExampleDesign(0, 0, 0),
                static_cast<int>(FuelCatalogue.size()));
  // Each input in turn infinite or NaN of either sign, on both media with the instantaneous
  // heater, whose logarithm meets them.
  const float nonFinite[] = {kInf, -kInf, kNaN, kNegativeNaN};
  for (int medium : {0, 1}) {
    for (std::size_t i = 0; i < kHotWaterInputs; ++i) {
      for (const float v : nonFinite) {
        HotWaterDesign d = ExampleDesign(medium, 1, 0);
        d.*kHotWaterFloats[i].member = v;
        PrintHotWater(Format("medium %d %s %s%s", medium, kHotWaterFloats[i].key,
                             std::signbit(v) ? "-" : "+", std::isnan(v) ? "nan" : "inf"),
                      d, 0);
      }
    }
  }
}

// ---- orifice ----

void PrintOrifice(const std::string& name, OrificePlateDesign d) {
  const OrificeOutcome outcome = CalculateOrifice(d);
  Line line("orifice " + name);
  line.Item("outcome", FieldTextFromInt(static_cast<int>(outcome)));
  line.Stored("Dj", d.m_orificeDiameter);
  line.Stored("H", d.m_headLoss);
  line.Stored("q", d.m_flow);
  if (const NominalDiameter* downstream = FindNominalDiameter(d.m_downstreamDN)) {
    const float v = FlowVelocity(d.m_flow, downstream->inner);
    line.Stored("v", v);
    line.Working("A'", BoreFactor(d.m_headLoss, v));
  }
  line.Print();
}

OrificePlateDesign OrificeBase(int mode, int upstream, int downstream) {
  OrificePlateDesign d;
  ApplyOpeningValues(d);
  d.m_solveFor = mode;
  d.m_upstreamDN = upstream;
  d.m_downstreamDN = downstream;
  return d;
}

void OrificeCases() {
  // Both modes for every pair of sizes; mode 1 with a bore of 0.4 and of 0.9 of the pipe.
  for (const NominalDiameter& up : NominalDiameterTable) {
    for (const NominalDiameter& down : NominalDiameterTable) {
      PrintOrifice(Format("mode 0 D1 %d D2 %d", up.nominal, down.nominal),
                   OrificeBase(0, up.nominal, down.nominal));
      for (const float share : {0.4f, 0.9f}) {
        OrificePlateDesign d = OrificeBase(1, up.nominal, down.nominal);
        d.m_orificeDiameter = up.inner * share;
        PrintOrifice(Format("mode 1 D1 %d D2 %d bore %.1f", up.nominal, down.nominal, share), d);
      }
    }
  }
  struct Edge {
    const char* name;
    int mode;
    float flow;
    float head;
    float bore;
  };
  const Edge edges[] = {
      {"no head", 0, 25, 0, 0},
      {"negative head", 0, 25, -1, 0},
      {"no flow", 0, 0, 10, 0},
      {"no flow", 1, 0, 10, 58.050316f},
      {"negative flow", 0, -25, 10, 0},
      {"negative flow", 1, -25, 10, 58.050316f},
      {"bore of the pipe", 1, 25, 10, 155},
      {"bore larger than the pipe", 1, 25, 10, 300},
      {"no bore", 1, 25, 10, 0},
      {"infinite flow", 0, kInf, 10, 0},
      {"infinite flow", 1, kInf, 10, 58.050316f},
      {"NaN flow", 0, kNaN, 10, 0},
      {"negative NaN flow", 1, kNegativeNaN, 10, 58.050316f},
      {"infinite head", 0, 25, kInf, 0},
      {"NaN head", 0, 25, kNegativeNaN, 0},
      {"infinite bore", 1, 25, 10, kInf},
      {"NaN bore", 1, 25, 10, kNaN},
  };
  for (const Edge& e : edges) {
    OrificePlateDesign d = OrificeBase(e.mode, 150, 150);
    d.m_flow = e.flow;
    d.m_headLoss = e.head;
    d.m_orificeDiameter = e.bore;
    PrintOrifice(Format("mode %d %s", e.mode, e.name), d);
  }
  for (const int bad : {0, 65, 250}) {
    PrintOrifice(Format("D1 %d", bad), OrificeBase(0, bad, 150));
    PrintOrifice(Format("D2 %d", bad), OrificeBase(1, 150, bad));
  }
}

// ---- a sweep over the input ranges ----

// SplitMix64: the same sequence on every platform, unlike the standard distributions.
class Sequence {
public:
  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
  // A value from lo to hi in steps of 1/scale, as typed into a field.
  float Typed(int lo, int hi, int scale) {
    const std::uint64_t steps = static_cast<std::uint64_t>(hi - lo) * scale + 1;
    const double count = static_cast<double>(Next() % steps);
    return static_cast<float>((lo * scale + count) / scale);
  }
  int Choice(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
  std::uint64_t m_state = 17;
};

void SweepCases() {
  Sequence s;
  for (int i = 0; i < 2000; ++i) {
    // One draw per statement: the order in which arguments are evaluated differs between
    // compilers for the two targets.
    const int medium = s.Choice(2);
    const int heater = s.Choice(2);
    const int fuel = s.Choice(5);
    HotWaterDesign d = ExampleDesign(medium, heater, fuel);
    d.m_maxHourlyFlow = s.Typed(0, 1000, 1000);
    d.m_hotTemp = s.Typed(0, 100, 10);
    d.m_coldTemp = s.Typed(0, 50, 10);
    d.m_lossFactor = s.Typed(1, 5, 100);
    d.m_scaleFactor = s.Typed(0, 1, 100);
    d.m_transferCoeff = s.Typed(100, 3000, 1);
    d.m_pipeLossPercent = s.Typed(0, 20, 10);
    d.m_pipeTempDrop = s.Typed(1, 20, 10);
    d.m_extraFlowPercent = s.Typed(0, 50, 10);
    d.m_mediumOutTemp = s.Typed(0, 100, 10);
    d.m_mediumInTemp = s.Typed(0, 200, 10);
    d.m_steamPressure = s.Typed(-1, 2, 1000000);
    PrintHotWater(Format("sweep %d", i), d, fuel);
  }
  const int sizes = static_cast<int>(NominalDiameterTable.size());
  for (int i = 0; i < 1000; ++i) {
    const NominalDiameter& up = NominalDiameterTable[s.Choice(sizes)];
    const NominalDiameter& down = NominalDiameterTable[s.Choice(sizes)];
    const int mode = s.Choice(2);
    OrificePlateDesign d = OrificeBase(mode, up.nominal, down.nominal);
    d.m_flow = s.Typed(0, 200, 100);
    d.m_headLoss = s.Typed(0, 100, 100);
    d.m_orificeDiameter = s.Typed(1, static_cast<int>(up.inner), 100);
    PrintOrifice(Format("sweep %d", i), d);
  }
}

// a × b + c with a = b = 1 + 2^-27 and c = -(1 + 2^-26): the product 1 + 2^-26 + 2^-54 rounds to
// 1 + 2^-26 and the sum is 0, unless the compiler fused the two into one multiply-add (2^-54).
bool MultiplyAddIsFused() {
  volatile double a = 1 + 0x1p-27;
  volatile double b = a;
  volatile double c = -(1 + 0x1p-26);
  return a * b + c != 0;
}

}  // namespace

int main() {
  if (MultiplyAddIsFused()) {
    std::fprintf(stderr,
                 "tavo_arch_cases: built with floating-point contraction; the core must "
                 "be compiled with -ffp-contract=off\n");
    return 1;
  }
  HotWaterCases();
  OrificeCases();
  SweepCases();
  return std::ferror(stdout) ? 1 : 0;
}
