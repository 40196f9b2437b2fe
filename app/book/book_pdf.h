// The book drawn on a paged device: a PDF of its own (searchable text, fonts embedded as
// subsets, A4, its outline, the contents' links and its properties) or a printer, page for page
// the same.
#pragma once

#include <QByteArray>
#include <optional>

#include "book/book.h"

class BookLayout;
class QPagedPaintDevice;

// Sets device to A4 without margins and draws every page of layout. False when the painter
// would not start or a page could not be begun.
bool PaintBook(QPagedPaintDevice& device, const Book& book, const BookLayout& layout);
bool PaintBook(QPagedPaintDevice& device, const Book& book);

// The PDF's bytes (BookFileJob's); nothing when it could not be drawn.
std::optional<QByteArray> BookPdf(const Book& book);
