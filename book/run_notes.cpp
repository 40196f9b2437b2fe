// The warnings' sentences, one paragraph each, under their own heading.
#include "book/run_notes.h"

#include "book/chapter_parts.h"
#include "report/warning_text.h"

namespace {

template <class Warnings>
void AppendNotes(BookChapter& chapter, const Warnings& warnings) {
  if (warnings.empty()) return;
  chapter.blocks.push_back(HeadingBlock("计算提示"));
  for (const auto& warning : warnings) {
    chapter.blocks.push_back(ParagraphBlock(WarningText(warning) + "。"));
  }
}

}  // namespace

void AppendRunNotes(BookChapter& chapter, const std::vector<HotWaterWarning>& warnings) {
  AppendNotes(chapter, warnings);
}

void AppendRunNotes(BookChapter& chapter, const std::vector<OrificeWarning>& warnings) {
  AppendNotes(chapter, warnings);
}
