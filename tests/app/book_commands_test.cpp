// 导出计算书…: the save dialog offers PDF and Word under the project's name, the book is written
// in the type its name ends with, and a book that cannot be written is told.
#include "app/book/book_commands.h"
#include "app/book/book_export.h"

#include <gtest/gtest.h>

#include <QAction>

#include "app/project_view/project_workspace.h"
#include "app/report_view/printer_settings.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "book/book_composer.h"
#include "project/project_file.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"
#include "tests/support/project_cases.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_ui_service.h"

namespace {

TEST(BookCommands, OffersBothTypesUnderTheProjectsName) {
  Project project = DormitoryProject();
  const auto request = [&](const std::string& path) {
    return BookCommands::ExportRequest(ComposeBook(project, {path, {}, {}}), path);
  };
  const SaveFileRequest saved = request("/工程/宿舍 2027.tavo");
  EXPECT_EQ(saved.initialName, "宿舍 2027.pdf");
  ASSERT_EQ(saved.types.size(), 2u);
  EXPECT_EQ(saved.types[0].extension, "pdf");
  EXPECT_EQ(saved.types[1].extension, "docx");
  EXPECT_EQ(request("").initialName, "学生宿舍.pdf");  // unsaved: the project's name
  project.info.projectName = "A/B 楼";
  EXPECT_EQ(request("").initialName, std::string(kDefaultBookTitle) + ".pdf");
}

TEST(BookCommands, WritesTheTypeItsNameEndsWithOrTellsWhyNot) {
  ScratchFolder folder;
  ScriptedUiService ui;
  PrinterSettings printer;
  BookCommands commands(ui, printer);
  ui.AnswerSaveWith(folder.Path("book.docx"));
  ui.AnswerSaveWith(folder.Path("book.pdf"));
  ui.AnswerSaveWith(folder.Path("none/book.pdf"));
  ui.AnswerSaveWithCancel();
  for (int i = 0; i < 4; ++i) {
    commands.Export(nullptr, DormitoryProject(), folder.Path("学生宿舍.tavo"));
  }
  EXPECT_TRUE(ReadBytes(folder.Path("book.docx")).starts_with("PK\x03\x04"));
  EXPECT_TRUE(ReadBytes(folder.Path("book.pdf")).starts_with("%PDF-"));
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_TRUE(ui.Messages()[0].text.starts_with("计算书未能导出：")) << ui.Messages()[0].text;
  EXPECT_EQ(ui.SaveRequests().size(), 4u);
}

// The type by the name's extension in any case, as Windows names files; anything else refused.
TEST(BookCommands, TakesTheExtensionInAnyCase) {
  const struct {
    const char* name;
    bool book;
  } kNames[] = {
      {"OUT.PDF", true},   {"out.Pdf", true},     {"书.DOCX", true}, {"out.pdf", true},
      {"out.pdfx", false}, {"out.txt", false},    {"PDF", false},    {"out.DOC", false},
  };
  for (const auto& n : kNames) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(IsBookFileName(n.name), n.book);
  }
  ScratchFolder folder;
  std::string message;
  std::string notice;
  ASSERT_TRUE(
      WriteBook(ComposeBook(DormitoryProject(), {}), folder.Path("OUT.PDF"), message, notice))
      << message;
  EXPECT_TRUE(ReadBytes(folder.Path("OUT.PDF")).starts_with("%PDF-"));
  EXPECT_EQ(notice, "");
}

// A character the file cannot hold is replaced, the book written, and the user told, in either
// type.
TEST(BookCommands, TellsOfTheCharactersItReplaced) {
  ScratchFolder folder;
  ScriptedUiService ui;
  PrinterSettings printer;
  BookCommands commands(ui, printer);
  Project project = DormitoryProject();
  project.info.projectName = "宿舍\xEF\xBF\xBF\x01";
  ui.AnswerSaveWith(folder.Path("book.docx"));
  ui.AnswerSaveWith(folder.Path("book.pdf"));
  commands.Export(nullptr, project, "");
  commands.Export(nullptr, project, "");
  EXPECT_TRUE(ReadBytes(folder.Path("book.docx")).starts_with("PK\x03\x04"));
  EXPECT_TRUE(ReadBytes(folder.Path("book.pdf")).starts_with("%PDF-"));
  ASSERT_EQ(ui.Messages().size(), 2u);
  // The name stands twice in the book: in its header and on its cover.
  for (const auto& shown : ui.Messages()) {
    EXPECT_NE(shown.text.find("4 个字符无法写入文件"), std::string::npos) << shown.text;
  }
}

// Word's document written chapter by chapter, each composed as the writer reaches it, is the
// document of the whole book, byte for byte, and tells the same.
TEST(BookCommands, WritesWordChapterByChapterAsTheWholeBook) {
  ScratchFolder folder;
  Project project = DormitoryProject();
  project.calculations[0].name += "\xEF\xBF\xBF";
  project.calculations[1].note = "第一行\n\x01第二行";
  BookRequest request;
  request.selection = {6, 1, 0, 3};
  std::string message;
  std::string whole;
  ASSERT_TRUE(WriteBook(ComposeBook(project, request), folder.Path("whole.docx"), message, whole))
      << message;
  std::string streamed;
  ASSERT_TRUE(WriteProjectBook(project, request, folder.Path("streamed.docx"), message, streamed))
      << message;
  EXPECT_EQ(ReadBytes(folder.Path("streamed.docx")), ReadBytes(folder.Path("whole.docx")));
  // The name in its chapter's title and its summary row, the note's control character.
  EXPECT_NE(whole.find("3 个字符"), std::string::npos) << whole;
  EXPECT_NE(streamed.find(whole), std::string::npos) << streamed;
  EXPECT_NE(streamed.find("未能计算"), std::string::npos) << streamed;
}

// From the menu: the open project's book, offered under the project file's name; nothing to
// export while no project is open.
class BookExportCommandTest : public ProjectSession {};

TEST_F(BookExportCommandTest, WritesTheOpenProjectsBookAndWaitsForOne) {
  const std::string project = File(QStringLiteral("宿舍.tavo")).toStdString();
  std::string message;
  ASSERT_TRUE(SaveProjectFile(project, ExampleProject(), message)) << message;
  ASSERT_TRUE(app->DocTemplate().Workspace().Open(project));
  QAction* exportBook = Frame().CommandAction(ID_FILE_EXPORT_BOOK);
  EXPECT_TRUE(exportBook->isEnabled());
  const std::string book = File(QStringLiteral("宿舍.docx")).toStdString();
  ui.AnswerSaveWith(book);
  Command(ID_FILE_EXPORT_BOOK);
  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(ui.SaveRequests()[0].request.initialName, "宿舍.pdf");
  EXPECT_TRUE(ReadBytes(book).starts_with("PK\x03\x04"));
  EXPECT_TRUE(ui.Messages().empty());
  Command(ID_FILE_CLOSE);
  EXPECT_FALSE(exportBook->isEnabled());
}

}  // namespace
