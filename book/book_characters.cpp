// One pass over each text, decoding UTF-8 by hand: a sequence is taken only when it is the
// shortest form of a character outside the surrogates.
#include "book/book_characters.h"

#include "platform/core/format.h"

namespace {

// The length of the UTF-8 character at text[at] and its code point; 0 when the bytes there are
// not one.
std::size_t DecodeCharacter(const std::string& text, std::size_t at, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
  if (length == 0 || at + length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF) return 0;
  return length;
}

bool XmlCanHold(char32_t code) {
  if (code < 0x20) return code == '\t' || code == '\n';
  if (code >= 0x7F && code < 0xA0) return false;  // DEL and the C1 controls: nothing to show
  if (code >= 0xD800 && code < 0xE000) return false;
  return code != 0xFFFE && code != 0xFFFF;
}

void RepairTable(BookTable& table, std::size_t& count) {
  for (std::string& cell : table.header) count += RepairText(cell);
  for (auto& row : table.rows) {
    for (std::string& cell : row) count += RepairText(cell);
  }
}

void RepairChapter(BookChapter& chapter, std::size_t& count) {
  count += RepairText(chapter.title) + RepairBlocks(chapter.blocks);
}

}  // namespace

std::size_t RepairBlocks(std::vector<BookBlock>& blocks) {
  std::size_t count = 0;
  for (BookBlock& block : blocks) {
    count += RepairText(block.text);
    RepairTable(block.table, count);
  }
  return count;
}

std::size_t RepairText(std::string& text) {
  std::size_t replaced = 0;
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    char32_t code = 0;
    const std::size_t length = DecodeCharacter(text, at, code);
    if (code == '\r') {
      out += '\n';
      at += at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
      continue;
    }
    if (length != 0 && XmlCanHold(code)) {
      out.append(text, at, length);
      at += length;
      continue;
    }
    // A broken sequence counts as one character: its lead byte and the continuation bytes after.
    out += kReplacementCharacter;
    ++replaced;
    at += length != 0 ? length : 1;
    while (length == 0 && at < text.size() &&
           (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
      ++at;
    }
  }
  text = std::move(out);
  return replaced;
}

std::size_t RepairBookText(Book& book) {
  std::size_t count = RepairText(book.title) + RepairText(book.projectName);
  RepairTable(book.cover.information, count);
  RepairTable(book.cover.signOff, count);
  RepairChapter(book.program, count);
  RepairChapter(book.summary, count);
  for (BookChapter& chapter : book.chapters) RepairChapter(chapter, count);
  return count;
}

std::string ReplacedCharactersNotice(std::size_t count) {
  if (count == 0) return {};
  return Format(
      "计算书中有 %d 个字符无法写入文件（控制字符、U+FFFE、U+FFFF 或无效的编码），已以“�”代替。",
      static_cast<int>(count));
}
