// The cover, the page on the program and one chapter per calculation.
#include "book/book_composer.h"

#include "book/book_tool.h"
#include "book/link_working.h"
#include "book/program_page.h"
#include "project/calculation_run.h"

namespace {

constexpr const char kProjectExtension[] = ".tavo";

BookCover Cover(const ProjectInfo& info, const std::string& projectName) {
  BookCover cover;
  cover.information.rows = {
      {"工程名称", projectName}, {"工程编号", info.projectNumber},
      {"子项", info.subItem},    {"设计单位", info.designInstitute},
      {"日期", info.date},
  };
  cover.information.widths = {1, 3};
  cover.signOff.header = {"", "姓名", "签名", "日期"};
  cover.signOff.rows = {
      {"计算", info.calculatedBy, "", ""},
      {"校对", info.checkedBy, "", ""},
      {"审核", info.approvedBy, "", ""},
  };
  cover.signOff.widths = {2, 4, 4, 3};
  cover.signOff.signing = true;
  return cover;
}

BookChapter Chapter(const Project& project, std::size_t index) {
  const Calculation& calculation = project.calculations[index];
  BookChapter chapter = BookToolOf(calculation).chapter(calculation, RunCalculation(calculation));
  AppendLinkWorking(chapter, project, index);
  return chapter;
}

}  // namespace

std::string ProjectFileStem(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.size() > sizeof kProjectExtension - 1 && name.ends_with(kProjectExtension)) {
    name.resize(name.size() - (sizeof kProjectExtension - 1));
  }
  return name;
}

Book ComposeBook(const Project& project, const BookRequest& request) {
  Book book;
  book.title = request.title.empty() ? kDefaultBookTitle : request.title;
  book.projectName = project.info.projectName.empty() ? ProjectFileStem(request.projectFile)
                                                      : project.info.projectName;
  book.cover = Cover(project.info, book.projectName);
  book.program = ProgramPage();
  const auto take = [&](std::size_t index) {
    if (index < project.calculations.size()) {
      book.chapters.push_back(Chapter(project, index));
    }
  };
  if (request.selection.empty()) {
    for (std::size_t i = 0; i < project.calculations.size(); ++i) take(i);
  } else {
    for (std::size_t index : request.selection) take(index);
  }
  return book;
}
