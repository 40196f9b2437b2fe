// The book's type: the size and the line height of each kind of text, in points. The Word
// document sets the line height as each line's least (a taller character or an inserted
// equation makes its line grow) and the PDF lays its lines out by it, so that lines and pages
// fall alike in both whatever faces the reader substitutes. Chinese is set in a Song face and
// Latin in a serif beside it; titles and headings in a bold sans (黑体), by the one rule that a
// kind of text above the body's is a heading.
#pragma once

#include <array>

enum class BookType : unsigned char { Body, Heading, ChapterTitle, CoverTitle, Margin };

struct BookTypeSize {
  double points;
  double linePoints;
};

inline constexpr std::array<BookTypeSize, 5> kBookTypeSizes{{
    {10.5, 16},  // Body: 五号 text, table cells, working, headings of steps (bold)
    {12, 18},    // Heading: a chapter's parts (小四, bold)
    {16, 24},    // ChapterTitle (三号, bold)
    {26, 36},    // CoverTitle (一号, bold)
    {9, 13.5},   // Margin: running header and footer (小五)
}};

// The space between a table and what follows it.
inline constexpr double kTableGapPoints = 6;

constexpr BookTypeSize TypeSize(BookType type) {
  return kBookTypeSizes[static_cast<std::size_t>(type)];
}
