// What a reader finds in a book's chapter: its text, and the numbers in a text as tokens.
#pragma once

#include <regex>
#include <set>
#include <string>

#include "book/book.h"

inline std::string ChapterText(const BookChapter& chapter) {
  std::string text = chapter.title + "\n";
  for (const BookBlock& block : chapter.blocks) {
    text += block.text + "\n";
    for (const std::string& cell : block.table.header) text += cell + "\n";
    for (const auto& row : block.table.rows) {
      for (const std::string& cell : row) text += cell + "\n";
    }
  }
  return text;
}

// "581.944", "-58.19", "nan": every number as printf wrote it; a minus after a number or a
// closing parenthesis ("60.0-10.0") subtracts and is no sign.
inline std::set<std::string> NumberTokens(const std::string& text) {
  static const std::regex number(R"((?:^|[^0-9.)])(-?[0-9]+(\.[0-9]+)?|-?inf|nan))");
  std::set<std::string> tokens;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    tokens.insert((*it)[1].str());
  }
  return tokens;
}
