// The notes' sentences, numbered as the run gives them, at their steps and in the chapter's list.
#include "book/run_notes.h"

#include "book/chapter_parts.h"
#include "book/fuel_units.h"
#include "platform/core/format.h"
#include "report/demand_warning_text.h"
#include "report/warning_text.h"

namespace {

// Turns a run's warnings into numbered sentences for the book. The BookWarningText overloads word
// a warning with the shared kBookWords, and the AppendRunNotes overloads pass their list through
// AppendBoth to AppendNotes, which writes one group at a time. A note's number is its position in
// the list, so the list must keep its order between the steps and the chapter's end.
std::string BookCalorificUnit(int fuelIndex) {
  const FuelEntry* fuel = LookupFuel(fuelIndex);
  return std::string(" ") + (fuel != nullptr ? CalorificValueUnit(*fuel) : "W·h");
}

// The book's units, and the range's source in a reviewer's words: the formulas' explanation in
// the calculation report, or the fuel table of the parameter-selection notes.
const WarningWords kBookWords = {" °C", " mH₂O", BookCalorificUnit,
                                 "热水计算报告公式说明中一般采用的", "参数选择说明燃料表中"};

std::string NoteNumber(std::size_t index) { return Format("提示%d", static_cast<int>(index + 1)); }

// Walks the whole list but prints one group, keeping each warning's index in the full list. With a
// design rule second of three warnings, the first pass prints 提示1 and 提示3, the second 提示2.
template <class Warnings>
void AppendNotes(BookChapter& chapter, const Warnings& warnings, bool designRules,
                 const char* heading) {
  bool first = true;
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    if (warnings[i].IsDesignRule() != designRules) continue;
    // The heading waits for the first match, so an empty group leaves no bare heading.
    if (first) chapter.blocks.push_back(HeadingBlock(heading));
    first = false;
    chapter.blocks.push_back(ParagraphBlock(NumberedNote(i, BookWarningText(warnings[i]))));
  }
}

template <class Warnings>
void AppendBoth(BookChapter& chapter, const Warnings& warnings) {
  AppendNotes(chapter, warnings, false, "计算提示");
  AppendNotes(chapter, warnings, true, "设计规定提示");
}

}  // namespace

std::string NumberedNote(std::size_t index, const std::string& text) {
  return NoteNumber(index) + "：" + text + "。";
}

// The opening bracket goes before the first number and 、 before each later one: indices 0 and 2
// give （见提示1、提示3）.
std::string NoteMark(const std::vector<std::size_t>& notes) {
  std::string mark;
  for (std::size_t index : notes) {
    mark += mark.empty() ? "（见" : "、";
    mark += NoteNumber(index);
  }
  return mark.empty() ? mark : mark + "）";
}

std::string BookWarningText(const HotWaterWarning& warning) {
  return WarningText(warning, kBookWords);
}

std::string BookWarningText(const OrificeWarning& warning) {
  return WarningText(warning, kBookWords);
}

void AppendRunNotes(BookChapter& chapter, const std::vector<HotWaterWarning>& warnings) {
  AppendBoth(chapter, warnings);
}

void AppendRunNotes(BookChapter& chapter, const std::vector<OrificeWarning>& warnings) {
  AppendBoth(chapter, warnings);
}

std::string BookWarningText(const DemandWarning& warning) {
  return WarningText(warning, kBookWords);
}

void AppendRunNotes(BookChapter& chapter, const std::vector<DemandWarning>& warnings) {
  AppendBoth(chapter, warnings);
}
