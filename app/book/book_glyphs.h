// UndrawableCharacters: the characters of a laid-out book that none of its faces, nor any face
// the system falls back to, can draw, so that the export tells of them instead of leaving a
// blank.
#pragma once

#include <string>

#include "book/book.h"

class BookLayout;
class PageCharacters;

// Each such character once, in the order they first stand; empty when every one is drawn.
std::u32string UndrawableCharacters(const BookLayout& layout, const PageCharacters& characters);
std::u32string UndrawableCharacters(const BookLayout& layout, const Book& book);

// The notice of them ("… U+1F9FF …"); empty for none.
std::string UndrawableCharactersNotice(const std::u32string& characters);
