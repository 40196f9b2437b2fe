// The project window's summary table on 10 000 orifice plates: filling it, making one plate's
// row current as the list does on every choice, and its CSV, against a bare QTableView filled
// with the same texts through a sorting proxy.
#include <benchmark/benchmark.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <vector>

#include "app/project_view/summary_table.h"
#include "bench/no_ui.h"
#include "orifice/orifice_plate_design.h"
#include "project/calculation_run.h"

namespace {

constexpr int kPlates = 10000;
constexpr int kOrificeTool = 1;  // in the tools' order

// Plates of varied flows, a tenth of them too small a bore for their pipe (a marked row).
struct Plates {
  Project project;
  std::vector<CalculationRun> runs;
};

const Plates& TenThousandPlates() {
  static const Plates plates = [] {
    Plates p;
    for (int i = 0; i < kPlates; ++i) {
      Calculation c;
      c.name = "孔板 " + std::to_string(i + 1);
      OrificePlateDesign d;
      ApplyOpeningValues(d);
      d.m_flow = 5.0f + static_cast<float>(i % 40);
      if (i % 10 == 0) d.m_headLoss = 60.0f;
      c.inputs = d;
      p.runs.push_back(RunCalculation(c));
      p.project.calculations.push_back(std::move(c));
    }
    return p;
  }();
  return plates;
}

// The table shown with the plates.
void ShowPlates(SummaryTable& summary) {
  const Plates& plates = TenThousandPlates();
  summary.show();
  summary.ChooseTool(kOrificeTool);
  summary.ShowProject(plates.project, plates.runs);
}

void BM_ShowSummaryOfTenThousand(benchmark::State& state) {
  NoUi ui;
  for (auto _ : state) {
    SummaryTable summary(ui);
    ShowPlates(summary);
    benchmark::DoNotOptimize(summary.Table()->model()->rowCount());
  }
}
BENCHMARK(BM_ShowSummaryOfTenThousand)->Unit(benchmark::kMillisecond);

// A change of the project while the table is hidden, as most are.
void BM_ChangeWhileHidden(benchmark::State& state) {
  NoUi ui;
  const Plates& plates = TenThousandPlates();
  SummaryTable summary(ui);
  summary.ChooseTool(kOrificeTool);
  for (auto _ : state) summary.ShowProject(plates.project, plates.runs);
}
BENCHMARK(BM_ChangeWhileHidden)->Unit(benchmark::kMillisecond);

void BM_Baseline_FillBareTable(benchmark::State& state) {
  NoUi ui;
  SummaryTable shown(ui);
  ShowPlates(shown);
  const QAbstractItemModel& texts = *shown.Table()->model();
  std::vector<QStringList> rows(static_cast<std::size_t>(texts.rowCount()));
  for (int row = 0; row < texts.rowCount(); ++row) {
    for (int column = 0; column < texts.columnCount(); ++column)
      rows[static_cast<std::size_t>(row)].push_back(texts.index(row, column).data().toString());
  }
  for (auto _ : state) {
    QStandardItemModel model;
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&model);
    QTableView view;
    view.setModel(&sorted);
    view.setSortingEnabled(true);
    for (const QStringList& row : rows) {
      QList<QStandardItem*> items;
      for (const QString& text : row) items.push_back(new QStandardItem(text));
      model.appendRow(items);
    }
    view.resizeColumnsToContents();
    benchmark::DoNotOptimize(sorted.rowCount());
  }
}
BENCHMARK(BM_Baseline_FillBareTable)->Unit(benchmark::kMillisecond);

// The list's choice of a calculation puts the summary's current row on it: the last and the
// first plate in turn.
void BM_FollowTheListsChoice(benchmark::State& state) {
  NoUi ui;
  SummaryTable summary(ui);
  ShowPlates(summary);
  int chosen = 0;
  for (auto _ : state) {
    chosen = chosen == 0 ? kPlates - 1 : 0;
    summary.SelectCalculation(chosen);
  }
}
BENCHMARK(BM_FollowTheListsChoice)->Unit(benchmark::kMicrosecond);

void BM_CsvOfTenThousand(benchmark::State& state) {
  NoUi ui;
  SummaryTable summary(ui);
  ShowPlates(summary);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = summary.CsvBytes().size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CsvOfTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
