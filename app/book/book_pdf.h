// The book drawn on a paged device: a PDF of its own (searchable text, fonts embedded as
// subsets, A4) or a printer, page for page the same.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <functional>
#include <optional>

#include "book/book.h"

class QPagedPaintDevice;

// Told how many of the book's pages are drawn, of how many, before each page and after the
// last; false stops the drawing.
using PageProgress = std::function<bool(std::size_t drawn, std::size_t pages)>;

// Sets device to A4 without margins and draws every page. False when the painter would not
// start, a page could not be begun or progress stopped it.
bool PaintBook(QPagedPaintDevice& device, const Book& book, const PageProgress& progress = {});

// The PDF's bytes; nothing when it could not be drawn or was stopped.
std::optional<QByteArray> BookPdf(const Book& book, const PageProgress& progress = {});
