// Benchmarks of a whole hot-water run and of one orifice calculation, each beside its inline
// baseline. Before timing anything the program checks that each pair gives identical results.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "bench/hot_water_baseline.h"
#include "bench/orifice_baseline.h"
#include "hotwater/hot_water_run.h"

namespace {

constexpr int kSteam = 0;
constexpr int kHotWater = 1;
constexpr std::size_t kInputCount = 16;  // a power of two, cycled through by the timed loops

// The run as the dialog and tavo-calc start it; a report, when asked for, is composed afterwards
// from what it returns.
HotWaterWorking RunHotWater(HotWaterDesign& d) { return RunHotWaterCalculation(d, 0); }

// Varied designs, so that neither the compiler nor the branch predictor sees one fixed case:
// both heaters, steam pressures across the table, a range of flows and temperatures.
std::array<HotWaterDesign, kInputCount> HotWaterInputs(int mediumKind) {
  std::array<HotWaterDesign, kInputCount> inputs{};
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    HotWaterDesign& d = inputs[i];
    ApplyOpeningValues(d);
    d.m_mediumKind = mediumKind;
    d.m_heaterKind = static_cast<int>(i % 2);
    d.m_maxHourlyFlow = 1.0f + 3.0f * static_cast<float>(i);
    d.m_hotTemp = 55.0f + static_cast<float>(i % 5);
    d.m_coldTemp = 5.0f + static_cast<float>(i % 3);
    d.m_steamPressure = 0.05f * static_cast<float>(i);
    d.m_mediumInTemp = 90.0f + static_cast<float>(i % 4);
  }
  return inputs;
}

std::array<OrificePlateDesign, kInputCount> OrificeInputs(int solveFor) {
  constexpr int kNominals[] = {50, 70, 80, 100, 125, 150, 200, 150};
  std::array<OrificePlateDesign, kInputCount> inputs{};
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    OrificePlateDesign& d = inputs[i];
    ApplyOpeningValues(d);
    d.m_solveFor = solveFor;
    d.m_upstreamDN = kNominals[i % 8];
    d.m_downstreamDN = kNominals[(i + 3) % 8];
    d.m_flow = 5.0f + 2.5f * static_cast<float>(i);
    d.m_headLoss = 2.0f + static_cast<float>(i);
    d.m_orificeDiameter = 20.0f + 2.0f * static_cast<float>(i);
  }
  return inputs;
}

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameWorking(const HotWaterWorking& a, const HotWaterWorking& b) {
  if (a.steam.has_value() != b.steam.has_value()) return false;
  if (a.steam && !(SameBits(a.steam->saturationTemp, b.steam->saturationTemp) &&
                   SameBits(a.steam->latentHeat, b.steam->latentHeat))) {
    return false;
  }
  return SameBits(a.tempDifference, b.tempDifference) &&
         SameBits(a.circulation.system, b.circulation.system) &&
         SameBits(a.circulation.extra, b.circulation.extra) &&
         SameBits(a.circulation.pump, b.circulation.pump);
}

// The timed inputs plus the cases where the arithmetic leaves the finite numbers.
std::vector<HotWaterDesign> HotWaterCheckCases() {
  std::vector<HotWaterDesign> cases;
  for (int medium : {kSteam, kHotWater}) {
    for (const HotWaterDesign& d : HotWaterInputs(medium)) cases.push_back(d);
  }
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int medium : {kSteam, kHotWater}) {
    for (int heater : {0, 1}) {
      HotWaterDesign d = HotWaterInputs(medium)[1];
      d.m_heaterKind = heater;
      for (auto change : {+[](HotWaterDesign& x) { x.m_hotTemp = x.m_coldTemp; },
                          +[](HotWaterDesign& x) { x.m_mediumOutTemp = x.m_mediumInTemp; },
                          +[](HotWaterDesign& x) { x.m_mediumOutTemp = x.m_hotTemp; },
                          +[](HotWaterDesign& x) { x.m_pipeTempDrop = 0; },
                          +[](HotWaterDesign& x) { x.m_heaterEfficiency = 0; }}) {
        HotWaterDesign changed = d;
        change(changed);
        cases.push_back(changed);
      }
      for (float pressure : {-1.0f, 0.0f, 0.9f, 2.0f, inf, nan}) {
        HotWaterDesign changed = d;
        changed.m_steamPressure = pressure;
        cases.push_back(changed);
      }
    }
  }
  return cases;
}

bool HotWaterBaselineAgrees() {
  for (const HotWaterDesign& input : HotWaterCheckCases()) {
    HotWaterDesign staged = input;
    HotWaterDesign inline_ = input;
    const HotWaterWorking a = RunHotWater(staged);
    const HotWaterWorking b = RunHotWaterBaseline(inline_);
    if (!SameBits(staged, inline_) || !SameWorking(a, b)) return false;
  }
  return true;
}

