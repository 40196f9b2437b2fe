// The orifice tool of tavo-calc over CalculateOrifice.
#include "cli/orifice_command.h"

#include <array>

#include "cli/json_writer.h"
#include "orifice/calculate_orifice.h"
#include "platform/core/field_text.h"

namespace {

constexpr std::string_view kKnownKeywords[] = {"head-loss", "diameter"};  // m_solveFor 0, 1

// Any nonzero mode computes the head loss.
std::string_view KnownKeyword(int solveFor) { return kKnownKeywords[solveFor == 0 ? 0 : 1]; }

using OrificeOption = Option<OrificeRequest>;

template <auto Field>
OrificeOption Input(std::string_view name, std::string_view description) {
  return FieldOption<OrificeRequest, Field>(name, description);
}

const std::array<OrificeOption, 7> kOptions{{
    Input<&OrificePlateDesign::m_upstreamDN>("--upstream-dn",
                                             "nominal diameter D1 before the plate, mm"),
    Input<&OrificePlateDesign::m_downstreamDN>("--downstream-dn",
                                               "nominal diameter D2 after the plate, mm"),
    Input<&OrificePlateDesign::m_flow>("--flow", "flow, L/s"),
    {{"--known", ValueKind::Keyword,
      "the known quantity: head-loss gives the bore, diameter the head loss", std::nullopt,
      std::nullopt, kKnownKeywords},
     [](OrificeRequest& r, const OptionValue& v) { r.design.m_solveFor = v.integer; },
     [](const OrificeRequest& r) { return std::string(KnownKeyword(r.design.m_solveFor)); }},
    Input<&OrificePlateDesign::m_headLoss>("--head-loss", "head to take away, mH2O"),
    Input<&OrificePlateDesign::m_orificeDiameter>("--orifice-diameter", "bore Dj of the plate, mm"),
    {{"--json", ValueKind::Flag, "print JSON instead of the readable form"},
     [](OrificeRequest& r, const OptionValue&) { r.json = true; }},
}};

const char* OutcomeName(OrificeOutcome outcome) {
  switch (outcome) {
    case OrificeOutcome::Calculated:
      return "Calculated";
    case OrificeOutcome::BadUpstreamDiameter:
      return "BadUpstreamDiameter";
    case OrificeOutcome::BadDownstreamDiameter:
      return "BadDownstreamDiameter";
  }
  return "";
}

std::string Json(const OrificePlateDesign& given, const OrificePlateDesign& result,
                 OrificeOutcome outcome) {
  JsonWriter json;
  json.BeginObject("inputs");
  json.Add("orificeDiameter", given.m_orificeDiameter);
  json.Add("headLoss", given.m_headLoss);
  json.Add("solveFor", given.m_solveFor);
  json.Add("upstreamDN", given.m_upstreamDN);
  json.Add("downstreamDN", given.m_downstreamDN);
  json.Add("flow", given.m_flow);
  json.EndObject();
  json.Add("outcome", OutcomeName(outcome));
  json.Add("orificeDiameter", result.m_orificeDiameter);
  json.Add("headLoss", result.m_headLoss);
  return json.Finish();
}

// The form's labels and units; the quantity that was found comes last.
std::string Readable(const OrificePlateDesign& d) {
  const std::string known =
      d.m_solveFor == 0 ? "要减压力" : "孔板直径";  // the radio buttons' texts
  const std::string headLoss = "要减压力 " + FieldTextFromFloat(d.m_headLoss) + " mH2O\n";
  const std::string bore = "孔板直径Dj " + FieldTextFromFloat(d.m_orificeDiameter) + " mm\n";
  return "减压孔板计算\n"
         "板前管径D1 " +
         FieldTextFromInt(d.m_upstreamDN) +
         " mm\n"
         "板后管径D2 " +
         FieldTextFromInt(d.m_downstreamDN) +
         " mm\n"
         "流量 " +
         FieldTextFromFloat(d.m_flow) +
         " L/s\n"
         "已知条件: " +
         known + "\n" + (d.m_solveFor == 0 ? headLoss + bore : bore + headLoss);
}

}  // namespace

ParseStatus ParseOrificeCommand(std::span<const std::string_view> args, OrificeRequest& request,
                                std::string& error) {
  ApplyOpeningValues(request.design);
  return ParseOptions<OrificeRequest>(args, kOptions, request, error);
}

int RunOrificeCommand(const OrificeRequest& request, std::ostream& out, std::ostream& err) {
  OrificePlateDesign d = request.design;
  const OrificeOutcome outcome = CalculateOrifice(d);
  if (request.json) {
    out << Json(request.design, d, outcome) << '\n';
  } else if (outcome == OrificeOutcome::Calculated) {
    out << Readable(d);
  }
  if (outcome == OrificeOutcome::Calculated) return 0;
  err << "tavo-calc orifice: " << OrificeOutcomeMessage(outcome) << '\n';
  return 1;
}

std::string OrificeHelp() {
  OrificeRequest opening;
  ApplyOpeningValues(opening.design);
  return "usage: tavo-calc orifice [options]\n"
         "The pressure-reducing orifice plate: the bore for a head loss, or the head loss of a\n"
         "bore. A missing option keeps the dialog's opening value.\n\n"
         "options (--name VALUE or --name=VALUE):\n" +
         OptionHelp<OrificeRequest>(kOptions, opening);
}
