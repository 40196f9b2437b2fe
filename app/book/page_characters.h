// PageCharacters: the characters a laid-out book draws, each once per font, in the order its
// pages draw them, gathered page by page as the pages are drawn, so that what is asked of the
// faces afterwards is asked once per character.
#pragma once

#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "app/book/book_layout.h"
#include "book/book.h"

class PageCharacters {
public:
  // Every page of layout.
  PageCharacters(const BookLayout& layout, const Book& book);
  PageCharacters() = default;

  // The characters of page `index`, its running header and footer included.
  void Add(const BookLayout& layout, const Book& book, std::size_t index);

  const std::vector<std::pair<BookFont, char32_t>>& InOrder() const { return m_order; }

private:
  std::set<std::pair<BookFont, char32_t>> m_seen;
  std::vector<std::pair<BookFont, char32_t>> m_order;
};
