// The table of the book's tools, in the order of the project's.
#include "book/book_tool.h"

#include <variant>

#include "book/demand_chapter.h"
#include "book/hot_water_chapter.h"
#include "book/orifice_chapter.h"

std::span<const BookTool> BookTools() {
  static const BookTool kTools[] = {{HotWaterChapter}, {OrificeChapter}, {DemandChapter}};
  static_assert(std::size(kTools) == std::variant_size_v<ToolInputs>);
  return kTools;
}

const BookTool& BookToolOf(const Calculation& c) { return BookTools()[ToolIndex(c)]; }
