// The hot-water tool of tavo-calc over RunHotWaterCalculation.
#include "cli/hot_water_command.h"

#include <array>

#include "cli/json_writer.h"
#include "hotwater/calculation_report.h"
#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_run.h"
#include "hotwater/input_ranges.h"
#include "platform/core/field_text.h"

namespace {

// The keywords' positions are the values of the radio selections.
constexpr std::string_view kMediumKeywords[] = {"steam", "hot-water"};
constexpr std::string_view kHeaterKeywords[] = {"storage", "instantaneous"};

constexpr ValueRange<int> kFuelRange{0, static_cast<int>(FuelCatalogue.size()) - 1};

// Any nonzero selection is the second choice.
std::string_view Choice(std::span<const std::string_view> keywords, int selection) {
  return keywords[selection == 0 ? 0 : 1];
}

using HotWaterOption = Option<HotWaterRequest>;

template <auto Field>
HotWaterOption Input(std::string_view name, std::string_view description) {
  return FieldOption<HotWaterRequest, Field>(name, description);
}

// An input that the form checks: the option checks it against the same range.
template <auto Field>
HotWaterOption Input(std::string_view name, std::string_view description, const InputRange& range) {
  return FieldOption<HotWaterRequest, Field>(name, description,
                                             ValueRange<float>{range.min, range.max});
}

const std::array<HotWaterOption, 19> kOptions{{
    Input<&HotWaterDesign::m_maxHourlyFlow>(
        "--max-hourly-flow", "maximum hourly hot-water flow, m3/h", kMaxHourlyFlowRange),
    Input<&HotWaterDesign::m_hotTemp>("--hot-temp", "hot-water temperature th, °C", kHotTempRange),
    Input<&HotWaterDesign::m_coldTemp>("--cold-temp", "cold-water temperature tc, °C",
                                       kColdTempRange),
    Input<&HotWaterDesign::m_lossFactor>("--loss-factor", "system heat-loss factor C",
                                         kLossFactorRange),
    Input<&HotWaterDesign::m_scaleFactor>("--scale-factor", "scale factor ε", kScaleFactorRange),
    Input<&HotWaterDesign::m_transferCoeff>("--transfer-coeff",
                                            "heat-transfer coefficient K, W/(m2·°C)"),
    Input<&HotWaterDesign::m_pipeLossPercent>("--pipe-loss-percent",
                                              "pipe heat loss, % of the hourly heat"),
    Input<&HotWaterDesign::m_pipeTempDrop>("--pipe-temp-drop", "temperature drop in the pipes, °C"),
    Input<&HotWaterDesign::m_extraFlowPercent>("--extra-flow-percent",
                                               "additional circulation, % of the flow"),
    Input<&HotWaterDesign::m_mediumOutTemp>(
        "--medium-out-temp", "heating-water outlet temperature, °C", kMediumOutTempRange),
    Input<&HotWaterDesign::m_mediumInTemp>("--medium-in-temp",
                                           "heating-water inlet temperature, °C"),
    Input<&HotWaterDesign::m_steamPressure>("--steam-pressure", "steam pressure, MPa gauge"),
    {{"--medium", ValueKind::Keyword, "heating medium", std::nullopt, std::nullopt,
      kMediumKeywords},
     [](HotWaterRequest& r, const OptionValue& v) { r.design.m_mediumKind = v.integer; },
     [](const HotWaterRequest& r) {
       return std::string(Choice(kMediumKeywords, r.design.m_mediumKind));
     }},
    {{"--heater", ValueKind::Keyword, "water-heater type", std::nullopt, std::nullopt,
      kHeaterKeywords},
     [](HotWaterRequest& r, const OptionValue& v) { r.design.m_heaterKind = v.integer; },
     [](const HotWaterRequest& r) {
       return std::string(Choice(kHeaterKeywords, r.design.m_heaterKind));
     }},
    {{"--fuel", ValueKind::Integer, "fuel list entry (below); presets H and E", std::nullopt,
      kFuelRange},
     [](HotWaterRequest& r, const OptionValue& v) { r.fuel = v.integer; },
     [](const HotWaterRequest& r) { return FieldTextFromInt(r.fuel); }},
    {{"--calorific-value", ValueKind::Number,
      "calorific value H, W per fuel unit; overrides the preset"},
     [](HotWaterRequest& r, const OptionValue& v) { r.calorificValue = v.number; },
     [](const HotWaterRequest& r) { return FieldTextFromFloat(r.design.m_calorificValue); }},
    {{"--heater-efficiency", ValueKind::Number, "heater efficiency E, %; overrides the preset"},
     [](HotWaterRequest& r, const OptionValue& v) { r.heaterEfficiency = v.number; },
     [](const HotWaterRequest& r) { return FieldTextFromFloat(r.design.m_heaterEfficiency); }},
    {{"--report", ValueKind::Path, "also write the calculation report (GBK, CR LF) to FILE"},
     [](HotWaterRequest& r, const OptionValue& v) { r.reportPath = std::string(v.text); }},
    {{"--json", ValueKind::Flag, "print JSON instead of the readable form"},
     [](HotWaterRequest& r, const OptionValue&) { r.json = true; }},
}};

// As choosing the fuel in the list does, then what was typed over it.
void ApplyFuel(HotWaterRequest& request) {
  const FuelEntry& fuel = *LookupFuel(request.fuel);  // the option's range keeps it in the table
  request.design.m_calorificValue = request.calorificValue.value_or(fuel.calorificValue);
  request.design.m_heaterEfficiency = request.heaterEfficiency.value_or(fuel.heaterEfficiency);
}

std::string Json(const HotWaterDesign& d, int fuel, const HotWaterWorking& w) {
  JsonWriter json;
  json.BeginObject("inputs");
  json.Add("maxHourlyFlow", d.m_maxHourlyFlow);
  json.Add("hotTemp", d.m_hotTemp);
  json.Add("coldTemp", d.m_coldTemp);
  json.Add("lossFactor", d.m_lossFactor);
  json.Add("scaleFactor", d.m_scaleFactor);
  json.Add("transferCoeff", d.m_transferCoeff);
  json.Add("pipeLossPercent", d.m_pipeLossPercent);
  json.Add("pipeTempDrop", d.m_pipeTempDrop);
  json.Add("extraFlowPercent", d.m_extraFlowPercent);
  json.Add("mediumOutTemp", d.m_mediumOutTemp);
  json.Add("mediumInTemp", d.m_mediumInTemp);
  json.Add("steamPressure", d.m_steamPressure);
  json.Add("mediumKind", d.m_mediumKind);
  json.Add("heaterKind", d.m_heaterKind);
  json.Add("heaterEfficiency", d.m_heaterEfficiency);
  json.Add("calorificValue", d.m_calorificValue);
  json.Add("fuel", fuel);
  json.EndObject();
  json.BeginObject("results");
  json.Add("hourlyHeat", d.m_hourlyHeat);
  json.Add("mediumConsumption", d.m_mediumConsumption);
  json.Add("transferArea", d.m_transferArea);
  json.Add("circulationFlow", d.m_circulationFlow);
  json.Add("fuelConsumption", d.m_fuelConsumption);
  json.EndObject();
  json.BeginObject("working");
  if (w.steam) {
    json.Add("saturationTemp", w.steam->saturationTemp);
    json.Add("latentHeat", w.steam->latentHeat);
  } else {
    json.AddNull("saturationTemp");
    json.AddNull("latentHeat");
  }
  json.Add("tempDifference", w.tempDifference);
  json.Add("systemCirculation", w.circulation.system);
  json.Add("extraCirculation", w.circulation.extra);
  json.Add("pumpCirculation", w.circulation.pump);
  json.EndObject();
  return json.Finish();
}

std::string Line(std::string_view label, float value, std::string_view unit) {
  std::string line = "  " + std::string(label) + " " + FieldTextFromFloat(value);
  if (!unit.empty()) line += " " + std::string(unit);
  return line + "\n";
}

// The form's groups, labels and units. The medium consumption is in L/h with hot water, as the
// record has it, where the form's fixed text says kg/h.
std::string Readable(const HotWaterDesign& d, int fuel) {
  const bool steam = d.m_mediumKind == 0;
  const FuelEntry& entry = *LookupFuel(fuel);
  std::string text = "热水计算\n";
  text += "基本参数\n";
  text += Line("热水用量:", d.m_maxHourlyFlow, "m3/h");
  text += Line("热水温度:", d.m_hotTemp, "度");
  text += Line("冷水温度:", d.m_coldTemp, "度");
  text += std::string("热媒型式: ") + (steam ? "蒸汽" : "热水") + "\n";
  text += Line("蒸汽压力:", d.m_steamPressure, "MPa (表压)");
  text += Line("进水温度:", d.m_mediumInTemp, "度");
  text += Line("出水温度:", d.m_mediumOutTemp, "度");
  text += "加热面积计算参数\n";
  text += Line("水垢系数ε:", d.m_scaleFactor, "");
  text += Line("传热系数K:", d.m_transferCoeff, "W/平米.度");
  text += Line("热损系数C:", d.m_lossFactor, "");
  text += std::string("加热方式: ") + (d.m_heaterKind == 0 ? "容积式" : "即热式") + "\n";
  text += "循环流量及扬程参数\n";
  text += Line("热损占小时耗热:", d.m_pipeLossPercent, "%");
  text += Line("热水温差[5-15]：", d.m_pipeTempDrop, "度");
  text += Line("循环附加流量占小时用量:", d.m_extraFlowPercent, "%");
  text += std::string("燃料耗量: ") + entry.listLabel + "\n";
  text += Line("发热量:", d.m_calorificValue, "W");
  text += Line("加热器效率:", d.m_heaterEfficiency, "%");
  text += "结果\n";
  text += Line("耗热量:", d.m_hourlyHeat, "kW");
  text += Line("热媒耗量:", d.m_mediumConsumption, steam ? "kg/h" : "L/h");
  text += Line("传热面积:", d.m_transferArea, "m2");
  text += Line("循环流量:", d.m_circulationFlow, "m3/h");
  text += Line("燃料消耗量：", d.m_fuelConsumption, entry.formUnit);
  return text;
}

// " 0 煤, 1 重油, ...": the list's entries by their index.
std::string FuelList() {
  std::string list;
  for (std::size_t i = 0; i < FuelCatalogue.size(); ++i) {
    list += (i == 0 ? " " : ", ") + std::to_string(i) + " " + FuelCatalogue[i].listLabel;
  }
  return list;
}

}  // namespace

