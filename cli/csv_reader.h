// CsvReader: the records of a CSV text as spreadsheets write it (RFC 4180), read from a file
// descriptor one record at a time, so that a table of any length takes the same memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The most bytes a record may hold, quotes and line end included: far more than any real case
// needs, and little enough that one record cannot take the memory of a whole machine.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;  // 1 MiB
// The most bytes read past that limit while looking for the end of the over-long line: beyond
// it the input is taken for one that never ends (/dev/zero, a line without line ends).
inline constexpr std::size_t kMaxSkippedBytes = std::size_t{64} << 20;  // 64 MiB

class CsvReader {
public:
  // beforeRead runs whenever the reader is about to wait for more bytes: what was written
  // for the records so far can go out then, while the next ones are still on their way.
  CsvReader(int fd, std::function<void()> beforeRead);

  // The next record's cells, as bytes: quotes taken off, a doubled quote inside quotes read as
  // one, a comma or a line end inside quotes kept. A record ends at LF or CR LF; a UTF-8
  // byte-order mark before the first record is dropped. A record longer than kMaxRecordBytes
  // gives one empty cell and its Problem, and ends at the next line end, whatever its quotes.
  // False at the end of the input or when reading failed (ReadError then says why).
  bool Next(std::vector<std::string>& cells);

  // What is wrong with the quoting or the length of the record just read; empty when nothing is.
  const std::string& Problem() const { return m_problem; }

  // Why the input could not be read to its end; empty when it could.
  const std::string& ReadError() const { return m_readError; }

private:
  enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted };

  bool Fill();  // false at the end of the input or after a failed read
  // Ends an over-long record at the next line end (atLineEnd: the byte just read was that),
  // holding no more of it than one buffer.
  bool SkipOverlong(std::vector<std::string>& cells, bool atLineEnd);

  int m_fd;
  std::function<void()> m_beforeRead;
  std::string m_buffer;
  std::size_t m_pos = 0;
  bool m_started = false;  // the byte-order mark has been looked for
  bool m_ended = false;
  std::string m_problem;
  std::string m_readError;
};
