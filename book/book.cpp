// The texts every writer of a book puts in the same places.
#include "book/book.h"

#include "platform/core/format.h"

// The chapter index counts from zero and is not checked, so it must be below chapters.size(). The
// printed number is one more: index 2 gives "3", two blanks and the title.
std::string ChapterHeading(const Book& book, std::size_t chapter) {
  return Format("%d  ", static_cast<int>(chapter + 1)) + book.chapters[chapter].title;
}

std::string ContentsEntryText(const Book& book, std::size_t chapter) {
  const char* mark = StandingMark(book.chapters[chapter].standing);
  return *mark ? ChapterHeading(book, chapter) + "（" + mark + "）" : ChapterHeading(book, chapter);
}

const char* StandingMark(BookStanding standing) {
  switch (standing) {
    case BookStanding::WithNotes:
      return "有提示";
    case BookStanding::NotComputed:
      return "未能计算";
    case BookStanding::Computed:
      break;
  }
  // Computed breaks out of the switch to here, so the result is never null. ContentsEntryText
  // relies on that when it reads the first character to tell whether there is a mark.
  return "";
}

std::vector<std::string> NotComputedTitles(const Book& book) {
  std::vector<std::string> titles;
  for (const BookChapter& chapter : book.chapters) {
    if (chapter.standing == BookStanding::NotComputed) titles.push_back(chapter.title);
  }
  return titles;
}

std::string NotComputedNotice(const Book& book) {
  const std::vector<std::string> titles = NotComputedTitles(book);
  if (titles.empty()) return {};
  std::string notice =
      Format("计算书已写出，其中 %d 项计算未能计算：", static_cast<int>(titles.size()));
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // The separator goes in front of every title but the first, so two titles A and B read 「A」、「B」
    // with nothing trailing.
    notice += (i ? "、「" : "「") + titles[i] + "」";
  }
  return notice;
}

std::vector<BookBlock> BlocksOf(const Book& book, std::size_t chapter,
                                const ChapterBlocks& blocks) {
  return blocks ? blocks(chapter) : book.chapters[chapter].blocks;
}

bool KeptWithNext(const std::vector<BookBlock>& blocks, std::size_t index) {
  // Adding to index rather than subtracting from size() keeps an empty list from wrapping round.
  // The last block has nothing after it to be kept with.
  if (index + 1 >= blocks.size()) return false;
  const BookBlockKind kind = blocks[index].kind;
  const BookBlockKind next = blocks[index + 1].kind;
  if (kind == BookBlockKind::Heading || kind == BookBlockKind::Subheading) return true;
  // A line that opens the working ("(1)、系统循环流量") stays with its first formula.
  if (kind == BookBlockKind::Formula || kind == BookBlockKind::Paragraph) {
    return next == BookBlockKind::Formula ||
           (kind == BookBlockKind::Formula && next == BookBlockKind::Note);
  }
  return false;
}

namespace {
constexpr std::size_t kHeaderNameCharacters = 40;

std::string OneLine(std::string text) {
  for (char& c : text) {
    // Single bytes can be replaced in place because every byte of a longer UTF-8 character is 0x80
    // or above.
    if (c == '\n' || c == '\t') c = ' ';
  }
  return text;
}
}  // namespace

std::string RunningHeaderName(const Book& book) {
  const std::string& name = book.projectName;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A UTF-8 character begins with any byte but a continuation byte.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    // The count is compared before it is raised, so the 41st character triggers the cut, at its
    // first byte. A name of exactly 40 characters comes back whole, and no character is split.
    if (characters++ == kHeaderNameCharacters) return OneLine(name.substr(0, i)) + "…";
  }
  return OneLine(name);
}

std::string PageFooter(int page, int pages) {
  return kFooterBefore + Format("%d", page) + kFooterBetween + Format("%d", pages) + kFooterAfter;
}
