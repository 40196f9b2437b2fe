// TextEncodingJudge: which encoding a text file is in, UTF-8 or GBK, judged on all its bytes.
#pragma once

#include <string>
#include <string_view>

// A text is UTF-8 when all its bytes are valid UTF-8, a byte-order mark among them or not;
// anything else is read as GBK, the encoding of the program's reports.
enum class TextEncoding { Utf8, Gbk };

// Takes the bytes in pieces (a file read in chunks): a sequence cut between two pieces is
// judged with the next one.
class TextEncodingJudge {
public:
  void Add(std::string_view bytes);
  // The encoding of all the bytes added; a sequence the bytes end inside makes them GBK.
  TextEncoding Encoding() const;
  // Whether the bytes are GBK whatever follows: no more need be read.
  bool Settled() const { return !m_utf8; }

private:
  bool m_utf8 = true;
  std::string m_open;  // the start of a sequence the next piece may complete
};

// The encoding of a whole text.
TextEncoding EncodingOfText(std::string_view bytes);
