// BatchTable: the two tables of a batch run, the CSV of cases read record by record and the
// table of results written line by line, each in its encoding.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_options.h"
#include "cli/csv_reader.h"
#include "cli/text_decoder.h"

class BatchTable {
public:
  BatchTable(const BatchOptions& options, std::ostream& out);
  ~BatchTable();
  BatchTable(const BatchTable&) = delete;
  BatchTable& operator=(const BatchTable&) = delete;

  // Opens the table of cases (standard input for "-"); false with `error` when it cannot be.
  bool Open(std::string& error);

  // The next record's cells in UTF-8; false at the end of the table or when it could not be
  // read further (ReadError). `problem` says what is wrong with the record's quoting or its
  // encoding (a cell that is not valid text is then left empty); empty when nothing is.
  bool Next(std::vector<std::string>& cells, std::string& problem);

  // The number of the record just read: 0 for the header, 1 for the first case. Blank lines
  // count, so that the numbers stay those of the lines in a table without line breaks in cells.
  long long Row() const { return m_records - 1; }

  const std::string& ReadError() const;

  // Writes a line of UTF-8 text and its end in the output's encoding, after the byte-order
  // mark when one was asked for. False, writing nothing, when the output's encoding cannot
  // represent the text.
  bool Write(const std::string& line);

  // Write in two steps, so that a line is known to fit before anything else is done for it:
  // Prepare makes the line the next to write (false, keeping none, when the encoding cannot
  // represent it); WritePrepared writes it. The line must stay as it is until then.
  bool Prepare(const std::string& line);
  void WritePrepared();

  // The output can take no more: a reader gone away, a full disk.
  bool OutputFailed() const { return !m_out; }

private:
  const BatchOptions& m_options;
  std::ostream& m_out;
  int m_fd = -1;
  bool m_ownsFd = false;
  std::unique_ptr<CsvReader> m_reader;
  std::unique_ptr<TextDecoder> m_decoder;
  long long m_records = 0;
  bool m_wroteAny = false;
  const std::string* m_prepared = nullptr;  // the line to write next, or m_encoded holding it
  std::string m_encoded;                    // the prepared line in GBK
};
