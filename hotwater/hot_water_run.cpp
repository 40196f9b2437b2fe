// RunHotWaterCalculation: stages and report sections interleaved in the run's order.
#include "hotwater/hot_water_run.h"

namespace {

// The sequence of a run, compiled once with the report sections and once without. The calls
// into the report are opaque to the compiler: where they merely may happen, every later stage
// has to read the record back from memory, so the run without a report gets its own copy in
// which each stage's stored value flows straight on into the next.
template <bool kWritingReport>
HotWaterWorking RunStages(HotWaterDesign& d, CalculationReport* report, int fuelIndex) {
  HotWaterWorking w;
  ComputeHourlyHeat(d);
  if constexpr (kWritingReport) report->WriteHourlyHeat(d);

  ComputeMediumConsumption(d, w.steam);
  // Δi exists only for steam; the hot-water section does not print it.
  if constexpr (kWritingReport) {
    report->WriteMediumConsumption(d, w.steam ? w.steam->latentHeat : 0.0);
  }

  w.tempDifference = ComputeTransferArea(d, w.steam);
  if constexpr (kWritingReport) report->WriteTransferArea(d, w.tempDifference);

  w.circulation = ComputeCirculation(d);
  if constexpr (kWritingReport) {
    report->WriteCirculation(d, w.circulation.system, w.circulation.extra);
  }

  ComputeFuelConsumption(d);
  if constexpr (kWritingReport) report->WriteFuelConsumption(d, fuelIndex);
  return w;
}

}  // namespace

HotWaterRunResult RunHotWaterCalculation(HotWaterDesign& d, CalculationReport* report,
                                         int fuelIndex) {
  HotWaterRunResult run;
  if (!report) {
    run.working = RunStages<false>(d, nullptr, fuelIndex);
    return run;
  }
  run.working = RunStages<true>(d, report, fuelIndex);
  run.reportWritten = report->Close();
  return run;
}
