// The pieces every chapter is made of.
#pragma once

#include <string>

#include "book/book.h"

inline BookBlock TextBlock(BookBlockKind kind, std::string text) {
  BookBlock block;
  block.kind = kind;
  block.text = std::move(text);
  return block;
}
inline BookBlock HeadingBlock(std::string text) {
  return TextBlock(BookBlockKind::Heading, std::move(text));
}
inline BookBlock SubheadingBlock(std::string text) {
  return TextBlock(BookBlockKind::Subheading, std::move(text));
}
inline BookBlock ParagraphBlock(std::string text) {
  return TextBlock(BookBlockKind::Paragraph, std::move(text));
}
inline BookBlock FormulaBlock(std::string text) {
  return TextBlock(BookBlockKind::Formula, std::move(text));
}
// A warning or a rule's note at its step.
inline BookBlock NoteBlock(std::string text) {
  return TextBlock(BookBlockKind::Note, std::move(text));
}
inline BookBlock TableBlock(BookTable table) {
  BookBlock block;
  block.kind = BookBlockKind::Table;
  block.table = std::move(table);
  return block;
}

// The chapter's title and, when the calculation has one, its note.
BookChapter ChapterStart(const std::string& name, const std::string& note);

// A table of quantities: 项目, 符号, 数值, 单位.
BookTable QuantityTable();
