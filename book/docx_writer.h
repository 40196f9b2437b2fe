// The book as a Word document (.docx, Office Open XML): A4, its running header and its footer
// with the PAGE and NUMPAGES fields, Chinese in a Chinese font and Latin in a Latin one, tables
// that stay tables.
#pragma once

#include <optional>
#include <string>

#include "book/book.h"

// The package's bytes; nothing when the zip library failed.
std::optional<std::string> DocxPackage(const Book& book);

// The document part alone (word/document.xml), the book's whole text.
std::string DocxDocumentXml(const Book& book);
