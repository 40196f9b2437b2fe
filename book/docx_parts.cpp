// The package's fixed parts, each element's children in the order the schema gives them (Word
// refuses a part whose order it does not expect). The fonts: SimSun (宋体) for Chinese, Times New
// Roman for Latin, SimHei (黑体) and Arial for titles and headings, the faces Chinese design
// institutes' books are set in; a reader without them substitutes its own.
#include "book/docx_parts.h"

#include <algorithm>

#include "book/book_type.h"

namespace {

// Builds the XML of the Word package's fixed parts as strings, and the text runs that the document
// writer puts into paragraphs and cells. Small helpers give fragments for fonts, sizes, spacing,
// relationships and fields, which the Docx functions join into whole parts. Text from the book
// passes through XmlText, directly or by way of DocxRun. No state is shared and the functions can
// be called in any order, but the parts are tied by name: style ids, relationship ids and part
// paths must agree with those the writer uses.
constexpr const char kXmlDeclaration[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// The parts that use the w prefix must declare it on their root element. The text has no blank in
// front, so the root's name is written with one after it.
constexpr const char kWordNamespace[] =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
// Relationship appends a short type such as styles to this base, so its final slash is needed.
constexpr const char kRelationshipType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The arguments go in unescaped, so they must be plain literals without quotes or ampersands.
std::string Relationship(const char* id, const char* type, const char* target) {
  return std::string("<Relationship Id=\"") + id + "\" Type=\"" + kRelationshipType + type +
         "\" Target=\"" + target + "\"/>";
}

// The id is what paragraphs and basedOn refer to; the name is what Word shows, and names such as
// heading 1 and toc 1 are how it recognises its built-in styles. The body must hold paragraph
// properties before run properties, and whatever it leaves out is inherited from basedOn.
std::string Style(const char* id, const char* name, const char* basedOn, const std::string& body) {
  return std::string("<w:style w:type=\"paragraph\" w:styleId=\"") + id + "\"><w:name w:val=\"" +
         name + "\"/><w:basedOn w:val=\"" + basedOn + "\"/><w:qFormat/>" + body + "</w:style>";
}

// The size in half points of a type.
std::string Size(BookType type) {
  // 10.5 points become 21. The cast cuts off anything finer than half a point, so 10.7 would also
  // give 21. szCs repeats the size for complex scripts.
  const std::string halfPoints = std::to_string(static_cast<int>(TypeSize(type).points * 2));
  return "<w:sz w:val=\"" + halfPoints + "\"/><w:szCs w:val=\"" + halfPoints + "\"/>";
}

// Space before and after in twentieths of a point, and the type's line height as each line's
// least.
std::string Spacing(BookType type, int before, int after) {
  // A before of 240 is 12 points, and a line height of 18 points is written as 360. With atLeast a
  // line can still grow when its content is taller, where an exact height would clip it.
  return "<w:spacing w:before=\"" + std::to_string(before) + "\" w:after=\"" +
         std::to_string(after) + "\" w:line=\"" +
         std::to_string(static_cast<int>(TypeSize(type).linePoints * 20)) +
         "\" w:lineRule=\"atLeast\"/>";
}

// Word picks the face character by character, ascii and hAnsi for Latin and eastAsia for Chinese,
// so one run can mix both scripts.
constexpr const char kBodyFonts[] =
    "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:eastAsia=\"SimSun\" "
    "w:cs=\"Times New Roman\"/>";
constexpr const char kHeadingFonts[] =
    "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:eastAsia=\"SimHei\" w:cs=\"Arial\"/>";

// Titles and headings: bold in the heading faces.
std::string HeadingRun(BookType type) {
  // These fonts override the body fonts set in the document defaults of DocxStyles.
  return std::string("<w:rPr>") + kHeadingFonts + "<w:b/><w:bCs/>" + Size(type) + "</w:rPr>";
}

// The shown text is the stored result, seen until the reader works out the field itself. The
// instruction is not escaped.
std::string Field(const char* instruction, const char* shown) {
  return std::string("<w:fldSimple w:instr=\" ") + instruction + " \"><w:r><w:t>" + shown +
         "</w:t></w:r></w:fldSimple>";
}

}  // namespace

// The properties are ready XML and go in as they are; only the text is escaped.
std::string DocxRun(const std::string& text, const std::string& properties) {
  // A line end in the user's text is a break of the line, a tab a tab: inside w:t both would be
  // blanks.
  const std::string open = "<w:r>" + properties + "<w:t xml:space=\"preserve\">";
  std::string run = open;
  // Escaping first is harmless to the scan, as it adds no line ends or tabs. Going byte by byte is
  // sound too, since the bytes of a multi-byte UTF-8 character are all 0x80 or above and match
  // neither.
  for (char c : XmlText(text)) {
    if (c == '\n') {
      // The blank-preserving attribute holds for one w:t only, so each reopened one repeats it.
      run += "</w:t><w:br/><w:t xml:space=\"preserve\">";
    } else if (c == '\t') {
      run += "</w:t><w:tab/><w:t xml:space=\"preserve\">";
    } else {
      run += c;
    }
  }
  return run + "</w:t></w:r>";
}

// Cuts the text at the spans' borders into plain and raised runs: for "m2/h" with a span from 1 to
// 2 they are "m", a raised "2" and "/h". Spans count bytes, with the end excluded, so in UTF-8
// text they must fall on character borders.
std::string DocxRuns(const std::string& text, const std::vector<BookSpan>& superscripts,
                     const std::string& properties) {
  if (superscripts.empty()) return DocxRun(text, properties);
  // The properties' own element goes round the superscript's vertAlign.
  std::string raised = properties.empty() ? "<w:rPr></w:rPr>" : properties;
  // The insertion point is counted back from the end, so the properties must end exactly with the
  // closing rPr tag. This puts vertAlign after bold and size, where the schema wants it.
  raised.insert(raised.size() - std::string_view("</w:rPr>").size(),
                "<w:vertAlign w:val=\"superscript\"/>");
  std::string runs;
  std::size_t at = 0;
  for (const BookSpan& span : superscripts) {
    // Spans are expected in ascending order. Clamping to what is already written keeps text from
    // appearing twice: in 5 bytes, spans 1 to 3 and 2 to 9 raise bytes 1 to 3, then 3 to 5. Since
    // at never passes the text's size, the clamp's bounds stay in order.
    const std::size_t begin = std::clamp(span.begin, at, text.size());
    const std::size_t end = std::clamp(span.end, begin, text.size());
    if (begin > at) runs += DocxRun(text.substr(at, begin - at), properties);
    if (end > begin) runs += DocxRun(text.substr(begin, end - begin), raised);
    at = end;
  }
  if (at < text.size()) runs += DocxRun(text.substr(at), properties);
  return runs;
}

// Call it once per text, because a second pass would escape the ampersands of the first and show
// them to the reader.
std::string XmlText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast the test
    // against 0x20 would drop Chinese text.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // A carriage return is dropped here, so a CR LF pair leaves one line end and DocxRun
        // writes one break.
        if (byte >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
  return out;
}

// An Override names its part by absolute path and takes precedence over the xml default. A new
// part needs an entry here, one in DocxPackage and a relationship that leads to it.
std::string DocxContentTypes() {
  const auto part = [](const char* name, const char* type) {
    return std::string("<Override PartName=\"") + name +
           "\" ContentType=\"application/vnd.openxmlformats-" + type + "+xml\"/>";
  };
  return std::string(kXmlDeclaration) +
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
         part("/word/document.xml", "officedocument.wordprocessingml.document.main") +
         part("/word/styles.xml", "officedocument.wordprocessingml.styles") +
         part("/word/settings.xml", "officedocument.wordprocessingml.settings") +
         part("/word/header1.xml", "officedocument.wordprocessingml.header") +
         part("/word/footer1.xml", "officedocument.wordprocessingml.footer") +
         part("/docProps/core.xml", "package.core-properties") + "</Types>";
}

// Readers start here to find the document and its core properties; targets are relative to the
// package's root. The core properties' type has another base than kRelationshipType, so it is
// written out in full.
std::string DocxPackageRelationships() {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         Relationship("rId1", "officeDocument", "word/document.xml") +
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
         "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
         "</Relationships>";
}

// Targets are relative to the word folder. The writer's Section refers to rId3 and rId4 for header
// and footer, so those ids must change in both places.
std::string DocxDocumentRelationships() {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         Relationship("rId1", "styles", "styles.xml") +
         Relationship("rId2", "settings", "settings.xml") +
         Relationship("rId3", "header", "header1.xml") +
         Relationship("rId4", "footer", "footer1.xml") + "</Relationships>";
}

// The title joins project name and book title with a blank, and an empty author is replaced by a
// fixed creator.
std::string DocxCoreProperties(const Book& book) {
  return std::string(kXmlDeclaration) +
         "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
         "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
         XmlText(book.projectName + " " + book.title) + "</dc:title><dc:subject>" +
         XmlText(book.subject) + "</dc:subject><dc:creator>" +
         XmlText(book.author.empty() ? std::string("tavo") : book.author) +
         "</dc:creator></cp:coreProperties>";
}

// The writer names these styles by id, in BlockStyle among others. The space before BookPart (240)
// and BookStep (120) is repeated in its StyleSpaceBefore, which adds the gap after a table to it,
// so both must change together.
std::string DocxStyles() {
  const std::string bodyBold = "<w:rPr><w:b/><w:bCs/>" + Size(BookType::Body) + "</w:rPr>";
  // Keeps a heading whole and on the same page as the start of what follows. It comes first in the
  // paragraph properties because the schema puts these two before page breaks and spacing.
  const std::string keep = "<w:keepNext/><w:keepLines/>";
  // 11906 − 1701 − 1417 = 8788 twentieths of a point, the right edge of the text, where the tab
  // stops of the contents and the header stand.
  const std::string textWidth = std::to_string(kDocxTextWidth);
  // Heading1 carries the page break, so chapters start a new page without a break in the document.
  // TOCHeading inherits that and the heading face, but its outline level 9 means body text, which
  // keeps the contents' own title out of the contents. FormulaContinuation changes only Formula's
  // indent, from 420 to 840.
  return std::string(kXmlDeclaration) + "<w:styles " + kWordNamespace +
         "><w:docDefaults><w:rPrDefault><w:rPr>" + kBodyFonts + Size(BookType::Body) +
         "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/></w:rPr></w:rPrDefault><w:pPrDefault>"
         "<w:pPr>" +
         Spacing(BookType::Body, 0, 60) +
         "</w:pPr></w:pPrDefault></w:docDefaults>"
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
         "w:val=\"Normal\"/><w:qFormat/></w:style>" +
         Style("CoverName", "Cover Name", "Normal",
               "<w:pPr>" + Spacing(BookType::ChapterTitle, 600, 240) +
                   "<w:jc w:val=\"center\"/></w:pPr>" + HeadingRun(BookType::ChapterTitle)) +
         Style("Title", "Title", "Normal",
               "<w:pPr>" + Spacing(BookType::CoverTitle, 0, 600) +
                   "<w:jc w:val=\"center\"/></w:pPr>" + HeadingRun(BookType::CoverTitle)) +
         Style("Heading1", "heading 1", "Normal",
               "<w:pPr>" + keep + "<w:pageBreakBefore/>" + Spacing(BookType::ChapterTitle, 0, 240) +
                   "<w:outlineLvl w:val=\"0\"/></w:pPr>" + HeadingRun(BookType::ChapterTitle)) +
         // A part and a step are no levels of the contents, which lists the chapters.
         Style("BookPart", "Book Part", "Normal",
               "<w:pPr>" + keep + Spacing(BookType::Heading, 240, 120) + "</w:pPr>" +
                   HeadingRun(BookType::Heading)) +
         Style("BookStep", "Book Step", "Normal",
               "<w:pPr>" + keep + Spacing(BookType::Body, 120, 60) + "</w:pPr>" + bodyBold) +
         Style("Formula", "Formula", "Normal",
               "<w:pPr><w:keepLines/>" + Spacing(BookType::Body, 0, 0) +
                   "<w:ind w:left=\"420\"/></w:pPr>") +
         Style("FormulaContinuation", "Formula Continuation", "Formula",
               "<w:pPr><w:ind w:left=\"840\"/></w:pPr>") +
         Style("BookNote", "Book Note", "Normal",
               "<w:pPr><w:keepLines/><w:ind w:left=\"420\"/></w:pPr>") +
         Style("TableText", "Table Text", "Normal",
               "<w:pPr>" + Spacing(BookType::Body, 0, 0) + "</w:pPr>") +
         Style("TOCHeading", "TOC Heading", "Heading1",
               "<w:pPr><w:jc w:val=\"center\"/><w:outlineLvl w:val=\"9\"/></w:pPr>") +
         Style("TOC1", "toc 1", "Normal",
               "<w:pPr><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"" + textWidth +
                   "\"/></w:tabs></w:pPr>") +
         Style("Header", "header", "Normal",
               "<w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" "
               "w:color=\"auto\"/></w:pBdr><w:tabs><w:tab w:val=\"right\" w:pos=\"" +
                   textWidth + "\"/></w:tabs>" + Spacing(BookType::Margin, 0, 0) +
                   "</w:pPr><w:rPr>" + Size(BookType::Margin) + "</w:rPr>") +
         Style("Footer", "footer", "Normal",
               "<w:pPr>" + Spacing(BookType::Margin, 0, 0) +
                   "<w:jc w:val=\"center\"/></w:pPr><w:rPr>" + Size(BookType::Margin) +
                   "</w:rPr>") +
         "<w:style w:type=\"character\" w:styleId=\"Hyperlink\"><w:name w:val=\"Hyperlink\"/>"
         "</w:style></w:styles>";
}

// The default tab stop of 420 is 21 points, the same as the formulas' indent; it serves tabs in
// text whose style sets no stop of its own.
std::string DocxSettings() {
  // Word offers to bring the contents' page numbers up to its own layout when it opens the
  // file; until then, and in viewers, the contents shows the numbers the book was written with.
  // Mode 15 is Word 2013's and later's: no compatibility mode.
  return std::string(kXmlDeclaration) + "<w:settings " + kWordNamespace +
         "><w:defaultTabStop w:val=\"420\"/><w:characterSpacingControl "
         "w:val=\"compressPunctuation\"/><w:updateFields "
         "w:val=\"true\"/><w:compat><w:compatSetting "
         "w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" "
         "w:val=\"15\"/></w:compat></w:settings>";
}

// The tab between the two runs goes to the Header style's right stop, so the name stands at the
// left edge and the title ends at the right. The writer's section gives the first page a header
// and footer of its own and defines none, so the cover shows neither.
std::string DocxHeader(const Book& book) {
  return std::string(kXmlDeclaration) + "<w:hdr " + kWordNamespace +
         "><w:p><w:pPr><w:pStyle w:val=\"Header\"/></w:pPr>" + DocxRun(RunningHeaderName(book)) +
         "<w:r><w:tab/></w:r>" + DocxRun(book.title) + "</w:p></w:hdr>";
}

// Both fields hold 1 until they are worked out. The section does not restart numbering, so the
// cover counts as page 1 and the page after it shows 2.
std::string DocxFooter() {
  return std::string(kXmlDeclaration) + "<w:ftr " + kWordNamespace +
         "><w:p><w:pPr><w:pStyle w:val=\"Footer\"/></w:pPr>" + DocxRun(kFooterBefore) +
         Field("PAGE", "1") + DocxRun(kFooterBetween) + Field("NUMPAGES", "1") +
         DocxRun(kFooterAfter) + "</w:p></w:ftr>";
}
