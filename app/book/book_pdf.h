// The book drawn on a paged device: a PDF of its own (searchable text, fonts embedded as
// subsets, A4, its outline, the contents' links and its properties) or a printer, page for page
// the same.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <functional>
#include <optional>

#include "book/book.h"

class BookLayout;
class QPagedPaintDevice;

// Told how many of the book's pages are drawn, of how many, before each page and after the
// last; false stops the drawing.
using PageProgress = std::function<bool(std::size_t drawn, std::size_t pages)>;

// Sets device to A4 without margins and draws every page of layout. False when the painter
// would not start, a page could not be begun or progress stopped it.
bool PaintBook(QPagedPaintDevice& device, const Book& book, const BookLayout& layout,
               const PageProgress& progress = {});
bool PaintBook(QPagedPaintDevice& device, const Book& book);

// The PDF's bytes; nothing when it could not be drawn or progress stopped it.
std::optional<QByteArray> BookPdf(const Book& book, const BookLayout& layout,
                                  const PageProgress& progress = {});
std::optional<QByteArray> BookPdf(const Book& book);
