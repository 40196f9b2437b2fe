// The orifice chapter: the tool has no report, so the working is the book's own text, its
// numbers the record's and those the core's steps give.
#include "book/orifice_chapter.h"

#include "book/chapter_parts.h"
#include "book/run_notes.h"
#include "orifice/calculate_orifice.h"
#include "orifice/nominal_diameter_table.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"

namespace {

constexpr double kMegapascalsPerMetreOfWater = 0.00980665;
constexpr double kGravity = 9.81;            // m/s², as the calculation takes it
constexpr int kStraightLengthDiameters = 5;  // GB 50974-2014 §10.3.1

std::string Number(float v) { return FieldTextFromFloat(v); }

std::string Megapascals(float headLoss) {
  return Format("%.6f", headLoss * kMegapascalsPerMetreOfWater);
}

BookTable Inputs(const OrificePlateDesign& d, const NominalDiameter* d1,
                 const NominalDiameter* d2) {
  BookTable t = QuantityTable();
  const auto inner = [](const NominalDiameter* dn) {
    return dn ? "，计算内径 " + Number(dn->inner) + " mm" : std::string("，不在公称直径表中");
  };
  t.rows.push_back({"孔板前管径", "D1", "DN" + FieldTextFromInt(d.m_upstreamDN) + inner(d1), "mm"});
  t.rows.push_back(
      {"孔板后管径", "D2", "DN" + FieldTextFromInt(d.m_downstreamDN) + inner(d2), "mm"});
  t.rows.push_back({"流量", "Q", Number(d.m_flow), "L/s"});
  if (d.m_solveFor == 0) {
    t.rows.push_back({"已知条件", "", "要减压力（求孔板直径）", ""});
    t.rows.push_back({"要减压力", "H", Number(d.m_headLoss), "mH2O"});
  } else {
    t.rows.push_back({"已知条件", "", "孔板直径（求要减压力）", ""});
    t.rows.push_back({"孔板直径", "d", Number(d.m_orificeDiameter), "mm"});
  }
  return t;
}

// The working of a case whose two diameters are in the table: D1's and D2's inner diameters.
void AppendWorking(BookChapter& chapter, const OrificePlateDesign& d, float innerD1,
                   float innerD2) {
  const float v = FlowVelocity(d.m_flow, innerD2);
  const double upstream = innerD1 * 0.001;
  const double ratio = d.m_orificeDiameter * 0.001 / upstream;
  const double n = ratio * ratio;
  const double xi = 2 * kGravity * double{d.m_headLoss} / (double{v} * v);
  auto& b = chapter.blocks;
  b.push_back(SubheadingBlock("1、孔板后管道的平均流速"));
  b.push_back(FormulaBlock("v = 4Q/(π·D2²)，Q 以 m3/s 计，π 取 3.1416"));
  b.push_back(FormulaBlock("v = 0.004×" + Number(d.m_flow) + "/(3.1416×" +
                           Format("%.5f", innerD2 * 0.001) + "²) = " + Number(v) + " m/s"));
  b.push_back(SubheadingBlock("2、孔板的局部阻力系数"));
  b.push_back(FormulaBlock("H = ξ·v²/(2g)，g = 9.81 m/s²"));
  b.push_back(FormulaBlock(
      "ξ = (1.75·(D²/d²)·(1.1 − n)/(1.175 − n) − 1)²，n = d²/D²，D = " + Number(innerD1) + " mm"));
  if (d.m_solveFor == 0) {
    const double aPrime = BoreFactor(d.m_headLoss, v);
    b.push_back(FormulaBlock("ξ = 2g·H/v² = 2×9.81×" + Number(d.m_headLoss) + "/" + Number(v) +
                             "² = " + Format("%.4f", xi)));
    b.push_back(SubheadingBlock("3、解关系式求孔板直径"));
    b.push_back(FormulaBlock("令 A = √ξ + 1 = " + Format("%.6f", aPrime) +
                             "，B = 1.175·A + 1.75 = " + Format("%.6f", aPrime * 1.175 + 1.75)));
    b.push_back(FormulaBlock("A·n² − B·n + 1.925 = 0，取小根 n = (B − √(B² − 7.7·A))/(2A) = " +
                             Format("%.6f", n)));
    b.push_back(FormulaBlock("d = √n·D = √" + Format("%.6f", n) + "×" + Number(innerD1) + " = " +
                             Number(d.m_orificeDiameter) + " mm"));
  } else {
    b.push_back(SubheadingBlock("3、由孔板直径求水头损失"));
    b.push_back(FormulaBlock("n = (d/D)² = (" + Number(d.m_orificeDiameter) + "/" +
                             Number(innerD1) + ")² = " + Format("%.6f", n)));
    b.push_back(FormulaBlock("ξ = " + Format("%.4f", xi)));
    b.push_back(FormulaBlock("H = ξ·v²/(2g) = " + Format("%.4f", xi) + "×" + Number(v) +
                             "²/(2×9.81) = " + Number(d.m_headLoss) + " mH2O"));
  }
  b.push_back(FormulaBlock("H = " + Number(d.m_headLoss) + " mH2O = " + Megapascals(d.m_headLoss) +
                           " MPa（1 mH2O = 0.00980665 MPa）"));
}

BookTable Results(const OrificePlateDesign& d) {
  BookTable t = QuantityTable();
  t.rows.push_back({"孔板直径", "d", Number(d.m_orificeDiameter), "mm"});
  t.rows.push_back({"要减压力（水头损失）", "H", Number(d.m_headLoss), "mH2O"});
  t.rows.push_back({"要减压力（压力）", "ΔP", Megapascals(d.m_headLoss), "MPa"});
  return t;
}

void AppendStraightLengths(BookChapter& chapter, float innerD1, float innerD2) {
  const auto length = [](float inner) {
    return Format("%d×%s mm = %.0f mm", kStraightLengthDiameters, Number(inner).c_str(),
                  kStraightLengthDiameters * double{inner});
  };
  chapter.blocks.push_back(HeadingBlock("设置要求"));
  chapter.blocks.push_back(ParagraphBlock(
      "按《消防给水及消火栓系统技术规范》GB 50974-2014 第10.3.1条，减压孔板应设在直径不小于"
      "50mm的水平直管段上，前后管段的长度均不宜小于该管段直径的5倍；孔口直径不应小于设置管段"
      "直径的30%，且不应小于20mm；应采用不锈钢板材制作。"));
  chapter.blocks.push_back(FormulaBlock("孔板前直管段长度不宜小于 " + length(innerD1)));
  chapter.blocks.push_back(FormulaBlock("孔板后直管段长度不宜小于 " + length(innerD2)));
}

}  // namespace

