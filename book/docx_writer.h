// The book as a Word document (.docx, Office Open XML): A4, its running header and its footer
// with the PAGE and NUMPAGES fields, the contents as a TOC field, Chinese in a Chinese font and
// Latin in a Latin one, tables that stay tables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"

// The 1-based page each chapter starts on, as the contents' field shows it until Word brings it
// up to date; empty: none shown.
using ChapterPages = std::vector<int>;

// The package's bytes; nothing when the zip library failed. The document part goes into the
// archive chapter by chapter, so that no more than one chapter's XML is held at once.
std::optional<std::string> DocxPackage(const Book& book, const ChapterPages& pages = {},
                                       const ChapterBlocks& blocks = {});

// The document part (word/document.xml), handed to sink piece by piece; false as soon as sink
// returns false.
bool WriteDocxDocument(const Book& book, const ChapterPages& pages,
                       const std::function<bool(std::string_view)>& sink,
                       const ChapterBlocks& blocks = {});
// The document part whole, the book's whole text.
std::string DocxDocumentXml(const Book& book, const ChapterPages& pages = {});
