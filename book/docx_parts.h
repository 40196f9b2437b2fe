// The fixed parts of the book's Word package: content types, relationships, styles, settings,
// and the header and footer.
#pragma once

#include <string>
#include <vector>

#include "book/book.h"

// Page geometry shared by the document's section and the tables (twentieths of a point).
inline constexpr int kDocxPageWidth = 11906;   // A4, 210 mm
inline constexpr int kDocxPageHeight = 16838;  // A4, 297 mm
inline constexpr int kDocxMarginLeft = 1701;   // 30 mm
inline constexpr int kDocxMarginRight = 1417;  // 25 mm
inline constexpr int kDocxTextWidth = kDocxPageWidth - kDocxMarginLeft - kDocxMarginRight;

// Text for an XML element or attribute: the five special characters escaped, and the control
// characters that XML 1.0 cannot hold left out.
std::string XmlText(const std::string& text);
// A run of text, its blanks kept, with run properties ("<w:rPr>…</w:rPr>" or none).
std::string DocxRun(const std::string& text, const std::string& properties = {});
// The runs of a text whose spans are superscripts.
std::string DocxRuns(const std::string& text, const std::vector<BookSpan>& superscripts,
                     const std::string& properties = {});

std::string DocxContentTypes();
std::string DocxPackageRelationships();
std::string DocxDocumentRelationships();
std::string DocxCoreProperties(const Book& book);
std::string DocxStyles();
std::string DocxSettings();
std::string DocxHeader(const Book& book);
std::string DocxFooter();
