// The Word document's own XML: the user's texts escaped, A4, the contents list's page fields
// pointing at the chapters' bookmarks, the header and footer with their fields.
#include "book/docx_writer.h"

#include <gtest/gtest.h>

#include "book/book_composer.h"
#include "book/docx_parts.h"
#include "tests/support/project_cases.h"

namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(DocxWriter, EscapesTheUsersTextsAndLeavesOutWhatXmlCannotHold) {
  Project project = DormitoryProject();
  project.info.projectName = "A&B <楼> \"东\"\x01区";
  const Book book = ComposeBook(project, {});
  const std::string xml = DocxDocumentXml(book);
  EXPECT_NE(xml.find("A&amp;B &lt;楼&gt; &quot;东&quot;区"), std::string::npos);
  EXPECT_EQ(xml.find('\x01'), std::string::npos);
  // The note's line end breaks its line and its tab is a tab, as the user wrote them.
  EXPECT_NE(xml.find("说明：复核：冷水 8 °C</w:t><w:br/><w:t xml:space=\"preserve\">第二行</w:t>"
                     "<w:tab/><w:t xml:space=\"preserve\">制表"),
            std::string::npos);
  EXPECT_NE(DocxHeader(book).find("A&amp;B &lt;楼&gt;"), std::string::npos);
}

TEST(RunningHeaderName, KeepsTheFirstFortyCharactersOfALongName) {
  Book book;
  book.projectName = std::string(40, 'a');
  EXPECT_EQ(RunningHeaderName(book), book.projectName);
  book.projectName.clear();
  for (int i = 0; i < 5; ++i) book.projectName += "某市第一人民医院新院";
  EXPECT_EQ(RunningHeaderName(book), book.projectName.substr(0, 40 * 3) + "…");
  const std::string xml = DocxHeader(book);
  EXPECT_NE(xml.find(RunningHeaderName(book)), std::string::npos);
  EXPECT_EQ(xml.find(book.projectName), std::string::npos);
}

TEST(DocxWriter, ListsEveryChapterWithAPageFieldToItsBookmark) {
  const Book book = ComposeBook(DormitoryProject(), {});
  const std::string xml = DocxDocumentXml(book);
  ASSERT_EQ(book.chapters.size(), 7u);
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string bookmark = "_TocChapter" + std::to_string(i);
    EXPECT_EQ(Count(xml, "w:name=\"" + bookmark + "\""), 1);
    EXPECT_EQ(Count(xml, "PAGEREF " + bookmark + " \\h"), 1);
  }
  EXPECT_EQ(Count(xml, "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"), 1);
  EXPECT_EQ(Count(xml, "<w:titlePg/>"), 1);  // the cover has no header and no footer
  const std::string footer = DocxFooter();
  EXPECT_NE(footer.find("w:instr=\" PAGE \""), std::string::npos);
  EXPECT_NE(footer.find("w:instr=\" NUMPAGES \""), std::string::npos);
  EXPECT_NE(DocxStyles().find("w:eastAsia=\"SimSun\""), std::string::npos);
}

// Word repeats a table's header row on every page: each table's first row, and no other.
TEST(DocxWriter, MarksEveryTablesHeaderRowToRepeatAndNoOther) {
  const Book book = ComposeBook(DormitoryProject(), {});
  std::size_t headed = 0;
  for (const BookChapter& chapter : book.chapters) {
    for (const BookBlock& block : chapter.blocks) headed += !block.table.header.empty();
  }
  for (const BookBlock& block : book.program.blocks) headed += !block.table.header.empty();
  for (const BookBlock& block : book.summary.blocks) headed += !block.table.header.empty();
  // The cover is one form of its information, signatures and seals: none of its rows repeats.
  const std::string xml = DocxDocumentXml(book);
  EXPECT_EQ(Count(xml, "<w:tblHeader/>"), static_cast<int>(headed));
  for (std::size_t at = xml.find("<w:tblHeader/>"); at != std::string::npos;
       at = xml.find("<w:tblHeader/>", at + 1)) {
    // The row it marks is the table's first.
    const std::size_t table = xml.rfind("<w:tbl>", at);
    EXPECT_EQ(xml.find("<w:tr>", table), xml.rfind("<w:tr>", at));
  }
}

// The contents' entries hold the pages they were laid out with, each a link to its chapter.
TEST(DocxWriter, FillsTheContentsFieldWithThePagesGiven) {
  const Book book = ComposeBook(DormitoryProject(), {});
  ChapterPages pages;
  for (std::size_t i = 0; i < book.chapters.size(); ++i)
    pages.push_back(static_cast<int>(3 + 2 * i));
  const std::string xml = DocxDocumentXml(book, pages);
  EXPECT_EQ(Count(xml, "TOC \\o &quot;1-3&quot; \\h \\z \\u"), 1);
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string bookmark = "_TocChapter" + std::to_string(i);
    EXPECT_EQ(Count(xml, "<w:hyperlink w:anchor=\"" + bookmark + "\""), 1);
    EXPECT_EQ(Count(xml, "PAGEREF " + bookmark +
                             " \\h </w:instrText></w:r><w:r><w:fldChar "
                             "w:fldCharType=\"separate\"/></w:r><w:r><w:t xml:space=\"preserve\">" +
                             std::to_string(pages[i]) + "</w:t>"),
              1);
  }
  EXPECT_EQ(Count(xml, "w:fldCharType=\"begin\""), Count(xml, "w:fldCharType=\"end\""));
  EXPECT_EQ(xml.find("\xE3\x80\x80"), std::string::npos);  // no U+3000 indents
  EXPECT_EQ(xml.find("<w:p/>"), std::string::npos);        // no empty paragraph
  EXPECT_EQ(DocxStyles().find("exact"), std::string::npos);
  EXPECT_NE(DocxSettings().find("w:name=\"compatibilityMode\" "
                                "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\""),
            std::string::npos);
}

TEST(DocxWriter, SetsSuperscriptsAsRunsOfTheirOwn) {
  Book book;
  BookChapter chapter;
  chapter.title = "单位";
  BookBlock block;
  block.kind = BookBlockKind::Formula;
  block.text = "F = 2.5 m2，Q = 3 m3/h";
  block.superscripts = {{9, 10}, {20, 21}};  // the two digits after "m"
  chapter.blocks = {block};
  book.chapters = {chapter};
  const std::string xml = DocxDocumentXml(book);
  EXPECT_NE(xml.find("m</w:t></w:r><w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:t "
                     "xml:space=\"preserve\">2</w:t>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(Count(xml, "superscript"), 2);
}

TEST(DocxWriter, PackagesThePartsAsAZipArchive) {
  const std::optional<std::string> package = DocxPackage(ComposeBook(DormitoryProject(), {}));
  ASSERT_TRUE(package);
  EXPECT_TRUE(package->starts_with("PK\x03\x04"));
  EXPECT_NE(package->find("[Content_Types].xml"), std::string::npos);
  EXPECT_NE(package->find("word/document.xml"), std::string::npos);
  // The same book gives the same bytes.
  EXPECT_EQ(*package, *DocxPackage(ComposeBook(DormitoryProject(), {})));
}

}  // namespace
