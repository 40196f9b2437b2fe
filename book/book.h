// Book: a calculation book as its cover, its chapters of headings, paragraphs and tables: the one
// model that the Word and the PDF writers both lay out, so that their pages say the same.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A table as the reader edits it: a header row (repeated atop every page the table runs onto),
// the rows, and each column's share of the width. Two tables one straight after the other are
// kept apart by an empty paragraph in Word: give the second a heading or a line of its own.
struct BookTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> widths;  // relative; one per column
  bool signing = false;     // rows tall enough to sign in
};

enum class BookBlockKind : unsigned char {
  Heading,     // a part of a chapter ("计算过程"): the second level of the PDF's outline
  Subheading,  // a numbered step inside a part ("1、小时耗热量计算"), kept with its working
  Paragraph,   // running text
  Formula,     // one line of working, indented, never joined with the next
  Table,
  Note,  // a warning or a rule's note, set at the step whose value it concerns
};

// Bytes [begin, end) of a block's text.
struct BookSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct BookBlock {
  BookBlockKind kind = BookBlockKind::Paragraph;
  std::string text;  // all but tables
  BookTable table;   // tables only
  // A Formula that goes on from the line before: indented a further two characters. Writers
  // indent by the paragraph's own indent, never by blanks.
  bool continuation = false;
  // Parts of text set as superscripts ("m3" with {1, 2} reads m³), in order, not overlapping.
  std::vector<BookSpan> superscripts;
};

// A chapter starts on a page of its own and is listed in the contents and the PDF's outline.
struct BookChapter {
  std::string title;
  std::vector<BookBlock> blocks;
  std::string contentsMark;  // shown after the title in the contents ("（有提示）"); may be empty
};

struct BookCover {
  BookTable information;  // label, value; no header row
  BookTable signOff;      // 计算 / 校对 / 审核 with room for signatures and dates
};

struct Book {
  std::string title;        // 给水排水计算书 or the user's
  std::string projectName;  // 工程名称, or the file's name without it
  std::string author;       // the calculating engineer: the files' author; may be empty
  std::string subject;      // what the book is of, for the files' properties
  BookCover cover;
  BookChapter program;  // the page on the program, before the contents
  // The schedules after the contents, on pages of their own under summary.title, in the
  // outline but not numbered as a chapter; left out while it has no blocks.
  BookChapter summary;
  std::vector<BookChapter> chapters;
};

// The contents list's title, and a chapter's entry in it and its heading ("3  1#楼 热水系统").
inline constexpr const char kContentsTitle[] = "目  录";
std::string ChapterHeading(const Book& book, std::size_t chapter);
// A chapter's entry in the contents: its heading and its mark.
std::string ContentsEntryText(const Book& book, std::size_t chapter);

// Whether block `index` of blocks is kept on one page with the block after it: a step's heading
// with its working, each line of working with the next of the same step, a part's heading with
// what it heads. Both writers keep the same lines together.
bool KeptWithNext(const std::vector<BookBlock>& blocks, std::size_t index);

// The running header's two parts: the project's name on the left, cut to its first 40
// characters and "…" so that it keeps to one line (a line end in it a blank), and the book's
// title on the right.
std::string RunningHeaderName(const Book& book);
// The footer of page `page` of `pages` ("第 2 页 共 9 页"), of these pieces around the two
// numbers; the cover carries neither header nor footer.
inline constexpr const char kFooterBefore[] = "第 ";
inline constexpr const char kFooterBetween[] = " 页 共 ";
inline constexpr const char kFooterAfter[] = " 页";
std::string PageFooter(int page, int pages);
