// The book's long work in the window for a project of many calculations, one mode a run, so that
// /usr/bin/time -v or farm-bench gives each its own peak memory:
//   preview-qt N    Qt's print preview as the book had it: every page painted before it shows
//   preview N       the book laid out in slices, then its preview with the pages in sight drawn
//   export N        the PDF made in slices as the window makes it
//   export-docx N   the same of the Word document
//   export-whole N  the PDF made at once, as the command line makes it: the yardstick of the
//                   slices' cost
// Each prints its time to the first page shown (or to the file made) and the longest slice the
// GUI thread spent without returning to its events.
// Run offscreen, e.g.:
//   QT_QPA_PLATFORM=offscreen build/release/bench/book/tavo_book_long_work_bench preview 10000
#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/book/book_file_job.h"
#include "app/book/book_layout.h"
#include "app/book/book_page_view.h"
#include "app/book/book_pdf.h"
#include "bench/book/book_bench_project.h"
#include "book/book_characters.h"
#include "book/book_composer.h"

namespace {

constexpr std::chrono::milliseconds kSlice{20};

void PreviewQt(const Book& book, QElapsedTimer& clock) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewWidget preview(&printer);
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&book](QPrinter* pages) {
    pages->setFullPage(true);
    PaintBook(*pages, book);
  });
  preview.resize(800, 1000);
  preview.show();
  preview.updatePreview();
  QApplication::processEvents();
  std::printf("first page shown after %lld ms, %d pages; longest slice the same\n", clock.elapsed(),
              preview.pageCount());
}

void Preview(const Book& book, QElapsedTimer& clock) {
  BookLayout layout(book, BookLayout::Use::Drawing, {}, BookLayout::Stepwise{});
  qint64 longest = 0;
  for (bool whole = false; !whole;) {
    QElapsedTimer slice;
    slice.start();
    whole = layout.LayOutFor(kSlice);
    longest = std::max(longest, slice.elapsed());
  }
  QElapsedTimer shown;
  shown.start();
  BookPageView view(book, layout, nullptr);
  view.resize(800, 1000);
  view.show();
  QApplication::processEvents();
  view.viewport()->repaint();
  longest = std::max(longest, shown.elapsed());
  std::printf("first page shown after %lld ms, %zu pages, %zu drawn; longest slice %lld ms\n",
              clock.elapsed(), layout.Pages().size(), view.PagesDrawn(), longest);
}

void Export(Book book, bool docx, bool whole, QElapsedTimer& clock) {
  RepairBookText(book);
  BookFileJob job(std::move(book), docx);
  qint64 longest = 0;
  if (whole) {
    job.Finish();
    longest = clock.elapsed();
  }
  for (bool more = !whole; more;) {
    QElapsedTimer slice;
    slice.start();
    more = job.Step(kSlice);
    longest = std::max(longest, slice.elapsed());
  }
  std::printf("%s of %zu bytes made after %lld ms; longest slice %lld ms\n", docx ? "Word" : "PDF",
              job.Bytes() ? job.Bytes()->size() : 0, clock.elapsed(), longest);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: %s preview-qt|preview|export|export-docx|export-whole CALCULATIONS\n",
                 argv[0]);
    return 2;
  }
  const Project project = BookBenchProject(std::atoi(argv[2]));
  QElapsedTimer clock;
  clock.start();
  Book book = ComposeBook(project, {});
  if (std::strcmp(argv[1], "preview-qt") == 0) {
    PreviewQt(book, clock);
  } else if (std::strcmp(argv[1], "preview") == 0) {
    Preview(book, clock);
  } else {
    Export(std::move(book), std::strcmp(argv[1], "export-docx") == 0,
           std::strcmp(argv[1], "export-whole") == 0, clock);
  }
  return 0;
}
