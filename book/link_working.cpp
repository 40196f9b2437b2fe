// The link's line heads the working, after the heading that starts it.
#include "book/link_working.h"

#include <algorithm>

#include "book/chapter_parts.h"
#include "platform/core/field_text.h"
#include "project/calculation_links.h"

namespace {

// Must stay identical to the heading HotWaterChapter writes, since it is compared as text.
constexpr const char kWorkingHeading[] = "计算过程";

std::string Number(float v) { return FieldTextFromFloat(v); }

}  // namespace

// Call it once the chapter's blocks are built, as it inserts into them. Without a link the chapter
// is left untouched.
void AppendLinkWorking(BookChapter& chapter, const Project& project, std::size_t index) {
  const std::optional<FlowLink> link = FlowLinkOf(project, index);
  if (!link) return;
  const Calculation& source = project.calculations[link->source];
  std::vector<BookBlock> lines;
  lines.push_back(FormulaBlock("Qmax = qrh = " + Number(link->flow) + " m³/h（取自第 " +
                               std::to_string(link->source + 1) + " 项 “" + source.name + "”）"));
  // The source gave no usable flow, so the value printed above is the earlier one and the note
  // says so.
  if (!link->taken) {
    lines.push_back(
        ParagraphBlock("注：所取计算未能给出可用的设计小时热水量，Qmax 为其上次的数值。"));
  }
  const std::string note = TemperatureNote(*link, " °C");
  if (!note.empty()) lines.push_back(ParagraphBlock("注：" + note + "。"));
  auto& blocks = chapter.blocks;
  auto at = std::find_if(blocks.begin(), blocks.end(), [](const BookBlock& b) {
    return b.kind == BookBlockKind::Heading && b.text == kWorkingHeading;
  });
  // Steps past the heading; if none was found the lines go to the end, because end() must not be
  // advanced.
  at = at == blocks.end() ? blocks.end() : at + 1;
  blocks.insert(at, std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}