BookChapter OrificeChapter(const Calculation& calculation, const CalculationRun& run) {
  BookChapter chapter = ChapterStart(calculation.name, calculation.note);
  const OrificeRun& orifice = std::get<OrificeRun>(run);
  const OrificePlateDesign& d = orifice.design;
  const NominalDiameter* d1 = FindNominalDiameter(d.m_upstreamDN);
  const NominalDiameter* d2 = FindNominalDiameter(d.m_downstreamDN);
  chapter.blocks.push_back(HeadingBlock("计算参数"));
  chapter.blocks.push_back(TableBlock(Inputs(d, d1, d2)));
  const OrificeOutcome outcome = orifice.outcome;
  if (outcome != OrificeOutcome::Calculated || !d1 || !d2) {
    chapter.blocks.push_back(HeadingBlock("计算结果"));
    chapter.blocks.push_back(
        ParagraphBlock(std::string(OrificeOutcomeMessage(outcome)) + " 本计算未能进行。"));
    return chapter;
  }
  chapter.blocks.push_back(HeadingBlock("计算过程"));
  AppendWorking(chapter, d, d1->inner, d2->inner);
  chapter.blocks.push_back(HeadingBlock("计算结果"));
  chapter.blocks.push_back(TableBlock(Results(d)));
  AppendStraightLengths(chapter, d1->inner, d2->inner);
  AppendRunNotes(chapter, orifice.warnings);
  return chapter;
}
