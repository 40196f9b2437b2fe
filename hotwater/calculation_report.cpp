// CalculationReport: the report's text, write by write, through Format and CStdioFile.
#include "hotwater/calculation_report.h"

#include "hotwater/fuel_catalogue.h"
#include "platform/core/format.h"

namespace {

// Writes one hot-water run as a numbered Chinese calculation book, each section printing its
// formula, the numbers put into it and the result. Inputs and stored results come from the design
// record, while values the record lacks (latent heat, Δt, Qx, Qf) arrive as arguments. All text
// goes through Write into m_file, and the order of the sections is part of the layout, since
// sections 4 and 5 begin by ending the line left open before them. A failure stays in m_failure or
// in the file object until ErrorText turns it into a message.
constexpr const char* kRule = "---------------------------------------------------------------\n";
constexpr const char* kCannotOpenMessage = "不能打开文件";
constexpr const char* kNotSavedMessage = "计算结果未能存盘。";

}  // namespace

bool CalculationReport::Open(UiService& ui, CWnd* owner) {
  const SaveFileRequest request{.defaultExtension = "txt",
                                .initialName = "*.txt",
                                .hideReadOnly = true,
                                .overwritePrompt = true};
  const std::optional<std::string> path = ui.ChooseSaveFile(owner, request);
  // A cancelled dialog returns before OpenPath, so m_path and m_failure keep their earlier values
  // and no message appears.
  if (!path) return false;
  if (OpenPath(*path)) return true;
  ui.MessageBox(owner, kCannotOpenMessage, "", MB_OK);
  return false;
}

bool CalculationReport::OpenPath(const std::string& path) {
  // Clearing the old failure lets the same object write another report; otherwise ErrorText would
  // go on giving the previous reason.
  m_failure.clear();
  m_path = path;
  return m_file.Open(path);
}

void CalculationReport::Write(std::string_view text) { m_file.WriteString(text); }

void CalculationReport::WriteHourlyHeat(const HotWaterDesign& d) {
  Write(kRule);
  Write("热水计算\n");
  Write("计算参数：\n");
  Write(Format("最大时用水量:%7.3f m3/h   热水温度:%4.1f度   冷水温度:%4.1f度\n", d.m_maxHourlyFlow,
               d.m_hotTemp, d.m_coldTemp));
  Write(kRule);
  Write("1、小时耗热量计算\n");
  Write("\t计算公式：Q=c*m*Δt/3600  [kW]\n");
  Write("\t其中 c为水的比热，4.19kJ/kg°C\n");
  Write("\tm：热水用量[kg]   Δt冷热水温差\n");
  Write(Format("\tQ= 4.19*1000*%6.3f*(%4.1f-%4.1f)/3600\n", d.m_maxHourlyFlow, d.m_hotTemp,
               d.m_coldTemp));
  Write(Format("\t =%8.3f kW\n", d.m_hourlyHeat));
}

void CalculationReport::WriteMediumConsumption(const HotWaterDesign& d, double latentHeat) {
  Write("2、计算热媒耗量\n");
  // The same test as in stage 2: any kind but 0, even the unset -1, is reported as hot water.
  if (d.m_mediumKind == 0) {
    Write("\t采用蒸汽作为热媒\n");
    Write(Format("\t蒸汽压力%4.2f MPa   汽化潜热:%7.1fkJ/kg\n", d.m_steamPressure, latentHeat));
    Write("\t计算公式 G=1.15*3600*Q/Δi  [kg/h]\n");
    Write("\t其中 Q为小时耗热量[kW]  Δi为汽化潜热[kJ/kg]\n");
    Write(Format("\tG=1.15*3600*%7.2f/%7.1f\n", d.m_hourlyHeat, latentHeat));
    Write(Format("\t =%8.2f kg/h\n", d.m_mediumConsumption));
    return;
  }
  Write("\t采用高温热水作为热媒: ");
  Write(Format("\t进水温度：%4.1f", d.m_mediumInTemp));
  Write(Format("  出水温度：%4.1f\n", d.m_mediumOutTemp));
  Write("\t计算公式 G=1.15*3600*Q/(c*Δt)  (L/h)\n");
  Write("\t其中 Q为小时耗热量[kW]  c=4.19kJ/kg.C  Δt为温度差\n");
  Write(Format("\tG=1.15*3600*%7.2f/(4.19*", d.m_hourlyHeat));
  // Widened before subtracting, as stage 2 does, so the printed drop is the one G was computed
  // with.
  Write(Format("%4.1f)\n", double{d.m_mediumInTemp} - double{d.m_mediumOutTemp}));
  Write(Format("\t =%8.2f L/h\n", d.m_mediumConsumption));
}

