// The orifice chapter: the tool has no report, so the working is the book's own text, its
// numbers the record's and those the core's steps give, each printed with enough digits that
// the line recomputes.
#include "book/orifice_chapter.h"

#include "book/chapter_parts.h"
#include "book/display_precision.h"
#include "book/run_notes.h"
#include "orifice/calculate_orifice.h"
#include "orifice/nominal_diameter_table.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"

namespace {

constexpr double kMegapascalsPerMetreOfWater = 0.00980665;
// The working's formula lines spell out 9.81 as text, and AppendWorking does the same with
// 0.00980665, so a change to either constant must be made in those strings too.
constexpr double kGravity = 9.81;            // m/s², as the calculation takes it
constexpr int kStraightLengthDiameters = 5;  // GB 50974-2014 §10.3.1
constexpr const char kClause[] = "GB 50974-2014 §10.3.1";

std::string Number(float v) { return FieldTextFromFloat(v); }

// The steps of the working: the velocity, ξ, the relation solved.
enum OrificeStep { kVelocityStep = 1, kResistanceStep = 2, kSolutionStep = 3 };

// The default takes in the remaining quantities, so each warning falls on one of the three steps
// for which AppendWorking places notes.
int OrificeStepOf(const OrificeWarning& warning) {
  switch (warning.quantity) {
    case OrificeQuantity::Flow:
      return kVelocityStep;
    case OrificeQuantity::UpstreamDN:
      return kResistanceStep;
    default:
      return kSolutionStep;
  }
}

// Both diameters are looked up again here besides the outcome, because OrificeChapter reads their
// inner diameters once this holds. The chapter and the summary row share this test and so agree on
// whether a case was computed.
bool Computed(const OrificeRun& run) {
  return run.outcome == OrificeOutcome::Calculated &&
         FindNominalDiameter(run.design.m_upstreamDN) &&
         FindNominalDiameter(run.design.m_downstreamDN);
}

// d1 and d2 may be null for a nominal size missing from the table; the row then says so in place
// of the inner diameter.
BookTable Inputs(const OrificePlateDesign& d, const NominalDiameter* d1,
                 const NominalDiameter* d2) {
  BookTable t = QuantityTable();
  t.widths = {5, 2, 6, 2};  // the nominal size and its inner diameter on one line
  const auto inner = [](const NominalDiameter* dn) {
    return dn ? "，计算内径 " + Number(dn->inner) + " mm" : std::string("，不在公称直径表中");
  };
  t.rows.push_back({"孔板前管径", "D1", "DN" + FieldTextFromInt(d.m_upstreamDN) + inner(d1), "mm"});
  t.rows.push_back(
      {"孔板后管径", "D2", "DN" + FieldTextFromInt(d.m_downstreamDN) + inner(d2), "mm"});
  t.rows.push_back({"流量", "Q", Number(d.m_flow), "L/s"});
  // Lists just the known one of head and bore. The other is the result, and showing it among the
  // inputs would make it look entered.
  if (d.m_solveFor == 0) {
    t.rows.push_back({"要减压力（已知，求孔板直径）", "H", Number(d.m_headLoss), "mH₂O"});
  } else {
    t.rows.push_back({"孔板直径（已知，求要减压力）", "d", Number(d.m_orificeDiameter), "mm"});
  }
  return t;
}

// The velocity is taken in the pipe after the plate, hence D2. The flow goes from L/s to m³/s and
// the diameter from mm to m, each a shift of three decimals. For 10 L/s in a 100 mm bore, v =
// 4×0.01/(3.1416×0.1²), about 1.273 m/s. v itself is passed in, so later steps print the same
// number.
void AppendVelocity(std::vector<BookBlock>& b, const OrificePlateDesign& d, float innerD2,
                    float v) {
  b.push_back(SubheadingBlock("1、孔板后管道的平均流速"));
  b.push_back(FormulaBlock("v = 4·Q/(π·D2²)，Q 以 m³/s 计，D2 以 m 计，π 取 3.1416"));
  b.push_back(FormulaBlock("v = 4×" + ScaledFieldText(d.m_flow, 3, 3) + "/(3.1416×" +
                           ScaledFieldText(innerD2, 3, 3) + "²) = " + Number(v) + " m/s"));
}

// Mode 0: ξ from the head, then the relation solved for n = d²/D².
void AppendBore(std::vector<BookBlock>& b, const OrificePlateDesign& d, float innerD1, float v) {
  // Everything here is rebuilt for printing; the bore is already in the design. The ξ line still
  // belongs to step 2, which AppendWorking opened, so it is pushed before the heading of step 3.
  const double xi = 2 * kGravity * double{d.m_headLoss} / (double{v} * v);
  const double a = BoreFactor(d.m_headLoss, v);
  // Multiplying the relation out gives A·n² − (1.175·A + 1.75)·n + 1.925 = 0, and the 7.7 in the
  // printed root is 4×1.925. At n = 1.1 the left side is −0.0825·A, below zero for positive A, so
  // the roots lie on either side of 1.1. The larger would mean a bore wider than the pipe, which
  // is why the smaller is taken. For ξ = 16: A = 5, B = 7.625, n ≈ 0.3193, and a 100 mm pipe gets
  // a bore of about 56.5 mm.
  const double bb = a * 1.175 + 1.75;
  const double ratio = d.m_orificeDiameter * 0.001 / (innerD1 * 0.001);
  // n is taken back from the stored bore instead of solving the quadratic again, so the line for d
  // starts from an n that belongs to the printed result.
  const double n = ratio * ratio;
  b.push_back(FormulaBlock("ξ = 2g·H/v² = 2×9.81×" + Number(d.m_headLoss) + "/" + Number(v) +
                           "² = " + Format("%.6f", xi)));
  b.push_back(SubheadingBlock("3、解关系式求孔板直径"));
  b.push_back(
      FormulaBlock("由 √ξ + 1 = 1.75·(1.1 − n)/(n·(1.175 − n)) 得 A·n² − B·n + 1.925 = 0，取小根"));
  b.push_back(FormulaBlock("A = √ξ + 1 = √" + Format("%.6f", xi) + " + 1 = " + Format("%.6f", a)));
  b.push_back(FormulaBlock("B = 1.175·A + 1.75 = 1.175×" + Format("%.6f", a) +
                           " + 1.75 = " + Format("%.6f", bb)));
  b.push_back(
      FormulaBlock(Format("n = (%.6f − √(%.6f² − 7.7×%.6f))/(2×%.6f) = %.6f", bb, bb, a, a, n)));
  b.push_back(FormulaBlock("d = √n·D1 = √" + Format("%.6f", n) + "×" + Number(innerD1) + " = " +
                           Number(d.m_orificeDiameter) + " mm"));
}

// Mode 1: n from the bore, ξ from n, the head from ξ.
void AppendHeadLoss(std::vector<BookBlock>& b, const OrificePlateDesign& d, float innerD1,
                    float v) {
  // The relation of AppendBore read the other way, with no equation to solve. For a 50 mm bore in
  // a 100 mm pipe, n = 0.25 and the root is 0.85×7/0.925 − 1 = 5.4324, so ξ ≈ 29.511; at v = 1 m/s
  // the head is 29.511/19.62 ≈ 1.504 mH₂O. A zero bore would divide by zero, so this needs a
  // computed case.
  const double ratio = d.m_orificeDiameter * 0.001 / (innerD1 * 0.001);
  const double n = ratio * ratio;
  const double root = (1.1 - n) * (1.75 / n) / (1.175 - n) - 1;
  b.push_back(FormulaBlock("n = (d/D1)² = (" + Number(d.m_orificeDiameter) + "/" + Number(innerD1) +
                           ")² = " + Format("%.6f", n)));
  b.push_back(FormulaBlock(
      Format("ξ = (1.75×(1.1 − %.6f)/(%.6f×(1.175 − %.6f)) − 1)² = %.6f", n, n, n, root * root)));
  b.push_back(SubheadingBlock("3、由孔板直径求水头损失"));
  b.push_back(FormulaBlock("H = ξ·v²/(2g) = " + Format("%.6f", root * root) + "×" + Number(v) +
                           "²/(2×9.81) = " + Number(d.m_headLoss) + " mH₂O"));
}

// Both inner diameters must come from table entries that were found. v depends on D2 while n and
// ξ's formula use D1, so swapping the two arguments would change the whole working without any
// error.
void AppendWorking(BookChapter& chapter, const OrificeRun& run, float innerD1, float innerD2) {
  const OrificePlateDesign& d = run.design;
  const float v = FlowVelocity(d.m_flow, innerD2);
  auto& b = chapter.blocks;
  AppendVelocity(b, d, innerD2, v);
  AppendStepNotes(b, run.warnings, kVelocityStep, OrificeStepOf);
  b.push_back(SubheadingBlock("2、孔板的局部阻力系数"));
  b.push_back(FormulaBlock("H = ξ·v²/(2g)，g = 9.81 m/s²"));
  b.push_back(FormulaBlock("ξ = (1.75·(D1²/d²)·(1.1 − n)/(1.175 − n) − 1)²，n = d²/D1²，D1 = " +
                           Number(innerD1) + " mm"));
  // The notes of step 2 stand after the general formula and before its numbers, which the branch
  // below writes: ξ comes from the head in one mode and from the bore in the other. Both branches
  // also open step 3.
  AppendStepNotes(b, run.warnings, kResistanceStep, OrificeStepOf);
  if (d.m_solveFor == 0) {
    AppendBore(b, d, innerD1, v);
  } else {
    AppendHeadLoss(b, d, innerD1, v);
  }
  // Both modes end here, as the head is known by now, whether entered or computed. 5 mH₂O gives
  // 5×0.00980665 = 0.049033 MPa.
  b.push_back(FormulaBlock("ΔP = " + Number(d.m_headLoss) + "×0.00980665 = " +
                           Format("%.6f", d.m_headLoss * kMegapascalsPerMetreOfWater) +
                           " MPa（1 mH₂O = 0.00980665 MPa）"));
  AppendStepNotes(b, run.warnings, kSolutionStep, OrificeStepOf);
}

// The results, and the least straight lengths before and after the plate (5 diameters each).
BookTable Results(const OrificeRun& run, float innerD1, float innerD2) {
  const OrificePlateDesign& d = run.design;
  std::vector<std::size_t> notes;
  for (std::size_t i = 0; i < run.warnings.size(); ++i) notes.push_back(i);
  // Every note stands for the one result of the case's mode.
  const std::string mark = NoteMark(notes);
  // The mark goes to what was computed: the bore in mode 0, otherwise the head and also ΔP, which
  // is derived from it. The entered value is never marked.
  const std::string boreMark = d.m_solveFor == 0 ? mark : "";
  const std::string headMark = d.m_solveFor == 0 ? "" : mark;
  const auto row = [](const char* name, const char* symbol, BookQuantity q, double value,
                      const std::string& mark) {
    return std::vector<std::string>{name, symbol, BookFigure(q, value) + mark, PrecisionOf(q).unit};
  };
  BookTable t = QuantityTable();
  t.rows.push_back(row("孔板直径", "d", BookQuantity::Bore, d.m_orificeDiameter, boreMark));
  t.rows.push_back(
      row("要减压力（水头损失）", "H", BookQuantity::HeadLoss, d.m_headLoss, headMark));
  t.rows.push_back(row("要减压力（压力）", "ΔP", BookQuantity::Pressure,
                       d.m_headLoss * kMegapascalsPerMetreOfWater, headMark));
  // Shows the product as well as its value, so an inner diameter of 106 mm reads "5×106 = 530".
  // The text from Number lives until the whole return expression is done, so the pointer from
  // c_str() stays valid inside Format.
  const auto length = [](const char* name, const char* symbol, float inner) {
    return std::vector<std::string>{
        name, symbol,
        Format("%d×%s = %.0f", kStraightLengthDiameters, Number(inner).c_str(),
               kStraightLengthDiameters * double{inner}),
        "mm"};
  };
  t.rows.push_back(length("孔板前直管段最小长度", "L1", innerD1));
  t.rows.push_back(length("孔板后直管段最小长度", "L2", innerD2));
  return t;
}

// The conformity of a computed plate: the clause's limits kept, or not, or a result that is not
// a number.
std::string Conformity(const OrificeRun& run) {
  // A warning that is not a design rule wins wherever it stands in the list: with a rule first and
  // another kind second, the loop still returns the notes mark, since no verdict can rest on such
  // a result. Rules alone give "不符合", an empty list "符合".
  bool rule = false;
  for (const OrificeWarning& w : run.warnings) {
    if (!w.IsDesignRule()) return StandingMark(BookStanding::WithNotes);
    rule = true;
  }
  return rule ? "不符合" : "符合";
}

}  // namespace

