// The document part from the book, block by block, and the package around it.
#include "book/docx_writer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "book/book_type.h"
#include "book/docx_parts.h"
#include "book/zip_package.h"

namespace {

constexpr double kTwipsPerMillimetre = 1440 / 25.4;
constexpr int kTableGap = static_cast<int>(kTableGapPoints * 20);
constexpr const char kBookmarkPrefix[] = "_TocChapter";
constexpr const char kContentsField[] = " TOC \\o \"1-3\" \\h \\z \\u ";

// A paragraph's properties: its style, whether it stays with the next, and the space left
// after a table above it.
struct ParagraphStyle {
  const char* style = nullptr;
  bool keepNext = false;
  bool afterTable = false;
};

int StyleSpaceBefore(const char* style) {
  const std::string_view id = style ? style : "";
  return id == "BookPart" ? 240 : id == "BookStep" ? 120 : 0;
}

std::string Properties(const ParagraphStyle& p) {
  std::string xml;
  if (p.style) xml += std::string("<w:pStyle w:val=\"") + p.style + "\"/>";
  if (p.keepNext) xml += "<w:keepNext/>";
  if (p.afterTable) {
    xml +=
        "<w:spacing w:before=\"" + std::to_string(StyleSpaceBefore(p.style) + kTableGap) + "\"/>";
  }
  return xml.empty() ? xml : "<w:pPr>" + xml + "</w:pPr>";
}

std::string Paragraph(const ParagraphStyle& style, const std::string& text,
                      const std::vector<BookSpan>& superscripts = {}) {
  return "<w:p>" + Properties(style) + DocxRuns(text, superscripts) + "</w:p>";
}

// A table's columns in twips, from its shares of the text's width.
std::vector<int> ColumnWidths(const BookTable& table) {
  const int shares = std::max(1, std::accumulate(table.widths.begin(), table.widths.end(), 0));
  std::vector<int> widths;
  for (int share : table.widths) widths.push_back(kDocxTextWidth * share / shares);
  return widths;
}

std::string Cell(const std::string& text, int width, int span, bool bold) {
  std::string xml = "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) + "\" w:type=\"dxa\"/>";
  if (span > 1) xml += "<w:gridSpan w:val=\"" + std::to_string(span) + "\"/>";
  return xml +
         "<w:vAlign w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:pStyle "
         "w:val=\"TableText\"/></w:pPr>" +
         DocxRun(text, bold ? "<w:rPr><w:b/><w:bCs/></w:rPr>" : "") + "</w:p></w:tc>";
}

// The columns of the tables of one form: every edge of any of them.
std::vector<int> GridEdges(const std::vector<const BookTable*>& tables) {
  std::vector<int> edges{0};
  for (const BookTable* table : tables) {
    int at = 0;
    for (int width : ColumnWidths(*table)) edges.push_back(at += width);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

// A row; a header row is bold, and repeated atop every page the table runs onto when it is the
// row the table begins with (Word repeats only those).
enum class RowKind : unsigned char { Plain, Header, RepeatedHeader };

std::string Row(const std::vector<std::string>& cells, const BookTable& table,
                const std::vector<int>& edges, RowKind kind) {
  const bool repeated = kind == RowKind::RepeatedHeader;
  std::string row = "<w:tr>";
  // The room to sign or seal in is the body rows'; the header row is as tall as its text.
  const bool tall = kind == RowKind::Plain && table.rowMillimetres > 0;
  if (repeated || tall) {
    row += "<w:trPr>";
    if (tall) {
      const long twips = std::lround(table.rowMillimetres * kTwipsPerMillimetre);
      row += "<w:trHeight w:val=\"" + std::to_string(twips) + "\"/>";
    }
    if (repeated) row += "<w:tblHeader/>";
    row += "</w:trPr>";
  }
  int at = 0;
  const std::vector<int> widths = ColumnWidths(table);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const auto first = std::find(edges.begin(), edges.end(), at);
    at += widths[i];
    const auto last = std::find(edges.begin(), edges.end(), at);
    row += Cell(i < cells.size() ? cells[i] : std::string(), widths[i],
                static_cast<int>(last - first), kind != RowKind::Plain);
  }
  return row + "</w:tr>";
}

// The document part as it is written: handed on to the sink in pieces of some 64 KiB, so that
// neither a long table nor the whole document is held at once.
struct Output {
  static constexpr std::size_t kPieceBytes = 64 * 1024;
  const std::function<bool(std::string_view)>& sink;
  std::string pending;
  bool written = true;

  Output& operator+=(const std::string& xml) {
    pending += xml;
    if (pending.size() >= kPieceBytes) Flush();
    return *this;
  }
  bool Flush() {
    written = written && sink(pending);
    pending.clear();
    return written;
  }
};

// Tables drawn as one form, one after the other without a gap: the cover's.
void Tables(const std::vector<const BookTable*>& tables, Output& out) {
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
  const std::vector<int> edges = GridEdges(tables);
  for (std::size_t i = 1; i < edges.size(); ++i) {
    xml += "<w:gridCol w:w=\"" + std::to_string(edges[i] - edges[i - 1]) + "\"/>";
  }
  out += xml + "</w:tblGrid>";
  for (const BookTable* table : tables) {
    if (!table->header.empty()) {
      out += Row(table->header, *table, edges,
                 table == tables.front() ? RowKind::RepeatedHeader : RowKind::Header);
    }
    for (const auto& row : table->rows) out += Row(row, *table, edges, RowKind::Plain);
  }
  out += "</w:tbl>";
}

const char* BlockStyle(const BookBlock& block) {
  switch (block.kind) {
    case BookBlockKind::Heading:
      return "BookPart";
    case BookBlockKind::Subheading:
      return "BookStep";
    case BookBlockKind::Formula:
      return block.continuation ? "FormulaContinuation" : "Formula";
    case BookBlockKind::Note:
      return "BookNote";
    case BookBlockKind::Paragraph:
    case BookBlockKind::Table:
      break;
  }
  return nullptr;
}

void Blocks(const std::vector<BookBlock>& blocks, Output& out) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const BookBlock& block = blocks[i];
    const bool afterTable = i > 0 && blocks[i - 1].kind == BookBlockKind::Table;
    if (block.kind != BookBlockKind::Table) {
      out += Paragraph({BlockStyle(block), KeptWithNext(blocks, i), afterTable}, block.text,
                       block.superscripts);
      continue;
    }
    // Two tables need a paragraph between them, or Word joins them.
    if (afterTable) out += "<w:p/>";
    Tables({&block.table}, out);
  }
}

