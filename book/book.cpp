// The texts every writer of a book puts in the same places.
#include "book/book.h"

#include "platform/core/format.h"

std::string ChapterHeading(const Book& book, std::size_t chapter) {
  return Format("%d  ", static_cast<int>(chapter + 1)) + book.chapters[chapter].title;
}

namespace {
constexpr std::size_t kHeaderNameCharacters = 40;
}

std::string RunningHeaderName(const Book& book) {
  const std::string& name = book.projectName;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A UTF-8 character begins with any byte but a continuation byte.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kHeaderNameCharacters) return name.substr(0, i) + "…";
  }
  return name;
}

std::string PageFooter(int page, int pages) {
  return kFooterBefore + Format("%d", page) + kFooterBetween + Format("%d", pages) + kFooterAfter;
}
