// Opening and showing a 1 MiB report, and preparing its print preview, against reading the same
// file into a QString and laying it out in a bare QPlainTextEdit.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextDocument>

#include "app/report_view/printer_settings.h"
#include "app/report_view/tavo_doc.h"
#include "app/report_view/tavo_view.h"
#include "bench/no_ui.h"

namespace {

// Times two jobs on one generated report, each with CTavoView and with a plain Qt editor. The
// opening pair reads the file, fills a new widget and renders it inside the loop. The preview pair
// loads the text once beforehand, so its loop times only the making of the preview, through the
// same helper for both sides.
constexpr qsizetype kReportBytes = qsizetype{1} << 20;
constexpr QSize kWindow(1000, 700);

// A real report repeated to 1 MiB, in a scratch folder that lives as long as the benchmarks.
const QString& ReportPath() {
  // Declared before path, whose initializer writes into this folder; the folder and its file are
  // removed when the program exits.
  static QTemporaryDir folder;
  static const QString path = [] {
    QFile golden(QStringLiteral(TAVO_SOURCE_DIR "/tests/report/golden/steam_storage_coal.txt"));
    golden.open(QIODevice::ReadOnly);
    // Whole copies are appended, so the file ends at 1 MiB or above it by less than one report.
    const QByteArray one = golden.readAll();
    QByteArray bytes;
    while (bytes.size() < kReportBytes) bytes += one;
    const QString file = folder.filePath(QStringLiteral("report.txt"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return file;
  }();
  return path;
}

QString ReadIntoQString() {
  QFile file(ReportPath());
  file.open(QIODevice::ReadOnly);
  QStringDecoder gbk("GBK");
  return gbk.decode(file.readAll());
}

void BM_OpenAndShowReport(benchmark::State& state) {
  NoUi ui;
  PrinterSettings printer;
  for (auto _ : state) {
    CTavoDoc doc;
    CTavoView view(ui, printer);
    view.resize(kWindow);
    doc.OnOpenDocument(QFile::encodeName(ReportPath()).toStdString());
    view.ShowLines(doc.Lines(), doc.GetTitle());
    // grab() renders the widget into a pixmap without showing it, which brings the painting into
    // the timing.
    benchmark::DoNotOptimize(view.grab());
  }
}
BENCHMARK(BM_OpenAndShowReport)->Unit(benchmark::kMillisecond);

void BM_Baseline_OpenAndShowInPlainTextEdit(benchmark::State& state) {
  for (auto _ : state) {
    QPlainTextEdit edit;
    edit.resize(kWindow);
    edit.setReadOnly(true);
    edit.setPlainText(ReadIntoQString());
    benchmark::DoNotOptimize(edit.grab());
  }
}
BENCHMARK(BM_Baseline_OpenAndShowInPlainTextEdit)->Unit(benchmark::kMillisecond);

// The preview lays out every page when it is first shown.
template <class Paint>
int PreparePreview(Paint paint) {
  // Printer and preview are new on each call, so no pages are carried over from the previous
  // iteration.
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewWidget preview(&printer);
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
  // Emits paintRequested, so the painter has to be connected first; the page count is read only
  // afterwards.
  preview.updatePreview();
  return preview.pageCount();
}

void BM_PrepareReportPreview(benchmark::State& state) {
  NoUi ui;
  PrinterSettings settings;
  CTavoDoc doc;
  doc.OnOpenDocument(QFile::encodeName(ReportPath()).toStdString());
  CTavoView view(ui, settings);
  view.ShowLines(doc.Lines(), doc.GetTitle());
  int pages = 0;
  for (auto _ : state)
    pages = PreparePreview([&](QPrinter* printer) { view.PrintPages(*printer); });
  // The count of the last iteration, reported so that both sides' page numbers can be compared
  // with their times.
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PrepareReportPreview)->Unit(benchmark::kMillisecond);

void BM_Baseline_PreparePlainTextEditPreview(benchmark::State& state) {
  QPlainTextEdit edit;
  edit.setPlainText(ReadIntoQString());
  int pages = 0;
  for (auto _ : state)
    pages = PreparePreview([&](QPrinter* printer) { edit.document()->print(printer); });
  state.counters["pages"] = pages;
}
BENCHMARK(BM_Baseline_PreparePlainTextEditPreview)->Unit(benchmark::kMillisecond);

}  // namespace
