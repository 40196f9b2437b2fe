// A page's texts as the painter draws them: its own, then its margins'.
#include "app/book/page_characters.h"

PageCharacters::PageCharacters(const BookLayout& layout, const Book& book) {
  for (std::size_t p = 0; p < layout.Pages().size(); ++p) Add(layout, book, p);
}

void PageCharacters::Add(const BookLayout& layout, const Book& book, std::size_t index) {
  const auto add = [this](const std::vector<PageText>& texts) {
    for (const PageText& text : texts) {
      for (char32_t c : text.text.toUcs4()) {
        if (m_seen.insert({text.font, c}).second) m_order.emplace_back(text.font, c);
      }
    }
  };
  add(layout.Pages()[index].texts);
  add(MarginTexts(layout, book, index));
}
