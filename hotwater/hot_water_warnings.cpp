// The warnings of a finished hot-water run, from the record it left and its working values.
#include "hotwater/hot_water_warnings.h"

#include <cmath>

#include "hotwater/hot_water_stages.h"

namespace {

using Q = HotWaterQuantity;
using Kind = HotWaterWarningKind;

// Turns the condition flags of a finished run into a list of warnings, each carrying its numbers
// and a mask of the results it affects. HotWaterRunWarnings adds the steam warning first, then the
// temperature warnings, and last looks for the cause of results that are not finite. All of them
// go into one WarningList, whose growing mask lets that last step pass over a result an earlier
// warning already covers. The kInputs table drives both the search for a cause and
// ResultsReachedBy, so changing a row changes both.
constexpr unsigned kAllResults = ResultBit(Q::HourlyHeat) | ResultBit(Q::MediumConsumption) |
                                 ResultBit(Q::TransferArea) | ResultBit(Q::CirculationFlow) |
                                 ResultBit(Q::FuelConsumption);
// Ts enters the area, Δi the consumption.
constexpr unsigned kMediumResults = ResultBit(Q::MediumConsumption) | ResultBit(Q::TransferArea);

// An input of the calculation and the results its value reaches.
struct InputUse {
  Q quantity;
  float HotWaterDesign::*member;
  // A mask of ResultBit values, handed on unchanged as the affected set of a warning about this
  // input.
  unsigned feeds;
  bool divisor;       // a zero makes the results it feeds infinite or NaN
  bool hotWaterOnly;  // read only when the medium is hot water
};

// The steam pressure is left out: every value of it gives finite results (the table's ends).
constexpr InputUse kInputs[] = {
    {Q::MaxHourlyFlow, &HotWaterDesign::m_maxHourlyFlow, kAllResults, false, false},
    {Q::HotTemp, &HotWaterDesign::m_hotTemp, kAllResults, false, false},
    {Q::ColdTemp, &HotWaterDesign::m_coldTemp, kAllResults, false, false},
    {Q::LossFactor, &HotWaterDesign::m_lossFactor, ResultBit(Q::TransferArea), false, false},
    {Q::ScaleFactor, &HotWaterDesign::m_scaleFactor, ResultBit(Q::TransferArea), true, false},
    {Q::TransferCoeff, &HotWaterDesign::m_transferCoeff, ResultBit(Q::TransferArea), true, false},
    {Q::PipeLossPercent, &HotWaterDesign::m_pipeLossPercent, ResultBit(Q::CirculationFlow), false,
     false},
    {Q::PipeTempDrop, &HotWaterDesign::m_pipeTempDrop, ResultBit(Q::CirculationFlow), true, false},
    {Q::ExtraFlowPercent, &HotWaterDesign::m_extraFlowPercent, ResultBit(Q::CirculationFlow), false,
     false},
    {Q::MediumOutTemp, &HotWaterDesign::m_mediumOutTemp, kMediumResults, false, true},
    {Q::MediumInTemp, &HotWaterDesign::m_mediumInTemp, kMediumResults, false, true},
    {Q::HeaterEfficiency, &HotWaterDesign::m_heaterEfficiency, ResultBit(Q::FuelConsumption), true,
     false},
    {Q::CalorificValue, &HotWaterDesign::m_calorificValue, ResultBit(Q::FuelConsumption), true,
     false},
};

struct ResultField {
  Q quantity;
  float HotWaterDesign::*member;
};

// The order here is the order in which results that are not finite are explained, and so the order
// of the warnings added for them.
constexpr ResultField kResults[] = {
    {Q::HourlyHeat, &HotWaterDesign::m_hourlyHeat},
    {Q::MediumConsumption, &HotWaterDesign::m_mediumConsumption},
    {Q::TransferArea, &HotWaterDesign::m_transferArea},
    {Q::CirculationFlow, &HotWaterDesign::m_circulationFlow},
    {Q::FuelConsumption, &HotWaterDesign::m_fuelConsumption},
};

class WarningList {
public:
  void Add(Kind kind, Q quantity, std::array<double, 4> values, unsigned affected) {
    // The source is not given, so it keeps its default None and IsDesignRule is false for every
    // warning built here.
    m_warnings.push_back({kind, quantity, values, affected});
    m_marked |= affected;
  }
  bool Marked(Q result) const { return (m_marked & ResultBit(result)) != 0; }
  // Moves the vector out but leaves m_marked as it was, so this has to be the last call on the
  // list.
  std::vector<HotWaterWarning> Take() { return std::move(m_warnings); }

private:
  std::vector<HotWaterWarning> m_warnings;
  unsigned m_marked = 0;  // the results some warning already stands for
};

void AddSteamWarning(WarningList& list, double gaugePressure, SteamTableRange range) {
  const double first = GaugePressure(SteamTable.front());
  const double last = GaugePressure(SteamTable.back());
  const bool above = range == SteamTableRange::AboveLastRow;
  const Kind kind = above                                     ? Kind::SteamPressureAboveTable
                    : range == SteamTableRange::BelowFirstRow ? Kind::SteamPressureBelowTable
                                                              : Kind::SteamPressureNotANumber;
  list.Add(kind, Q::SteamPressure, {gaugePressure, above ? last : first, first, last},
           kMediumResults);
}

void AddTemperatureWarnings(WarningList& list, const HotWaterDesign& d,
                            const std::optional<SaturatedSteam>& steam,
                            const HotWaterConditions& c) {
  using hot_water_constants::kHalf;
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  const MediumEnds ends = MediumEndTemperatures(d, steam);
  // With steam both ends are named as the saturation temperature, since the heating water's inlet
  // and outlet are not read then.
  const Q first = steam ? Q::SaturationTemp : Q::MediumInTemp;
  const Q second = steam ? Q::SaturationTemp : Q::MediumOutTemp;
  const unsigned area = ResultBit(Q::TransferArea);
  if (c.hotNotAboveCold) list.Add(Kind::HotNotAboveCold, Q::HotTemp, {th, tc}, kAllResults);
  if (c.mediumInletNotAboveOutlet) {
    list.Add(Kind::MediumInletNotAboveOutlet, Q::MediumInTemp, {ends.first, ends.second},
             kMediumResults);
  }
  if (c.meanDifferenceNotPositive) {
    // The values are the two means being compared: a medium of 40 and 30 °C against water of 10
    // and 60 °C gives 35 and 35, a difference of 0.
    list.Add(Kind::MeanDifferenceNotPositive, first,
             {(ends.first + ends.second) * kHalf, (tc + th) * kHalf}, area);
  }
  if (c.coldEndDifferenceNotPositive) {
    list.Add(Kind::ColdEndDifferenceNotPositive, first, {ends.first, tc}, area);
  }
  if (c.hotEndDifferenceNotPositive) {
    list.Add(Kind::HotEndDifferenceNotPositive, second, {ends.second, th}, area);
  }
}

// Names the cause of a result that is not finite: an input that is not finite, else a divisor
// that is zero, else the float range the result left.
void ExplainNotFinite(WarningList& list, const HotWaterDesign& d, const ResultField& result) {
  const bool hotWater = d.m_mediumKind != 0;
  // An input counts as a cause only if it feeds this result and the run read it, so a stale
  // heating-water temperature is not blamed in a steam run.
  const auto reaches = [&](const InputUse& input) {
    return (input.feeds & ResultBit(result.quantity)) != 0 && (hotWater || !input.hotWaterOnly);
  };
  for (const InputUse& input : kInputs) {
    const double value = d.*input.member;
    if (reaches(input) && !std::isfinite(value)) {
      // Marks everything the input feeds, not just this result. An infinite hourly flow marks all
      // five results, so the caller's loop adds one warning instead of up to five.
      return list.Add(Kind::InputNotFinite, input.quantity, {value}, input.feeds);
    }
  }
  // A second pass, so that an input that is not finite wins over a zero divisor wherever the two
  // stand in the table: with a zero scale factor and a NaN transfer coefficient, the coefficient
  // is named.
  for (const InputUse& input : kInputs) {
    const double value = d.*input.member;
    if (reaches(input) && input.divisor && value == 0) {
      return list.Add(Kind::InputZero, input.quantity, {value}, input.feeds);
    }
  }
  list.Add(Kind::ResultNotFinite, result.quantity, {d.*result.member}, ResultBit(result.quantity));
}

}  // namespace