std::string Bookmarked(const char* style, const std::string& text, std::size_t bookmark) {
  const std::string id = std::to_string(bookmark);
  return std::string("<w:p><w:pPr><w:pStyle w:val=\"") + style +
         "\"/></w:pPr><w:bookmarkStart w:id=\"" + id + "\" w:name=\"" + kBookmarkPrefix + id +
         "\"/>" + DocxRun(text) + "<w:bookmarkEnd w:id=\"" + id + "\"/></w:p>";
}

std::string FieldCharacter(const char* type) {
  return std::string("<w:r><w:fldChar w:fldCharType=\"") + type + "\"/></w:r>";
}

std::string FieldInstruction(const std::string& instruction) {
  return "<w:r><w:instrText xml:space=\"preserve\">" + XmlText(instruction) +
         "</w:instrText></w:r>";
}

// An entry of the contents' field result: a link to the chapter's heading, a dotted tab and
// the heading's page as a PAGEREF field holding the number the book was laid out with.
std::string ContentsEntry(const Book& book, std::size_t chapter, const ChapterPages& pages) {
  const std::string bookmark = kBookmarkPrefix + std::to_string(chapter);
  const std::string page = chapter < pages.size() ? std::to_string(pages[chapter]) : std::string();
  std::string xml = "<w:p><w:pPr><w:pStyle w:val=\"TOC1\"/></w:pPr>";
  if (chapter == 0) {
    xml += FieldCharacter("begin") + FieldInstruction(kContentsField) + FieldCharacter("separate");
  }
  xml += "<w:hyperlink w:anchor=\"" + bookmark + "\" w:history=\"1\">" +
         DocxRun(ContentsEntryText(book, chapter)) + "<w:r><w:tab/></w:r>" +
         FieldCharacter("begin") + FieldInstruction(" PAGEREF " + bookmark + " \\h ") +
         FieldCharacter("separate") + DocxRun(page) + FieldCharacter("end") + "</w:hyperlink>";
  if (chapter + 1 == book.chapters.size()) xml += FieldCharacter("end");
  return xml + "</w:p>";
}

std::string Contents(const Book& book, const ChapterPages& pages) {
  std::string xml = Paragraph({"TOCHeading"}, kContentsTitle);
  for (std::size_t i = 0; i < book.chapters.size(); ++i) xml += ContentsEntry(book, i, pages);
  return xml;
}

void Cover(const Book& book, Output& out) {
  out += Paragraph({"CoverName"}, book.projectName) + Paragraph({"Title"}, book.title);
  // One form: two tables one after the other would need an empty paragraph between them.
  Tables({&book.cover.information, &book.cover.signOff, &book.cover.seal}, out);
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

bool WriteDocxDocument(const Book& book, const ChapterPages& pages,
                       const std::function<bool(std::string_view)>& sink,
                       const ChapterBlocks& blocks) {
  Output out{sink, {}, true};
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document "
      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>";
  Cover(book, out);
  out += Paragraph({"Heading1"}, book.program.title);
  Blocks(book.program.blocks, out);
  out += Contents(book, pages);
  if (!book.summary.blocks.empty()) {
    out += Paragraph({"Heading1"}, book.summary.title);
    Blocks(book.summary.blocks, out);
  }
  for (std::size_t i = 0; i < book.chapters.size() && out.written; ++i) {
    out += Bookmarked("Heading1", ChapterHeading(book, i), i);
    Blocks(BlocksOf(book, i, blocks), out);
  }
  out += Section() + "</w:body></w:document>";
  return out.Flush();
}

std::string DocxDocumentXml(const Book& book, const ChapterPages& pages) {
  std::string xml;
  WriteDocxDocument(book, pages, [&xml](std::string_view part) {
    xml += part;
    return true;
  });
  return xml;
}

std::optional<std::string> DocxPackage(const Book& book, const ChapterPages& pages,
                                       const ChapterBlocks& blocks) {
  ZipPackage zip;
  const bool added =
      zip.Add("[Content_Types].xml", DocxContentTypes()) &&
      zip.Add("_rels/.rels", DocxPackageRelationships()) && zip.Begin("word/document.xml") &&
      WriteDocxDocument(
          book, pages, [&zip](std::string_view part) { return zip.Write(part); }, blocks) &&
      zip.End() && zip.Add("word/_rels/document.xml.rels", DocxDocumentRelationships()) &&
      zip.Add("word/styles.xml", DocxStyles()) && zip.Add("word/settings.xml", DocxSettings()) &&
      zip.Add("word/header1.xml", DocxHeader(book)) && zip.Add("word/footer1.xml", DocxFooter()) &&
      zip.Add("docProps/core.xml", DocxCoreProperties(book));
  if (!added) return std::nullopt;
  return zip.Finish();
}
