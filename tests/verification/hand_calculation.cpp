// The formulas of the hot-water calculation and of the orifice plate as the design literature
// writes them, worked step by step.
#include "tests/verification/hand_calculation.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Works the heater, orifice-plate and demand formulas in double precision and keeps each formula
// twice: as text with the numbers put in, and as a value. Within a calculation each unrounded
// value feeds the next formula; HandNumber rounds just the text, so a printed step may not
// reproduce the last digits. Table values such as latent heat, density and pipe bores come from
// the example. The order of the results is a contract with the caller, which pairs them by
// position with names, units and the program's figures.
constexpr double kWaterHeat = 4.19;       // kJ/(kg·°C)
// The working texts spell these constants out as literals ("1.15 × 3600", "4.19", "9.81",
// "4.187"), so a change to a value here must be made in those strings too.
constexpr double kMediumMargin = 1.15;    // on the heating medium's consumption
constexpr double kSecondsPerHour = 3600;  // s/h
constexpr double kGravity = 9.81;         // m/s²
constexpr double kDemandWaterHeat = 4.187;  // kJ/(kg·°C), GB 50015-2019's C

std::string N(double v) { return HandNumber(v); }

// Δt of the heater: arithmetic means for a storage heater, the logarithmic mean for an
// instantaneous one, between a medium entering at `in` and leaving at `out`.
double TemperatureDifference(const HotWaterDesign& d, double in, double out, std::string& text) {
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  // Kind 0 is the storage heater, and any other value takes the logarithmic mean. With a medium
  // from 95 to 70 °C and water from 10 to 60 °C, this gives 82.5 − 35 = 47.5 °C.
  if (d.m_heaterKind == 0) {
    const double dt = (in + out) / 2 - (th + tc) / 2;
    text = "容积式：Δt = (" + N(in) + " + " + N(out) + ")/2 − (" + N(th) + " + " + N(tc) +
           ")/2 = " + N(dt) + " °C";
    return dt;
  }
  // The entering medium is paired with cold water and the leaving medium with hot. Both
  // differences must be positive and unequal, or the logarithm or the quotient has no value. For
  // 95/70 and 10/60 °C they are 85 and 10, so Δt = 75/ln 8.5 = 35.05 °C.
  const double large = in - tc;
  const double small = out - th;
  const double dt = (large - small) / std::log(large / small);
  text = "即热式：Δtmax = " + N(in) + " − " + N(tc) + " = " + N(large) + "，Δtmin = " + N(out) +
         " − " + N(th) + " = " + N(small) + "，Δt = (Δtmax − Δtmin)/ln(Δtmax/Δtmin) = " + N(dt) +
         " °C";
  return dt;
}

}  // namespace

std::string HandNumber(double v) {
  char text[32];
  // Seven digits with sign, point and exponent fit well inside 32 characters, so the error code is
  // not consulted. to_chars writes no terminating null, hence the string built from the range.
  const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 7).ptr;
  return std::string(text, end);
}