bool HotWaterWarning::Affects(HotWaterQuantity result) const {
  return (affected & ResultBit(result)) != 0;
}

unsigned ResultsReachedBy(HotWaterQuantity input, const HotWaterDesign& d) {
  for (const InputUse& use : kInputs) {
    // The conditional binds more loosely than ||, so this reads as (hot water, or not a
    // hot-water-only input) ? feeds : 0.
    if (use.quantity == input) return d.m_mediumKind != 0 || !use.hotWaterOnly ? use.feeds : 0;
  }
  return 0;
}

std::vector<HotWaterWarning> HotWaterRunWarnings(const HotWaterDesign& d,
                                                 const std::optional<SaturatedSteam>& steam,
                                                 const HotWaterConditions& c) {
  WarningList list;
  if (c.steam != SteamTableRange::Inside) AddSteamWarning(list, d.m_steamPressure, c.steam);
  AddTemperatureWarnings(list, d, steam, c);
  // The temperature and steam warnings stand on their own; the search below runs only when the
  // flag says some result is not finite.
  if (!c.resultNotFinite) return list.Take();
  for (const ResultField& result : kResults) {
    // Marked is asked anew for each result because ExplainNotFinite may have marked later ones in
    // an earlier round.
    if (!std::isfinite(d.*result.member) && !list.Marked(result.quantity)) {
      ExplainNotFinite(list, d, result);
    }
  }
  return list.Take();
}