ParseStatus ParseHotWaterCommand(std::span<const std::string_view> args, HotWaterRequest& request,
                                 std::string& error) {
  ApplyOpeningValues(request.design);
  const ParseStatus status = ParseOptions<HotWaterRequest>(args, kOptions, request, error);
  if (status == ParseStatus::Run) ApplyFuel(request);
  return status;
}

int RunHotWaterCommand(const HotWaterRequest& request, std::ostream& out, std::ostream& err) {
  std::optional<CalculationReport> report;
  if (request.reportPath) {
    report.emplace();
    if (!report->OpenPath(*request.reportPath)) {
      err << "tavo-calc hotwater: " << report->ErrorText() << '\n';
      return 1;
    }
  }
  HotWaterDesign d = request.design;
  const HotWaterRunResult run =
      RunHotWaterCalculation(d, report ? &*report : nullptr, request.fuel);
  out << (request.json ? Json(d, request.fuel, run.working) + "\n" : Readable(d, request.fuel));
  if (report && !run.reportWritten) {
    err << "tavo-calc hotwater: " << report->ErrorText() << '\n';
    return 1;
  }
  return 0;
}

std::string HotWaterHelp() {
  HotWaterRequest opening;
  ApplyOpeningValues(opening.design);
  ApplyFuel(opening);
  return "usage: tavo-calc hotwater [options]\n"
         "The hot-water system calculation: hourly heat, heating-medium consumption, transfer\n"
         "area, circulation flow and fuel consumption. A missing option keeps the dialog's\n"
         "opening value.\n\n"
         "options (--name VALUE or --name=VALUE):\n" +
         OptionHelp<HotWaterRequest>(kOptions, opening) + "\nfuels:" + FuelList() + "\n";
}
