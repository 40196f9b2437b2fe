// The pieces every chapter is made of.
#pragma once

#include <string>

#include "book/book.h"

inline BookBlock HeadingBlock(std::string text) {
  return {BookBlockKind::Heading, std::move(text), {}};
}
inline BookBlock SubheadingBlock(std::string text) {
  return {BookBlockKind::Subheading, std::move(text), {}};
}
inline BookBlock ParagraphBlock(std::string text) {
  return {BookBlockKind::Paragraph, std::move(text), {}};
}
inline BookBlock FormulaBlock(std::string text) {
  return {BookBlockKind::Formula, std::move(text), {}};
}
inline BookBlock TableBlock(BookTable table) {
  return {BookBlockKind::Table, {}, std::move(table)};
}

// The chapter's title and, when the calculation has one, its note.
BookChapter ChapterStart(const std::string& name, const std::string& note);

// A table of quantities: 项目, 符号, 数值, 单位.
BookTable QuantityTable();
