// The texts every writer of a book puts in the same places.
#include "book/book.h"

#include "platform/core/format.h"

std::string ChapterHeading(const Book& book, std::size_t chapter) {
  return Format("%d  ", static_cast<int>(chapter + 1)) + book.chapters[chapter].title;
}

std::string PageFooter(int page, int pages) {
  return kFooterBefore + Format("%d", page) + kFooterBetween + Format("%d", pages) + kFooterAfter;
}