// The run must hold an OrificeRun, or std::get throws. d1 and d2 may be null up to the Computed
// test: Inputs accepts that, while the working and the results need both.
BookChapter OrificeChapter(const Calculation& calculation, const CalculationRun& run) {
  BookChapter chapter = ChapterStart(calculation.name, calculation.note);
  const OrificeRun& orifice = std::get<OrificeRun>(run);
  const OrificePlateDesign& d = orifice.design;
  const NominalDiameter* d1 = FindNominalDiameter(d.m_upstreamDN);
  const NominalDiameter* d2 = FindNominalDiameter(d.m_downstreamDN);
  chapter.blocks.push_back(HeadingBlock("计算参数"));
  chapter.blocks.push_back(TableBlock(Inputs(d, d1, d2)));
  // The inputs stay in the chapter, and the outcome's message stands where the results would be.
  // Returning here also keeps the null diameters away from the dereferences below.
  if (!Computed(orifice)) {
    chapter.standing = BookStanding::NotComputed;
    chapter.blocks.push_back(HeadingBlock("计算结果"));
    chapter.blocks.push_back(
        ParagraphBlock(std::string(OrificeOutcomeMessage(orifice.outcome)) + " 本计算未能进行。"));
    return chapter;
  }
  if (!orifice.warnings.empty()) chapter.standing = BookStanding::WithNotes;
  chapter.blocks.push_back(HeadingBlock("计算过程"));
  AppendWorking(chapter, orifice, d1->inner, d2->inner);
  chapter.blocks.push_back(HeadingBlock("计算结果"));
  chapter.blocks.push_back(TableBlock(Results(orifice, d1->inner, d2->inner)));
  // Gets the same vector whose positions Results used for its marks, so it must be passed
  // unfiltered and in the same order.
  AppendRunNotes(chapter, orifice.warnings);
  return chapter;
}