HandCalculation HotWaterByHand(const HotWaterDesign& d, const HotWaterExample& example) {
  HandCalculation hand;
  const double qmax = d.m_maxHourlyFlow;
  // The 1000 turns m³ into kg and the 3600 turns kJ/h into kW: 10 m³/h heated from 10 to 60 °C
  // needs 581.944 kW. All the later steps start from this figure.
  const double q = kWaterHeat * 1000 * qmax * (d.m_hotTemp - d.m_coldTemp) / kSecondsPerHour;
  hand.steps.push_back({"小时耗热量", "Q = c·m·(th − tc)/3600 = 4.19 × 1000 × " + N(qmax) + " × (" +
                                          N(d.m_hotTemp) + " − " + N(d.m_coldTemp) +
                                          ")/3600 = " + N(q) + " kW"});

  const bool steam = d.m_mediumKind == 0;
  double g = 0;
  double in = d.m_mediumInTemp;
  double out = d.m_mediumOutTemp;
  if (steam) {
    // Steam condenses at one temperature, so both ends become the table's saturation temperature
    // in place of the record's medium temperatures. The temperature difference below then needs no
    // case for steam.
    const double latent = example.tableLatentHeat;
    in = out = example.tableSaturationTemp;
    g = kMediumMargin * kSecondsPerHour * q / latent;
    hand.steps.push_back(
        {"热媒耗量（蒸汽）", "表压 " + N(d.m_steamPressure) + " MPa，查饱和蒸汽表：Ts = " + N(in) +
                                 " °C，Δi = " + N(latent) + " kJ/kg；G = 1.15 × 3600 × " + N(q) +
                                 "/" + N(latent) + " = " + N(g) + " kg/h"});
  } else {
    // This is the medium's own cooling, entering minus leaving, and must not be zero. Cooling from
    // 95 to 70 °C for 581.944 kW takes 23000 L/h, a kilogram of water being counted as a litre.
    const double rise = in - out;
    g = kMediumMargin * kSecondsPerHour * q / (kWaterHeat * rise);
    hand.steps.push_back({"热媒耗量（高温热水）", "G = 1.15 × 3600 × " + N(q) + "/(4.19 × (" +
                                                     N(in) + " − " + N(out) + ")) = " + N(g) +
                                                     " L/h"});
  }

  std::string difference;
  const double dt = TemperatureDifference(d, in, out, difference);
  // The heat goes in as watts because K is in W/(m²·°C). With C = 1.1, ε = 0.8, K = 1000 and Δt =
  // 47.5, 581.944 kW needs 16.85 m².
  const double f = d.m_lossFactor * q * 1000 / (d.m_scaleFactor * d.m_transferCoeff * dt);
  hand.steps.push_back({"传热面积", difference + "；F = C·Q/(ε·K·Δt) = " + N(d.m_lossFactor) +
                                        " × " + N(q * 1000) + "/(" + N(d.m_scaleFactor) + " × " +
                                        N(d.m_transferCoeff) + " × " + N(dt) + ") = " + N(f) +
                                        " m²"});

  const double qs = d.m_pipeLossPercent / 100.0 * q;
  // The 3.6 is 3600 s/h over 1000 kg/m³, which gives m³/h. A 5 % loss of 581.944 kW is 29.097 kW,
  // and a 10 °C drop then needs 2.5 m³/h.
  const double qx = 3.6 * qs / (kWaterHeat * d.m_pipeTempDrop);
  const double qf = d.m_extraFlowPercent / 100.0 * qmax;
  hand.steps.push_back(
      {"循环流量", "Qs = " + N(d.m_pipeLossPercent) + " % × " + N(q) + " = " + N(qs) +
                       " kW；Qx = 3.6·Qs/(c·Δt) = 3.6 × " + N(qs) + "/(4.19 × " +
                       N(d.m_pipeTempDrop) + ") = " + N(qx) + " m³/h；Qf = " +
                       N(d.m_extraFlowPercent) + " % × " + N(qmax) + " = " + N(qf) +
                       " m³/h；Qx + Qf = " + N(qx + qf) + " m³/h"});

  const double gr = q * 1000 / (d.m_calorificValue * (d.m_heaterEfficiency / 100.0));
  hand.steps.push_back({"燃料消耗量", "Gr = Q/(H·E) = " + N(q * 1000) + "/(" +
                                          N(d.m_calorificValue) + " × " +
                                          N(d.m_heaterEfficiency) + " %) = " + N(gr)});
  // AddHotWater names these five figures in this same order.
  hand.results = {q, g, f, qx + qf, gr};
  return hand;
}