bool OrificeBaselineAgrees() {
  for (int solveFor : {0, 1}) {
    for (OrificePlateDesign input : OrificeInputs(solveFor)) {
      for (int upstream : {input.m_upstreamDN, 65}) {
        for (int downstream : {input.m_downstreamDN, 0}) {
          input.m_upstreamDN = upstream;
          input.m_downstreamDN = downstream;
          OrificePlateDesign library = input;
          OrificePlateDesign inline_ = input;
          if (CalculateOrifice(library) != CalculateOrificeBaseline(inline_)) return false;
          if (!SameBits(library, inline_)) return false;
        }
      }
    }
  }
  return true;
}

// `run` is a lambda around one out-of-line call, the same for the library and its baseline.
template <class Design, class Run>
void TimeRuns(benchmark::State& state, const std::array<Design, kInputCount>& inputs, Run run) {
  std::size_t i = 0;
  for (auto _ : state) {
    Design d = inputs[i++ % kInputCount];
    benchmark::DoNotOptimize(d);  // the compiler must treat the inputs as unknown
    auto result = run(d);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(d);
    benchmark::ClobberMemory();
  }
}

void BM_HotWaterRun(benchmark::State& state, int mediumKind) {
  TimeRuns(state, HotWaterInputs(mediumKind), [](HotWaterDesign& d) { return RunHotWater(d); });
}

void BM_HotWaterBaseline(benchmark::State& state, int mediumKind) {
  TimeRuns(state, HotWaterInputs(mediumKind),
           [](HotWaterDesign& d) { return RunHotWaterBaseline(d); });
}

void BM_Orifice(benchmark::State& state, int solveFor) {
  TimeRuns(state, OrificeInputs(solveFor),
           [](OrificePlateDesign& d) { return CalculateOrifice(d); });
}

void BM_OrificeBaseline(benchmark::State& state, int solveFor) {
  TimeRuns(state, OrificeInputs(solveFor),
           [](OrificePlateDesign& d) { return CalculateOrificeBaseline(d); });
}

// What keeps the library's runs level with their baselines, each found by these measurements;
// measure again after changing any of them.
// - The five stages (hotwater/hot_water_stages.h) and the steam-table lookup (steam_table.h) are
//   defined inline in their headers, so that RunHotWaterCalculation compiles into one stretch of
//   arithmetic instead of a call per stage, the lookup included in every steam run.
// - Stage 2 fills the run's optional steam value in place: an optional returned and then copied
//   passes through memory in pieces that the copy reads back whole, a store-forwarding stall on
//   every run.
// - The run calls nothing the compiler cannot see into; the report is composed after it, from
//   what it returned. An opaque call that merely may happen between the stages makes every
//   later stage read the record back from memory instead of taking each stored value straight
//   on from the stage before.
// - The run's warnings: FindHotWaterConditions (hot_water_stages.h) tests the conditions inline
//   after stage 5, and only a run that meets one calls the out-of-line HotWaterRunWarnings and
//   allocates their list. Measured against the baseline, which finds no warnings: about 5 to 7 ns
//   more per run on top of 9 to 15 ns (a call and the list on every run cost about 4 ns more).
// - The design rules: AnyHotWaterRuleBroken (hotwater/hot_water_design_rules.h) compares the
//   inputs with the rules' table inline, and only a run that leaves a range calls the
//   out-of-line notes. Unrolled by its pragma into straight comparisons it costs about 4 ns more
//   per run; as a plain loop, with or without an early exit, about 8 ns.
// - FindNominalDiameter (orifice/nominal_diameter_table.h) is inline and hands the calculation
//   the table entry itself: a pointer stays in a register where an optional float would pass
//   through memory.
BENCHMARK_CAPTURE(BM_HotWaterRun, steam, kSteam);
BENCHMARK_CAPTURE(BM_HotWaterBaseline, steam, kSteam);
BENCHMARK_CAPTURE(BM_HotWaterRun, hot_water, kHotWater);
BENCHMARK_CAPTURE(BM_HotWaterBaseline, hot_water, kHotWater);
BENCHMARK_CAPTURE(BM_Orifice, bore, 0);
BENCHMARK_CAPTURE(BM_OrificeBaseline, bore, 0);
BENCHMARK_CAPTURE(BM_Orifice, head_loss, 1);
BENCHMARK_CAPTURE(BM_OrificeBaseline, head_loss, 1);

// Run in the default order, one after the other, the pairs drift apart with the machine by 10
// to 30 %; interleaved at random and repeated, their medians can be compared. Flags given on the
// command line come later and win.
std::vector<char*> WithDefaultFlags(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char repetitions[] = "--benchmark_repetitions=20";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args{argv[0], interleave, repetitions, aggregates};
  args.insert(args.end(), argv + 1, argv + argc);
  args.push_back(nullptr);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  // A baseline that computes something else would make every ratio meaningless.
  if (!HotWaterBaselineAgrees()) {
    std::fprintf(stderr, "hot-water baseline differs from RunHotWaterCalculation\n");
    return 1;
  }
  if (!OrificeBaselineAgrees()) {
    std::fprintf(stderr, "orifice baseline differs from CalculateOrifice\n");
    return 1;
  }
  std::vector<char*> args = WithDefaultFlags(argc, argv);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
