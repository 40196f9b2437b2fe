// The table of the book's tools, in the order of the project's.
#include "book/book_tool.h"

#include <variant>

#include "book/demand_chapter.h"
#include "book/hot_water_chapter.h"
#include "book/orifice_chapter.h"

std::span<const BookTool> BookTools() {
  // Built on the first call and kept until the program ends, so the returned span and references
  // into it stay valid.
  static const BookTool kTools[] = {
      {HotWaterChapter,
       {"热水系统计算汇总表", HotWaterSummaryColumns, HotWaterSummaryRow, nullptr}},
      {OrificeChapter,
       {"减压孔板计算汇总表", OrificeSummaryColumns, OrificeSummaryRow, OrificeInstallationRules}},
      {DemandChapter,
       {"设计小时热水量计算汇总表", DemandSummaryColumns, DemandSummaryRow, nullptr}},
  };
  // A tool added to ToolInputs without a row here stops the build. Only the count is checked; the
  // order must be kept by hand, as BookToolOf indexes by ToolIndex.
  static_assert(std::size(kTools) == std::variant_size_v<ToolInputs>);
  return kTools;
}

const BookTool& BookToolOf(const Calculation& c) { return BookTools()[ToolIndex(c)]; }
