// A chapter or a page is the least step; the PDF's finish (its navigation, whose font work stays
// on the GUI thread) is one step at the end, Word's package a thread's work waited for in steps.
#include "app/book/book_file_job.h"

#include <QPdfWriter>

#include "app/book/book_glyphs.h"
#include "app/book/book_page_painter.h"
#include "app/book/book_pdf_navigation.h"
#include "book/docx_writer.h"

BookFileJob::BookFileJob(Book book, bool docx)
    : m_book(std::move(book)),
      m_docx(docx),
      m_layout(m_book, docx ? BookLayout::Use::PageNumbers : BookLayout::Use::Drawing, {},
               BookLayout::Stepwise{}) {}

BookFileJob::~BookFileJob() = default;

std::size_t BookFileJob::Done() const {
  // The layout is read only, while Word's package is being made from it.
  return m_stage == Stage::Drawing ? m_painter->Painted() : m_layout.ChaptersLaidOut();
}

std::size_t BookFileJob::Total() const {
  return m_stage == Stage::Drawing ? m_layout.Pages().size() : m_layout.Chapters();
}

bool BookFileJob::Step(std::chrono::steady_clock::duration slice) {
  const auto end = std::chrono::steady_clock::now() + slice;
  do {
    switch (m_stage) {
      case Stage::LayingOut:
        if (!m_layout.LayOutFor(end - std::chrono::steady_clock::now())) break;
        if (m_docx) {
          m_stage = Stage::Finishing;
          m_package = std::async(std::launch::async,
                                 [this] { return DocxPackage(m_book, m_layout.ChapterPages()); });
        } else {
          StartDrawing();
        }
        break;
      case Stage::Drawing:
        DrawPage();
        // A turn of the window's events first, to say that the file is being finished.
        if (m_stage == Stage::Finishing) return true;
        break;
      case Stage::Finishing:
        if (m_docx) {
          FinishDocx(end);
        } else {
          FinishPdf();
        }
        break;
      case Stage::Finished:
        return false;
    }
  } while (m_stage != Stage::Finished && std::chrono::steady_clock::now() < end);
  return m_stage != Stage::Finished;
}

void BookFileJob::Finish() {
  // Slices of an hour: a slice's end must stay within the clock's range.
  while (Step(std::chrono::hours(1))) {}
}

void BookFileJob::StartDrawing() {
  m_stage = Stage::Drawing;
  m_buffer.setBuffer(&m_pdf);
  m_buffer.open(QIODevice::WriteOnly);
  m_writer = std::make_unique<QPdfWriter>(&m_buffer);
  m_writer->setResolution(BookLayout::kDotsPerInch);
  m_writer->setCreator(QStringLiteral("tavo"));
  m_writer->setTitle(QString::fromUtf8(m_book.projectName + " " + m_book.title));
  m_painter = std::make_unique<BookPagePainter>(*m_writer, m_book, m_layout);
}

void BookFileJob::DrawPage() {
  const std::size_t page = m_painter->Painted();
  if (!m_painter->Paint(1)) {
    m_stage = Stage::Finished;  // nothing to show for it
    return;
  }
  m_characters.Add(m_layout, m_book, page);
  if (m_painter->Finished()) m_stage = Stage::Finishing;
}

void BookFileJob::FinishDocx(std::chrono::steady_clock::time_point end) {
  if (m_package.wait_until(end) != std::future_status::ready) return;
  m_bytes = m_package.get();
  m_stage = Stage::Finished;
}

void BookFileJob::FinishPdf() {
  m_stage = Stage::Finished;
  m_painter.reset();
  m_writer.reset();
  m_buffer.close();
  m_notice = UndrawableCharactersNotice(UndrawableCharacters(m_layout, m_characters));
  const std::optional<QByteArray> pdf = WithBookNavigation(m_pdf, m_book, m_layout, m_characters);
  if (pdf) m_bytes = std::string(pdf->constData(), static_cast<std::size_t>(pdf->size()));
}
