// The package's fixed parts, each element's children in the order the schema gives them (Word
// refuses a part whose order it does not expect). The fonts: SimSun (宋体) for Chinese, Times New
// Roman for Latin, the faces Chinese design institutes' books are set in; a reader without them
// substitutes its own.
#include "book/docx_parts.h"

#include "book/book_type.h"

namespace {

constexpr const char kXmlDeclaration[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char kWordNamespace[] =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
constexpr const char kRelationshipType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Relationship(const char* id, const char* type, const char* target) {
  return std::string("<Relationship Id=\"") + id + "\" Type=\"" + kRelationshipType + type +
         "\" Target=\"" + target + "\"/>";
}

std::string Style(const char* type, const char* id, const char* name, const std::string& body) {
  return std::string("<w:style w:type=\"") + type + "\" w:styleId=\"" + id + "\"><w:name w:val=\"" +
         name + "\"/><w:basedOn w:val=\"Normal\"/><w:qFormat/>" + body + "</w:style>";
}

// The size in half points and the exact line height in twentieths of a point of a type.
std::string Size(BookType type) {
  const std::string halfPoints = std::to_string(static_cast<int>(TypeSize(type).points * 2));
  return "<w:sz w:val=\"" + halfPoints + "\"/><w:szCs w:val=\"" + halfPoints + "\"/>";
}

std::string Spacing(BookType type, int before, int after) {
  return "<w:spacing w:before=\"" + std::to_string(before) + "\" w:after=\"" +
         std::to_string(after) + "\" w:line=\"" +
         std::to_string(static_cast<int>(TypeSize(type).linePoints * 20)) +
         "\" w:lineRule=\"exact\"/>";
}

std::string Field(const char* instruction, const char* shown) {
  return std::string("<w:fldSimple w:instr=\" ") + instruction + " \"><w:r><w:t>" + shown +
         "</w:t></w:r></w:fldSimple>";
}

}  // namespace

std::string DocxRun(const std::string& text) {
  // A line end in the user's text is a break of the line, a tab a tab: inside w:t both would be
  // blanks.
  std::string run = "<w:r><w:t xml:space=\"preserve\">";
  for (char c : XmlText(text)) {
    if (c == '\n') {
      run += "</w:t><w:br/><w:t xml:space=\"preserve\">";
    } else if (c == '\t') {
      run += "</w:t><w:tab/><w:t xml:space=\"preserve\">";
    } else {
      run += c;
    }
  }
  return run + "</w:t></w:r>";
}

std::string XmlText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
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
        if (byte >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
  return out;
}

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

std::string DocxPackageRelationships() {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         Relationship("rId1", "officeDocument", "word/document.xml") +
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
         "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
         "</Relationships>";
}

std::string DocxDocumentRelationships() {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         Relationship("rId1", "styles", "styles.xml") +
         Relationship("rId2", "settings", "settings.xml") +
         Relationship("rId3", "header", "header1.xml") +
         Relationship("rId4", "footer", "footer1.xml") + "</Relationships>";
}

std::string DocxCoreProperties(const Book& book) {
  return std::string(kXmlDeclaration) +
         "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
         "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
         XmlText(book.projectName + " " + book.title) +
         "</dc:title><dc:creator>tavo</dc:creator></cp:coreProperties>";
}

std::string DocxStyles() {
  const std::string fonts =
      "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
      "w:eastAsia=\"SimSun\" w:cs=\"Times New Roman\"/>";
  const auto bold = [](BookType type) { return "<w:rPr><w:b/>" + Size(type) + "</w:rPr>"; };
  return std::string(kXmlDeclaration) + "<w:styles " + kWordNamespace +
         "><w:docDefaults><w:rPrDefault><w:rPr>" + fonts + Size(BookType::Body) +
         "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/></w:rPr></w:rPrDefault><w:pPrDefault>"
         "<w:pPr>" +
         Spacing(BookType::Body, 0, 60) +
         "</w:pPr></w:pPrDefault></w:docDefaults>"
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
         "w:val=\"Normal\"/><w:qFormat/></w:style>" +
         Style("paragraph", "CoverName", "Cover Name",
               "<w:pPr>" + Spacing(BookType::ChapterTitle, 600, 240) +
                   "<w:jc w:val=\"center\"/></w:pPr>" + bold(BookType::ChapterTitle)) +
         Style("paragraph", "Title", "Title",
               "<w:pPr>" + Spacing(BookType::CoverTitle, 0, 600) +
                   "<w:jc w:val=\"center\"/></w:pPr>" + bold(BookType::CoverTitle)) +
         Style("paragraph", "Heading1", "heading 1",
               "<w:pPr><w:keepNext/><w:pageBreakBefore/>" +
                   Spacing(BookType::ChapterTitle, 0, 240) + "<w:outlineLvl w:val=\"0\"/></w:pPr>" +
                   bold(BookType::ChapterTitle)) +
         Style("paragraph", "Heading2", "heading 2",
               "<w:pPr><w:keepNext/>" + Spacing(BookType::Heading, 240, 120) +
                   "<w:outlineLvl w:val=\"1\"/></w:pPr>" + bold(BookType::Heading)) +
         Style("paragraph", "Heading3", "heading 3",
               "<w:pPr><w:keepNext/>" + Spacing(BookType::Body, 120, 60) +
                   "<w:outlineLvl w:val=\"2\"/></w:pPr>" + bold(BookType::Body)) +
         Style("paragraph", "Formula", "Formula",
               "<w:pPr>" + Spacing(BookType::Body, 0, 0) + "<w:ind w:left=\"420\"/></w:pPr>") +
         Style("paragraph", "TOC1", "toc 1",
               "<w:pPr><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"" +
                   std::to_string(kDocxTextWidth) + "\"/></w:tabs></w:pPr>") +
         Style("paragraph", "Header", "header",
               "<w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" "
               "w:color=\"auto\"/></w:pBdr><w:tabs><w:tab w:val=\"right\" w:pos=\"" +
                   std::to_string(kDocxTextWidth) + "\"/></w:tabs>" +
                   Spacing(BookType::Margin, 0, 0) + "</w:pPr><w:rPr>" + Size(BookType::Margin) +
                   "</w:rPr>") +
         Style("paragraph", "Footer", "footer",
               "<w:pPr>" + Spacing(BookType::Margin, 0, 0) +
                   "<w:jc w:val=\"center\"/></w:pPr><w:rPr>" + Size(BookType::Margin) +
                   "</w:rPr>") +
         "</w:styles>";
}

std::string DocxSettings() {
  // Word fills in the contents list's page numbers when it opens the file.
  return std::string(kXmlDeclaration) + "<w:settings " + kWordNamespace +
         "><w:defaultTabStop w:val=\"420\"/>"
         "<w:characterSpacingControl w:val=\"compressPunctuation\"/><w:updateFields "
         "w:val=\"true\"/></w:settings>";
}

std::string DocxHeader(const Book& book) {
  return std::string(kXmlDeclaration) + "<w:hdr " + kWordNamespace +
         "><w:p><w:pPr><w:pStyle w:val=\"Header\"/></w:pPr>" + DocxRun(RunningHeaderName(book)) +
         "<w:r><w:tab/></w:r>" + DocxRun(book.title) + "</w:p></w:hdr>";
}

std::string DocxFooter() {
  return std::string(kXmlDeclaration) + "<w:ftr " + kWordNamespace +
         "><w:p><w:pPr><w:pStyle w:val=\"Footer\"/></w:pPr>" + DocxRun(kFooterBefore) +
         Field("PAGE", "1") + DocxRun(kFooterBetween) + Field("NUMPAGES", "1") +
         DocxRun(kFooterAfter) + "</w:p></w:ftr>";
}
