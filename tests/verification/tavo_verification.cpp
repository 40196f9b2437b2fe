// tavo_verification: writes the verification report 《tavo 计算验证报告》 (Markdown) from the
// worked examples and the calculation reports' checked copies, through the program's own saver.
// Exit status 0 when every figure is the program's, 1 when any differs or the report could not
// be written (the differences on standard error), 2 on a wrong command line.
//   tavo_verification OUTPUT.md GOLDEN_FOLDER
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "hotwater/hot_water_run.h"
#include "platform/core/file_saver.h"
#include "report/calculation_report.h"
#include "tests/support/example_design.h"
#include "tests/support/golden_reports.h"
#include "tests/verification/platform_name.h"
#include "tests/verification/verification_document.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void AddReports(VerificationDocument& document, const std::string& goldenFolder) {
  for (const GoldenReport& golden : kGoldenReports) {
    HotWaterDesign d = ExampleDesign(golden.mediumKind, golden.heaterKind, golden.fuelIndex);
    const HotWaterWorking w = RunHotWaterCalculation(d, golden.fuelIndex);
    const std::string composed =
        ComposeCalculationReport(d, w, golden.fuelIndex).value_or("(no report)\n");
    document.AddReport(golden.title, composed, ReadBytes(goldenFolder + "/" + golden.file));
  }
}

// Why the report could not be written; nothing when it was.
FileSaver::Failure Save(const std::string& path, const std::string& text) {
  FileSaver saver;
  FileSaver::Failure failure = saver.Open(path);
  if (!failure) failure = saver.Write(text);
  if (!failure) failure = saver.Commit();
  return failure;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavo_verification OUTPUT.md GOLDEN_FOLDER\n");
    return 2;
  }
  VerificationDocument document(TAVO_PROJECT_VERSION, PlatformName());
  for (const DemandExample& example : kDemandExamples) document.AddDemand(example);
  for (const HotWaterExample& example : kHotWaterExamples) document.AddHotWater(example);
  for (const OrificeExample& example : kOrificeExamples) document.AddOrifice(example);
  AddReports(document, argv[2]);
  for (const std::string& failure : document.Failures()) {
    std::fprintf(stderr, "tavo_verification: %s\n", failure.c_str());
  }
  if (const FileSaver::Failure failure = Save(argv[1], document.Text())) {
    std::fprintf(stderr, "tavo_verification: could not write %s: %s\n", argv[1], failure->c_str());
    return 1;
  }
  return document.Failures().empty() ? 0 : 1;
}
