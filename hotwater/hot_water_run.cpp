// RunHotWaterCalculation: stages and report sections interleaved in the run's order.
#include "hotwater/hot_water_run.h"

HotWaterRunResult RunHotWaterCalculation(HotWaterDesign& d, CalculationReport* report, int fuelIndex) {
  HotWaterRunResult run;
  HotWaterWorking& w = run.working;

  ComputeHourlyHeat(d);
  if (report) report->WriteHourlyHeat(d);

  w.steam = ComputeMediumConsumption(d);
  // Δi exists only for steam; the hot-water section does not print it.
  if (report) report->WriteMediumConsumption(d, w.steam ? w.steam->latentHeat : 0.0);

  w.tempDifference = ComputeTransferArea(d, w.steam);
  if (report) report->WriteTransferArea(d, w.tempDifference);

  w.circulation = ComputeCirculation(d);
  if (report) report->WriteCirculation(d, w.circulation.system, w.circulation.extra);

  ComputeFuelConsumption(d);
  if (report) {
    report->WriteFuelConsumption(d, fuelIndex);
    run.reportWritten = report->Close();
  }
  return run;
}
