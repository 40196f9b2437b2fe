// Exporting the book of a project of 100 calculations (two thirds hot water, one third orifice
// plates), each step on its own and each format whole, against yardsticks in the same run:
// minizip packing the same parts without our XML, and the PDF's drawing without its layout.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/release/bench/book/tavo_book_bench
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "app/book/book_layout.h"
#include "app/book/book_pdf.h"
#include "app/book/book_pdf_navigation.h"
#include "bench/book/book_bench_project.h"
#include "book/book_composer.h"
#include "book/docx_parts.h"
#include "book/docx_writer.h"
#include "book/zip_package.h"

namespace {

const Project& TheProject() {
  static const Project project = BookBenchProject(100);
  return project;
}

const Book& TheBook() {
  static const Book book = ComposeBook(TheProject(), {});
  return book;
}

void Compose(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComposeBook(TheProject(), {}));
}
BENCHMARK(Compose)->Unit(benchmark::kMillisecond);

void DocxDocumentPart(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DocxDocumentXml(TheBook()));
}
BENCHMARK(DocxDocumentPart)->Unit(benchmark::kMillisecond);

// The yardstick: the same parts' bytes, made beforehand, only packed.
void DocxZipOnly(benchmark::State& state) {
  const std::string document = DocxDocumentXml(TheBook());
  const std::string styles = DocxStyles();
  for (auto _ : state) {
    ZipPackage zip;
    zip.Add("word/document.xml", document);
    zip.Add("word/styles.xml", styles);
    benchmark::DoNotOptimize(zip.Finish());
  }
}
BENCHMARK(DocxZipOnly)->Unit(benchmark::kMillisecond);

void DocxWhole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DocxPackage(ComposeBook(TheProject(), {})));
}
BENCHMARK(DocxWhole)->Unit(benchmark::kMillisecond);

void PdfLayout(benchmark::State& state) {
  for (auto _ : state) {
    const BookLayout layout(TheBook());
    benchmark::DoNotOptimize(layout.Pages().size());
    state.counters["pages"] = static_cast<double>(layout.Pages().size());
  }
}
BENCHMARK(PdfLayout)->Unit(benchmark::kMillisecond);

// The laid-out pages drawn into a PDF by Qt alone, without laying them out.
QByteArray DrawnPdf(const BookLayout& layout) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(BookLayout::kDotsPerInch);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
  QPainter painter(&writer);
  for (std::size_t i = 0; i < layout.Pages().size(); ++i) {
    if (i > 0) writer.newPage();
    DrawBookPage(painter, layout, TheBook(), i);
  }
  painter.end();
  return bytes;
}

// The yardstick: Qt's drawing of the pages.
void PdfDrawingOnly(benchmark::State& state) {
  const BookLayout layout(TheBook());
  for (auto _ : state) benchmark::DoNotOptimize(DrawnPdf(layout).size());
}
BENCHMARK(PdfDrawingOnly)->Unit(benchmark::kMillisecond);

// The incremental update on Qt's file: outline, links, properties, text maps, font names.
void PdfNavigation(benchmark::State& state) {
  const BookLayout layout(TheBook());
  const QByteArray drawn = DrawnPdf(layout);
  for (auto _ : state) {
    const std::optional<QByteArray> pdf = WithBookNavigation(drawn, TheBook(), layout);
    state.counters["added %"] = 100.0 * (pdf->size() - drawn.size()) / drawn.size();
  }
}
BENCHMARK(PdfNavigation)->Unit(benchmark::kMillisecond);

void PdfWhole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BookPdf(ComposeBook(TheProject(), {})));
}
BENCHMARK(PdfWhole)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  const QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
