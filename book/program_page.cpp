// The page on the program, in the words of the README's account of the calculations.
#include "book/program_page.h"

#include <cmath>
#include "book/chapter_parts.h"

#include "book/display_precision.h"

namespace {

// Builds the book's page on the program as one chapter of headings, paragraphs and tables in
// reading order. Three helpers return the tables, and ProgramPage places them among its text. The
// precisions table is filled from PrecisionOf, whereas the formulas and their constants are
// literal text that a change in the calculations does not reach.
BookTable Units() {
  BookTable t;
  t.header = {"量", "单位"};
  t.widths = {3, 5};
  t.rows = {
      {"流量", "m³/h（热水）；L/s（减压孔板）"},
      {"温度、温差", "°C"},
      {"蒸汽压力", "MPa（表压）"},
      {"小时耗热量", "kW（公式中以 W 计处另注）"},
      {"热媒耗量", "kg/h（蒸汽）；L/h（高温热水）"},
      {"传热系数", "W/(m²·°C)"},
      {"传热面积", "m²"},
      {"燃料耗量", "kg/h（煤、重油）；m³/h（城市煤气、天然气）；kW（电）"},
      {"发热量", "W·h/kg（煤、重油）；W·h/m³（城市煤气、天然气）；W·h/(kW·h)（电）"},
      {"管径、孔径", "mm"},
      {"水头损失", "mH₂O；MPa（1 mH₂O = 0.00980665 MPa）"},
  };
  return t;
}

// Gives one row per quantity, so one newly counted in kBookQuantities appears here without an
// edit.
BookTable Precisions() {
  BookTable t;
  t.header = {"计算结果", "修约间隔"};
  t.widths = {3, 5};
  // The index is cast straight to BookQuantity, so the enumerators must run from 0 to
  // kBookQuantities - 1 without gaps.
  for (std::size_t i = 0; i < kBookQuantities; ++i) {
    const BookPrecision p = PrecisionOf(static_cast<BookQuantity>(i));
    // The rounding step is one unit of the last decimal kept: 2 decimals give 10^-2, written with
    // the same 2 decimals as 0.01, and 0 decimals give 1.
    t.rows.push_back({p.name, Fixed(p.decimals, std::pow(10.0, -p.decimals)) + " " + p.unit});
  }
  return t;
}

BookTable Standards() {
  BookTable t;
  t.header = {"计算", "依据"};
  t.widths = {2, 6};
  t.rows = {
      {"热水系统", "《建筑给水排水设计标准》GB 50015-2019"},
      {"减压孔板",
       "《消防给水及消火栓系统技术规范》GB 50974-2014，孔板的管径、孔径限值及设置要求"
       "按第10.3.1条"},
  };
  return t;
}

}  // namespace

BookChapter ProgramPage(const std::string& projectFileName, const std::string& generated) {
  BookChapter page;
  page.title = "计算程序";
  // The version and platform macros must expand to string literals, since they are joined to their
  // neighbours at compile time; the two arguments are inserted unchanged at run time.
  page.blocks = {
      ParagraphBlock("本计算书由 tavo " TAVO_BOOK_VERSION "（" TAVO_BOOK_PLATFORM "）于 " +
                     generated + " 据项目文件“" + projectFileName +
                     "”计算并生成。tavo 是建筑给水排水设计计算程序，含热水系统计算与减压孔板计算"
                     "两种工具；同一计算亦可由其命令行程序 tavo-calc 完成，结果相同。"),
      HeadingBlock("设计依据"),
      TableBlock(Standards()),
      ParagraphBlock("热水系统计算中系统热损失系数 C、水垢系数 ε、配水管道热损失与温差的一般"
                     "采用值，取自程序热水计算报告的公式说明；燃料发热量与加热器效率的参考范围"
                     "取自程序的参数选择说明。各计算的提示均注明其范围的来源。"),
      HeadingBlock("计算公式"),
      ParagraphBlock(
          "热水系统：小时耗热量 Q = c·m·Δt/3600，水的比热 c = 4.19 kJ/(kg·°C)；热媒耗量"
          " G = 1.15×3600·Q/Δi（蒸汽，汽化潜热 Δi 按表压查饱和蒸汽表）或 G = 1.15×3600·Q/"
          "(c·Δt)（高温热水），1.15 为固定附加系数；加热面积 F = C·Q/(ε·K·Δt)，容积式"
          "加热器取热媒与被加热水的算术平均温差，即热式取对数平均温差，热媒进口与冷水、"
          "热媒出口与热水各为一端；系统循环流量 Qx = 3.6·Qs/(c·Δt)，Qs 为配水管道热损失；"
          "循环附加流量 Qf 按最大时热水用量的百分数计；燃料耗量 Gr = Q/(H·E)，Q 以 W "
          "计，H 为燃料发热量，E 为加热器效率（以小数计）。"),
      ParagraphBlock("减压孔板：孔板的局部阻力系数 ξ = (1.75·(D²/d²)·(1.1 − d²/D²)/(1.175 − d²/D²)"
                     " − 1)²，孔板的水头损失 H = ξ·v²/(2g)，g = 9.81 m/s²；D 为孔板前管道的计算"
                     "内径，d 为孔径，v = 4·Q/(π·D2²) 为孔板后管道的平均流速。已知水头损失时解此"
                     "关系式求孔径，已知孔径时求水头损失。公称直径按程序的公称直径表取计算内径。"),
      ParagraphBlock("数值：输入值与结果均为单精度数，按固定的运算次序以双精度计算；计算过程中的"
                     "数字与程序的文本计算书位数相同，结果表与汇总表按下表修约；tavo-calc、其 "
                     "JSON 输出及项目文件保留全部位数。"),
      HeadingBlock("单位"),
      TableBlock(Units()),
      HeadingBlock("结果的修约"),
      TableBlock(Precisions()),
  };
  return page;
}
