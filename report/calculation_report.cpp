// CalculationReport: the report's text composed section by section with Format, written through
// CStdioFile.
#include "report/calculation_report.h"

#include "hotwater/fuel_catalogue.h"
#include "platform/core/format.h"
#include "platform/core/save_folder.h"

namespace {

constexpr const char* kRule = "---------------------------------------------------------------\n";
constexpr const char* kNotSavedMessage = "计算结果未能存盘。";

// Sections 1 to 5 print figures already held in the record or passed in; the formula lines show
// the substitution, and the result line below is not recomputed from them.
void AppendHourlyHeat(std::string& out, const HotWaterDesign& d) {
  out += kRule;
  out +=
      "热水计算\n"
      "计算参数：\n";
  out += Format("最大时用水量:%7.3f m3/h   热水温度:%4.1f度   冷水温度:%4.1f度\n",
                d.m_maxHourlyFlow, d.m_hotTemp, d.m_coldTemp);
  out += kRule;
  out +=
      "1、小时耗热量计算\n"
      "\t计算公式：Q=c*m*Δt/3600  [kW]\n"
      "\t其中 c为水的比热，4.19kJ/kg°C\n"
      "\tm：热水用量[kg]   Δt冷热水温差\n";
  // The factor 1000 turns cubic metres of water into kilograms. For 5 m3/h heated from 10 to 60
  // degrees the line stands for 4.19*1000*5*(60-10)/3600, about 290.97 kW.
  out += Format("\tQ= 4.19*1000*%6.3f*(%4.1f-%4.1f)/3600\n", d.m_maxHourlyFlow, d.m_hotTemp,
                d.m_coldTemp);
  out += Format("\t =%8.3f kW\n", d.m_hourlyHeat);
}

// latentHeat is read only in the steam branch, so the caller may pass any number for hot water.
// Kind 0 is steam; every other value is reported as hot water.
void AppendMediumConsumption(std::string& out, const HotWaterDesign& d, double latentHeat) {
  out += "2、计算热媒耗量\n";
  if (d.m_mediumKind == 0) {
    out += "\t采用蒸汽作为热媒\n";
    out += Format("\t蒸汽压力%4.2f MPa   汽化潜热:%7.1fkJ/kg\n", d.m_steamPressure, latentHeat);
    out +=
        "\t计算公式 G=1.15*3600*Q/Δi  [kg/h]\n"
        "\t其中 Q为小时耗热量[kW]  Δi为汽化潜热[kJ/kg]\n";
    // Operands are rounded to the printed decimals, so working the line out by hand can differ
    // slightly from the stored result below. With Q 290.97 and latent heat 2000 it gives about
    // 602.3 kg/h.
    out += Format("\tG=1.15*3600*%7.2f/%7.1f\n", d.m_hourlyHeat, latentHeat);
    out += Format("\t =%8.2f kg/h\n", d.m_mediumConsumption);
    return;
  }
  out += "\t采用高温热水作为热媒: ";
  out += Format("\t进水温度：%4.1f", d.m_mediumInTemp);
  out += Format("  出水温度：%4.1f\n", d.m_mediumOutTemp);
  out +=
      "\t计算公式 G=1.15*3600*Q/(c*Δt)  (L/h)\n"
      "\t其中 Q为小时耗热量[kW]  c=4.19kJ/kg.C  Δt为温度差\n";
  out += Format("\tG=1.15*3600*%7.2f/(4.19*", d.m_hourlyHeat);
  // Both temperatures are widened before the subtraction, so the difference is formed in double
  // precision and rounded only by the format.
  out += Format("%4.1f)\n", double{d.m_mediumInTemp} - double{d.m_mediumOutTemp});
  out += Format("\t =%8.2f L/h\n", d.m_mediumConsumption);
}

void AppendTransferArea(std::string& out, const HotWaterDesign& d, double tempDifference) {
  out +=
      "3、计算热交换面积\n"
      "\t计算公式：F=C*Q/(ε*K*Δt) [m2]\n"
      "\t其中 C热为系统热损失系数，一般采用1.1~1.2\n"
      "\t     Q为小时耗热量[W]\n"
      "\t    ε为水垢和热媒不均匀影响传热效率的系数，一般采用0.6~0.8\n"
      "\t     K为传热系数[W/m2°C]\n"
      "\t    Δt热媒与被加热水的计算温差[°C]\n";
  out += Format("\t经计算Δt=%4.1f\n", tempDifference);
  // The record keeps the hourly heat in kW while this formula takes W, hence the factor 1000:
  // 290.97 kW enters as 290970.
  out += Format("\tF=%4.2f*%7.0f/(%4.2f*%5.1f*%4.1f)\n", d.m_lossFactor,
                double{d.m_hourlyHeat} * 1000, d.m_scaleFactor, d.m_transferCoeff, tempDifference);
  out += Format("\t =%6.2f m2", d.m_transferArea);  // section 4 ends this line
}

void AppendCirculation(std::string& out, const HotWaterDesign& d, double systemFlow,
                       double extraFlow) {
  out +=
      "\n4、计算循环流量\n"
      "(1)、系统循环流量\n"
      "\t计算公式：Qx=3.6*Qs/(c*Δt)  [m3/h]\n"
      "\t其中 Qs为配水管道热损失[kW]，一般取小时耗热量的5~10%\n"
      "\t     c为水的比热，4.19kJ/kg°C\n"
      "\t    Δt配水管道热水温度差，一般取5~15°C\n";
  // The percentage is entered in the formula as a fraction: 5 percent prints as 0.05. With 290.97
  // kW and a 10 degree drop the flow is about 1.25 m3/h.
  out += Format("\tQx=3.6*%7.2f*%4.2f/(4.19*%4.1f)=%6.2f m3/h\n", d.m_hourlyHeat,
                double{d.m_pipeLossPercent} * 0.01, d.m_pipeTempDrop, systemFlow);
  out += "(2)、循环附加流量\n";
  out += Format("\t计算采用最大小时热水用量的%4.1f%%\n", d.m_extraFlowPercent);
  out += Format("\t Qf=%4.2f*%7.3f=%7.2f m3/h\n", double{d.m_extraFlowPercent} * 0.01,
                d.m_maxHourlyFlow, extraFlow);
  out += "(3)、水泵循环流量 = ";
  // The pump flow is the one result summed here; the two parts come in as arguments and are
  // printed above, each rounded on its own.
  out += Format("%6.2f m3/h", systemFlow + extraFlow);  // section 5 ends this line
}

// Takes the fuel by reference: the caller has already dealt with an index that matches no fuel.
void AppendFuelConsumption(std::string& out, const HotWaterDesign& d, const FuelEntry& fuel) {
  out +=
      "\n5、计算燃料耗量\n"
      "\t计算公式：Gr=Q/H*E\n"
      "\t其中 Q小时耗热量 [W]\n"
      "\t     H为燃料发热连量 [W]\n"
      "\t     E为加热器效率\n"
      "\t计算结果:";
  out += Format("Gr=%7.0f/(%7.1f*%4.1f)\n", double{d.m_hourlyHeat} * 1000, d.m_calorificValue,
                d.m_heaterEfficiency);
  out += std::string("\t") + fuel.reportLabel;
  out += Format("%6.1f%s\n", d.m_fuelConsumption, fuel.reportUnit);
}

}  // namespace

