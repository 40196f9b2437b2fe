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