// Seven headers and seven widths, matched by the seven cells of OrificeSummaryRow. The widths add
// up to 119 mm, the same as the hot-water summary's.
BookTable OrificeSummaryColumns() {
  BookTable t;
  t.header = {"D1/D2",
              "Q L/s",
              "求",
              "孔径 d mm",
              "H mH₂O",
              "ΔP MPa",
              std::string("符合性（") + kClause + "）"};
  t.widths = {27, 13, 11, 14, 14, 14, 26};  // mm of the 155 mm the text is wide
  return t;
}

// The calculation itself is not needed, since the run's design holds all that is printed. Three
// cells are common to both paths and four more follow on each.
std::vector<std::string> OrificeSummaryRow(const Calculation&, const CalculationRun& run) {
  const OrificeRun& orifice = std::get<OrificeRun>(run);
  const OrificePlateDesign& d = orifice.design;
  std::vector<std::string> row = {
      "DN" + FieldTextFromInt(d.m_upstreamDN) + "/DN" + FieldTextFromInt(d.m_downstreamDN),
      Number(d.m_flow), d.m_solveFor == 0 ? "孔径" : "减压"};
  if (!Computed(orifice)) {
    // An uncomputed row shows the entered value and leaves the wanted one blank, so a leftover
    // number in the design cannot pass for a result. ΔP stays blank in both modes, even where the
    // head was entered.
    const bool bore = d.m_solveFor == 0;
    row.insert(row.end(), {bore ? "" : BookFigure(BookQuantity::Bore, d.m_orificeDiameter),
                           bore ? BookFigure(BookQuantity::HeadLoss, d.m_headLoss) : "", "",
                           StandingMark(BookStanding::NotComputed)});
    return row;
  }
  row.push_back(BookFigure(BookQuantity::Bore, d.m_orificeDiameter));
  row.push_back(BookFigure(BookQuantity::HeadLoss, d.m_headLoss));
  row.push_back(BookFigure(BookQuantity::Pressure, d.m_headLoss * kMegapascalsPerMetreOfWater));
  row.push_back(Conformity(orifice));
  return row;
}

// Takes no calculation, so the text is the same for any project. It names L1 and L2 as the results
// table labels them, and writes out the factor 5 that kStraightLengthDiameters holds, so both must
// change together.
std::vector<BookBlock> OrificeInstallationRules() {
  return {HeadingBlock("减压孔板的设置要求"),
          ParagraphBlock(std::string("按《消防给水及消火栓系统技术规范》") + kClause +
                         "，减压孔板应设在直径不小于 50 mm 的水平直管段上，前后管段的长度均"
                         "不宜小于该管段直径的 5 倍；孔口直径不应小于设置管段直径的 30%，且不应"
                         "小于 20 mm；应采用不锈钢板材制作。各孔板前后直管段的最小长度 L1、L2 "
                         "见其计算结果。")};
}
