// BookFileJob: the bytes of a book's PDF or Word file made a step at a time: its chapters laid
// out, a PDF's pages drawn, then the file finished, so that a window goes on between the steps
// and may stop the work. Word's package, which needs no font, is made on a thread of its own.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/book/book_layout.h"
#include "app/book/page_characters.h"
#include "book/book.h"

class BookPagePainter;
class QPdfWriter;

class BookFileJob {
public:
  enum class Stage : unsigned char { LayingOut, Drawing, Finishing, Finished };

  BookFileJob(Book book, bool docx);
  ~BookFileJob();

  // Works on for about `slice`, at least a chapter or a page; false once the file is made or
  // could not be.
  bool Step(std::chrono::steady_clock::duration slice);
  // Works to the end.
  void Finish();

  Stage CurrentStage() const { return m_stage; }
  // Chapters laid out or pages drawn, by the stage, of how many (all chapters once finishing).
  std::size_t Done() const;
  std::size_t Total() const;

  // Once finished: the file's bytes, nothing when they could not be made; and what a PDF could
  // not draw (empty when it drew everything).
  const std::optional<std::string>& Bytes() const { return m_bytes; }
  const std::string& Notice() const { return m_notice; }

private:
  void StartDrawing();
  void DrawPage();
  void FinishPdf();
  // Waits for Word's package until `end`.
  void FinishDocx(std::chrono::steady_clock::time_point end);

  Book m_book;
  bool m_docx;
  Stage m_stage = Stage::LayingOut;
  BookLayout m_layout;
  PageCharacters m_characters;
  QByteArray m_pdf;
  QBuffer m_buffer;
  std::unique_ptr<QPdfWriter> m_writer;
  std::unique_ptr<BookPagePainter> m_painter;
  std::future<std::optional<std::string>> m_package;  // waited for when destroyed
  std::optional<std::string> m_bytes;
  std::string m_notice;
};
