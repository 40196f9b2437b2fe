// The cover, the page on the program, the summary and one chapter per calculation.
#include "book/book_composer.h"

#include <ctime>
#include <optional>

#include "book/book_tool.h"
#include "book/chapter_parts.h"
#include "book/link_working.h"
#include "book/program_page.h"
#include "platform/core/file_extension.h"
#include "platform/core/format.h"
#include "project/calculation_run.h"
#include "project/project_file.h"

namespace {

constexpr double kSigningRowMm = 12;  // room for a signature
constexpr double kSealRowMm = 42;     // room for a seal of 40 mm

// The local date, as the cover's 日期 is usually written.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  // The date takes ten characters and its terminator. The zero fill makes the result an empty
  // string when localtime gives null.
  char text[16] = {};
  if (const std::tm* local = std::localtime(&now))
    std::strftime(text, sizeof text, "%Y-%m-%d", local);
  return text;
}

// The name is passed separately from info because ComposeBook may have put the project file's stem
// in place of an empty one.
BookCover Cover(const ProjectInfo& info, const std::string& projectName) {
  BookCover cover;
  cover.information.rows = {
      {"工程名称", projectName},
      {"工程编号", info.projectNumber},
      {"子项", info.subItem},
      {"设计阶段", info.designStage},
      {"设计单位", info.designInstitute},
      {"计算书编号", info.bookNumber},
      {"版次", info.revision},
      {"日期", info.date},
  };
  cover.information.widths = {1, 3};
  cover.signOff.header = {"", "姓名", "签名", "日期"};
  // Only the names are filled in; the two empty cells of each row are left for a signature and a
  // date by hand.
  cover.signOff.rows = {
      {"计算", info.calculatedBy, "", ""},
      {"校对", info.checkedBy, "", ""},
      {"审核", info.approvedBy, "", ""},
      {"审定", info.authorizedBy, "", ""},
      {"专业负责人", info.disciplineLeader, "", ""},
      {"项目负责人", info.projectLeader, "", ""},
  };
  cover.signOff.widths = {2, 4, 4, 3};
  cover.signOff.rowMillimetres = kSigningRowMm;
  cover.seal.header = {"设计单位出图章", "注册执业章"};
  // One row of empty cells makes the two boxes, and their height comes from rowMillimetres alone.
  cover.seal.rows = {{"", ""}};
  cover.seal.widths = {1, 1};
  cover.seal.rowMillimetres = kSealRowMm;
  return cover;
}

// The schedules of the summary, one per tool in the tools' order, each begun once its tool's
// first calculation is taken.
class SummaryBuilder {
public:
  // One slot per tool is made up front, so Add can index by tool directly and the schedules come
  // out in the tools' order, whatever order the calculations are taken in.
  SummaryBuilder() : m_tables(BookTools().size()) {}

  void Add(std::size_t chapter, const Calculation& calculation, const CalculationRun& run,
           const std::string& title) {
    const std::size_t tool = ToolIndex(calculation);
    const BookSummary& summary = BookTools()[tool].summary;
    std::optional<BookTable>& table = m_tables[tool];
    // The tool's columns are fetched at its first calculation only; a tool without any keeps an
    // empty slot, which Finish passes over.
    if (!table) {
      table = summary.columns();
      table->header.insert(table->header.begin(), {"编号", "名称"});
      // These two widths add up to 36 mm, which leaves 119 of the text's 155 mm to the tool's own
      // columns. Header, widths and every row must each get the same two leading entries, or the
      // columns no longer line up.
      table->widths.insert(table->widths.begin(), {11, 25});  // mm, as the tools' columns
    }
    std::vector<std::string> row = summary.row(calculation, run);
    row.insert(row.begin(), {std::to_string(chapter + 1), title});
    table->rows.push_back(std::move(row));
  }

