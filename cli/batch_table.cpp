// The batch's input through CsvReader and TextDecoder, its output through the GBK encoder.
#include "cli/batch_table.h"

#include <unistd.h>

#include "cli/stream_encoding.h"
#include "platform/core/file_reader.h"
#include "platform/core/gbk.h"

namespace {

// An encoding named in the options wins without a look at the input; otherwise the file's own
// bytes decide, and Undecided leaves the choice to the decoder as text comes in.
TextDecoder::Encoding StartingEncoding(const BatchOptions& options, int fd) {
  if (options.inputEncoding) {
    return *options.inputEncoding == kEncodingGbk ? TextDecoder::Encoding::Gbk
                                                  : TextDecoder::Encoding::Utf8;
  }
  // A file is judged as a whole; a pipe can only be judged by its first text beyond ASCII.
  const std::optional<TextEncoding> encoding = TextDecoder::FileEncoding(fd);
  if (!encoding) return TextDecoder::Encoding::Undecided;
  return *encoding == TextEncoding::Utf8 ? TextDecoder::Encoding::Utf8 : TextDecoder::Encoding::Gbk;
}

// Cells are counted from 1 in the message: index 0 reads as "cell 1".
std::string NotDecodable(std::size_t cell, TextDecoder::Encoding encoding) {
  const std::string which = "cell " + std::to_string(cell + 1);
  if (encoding == TextDecoder::Encoding::Gbk) return which + " is not valid GBK text";
  return which + " is not valid UTF-8 text (--encoding gbk reads the table as GBK)";
}

}  // namespace

BatchTable::BatchTable(const BatchOptions& options, std::ostream& out)
    : m_options(options), m_out(out) {
  // The mark only tells a console stream how to decode what it is given; the bytes themselves are
  // turned into GBK in Prepare.
  if (options.outputEncoding == kEncodingGbk) MarkStreamEncoding(out, StreamEncoding::Gbk);
}

BatchTable::~BatchTable() {
  // Standard input is not this object's to close; m_ownsFd is set only for a descriptor that Open
  // got from OpenForReading.
  if (m_ownsFd) ::close(m_fd);
}

bool BatchTable::Open(std::string& error) {
  const std::string& path = *m_options.file;
  if (path == "-") {
    m_fd = STDIN_FILENO;
  } else {
    std::string reason;
    m_fd = OpenForReading(path, reason);
    if (m_fd < 0) {
      error = "cannot open the table \"" + path + "\": " + reason;
      return false;
    }
    m_ownsFd = true;
  }
  m_decoder = std::make_unique<TextDecoder>(StartingEncoding(m_options, m_fd));
  m_reader = std::make_unique<CsvReader>(m_fd, [this] { m_out.flush(); });
  return true;
}

bool BatchTable::Next(std::vector<std::string>& cells, std::string& problem) {
  if (!m_reader->Next(cells)) return false;
  ++m_records;
  problem = m_reader->Problem();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (m_decoder->Decode(cells[i])) continue;
    // A quoting problem found by the reader goes before an encoding problem, and of several bad
    // cells the first is named: with cells 2 and 5 undecodable the message tells of cell 2, yet
    // both are emptied.
    if (problem.empty()) problem = NotDecodable(i, m_decoder->encoding());
    cells[i].clear();  // bytes that are not text must not reach the output as if they were
  }
  return true;
}

const std::string& BatchTable::ReadError() const { return m_reader->ReadError(); }

bool BatchTable::Write(const std::string& line) {
  if (!Prepare(line)) return false;
  WritePrepared();
  return true;
}

bool BatchTable::Prepare(const std::string& line) {
  // Dropped first, so that after a failed conversion WritePrepared finds nothing and writes
  // nothing, not the line before.
  m_prepared = nullptr;
  if (m_options.outputEncoding != kEncodingGbk) {
    // Only the address is kept, so a temporary passed here would be gone by the time WritePrepared
    // reads it.
    m_prepared = &line;
    return true;
  }
  std::optional<std::string> gbk = Utf8ToGbk(line);
  if (!gbk) return false;
  m_encoded = std::move(*gbk);
  m_prepared = &m_encoded;
  return true;
}

void BatchTable::WritePrepared() {
  if (!m_prepared) return;
  // The mark waits for the first line, so a run that writes no line leaves the output empty.
  if (m_options.bom && !m_wroteAny) m_out << "\xEF\xBB\xBF";
  m_wroteAny = true;
  m_out << *m_prepared << '\n';
  m_prepared = nullptr;
}