HandCalculation OrificeByHand(const OrificeExample& example) {
  HandCalculation hand;
  const OrificePlateDesign& d = example.inputs;
  const double big = example.upstreamInner / 1000;     // D, m
  const double after = example.downstreamInner / 1000;  // D2's inner diameter, m
  const double pi = std::numbers::pi;
  // The velocity is taken behind the plate, from the downstream bore, while the area ratio below
  // uses the upstream one. 10 L/s through 100 mm gives 1.273 m/s.
  const double v = 4 * (d.m_flow / 1000.0) / (pi * after * after);
  hand.steps.push_back({"板后流速", "v = 4Q/(π·D2²) = 4 × " + N(d.m_flow / 1000.0) + "/(π × " +
                                        N(after) + "²) = " + N(v) + " m/s"});
  if (d.m_solveFor == 0) {
    const double h = d.m_headLoss;
    // A stands for √ξ + 1, which turns the resistance formula of the other branch into a quadratic
    // in n.
    const double a = std::sqrt(2 * kGravity * h) / v + 1;
    hand.steps.push_back({"阻力系数", "√ξ = √(2gH)/v = √(2 × 9.81 × " + N(h) + ")/" + N(v) + " = " +
                                          N(a - 1) + "，ξ = " + N((a - 1) * (a - 1)) +
                                          "，A = √ξ + 1 = " + N(a)});
    const double b = 1.175 * a + 1.75;
    // The quadratic is positive at n = 0 and negative at n = 1.1, so the smaller root lies between
    // them and the larger would be a hole wider than the pipe. For H = 10 m and v = 1.273 m/s, A =
    // 12.00 and n = 0.1353, a bore of 36.8 mm in a 100 mm pipe.
    const double n = (b - std::sqrt(b * b - 4 * 1.925 * a)) / (2 * a);
    hand.steps.push_back({"面积比", "A·n² − (1.175·A + 1.75)·n + 1.925 = 0 的较小根：n = (" + N(b) +
                                        " − √(" + N(b) + "² − 4 × 1.925 × " + N(a) + "))/(2 × " +
                                        N(a) + ") = " + N(n)});
    const double bore = std::sqrt(n) * example.upstreamInner;
    hand.steps.push_back({"孔板孔径", "Dj = √n·D = √" + N(n) + " × " + N(example.upstreamInner) +
                                          " = " + N(bore) + " mm"});
    hand.results = {bore};
    return hand;
  }
  const double ratio = d.m_orificeDiameter / 1000.0 / big;
  const double n = ratio * ratio;
  // The same relation as the quadratic above, solved for √ξ: n = 0.1353 gives back 11.00, and with
  // v = 1.273 m/s a head loss of 10 m.
  const double root = 1.75 / n * (1.1 - n) / (1.175 - n) - 1;
  const double xi = root * root;
  hand.steps.push_back({"阻力系数", "n = (d/D)² = (" + N(d.m_orificeDiameter) + "/" +
                                        N(example.upstreamInner) + ")² = " + N(n) +
                                        "；ξ = (1.75·(1.1 − n)/(n·(1.175 − n)) − 1)² = " + N(xi)});
  const double h = xi * v * v / (2 * kGravity);
  hand.steps.push_back({"减压值", "H = ξ·v²/(2g) = " + N(xi) + " × " + N(v) + "²/(2 × 9.81) = " +
                                      N(h) + " mH2O"});
  hand.results = {h};
  return hand;
}

HandCalculation DemandByHand(const HotWaterDemand& d, const DemandExample& example) {
  HandCalculation hand;
  // The cast on the first factor carries the whole chain in double, as it is evaluated from left
  // to right. 3.2 × 300 × 100/24 gives 4000 L/h.
  const double flow = static_cast<double>(d.m_hourlyFactor) * d.m_users * d.m_quota / d.m_hours;
  hand.steps.push_back({"设计小时热水量", "qrh = Kh·m·qr/T = " + N(d.m_hourlyFactor) + " × " +
                                              N(d.m_users) + " × " + N(d.m_quota) + "/" +
                                              N(d.m_hours) + " = " + N(flow) + " L/h = " +
                                              N(flow / 1000) + " m³/h"});
  const double density = example.tableDensity;
  // Litres times kg/L give the mass, so the result is in kJ/h; the last step divides by 3600 for
  // kW.
  const double heat =
      flow * kDemandWaterHeat * (d.m_hotTemp - d.m_coldTemp) * density * d.m_lossFactor;
  hand.steps.push_back(
      {"设计小时耗热量", "tr = " + N(d.m_hotTemp) + " °C 时查水的密度表：ρr = " + N(density) +
                             " kg/L；Qh = qrh·C·(tr − tl)·ρr·Cγ = " + N(flow) + " × 4.187 × (" +
                             N(d.m_hotTemp) + " − " + N(d.m_coldTemp) + ") × " + N(density) +
                             " × " + N(d.m_lossFactor) + " = " + N(heat) + " kJ/h = " +
                             N(heat / kSecondsPerHour) + " kW"});
  hand.results = {flow, flow / 1000, heat, heat / kSecondsPerHour};
  return hand;
}
