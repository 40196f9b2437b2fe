// The book's PDF made one to find one's way in: its outline of chapters and their parts, the
// contents' entries linked to their chapters' pages, the title, author and subject set, every
// character's text readable by a reader as it was written, and the fonts named in ASCII. Qt's
// writer has none of these, so they go into an incremental update of the file it wrote.
#pragma once

#include <QByteArray>
#include <optional>

#include "book/book.h"

class BookLayout;
class PageCharacters;

// pdf as Qt wrote book laid out by layout, with the update appended; nothing when pdf is not
// as Qt writes one. characters are those of every page of layout.
std::optional<QByteArray> WithBookNavigation(const QByteArray& pdf, const Book& book,
                                             const BookLayout& layout,
                                             const PageCharacters& characters);
std::optional<QByteArray> WithBookNavigation(const QByteArray& pdf, const Book& book,
                                             const BookLayout& layout);
