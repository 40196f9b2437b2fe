// The warnings' sentences, one paragraph each: the calculation's own under one heading, the
// design rules' notes under another.
#include "book/run_notes.h"

#include "book/chapter_parts.h"
#include "report/demand_warning_text.h"
#include "report/warning_text.h"

namespace {

template <class Warnings>
void AppendNotes(BookChapter& chapter, const Warnings& warnings, bool designRules,
                 const char* heading) {
  bool first = true;
  for (const auto& warning : warnings) {
    if (warning.IsDesignRule() != designRules) continue;
    if (first) chapter.blocks.push_back(HeadingBlock(heading));
    first = false;
    chapter.blocks.push_back(ParagraphBlock(WarningText(warning) + "。"));
  }
}

template <class Warnings>
void AppendBoth(BookChapter& chapter, const Warnings& warnings) {
  AppendNotes(chapter, warnings, false, "计算提示");
  AppendNotes(chapter, warnings, true, "设计规定提示");
}

}  // namespace

void AppendRunNotes(BookChapter& chapter, const std::vector<HotWaterWarning>& warnings) {
  AppendBoth(chapter, warnings);
}

void AppendRunNotes(BookChapter& chapter, const std::vector<OrificeWarning>& warnings) {
  AppendBoth(chapter, warnings);
}

void AppendRunNotes(BookChapter& chapter, const std::vector<DemandWarning>& warnings) {
  AppendBoth(chapter, warnings);
}