void CalculationReport::WriteTransferArea(const HotWaterDesign& d, double tempDifference) {
  Write("3、计算热交换面积\n");
  Write("\t计算公式：F=C*Q/(ε*K*Δt) [m2]\n");
  Write("\t其中 C热为系统热损失系数，一般采用1.1~1.2\n");
  Write("\t     Q为小时耗热量[W]\n");
  Write("\t    ε为水垢和热媒不均匀影响传热效率的系数，一般采用0.6~0.8\n");
  Write("\t     K为传热系数[W/m2°C]\n");
  Write("\t    Δt热媒与被加热水的计算温差[°C]\n");
  Write(Format("\t经计算Δt=%4.1f\n", tempDifference));
  // Q is stored in kW but the formula wants W, hence the 1000. The factors are printed rounded, so
  // working the line out by hand can differ slightly from the area below.
  Write(Format("\tF=%4.2f*%7.0f/(%4.2f*%5.1f*%4.1f)\n", d.m_lossFactor,
               double{d.m_hourlyHeat} * 1000, d.m_scaleFactor, d.m_transferCoeff, tempDifference));
  Write(Format("\t =%6.2f m2", d.m_transferArea));  // section 4 ends this line
}

void CalculationReport::WriteCirculation(const HotWaterDesign& d, double systemFlow,
                                         double extraFlow) {
  Write("\n4、计算循环流量\n");
  Write("(1)、系统循环流量\n");
  Write("\t计算公式：Qx=3.6*Qs/(c*Δt)  [m3/h]\n");
  Write("\t其中 Qs为配水管道热损失[kW]，一般取小时耗热量的5~10%\n");
  Write("\t     c为水的比热，4.19kJ/kg°C\n");
  Write("\t    Δt配水管道热水温度差，一般取5~15°C\n");
  // The percentage is shown as a fraction: 10 % prints as 0.10.
  Write(Format("\tQx=3.6*%7.2f*%4.2f/(4.19*%4.1f)=%6.2f m3/h\n", d.m_hourlyHeat,
               double{d.m_pipeLossPercent} * 0.01, d.m_pipeTempDrop, systemFlow));
  Write("(2)、循环附加流量\n");
  // This text passes through Format, so a literal percent sign is doubled; the plain Write calls
  // above take a single one.
  Write(Format("\t计算采用最大小时热水用量的%4.1f%%\n", d.m_extraFlowPercent));
  Write(Format("\t Qf=%4.2f*%7.3f=%7.2f m3/h\n", double{d.m_extraFlowPercent} * 0.01,
               d.m_maxHourlyFlow, extraFlow));
  Write("(3)、水泵循环流量 = ");
  Write(Format("%6.2f m3/h", systemFlow + extraFlow));  // section 5 ends this line
}

void CalculationReport::WriteFuelConsumption(const HotWaterDesign& d, int fuelIndex) {
  // Looked up before anything of section 5 is written, because both the label and the unit depend
  // on it.
  const FuelEntry* fuel = LookupFuel(fuelIndex);
  if (fuel == nullptr) {
    // Without its label and unit the last line cannot be written: no report is better than a
    // wrong one.
    m_failure = Format("燃料序号%d不在燃料表中。", fuelIndex);
    m_file.Discard();
    return;
  }
  Write("\n5、计算燃料耗量\n");
  Write("\t计算公式：Gr=Q/H*E\n");
  Write("\t其中 Q小时耗热量 [W]\n");
  Write("\t     H为燃料发热连量 [W]\n");
  Write("\t     E为加热器效率\n");
  Write("\t计算结果:");
  Write(Format("Gr=%7.0f/(%7.1f*%4.1f)\n", double{d.m_hourlyHeat} * 1000, d.m_calorificValue,
               d.m_heaterEfficiency));
  Write(std::string("\t") + fuel->reportLabel);
  Write(Format("%6.1f%s\n", d.m_fuelConsumption, fuel->reportUnit));
}

bool CalculationReport::Close() { return m_file.Close(); }

std::string CalculationReport::ErrorText() const {
  // The writer's own failure comes first: it names the real cause, whatever the discarded file may
  // report.
  if (!m_failure.empty()) return kNotSavedMessage + m_failure;
  const std::string fileError = m_file.ErrorText();
  return fileError.empty() ? std::string() : kNotSavedMessage + fileError;
}
