// The project file against its yardstick: ParseProjectJson (every value checked at its place,
// floats read from their own text) and ProjectJson against nlohmann/json parsing the same text
// into its DOM and dumping it again; and the whole open and save of a file, where both sides read
// with ReadWholeFile and save through the trusted saver, so that only the JSON work differs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/file_reader.h"
#include "platform/core/file_saver.h"
#include "project/calculation_links.h"
#include "project/project_file.h"

namespace {

constexpr int kCalculations = 1000;

// Seven calculations of a job in turn, each with its own inputs, to 1 000.
const Project& Thousand() {
  static const Project project = [] {
    Project p;
    p.info = {"学生宿舍", "2027-014", "热水及减压", "某设计院",
              "张三",     "李四",     "王五",       "2027-01-02"};
    for (int i = 0; i < kCalculations; ++i) {
      Calculation c;
      c.name = std::to_string(i + 1) + "#楼 热水系统";
      c.note = i % 3 == 0 ? "复核：冷水 8 °C" : "";
      if (i % 7 < 3) {
        c.inputs = HotWaterInputs{};
        ApplyOpeningValues(c.As<HotWaterInputs>().design);
        c.As<HotWaterInputs>().design.m_maxHourlyFlow = 10.0f + 0.37f * static_cast<float>(i);
        c.As<HotWaterInputs>().design.m_coldTemp = 8.5f;
        c.As<HotWaterInputs>().design.m_mediumKind = i % 2;
        c.As<HotWaterInputs>().design.m_heaterKind = (i / 2) % 2;
        c.As<HotWaterInputs>().fuel = i % 5;
      } else {
        c.inputs = OrificePlateDesign{};
        ApplyOpeningValues(c.As<OrificePlateDesign>());
        c.As<OrificePlateDesign>().m_flow = 1.0f + 0.113f * static_cast<float>(i);
        c.As<OrificePlateDesign>().m_solveFor = i % 2;
        c.As<OrificePlateDesign>().m_orificeDiameter = 40.25f;
      }
      p.calculations.push_back(std::move(c));
    }
    return p;
  }();
  return project;
}

const std::string& Text() {
  static const std::string text = ProjectJson(Thousand());
  return text;
}

std::string FilePath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void Save(const std::string& path, const std::string& bytes) {
  FileSaver saver;
  if (saver.Open(path) || saver.Write(bytes) || saver.Commit()) std::abort();
}

void BM_ProjectParse(benchmark::State& state) {
  ProjectReadError error;
  for (auto _ : state) {
    std::optional<Project> project = ParseProjectJson(Text(), error);
    if (!project) state.SkipWithError(error.reason.c_str());
    benchmark::DoNotOptimize(project);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

void BM_NlohmannParse(benchmark::State& state) {
  for (auto _ : state) {
    nlohmann::json json = nlohmann::json::parse(Text(), nullptr, false);
    if (json.is_discarded()) state.SkipWithError("not parsed");
    benchmark::DoNotOptimize(json);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

void BM_ProjectWrite(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProjectJson(Thousand()));
}

void BM_NlohmannDump(benchmark::State& state) {
  const nlohmann::json json = nlohmann::json::parse(Text(), nullptr, false);
  for (auto _ : state) benchmark::DoNotOptimize(json.dump(2));
}

void BM_ProjectOpenFile(benchmark::State& state) {
  const std::string path = FilePath("tavo-project-bench.tavo");
  Save(path, Text());
  std::string message;
  for (auto _ : state) benchmark::DoNotOptimize(ReadProjectFile(path, message));
}

void BM_NlohmannOpenFile(benchmark::State& state) {
  const std::string path = FilePath("tavo-project-bench.tavo");
  Save(path, Text());
  for (auto _ : state) {
    const FileReadResult read = ReadWholeFile(path);
    benchmark::DoNotOptimize(nlohmann::json::parse(read.bytes, nullptr, false));
  }
}

void BM_ProjectSaveFile(benchmark::State& state) {
  const std::string path = FilePath("tavo-project-bench-save.tavo");
  std::string message;
  for (auto _ : state) {
    if (!SaveProjectFile(path, Thousand(), message)) state.SkipWithError(message.c_str());
  }
}

void BM_NlohmannSaveFile(benchmark::State& state) {
  const std::string path = FilePath("tavo-project-bench-save.tavo");
  const nlohmann::json json = nlohmann::json::parse(Text(), nullptr, false);
  for (auto _ : state) Save(path, json.dump(2));
}

// One calculation as the clipboard carries it, out of the thousand: the part and its JSON.
void BM_CopyOneCalculation(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProjectJson(CalculationsAt(Thousand(), {500})));
}

// The thousand pasted into a project of a thousand: read back with every check, then put in with
// identifiers of their own.
void BM_PasteThousandCalculations(benchmark::State& state) {
  ProjectReadError error;
  for (auto _ : state) {
    std::optional<Project> pasted = ParseProjectJson(Text(), error);
    if (!pasted) state.SkipWithError(error.reason.c_str());
    Project into = Thousand();
    InsertCalculations(into, 500, std::move(pasted->calculations));
    benchmark::DoNotOptimize(into);
  }
}

// Each against its yardstick, next to each other.
BENCHMARK(BM_ProjectParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectOpenFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannOpenFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectSaveFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannSaveFile)->Unit(benchmark::kMicrosecond);
// The clipboard's work on calculations, against the parse above as its yardstick.
BENCHMARK(BM_CopyOneCalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteThousandCalculations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