std::optional<std::string> ComposeCalculationReport(const HotWaterDesign& d,
                                                    const HotWaterWorking& w, int fuelIndex) {
  // Looked up before any text is composed, so an unknown index yields nothing rather than a report
  // cut short.
  const FuelEntry* fuel = LookupFuel(fuelIndex);
  if (fuel == nullptr) return std::nullopt;
  // The order of the calls is fixed by the text: sections 4 and 5 begin with the line break that
  // ends the section before, so leaving one out or moving it would join two lines.
  std::string text;
  AppendHourlyHeat(text, d);
  // Δi exists only for steam; the hot-water section does not print it.
  AppendMediumConsumption(text, d, w.steam ? w.steam->latentHeat : 0.0);
  AppendTransferArea(text, d, w.tempDifference);
  AppendCirculation(text, d, w.circulation.system, w.circulation.extra);
  AppendFuelConsumption(text, d, *fuel);
  return text;
}

// Clears the failure of an earlier run, and records the path even when opening fails, so PathName
// still tells which file was tried.
bool CalculationReport::Open(const std::string& path) {
  m_failure.clear();
  m_path = path;
  return m_file.Open(path);
}

bool CalculationReport::Open(const SaveFolder& folder, const std::string& name) {
  m_failure.clear();
  m_path = folder.PathOf(name);
  return m_file.Open(folder, name);
}

bool CalculationReport::Put(const HotWaterDesign& d, const HotWaterWorking& w, int fuelIndex) {
  const std::optional<std::string> text = ComposeCalculationReport(d, w, fuelIndex);
  if (!text) {
    m_failure = Format("燃料序号%d不在燃料表中。", fuelIndex);
    // Nothing has been written for this run yet, so the opened file is dropped here and the caller
    // need not do it. The reason stays in m_failure until the next Open.
    m_file.Discard();
    return false;
  }
  m_file.WriteString(*text);
  // WriteString's outcome is read from the file's error text, which also covers a file that failed
  // to open earlier.
  return m_file.ErrorText().empty();
}

bool CalculationReport::Complete() { return m_file.Close(); }

void CalculationReport::Discard() { m_file.Discard(); }

bool CalculationReport::Write(const HotWaterDesign& d, const HotWaterWorking& w, int fuelIndex) {
  // Complete runs only after a successful Put, so a report that could not be composed or written
  // is not put in place.
  return Put(d, w, fuelIndex) && Complete();
}

std::string CalculationReport::ErrorText() const {
  // The report's own failure comes first, since the file may have no error of its own then. For
  // fuel index 99 the message is "计算结果未能存盘。燃料序号99不在燃料表中。"
  if (!m_failure.empty()) return kNotSavedMessage + m_failure;
  const std::string fileError = m_file.ErrorText();
  return fileError.empty() ? std::string() : kNotSavedMessage + fileError;
}