  // Call this once, after the last Add: the tables are moved out, while their slots still count as
  // filled.
  BookChapter Finish() {
    BookChapter chapter;
    chapter.title = kSummaryTitle;
    for (std::size_t tool = 0; tool < m_tables.size(); ++tool) {
      if (!m_tables[tool]) continue;
      const BookSummary& summary = BookTools()[tool].summary;
      chapter.blocks.push_back(HeadingBlock(summary.title));
      chapter.blocks.push_back(TableBlock(std::move(*m_tables[tool])));
      if (summary.after) {
        for (BookBlock& block : summary.after()) chapter.blocks.push_back(std::move(block));
      }
    }
    return chapter;
  }

private:
  std::vector<std::optional<BookTable>> m_tables;  // by tool
};

}  // namespace

std::string FileNameOf(const std::string& path) {
  // Either kind of slash ends the folder, so "jobs\a/b.tavo" gives "b.tavo". A path ending in a
  // slash gives an empty name.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ProjectFileStem(const std::string& path) {
  std::string name = FileNameOf(path);
  const std::string_view extension = kProjectExtension;
  // The name must be longer than the extension, so a file called just ".tavo" keeps its name
  // instead of ending up with an empty stem.
  if (name.size() > extension.size() && HasExtension(name, extension)) {
    name.resize(name.size() - extension.size());
  }
  return name;
}

std::vector<BookBlock> ComposeChapter(const Project& project, const BookRequest& request,
                                      std::size_t chapter) {
  // The chapter's calculation: the chapter-th of those taken, as ComposeBook takes them.
  std::size_t taken = 0;
  const std::size_t count =
      request.selection.empty() ? project.calculations.size() : request.selection.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t index = request.selection.empty() ? i : request.selection[i];
    // The order of the two tests matters: an index outside the project is dropped before taken is
    // raised, so it uses up no chapter number. With ten calculations and the selection 5, 99, 2,
    // chapter 1 is calculation 2.
    if (index >= project.calculations.size() || taken++ != chapter) continue;
    const Calculation& calculation = project.calculations[index];
    return BookToolOf(calculation).chapter(calculation, RunCalculation(calculation)).blocks;
  }
  // Reached when fewer calculations are taken than the chapter number asks for.
  return {};
}

Book ComposeBook(const Project& project, const BookRequest& request) {
  Book book;
  book.title = request.title.empty() ? kDefaultBookTitle : request.title;
  book.projectName = project.info.projectName.empty() ? ProjectFileStem(request.projectFile)
                                                      : project.info.projectName;
  book.author = project.info.calculatedBy;
  book.subject =
      Format("建筑给水排水设计计算：%d 项计算", static_cast<int>(project.calculations.size()));
  book.cover = Cover(project.info, book.projectName);
  book.program = ProgramPage(FileNameOf(request.projectFile),
                             request.generated.empty() ? Today() : request.generated);
  SummaryBuilder summary;
  // The chapter has to be pushed first, since the steps after it work on chapters.back() and
  // number the summary row by its position. An index named twice in the selection gives two
  // chapters and two rows.
  const auto take = [&](std::size_t index) {
    if (index >= project.calculations.size()) return;
    const Calculation& calculation = project.calculations[index];
    const CalculationRun run = RunCalculation(calculation);
    book.chapters.push_back(BookToolOf(calculation).chapter(calculation, run));
    AppendLinkWorking(book.chapters.back(), project, index);
    summary.Add(book.chapters.size() - 1, calculation, run, book.chapters.back().title);
    // Blocks are dropped last, once the title and the summary row have been taken from the
    // chapter. Assigning a new vector gives back the memory, which clear() would keep. An outline
    // still runs every calculation, because titles, standings and summary rows need the results.
    if (request.outline) book.chapters.back().blocks = std::vector<BookBlock>();
  };
  if (request.selection.empty()) {
    for (std::size_t i = 0; i < project.calculations.size(); ++i) take(i);
  } else {
    for (std::size_t index : request.selection) take(index);
  }
  book.summary = summary.Finish();
  return book;
}
