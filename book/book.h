// Book: a calculation book as its cover, its chapters of headings, paragraphs and tables: the one
// model that the Word and the PDF writers both lay out, so that their pages say the same.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A table as the reader edits it: a header row (repeated atop every page the table runs onto),
// the rows, and each column's share of the width. Two tables one straight after the other are
// kept apart by an empty paragraph in Word: give the second a heading or a line of its own.
struct BookTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> widths;    // relative; one per column
  double rowMillimetres = 0;  // the least height of each body row: room to sign or to seal in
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

// How a calculation came out, as the contents list and the summary mark it.
enum class BookStanding : unsigned char {
  Computed,     // without a note
  WithNotes,    // computed, with a warning or a design rule's note
  NotComputed,  // its inputs could not be calculated at all
};

// A chapter starts on a page of its own and is listed in the contents.
struct BookChapter {
  std::string title;
  std::vector<BookBlock> blocks;
  BookStanding standing = BookStanding::Computed;
};

// The cover: the project's name set large above the book's title, then these tables.
struct BookCover {
  BookTable information;  // label, value; no header row
  BookTable signOff;  // 计算 / 校对 / 审核 / 审定 / 专业负责人 / 项目负责人, room to sign and date
  BookTable seal;  // the boxes for the institute's seals
};

struct Book {
  std::string title;        // 给水排水计算书 or the user's
  std::string projectName;  // 工程名称, or the file's name without it
  std::string author;       // the calculating engineer: the files' author; may be empty
  std::string subject;      // what the book is of, for the files' properties
  BookCover cover;
  BookChapter program;  // the page on the program, before the contents
  BookChapter summary;  // the schedule of every calculation, after the contents
  std::vector<BookChapter> chapters;
};

// A chapter's blocks composed when a writer reaches it, for a book whose chapters hold only their
// titles and standings (ComposeBook's outline): a book of thousands of calculations is then
// written in the memory of one chapter. Empty: the chapters' own blocks.
using ChapterBlocks = std::function<std::vector<BookBlock>(std::size_t chapter)>;
// Chapter `chapter`'s blocks, from blocks when it is given.
std::vector<BookBlock> BlocksOf(const Book& book, std::size_t chapter, const ChapterBlocks& blocks);

// The contents list's title, and a chapter's entry in it and its heading ("3  1#楼 热水系统").
inline constexpr const char kContentsTitle[] = "目  录";
inline constexpr const char kSummaryTitle[] = "计算汇总表";
std::string ChapterHeading(const Book& book, std::size_t chapter);
// Whether block `index` of blocks is kept on one page with the block after it: a step's heading
// with its working, each line of working with the next of the same step, a part's heading with
// what it heads. Both writers keep the same lines together.
bool KeptWithNext(const std::vector<BookBlock>& blocks, std::size_t index);
// The chapter's entry in the contents list: its heading, marked when it has notes or could not be
// computed ("3  DN100 支管（未能计算）").
std::string ContentsEntryText(const Book& book, std::size_t chapter);
// A standing's mark as the contents list and the summary write it; empty for Computed.
const char* StandingMark(BookStanding standing);
// The titles of the chapters that could not be computed, in the book's order.
std::vector<std::string> NotComputedTitles(const Book& book);
// What a written book tells of them: "计算书已写出，其中 2 项计算未能计算：「DN65
// 支管」、「3#楼」"; empty when every calculation was computed.
std::string NotComputedNotice(const Book& book);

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
