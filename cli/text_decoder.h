// TextDecoder: the UTF-8 text of a table's cells, which come as UTF-8 or as GBK bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/text_encoding.h"

class TextDecoder {
public:
  enum class Encoding { Undecided, Utf8, Gbk };

  explicit TextDecoder(Encoding encoding) : m_encoding(encoding) {}

  // Turns a cell's bytes into its UTF-8 text. ASCII is the same in both; the first cell beyond
  // ASCII decides an undecided encoding: UTF-8 if it is valid UTF-8, else GBK. False, leaving
  // the bytes as they are, when they are not valid in the encoding.
  bool Decode(std::string& cell);

  Encoding encoding() const { return m_encoding; }

  // The encoding of everything fd reads from here to its end; nothing when fd is not a regular
  // file (it is then not read). A regular file is left at its start.
  static std::optional<TextEncoding> FileEncoding(int fd);

private:
  Encoding m_encoding;
};
