// A chapter or a page is the least step, as in the export; the painter stays open on the
// printer between the steps, so that its pages are one job.
#include "app/book/book_print_job.h"

#include "app/book/book_page_painter.h"
#include "book/book_file.h"

BookPrintJob::BookPrintJob(const Book& book, std::string pdfPath)
    : m_book(book),
      m_pdfPath(std::move(pdfPath)),
      m_file(std::make_unique<BookFileJob>(book, false)) {}

BookPrintJob::BookPrintJob(const Book& book, QPagedPaintDevice& paper, std::function<void()> abort)
    : m_book(book), m_paper(&paper), m_abort(std::move(abort)) {
  m_layout.emplace(m_book, BookLayout::Use::Drawing, ChapterBlocks{}, BookLayout::Stepwise{});
}

BookPrintJob::~BookPrintJob() = default;

BookPrintJob::Stage BookPrintJob::CurrentStage() const {
  return m_file ? m_file->CurrentStage() : m_paperStage;
}

std::size_t BookPrintJob::Done() const {
  if (m_file) return m_file->Done();
  return m_painter ? m_painter->Painted() : m_layout->ChaptersLaidOut();
}

std::size_t BookPrintJob::Total() const {
  if (m_file) return m_file->Total();
  return m_painter ? m_layout->Pages().size() : m_layout->Chapters();
}

bool BookPrintJob::Step(std::chrono::steady_clock::duration slice) {
  const auto end = std::chrono::steady_clock::now() + slice;
  if (!m_file) {
    StepOnPaper(end);
    return m_paperStage != Stage::Finished;
  }
  if (m_file->Step(slice)) return true;
  std::string reason;
  m_printed = m_file->Bytes() && SaveBookFile(m_pdfPath, *m_file->Bytes(), reason);
  return false;
}

void BookPrintJob::StepOnPaper(std::chrono::steady_clock::time_point end) {
  do {
    if (m_paperStage == Stage::LayingOut) {
      if (!m_layout->LayOutFor(end - std::chrono::steady_clock::now())) continue;
      m_paperStage = Stage::Drawing;
      m_painter = std::make_unique<BookPagePainter>(*m_paper, m_book, *m_layout);
    }
    if (!m_painter->Paint(1)) {
      m_paperStage = Stage::Finished;
    } else if (m_painter->Finished()) {
      m_paperStage = Stage::Finished;
      m_printed = true;
    }
  } while (m_paperStage != Stage::Finished && std::chrono::steady_clock::now() < end);
}

void BookPrintJob::Finish() {
  // Slices of an hour: a slice's end must stay within the clock's range.
  while (Step(std::chrono::hours(1))) {}
}

void BookPrintJob::Stop() {
  if (m_painter && !m_painter->Finished() && m_abort) m_abort();
  m_painter.reset();
  m_file.reset();
}
