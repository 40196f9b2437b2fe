// The page on the program, in the words of the README's account of the calculations.
#include "book/program_page.h"

#include "book/chapter_parts.h"

namespace {

BookBlock Heading(const char* text) { return HeadingBlock(text); }
BookBlock Paragraph(std::string text) { return ParagraphBlock(std::move(text)); }

BookTable Units() {
  BookTable t;
  t.header = {"量", "单位"};
  t.widths = {3, 5};
  t.rows = {
      {"流量", "m3/h（热水）；L/s（减压孔板）"},
      {"温度、温差", "°C"},
      {"蒸汽压力", "MPa（表压）"},
      {"小时耗热量", "kW（公式中以 W 计处另注）"},
      {"热媒耗量", "kg/h（蒸汽）；L/h（高温热水）"},
      {"传热系数", "W/(m2·°C)"},
      {"传热面积", "m2"},
      {"燃料耗量", "kg/h（煤、重油）；m3/h（城市煤气、天然气）；kW（电）"},
      {"发热量", "W（每 kg、每 m3 或每 kW 燃料）"},
      {"管径、孔径", "mm"},
      {"水头损失", "mH2O；MPa（1 mH2O = 0.00980665 MPa）"},
  };
  return t;
}

}  // namespace

BookChapter ProgramPage() {
  BookChapter page;
  page.title = "计算程序";
  page.blocks = {
      Paragraph("本计算书由 tavo " TAVO_BOOK_VERSION "（" TAVO_BOOK_PLATFORM
                "）计算并生成。tavo 是建筑给水排水设计计算程序，含热水系统计算与减压孔板计算两种"
                "工具；同一计算亦可由其命令行程序 tavo-calc 完成，结果相同。"),
      Heading("计算依据"),
      Paragraph("热水系统：小时耗热量 Q = c·m·Δt/3600，水的比热 c = 4.19 kJ/(kg·°C)；热媒耗量"
                " G = 1.15×3600·Q/Δi（蒸汽，汽化潜热 Δi 按表压查饱和蒸汽表）或 G = 1.15×3600·Q/"
                "(c·Δt)（高温热水）；加热面积 F = C·Q/(ε·K·Δt)，容积式加热器取热媒与被加热水的"
                "算术平均温差，即热式取对数平均温差；系统循环流量 Qx = 3.6·Qs/(c·Δt)，Qs 为配水"
                "管道热损失；循环附加流量 Qf 按最大小时热水用量的百分数计；燃料耗量"
                " Gr = Q/(H·E)，H 为燃料发热量，E 为加热器效率。"),
      Paragraph("减压孔板：孔板的局部阻力系数 ξ = (1.75·(D²/d²)·(1.1 − d²/D²)/(1.175 − d²/D²)"
                " − 1)²，孔板的水头损失 H = ξ·v²/(2g)，g = 9.81 m/s²；D 为孔板前管道的计算内径，"
                "d 为孔径，v 为孔板后管道的平均流速。已知水头损失时解此关系式求孔径，已知孔径时"
                "求水头损失。公称直径按程序的公称直径表取计算内径。"),
      Paragraph("数值：输入值与结果均为单精度数，按固定的运算次序以双精度计算；本计算书的数字"
                "与程序的对话框、tavo-calc 及其文本计算书相同。"),
      Heading("单位"),
      TableBlock(Units()),
  };
  return page;
}
