// The document part from the book, block by block, and the package around it.
#include "book/docx_writer.h"

#include <cmath>
#include <numeric>

#include "book/docx_parts.h"
#include "book/zip_package.h"

namespace {

constexpr double kTwipsPerMillimetre = 1440 / 25.4;
constexpr const char kBookmarkPrefix[] = "_TocChapter";

std::string Paragraph(const char* style, const std::string& text) {
  std::string p = "<w:p>";
  if (style) p += std::string("<w:pPr><w:pStyle w:val=\"") + style + "\"/></w:pPr>";
  return p + DocxRun(text) + "</w:p>";
}

std::string Cell(const std::string& text, int width, bool bold) {
  std::string run = "<w:r>";
  if (bold) run += "<w:rPr><w:b/></w:rPr>";
  run += "<w:t xml:space=\"preserve\">" + XmlText(text) + "</w:t></w:r>";
  return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) +
         "\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:spacing "
         "w:after=\"0\"/></w:pPr>" +
         run + "</w:p></w:tc>";
}

std::string Row(const std::vector<std::string>& cells, const std::vector<int>& widths, bool header,
                double leastMm) {
  std::string row = "<w:tr>";
  if (header || leastMm > 0) {
    row += "<w:trPr>";
    if (header) row += "<w:tblHeader/>";
    if (leastMm > 0) {
      const long twips = std::lround(leastMm * kTwipsPerMillimetre);
      row += "<w:trHeight w:val=\"" + std::to_string(twips) + "\"/>";
    }
    row += "</w:trPr>";
  }
  for (std::size_t i = 0; i < widths.size(); ++i) {
    row += Cell(i < cells.size() ? cells[i] : std::string(), widths[i], header);
  }
  return row + "</w:tr>";
}

std::string Table(const BookTable& table) {
  const int shares = std::accumulate(table.widths.begin(), table.widths.end(), 0);
  std::vector<int> widths;
  for (int share : table.widths) widths.push_back(kDocxTextWidth * share / std::max(shares, 1));
  std::string xml = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(kDocxTextWidth) +
                    "\" w:type=\"dxa\"/><w:tblBorders>";
  for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
    xml +=
        std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
  }
  xml +=
      "</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:top w:w=\"28\" "
      "w:type=\"dxa\"/><w:left w:w=\"85\" w:type=\"dxa\"/><w:bottom w:w=\"28\" "
      "w:type=\"dxa\"/><w:right w:w=\"85\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>";
  for (int width : widths) xml += "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>";
  xml += "</w:tblGrid>";
  // The room to sign or seal in is the body rows'; the header row is as tall as its text.
  if (!table.header.empty()) xml += Row(table.header, widths, true, 0);
  for (const auto& row : table.rows) xml += Row(row, widths, false, table.rowMillimetres);
  // Word needs a paragraph between two tables and after the last one.
  return xml + "</w:tbl><w:p/>";
}

std::string Block(const BookBlock& block) {
  switch (block.kind) {
    case BookBlockKind::Heading:
      return Paragraph("Heading2", block.text);
    case BookBlockKind::Subheading:
      return Paragraph("Heading3", block.text);
    case BookBlockKind::Paragraph:
      return Paragraph(nullptr, block.text);
    case BookBlockKind::Formula:
      return Paragraph("Formula", block.text);
    case BookBlockKind::Table:
      return Table(block.table);
  }
  return {};
}

std::string ChapterTitle(const std::string& text, std::size_t bookmark) {
  const std::string id = std::to_string(bookmark);
  return "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:bookmarkStart w:id=\"" + id +
         "\" w:name=\"" + kBookmarkPrefix + id + "\"/>" + DocxRun(text) + "<w:bookmarkEnd w:id=\"" +
         id + "\"/></w:p>";
}

// An entry of the contents list: the heading, a dotted tab, and the heading's page as a field
// that Word and Writer fill in from their own layout.
std::string ContentsEntry(const std::string& text, std::size_t bookmark) {
  return "<w:p><w:pPr><w:pStyle w:val=\"TOC1\"/></w:pPr>" + DocxRun(text) +
         "<w:r><w:tab/></w:r><w:fldSimple w:instr=\" PAGEREF " + kBookmarkPrefix +
         std::to_string(bookmark) + " \\h \"><w:r><w:t></w:t></w:r></w:fldSimple></w:p>";
}

std::string Cover(const Book& book) {
  std::string xml = Paragraph("CoverName", book.projectName) + Paragraph("Title", book.title);
  xml += Table(book.cover.information);
  xml += Table(book.cover.signOff);
  return xml + Table(book.cover.seal);
}

std::string Section() {
  return "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId3\"/><w:footerReference "
         "w:type=\"default\" r:id=\"rId4\"/><w:pgSz w:w=\"" +
         std::to_string(kDocxPageWidth) + "\" w:h=\"" + std::to_string(kDocxPageHeight) +
         "\"/><w:pgMar w:top=\"1417\" w:right=\"" + std::to_string(kDocxMarginRight) +
         "\" w:bottom=\"1417\" w:left=\"" + std::to_string(kDocxMarginLeft) +
         "\" w:header=\"851\" w:footer=\"851\" w:gutter=\"0\"/><w:titlePg/></w:sectPr>";
}

}  // namespace

std::string DocxDocumentXml(const Book& book) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document "
      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>";
  xml += Cover(book);
  xml += Paragraph("Heading1", book.program.title);
  for (const BookBlock& block : book.program.blocks) xml += Block(block);
  xml += "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/><w:jc w:val=\"center\"/></w:pPr>" +
         DocxRun(kContentsTitle) + "</w:p>";
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    xml += ContentsEntry(ContentsEntryText(book, i), i);
  }
  if (!book.summary.blocks.empty()) {
    xml += Paragraph("Heading1", book.summary.title);
    for (const BookBlock& block : book.summary.blocks) xml += Block(block);
  }
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    xml += ChapterTitle(ChapterHeading(book, i), i);
    for (const BookBlock& block : book.chapters[i].blocks) xml += Block(block);
  }
  return xml + Section() + "</w:body></w:document>";
}

std::optional<std::string> DocxPackage(const Book& book) {
  ZipPackage zip;
  const bool added =
      zip.Add("[Content_Types].xml", DocxContentTypes()) &&
      zip.Add("_rels/.rels", DocxPackageRelationships()) &&
      zip.Add("word/document.xml", DocxDocumentXml(book)) &&
      zip.Add("word/_rels/document.xml.rels", DocxDocumentRelationships()) &&
      zip.Add("word/styles.xml", DocxStyles()) && zip.Add("word/settings.xml", DocxSettings()) &&
      zip.Add("word/header1.xml", DocxHeader(book)) && zip.Add("word/footer1.xml", DocxFooter()) &&
      zip.Add("docProps/core.xml", DocxCoreProperties(book));
  if (!added) return std::nullopt;
  return zip.Finish();
}
