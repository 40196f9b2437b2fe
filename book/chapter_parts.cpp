// The start of a chapter and its tables of quantities.
#include "book/chapter_parts.h"

BookChapter ChapterStart(const std::string& name, const std::string& note) {
  BookChapter chapter;
  chapter.title = name.empty() ? "（未命名的计算）" : name;
  if (!note.empty()) chapter.blocks.push_back(ParagraphBlock("说明：" + note));
  return chapter;
}

BookTable QuantityTable() {
  BookTable t;
  t.header = {"项目", "符号", "数值", "单位"};
  t.widths = {6, 2, 3, 3};
  return t;
}
