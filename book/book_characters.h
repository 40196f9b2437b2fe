// What of the user's text a book file can carry: XML 1.0 holds no control character but the line
// end and the tab, no U+FFFE or U+FFFF and no half of a surrogate pair, and every text is
// well-formed UTF-8. The rest is replaced before either writer sees the book, and the export
// says how many.
#pragma once

#include <cstddef>
#include <string>

#include "book/book.h"

// What stands for a character a book cannot hold.
inline constexpr const char kReplacementCharacter[] = "\xEF\xBF\xBD";  // U+FFFD

// Replaces, in text, every byte sequence that is not a UTF-8 character XML can hold with
// U+FFFD; a CR LF or a lone CR becomes a line end. Returns how many it replaced.
std::size_t RepairText(std::string& text);

// RepairText over every text of blocks, their tables' cells too.
std::size_t RepairBlocks(std::vector<BookBlock>& blocks);

// RepairText over every text of book: titles, blocks, table cells, the cover.
std::size_t RepairBookText(Book& book);

// The notice of count replaced characters; empty for none.
std::string ReplacedCharactersNotice(std::size_t count);
