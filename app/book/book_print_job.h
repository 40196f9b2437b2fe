// BookPrintJob: a book printed a step at a time, so that a window goes on between the steps and
// may stop the printing. Into a PDF file the book is its exported PDF, written whole once made;
// on paper its chapters are laid out, then its pages drawn a few at a time on the printer.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/book/book_file_job.h"
#include "app/book/book_layout.h"
#include "book/book.h"

class BookPagePainter;
class QPagedPaintDevice;

class BookPrintJob {
public:
  using Stage = BookFileJob::Stage;

  // Into the PDF file at path (UTF-8 bytes on every system), through the trusted saver.
  BookPrintJob(const Book& book, std::string pdfPath);
  // On paper, device set to A4 without margins; abort gives the job up on the device. The book
  // must outlive the job.
  BookPrintJob(const Book& book, QPagedPaintDevice& paper, std::function<void()> abort);
  ~BookPrintJob();

  // Works on for about `slice`, at least a chapter or a page; false once the book is printed
  // or could not be.
  bool Step(std::chrono::steady_clock::duration slice);
  // Works to the end.
  void Finish();
  // Gives the job up: a printer's pages so far are withdrawn, no file is written.
  void Stop();

  Stage CurrentStage() const;
  // Chapters laid out or pages drawn, by the stage, of how many.
  std::size_t Done() const;
  std::size_t Total() const;
  // Once finished: whether every page went to the printer or the file.
  bool Printed() const { return m_printed; }

private:
  void StepOnPaper(std::chrono::steady_clock::time_point end);

  const Book& m_book;
  std::string m_pdfPath;
  std::unique_ptr<BookFileJob> m_file;   // into a PDF file
  QPagedPaintDevice* m_paper = nullptr;  // or on paper
  std::function<void()> m_abort;
  std::optional<BookLayout> m_layout;
  std::unique_ptr<BookPagePainter> m_painter;
  Stage m_paperStage = Stage::LayingOut;
  bool m_printed = false;
};
