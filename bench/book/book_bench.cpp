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
#include "book/book_composer.h"
#include "book/docx_parts.h"
#include "book/docx_writer.h"
#include "book/zip_package.h"
#include "hotwater/hot_water_design.h"
#include "orifice/orifice_plate_design.h"

namespace {

Project HundredCalculations() {
  Project p;
  p.info.projectName = "某市第一人民医院新院区";
  for (int i = 0; i < 100; ++i) {
    Calculation c;
    c.name = "计算" + std::to_string(i + 1);
    if (i % 3 == 2) {
      c.inputs = OrificePlateDesign{};
      ApplyOpeningValues(c.As<OrificePlateDesign>());
      c.As<OrificePlateDesign>().m_solveFor = i % 2;
      c.As<OrificePlateDesign>().m_orificeDiameter = 58.05f;
    } else {
      ApplyOpeningValues(c.As<HotWaterInputs>().design);
      c.As<HotWaterInputs>().design.m_maxHourlyFlow = 5.0f + i;
      c.As<HotWaterInputs>().design.m_mediumKind = i % 2;
      c.As<HotWaterInputs>().design.m_heaterKind = (i / 2) % 2;
    }
    p.calculations.push_back(c);
  }
  return p;
}

const Project& TheProject() {
  static const Project project = HundredCalculations();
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
