// The CSV record reader: a small state machine over a buffer refilled by read(2).
#include "cli/csv_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr const char* kOverlong =
    "the record is longer than 1 MiB (1048576 bytes), the most a record may hold";
constexpr const char* kEndless =
    "a line goes on for more than 64 MiB without a line end; the rest of the table is not read";

}  // namespace

CsvReader::CsvReader(int fd, std::function<void()> beforeRead)
    : m_fd(fd), m_beforeRead(std::move(beforeRead)) {}

bool CsvReader::Fill() {
  if (m_ended) return false;
  m_beforeRead();
  m_buffer.resize(kChunkBytes);
  m_pos = 0;
  for (;;) {
    const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) m_readError = std::generic_category().message(errno);
    m_buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    m_ended = got <= 0;
    return got > 0;
  }
}

bool CsvReader::Next(std::vector<std::string>& cells) {
  // The strings of the last record are reused: a table's records mostly have as many cells.
  std::size_t count = 1;
  const auto newCell = [&] {
    if (count == cells.size()) cells.emplace_back();
    cells[count++].clear();
  };
  if (cells.empty()) cells.emplace_back();
  cells.front().clear();
  m_problem.clear();
  State state = State::CellStart;
  bool any = false;       // a byte of this record was read
  std::size_t bytes = 0;  // of this record so far
  for (;;) {
    if (m_pos == m_buffer.size() && !Fill()) {
      if (state == State::Quoted) m_problem = "a quoted cell is not closed at the end of the file";
      cells.resize(count);
      return any;
    }
    if (!m_started) {
      m_started = true;
      // A mark cut across two reads is too rare a case to look for: only a whole one is dropped.
      if (std::string_view(m_buffer).starts_with(kUtf8Bom)) m_pos = kUtf8Bom.size();
      continue;
    }
    const char c = m_buffer[m_pos++];
    any = true;
    if (++bytes > kMaxRecordBytes) return SkipOverlong(cells, c == '\n');
    std::string& cell = cells[count - 1];
    switch (state) {
      case State::Quoted:
        if (c == '"')
          state = State::QuoteInQuoted;
        else
          cell += c;
        continue;
      case State::QuoteInQuoted:
        if (c == '"') {
          cell += '"';
          state = State::Quoted;
          continue;
        }
        if (c != ',' && c != '\n' && c != '\r' && m_problem.empty()) {
          m_problem = "a quoted cell has text after its closing quote";
        }
        break;
      case State::CellStart:
        if (c == '"') {
          state = State::Quoted;
          continue;
        }
        break;
      case State::Unquoted:
        break;
    }
    // Outside quotes.
    if (c == ',') {
      newCell();
      state = State::CellStart;
    } else if (c == '\n') {
      if (!cell.empty() && cell.back() == '\r' && state == State::Unquoted) cell.pop_back();
      cells.resize(count);
      return true;
    } else if (state != State::QuoteInQuoted) {
      // The plain bytes up to the next comma, quote or line end go in at once.
      std::size_t end = m_pos;
      while (end < m_buffer.size() && m_buffer[end] != ',' && m_buffer[end] != '\n' &&
             m_buffer[end] != '"') {
        ++end;
      }
      bytes += end - m_pos;
      if (bytes > kMaxRecordBytes) return SkipOverlong(cells, false);
      cell += c;
      cell.append(m_buffer, m_pos, end - m_pos);
      m_pos = end;
      state = State::Unquoted;
    }
  }
}

bool CsvReader::SkipOverlong(std::vector<std::string>& cells, bool atLineEnd) {
  cells.assign(1, std::string());  // the record's room goes back, not only its text
  m_problem = kOverlong;
  if (atLineEnd) return true;
  std::size_t skipped = 0;
  for (;;) {
    if (m_pos == m_buffer.size() && !Fill()) return true;
    const char* start = m_buffer.data() + m_pos;
    const std::size_t left = m_buffer.size() - m_pos;
    if (const void* end = std::memchr(start, '\n', left)) {
      m_pos += static_cast<const char*>(end) - start + 1;
      return true;
    }
    m_pos = m_buffer.size();
    skipped += left;
    if (skipped > kMaxSkippedBytes) {
      m_readError = kEndless;
      m_ended = true;
      return true;
    }
  }
}
