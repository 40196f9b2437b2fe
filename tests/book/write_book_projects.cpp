// Writes the project files the book's end-to-end tests export, and beside each what its book
// must hold: every chapter's heading and, for hot water, its calculation report's text (UTF-8),
// for an orifice plate its result as the dialog shows it.
// Usage: tavo_write_book_projects FOLDER
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "book/book.h"
#include "book/book_characters.h"
#include "book/book_composer.h"
#include "book/book_file.h"
#include "platform/core/field_text.h"
#include "project/calculation_run.h"
#include "project/project_file.h"
#include "report/calculation_report.h"
#include "tests/support/project_cases.h"

namespace {

// Thirty calculations, alternating the tools and every medium, heater and fuel.
Project ThirtyProject() {
  Project p;
  p.info.projectName = "三十项计算";
  for (int i = 0; i < 30; ++i) {
    const std::string name = "计算" + std::to_string(i + 1) + (i % 3 == 2 ? " 孔板" : " 热水");
    Calculation c = i % 3 == 2 ? OrificeCalculation(name, i % 2)
                               : HotWaterCalculation(name, i % 2, (i / 2) % 2, i % 5);
    if (std::holds_alternative<HotWaterInputs>(c.inputs))
      c.As<HotWaterInputs>().design.m_maxHourlyFlow = 5.0f + i;
    p.calculations.push_back(c);
  }
  return p;
}

// A 200-character Chinese project name, Chinese names of calculations, no project number.
Project LongNameProject() {
  Project p;
  std::string name;
  for (int i = 0; i < 20; ++i) name += "某市第一人民医院新院区";  // 10 characters each
  p.info.projectName = name;
  p.info.calculatedBy = "欧阳修";
  p.calculations = {
      HotWaterCalculation("住院部（西区）集中热水供应系统：半容积式水加热器", 0, 1, 1),
      OrificeCalculation("消火栓给水系统 地下一层减压孔板", 0)};
  return p;
}

// A project without a 工程名称: its book takes the file's name.
Project UnnamedProject() {
  Project p;
  p.calculations = {HotWaterCalculation("单项", 1, 1, 2)};
  return p;
}

// Texts a book must carry or tell of: a character XML forbids, line ends in every field, a
// 10,000-character name, a CJK Extension B character and emoji.
Project HostileProject() {
  Project p;
  p.info = {"东区\n西区 \xEF\xBF\xBF工程",
            "2027\n015",
            "子项\n二",
            "某院\n一所",
            "张\n三",
            "李四",
            "王五",
            "2027-01-04"};
  std::string longName;
  for (int i = 0; i < 1000; ++i) longName += "某市第一人民医院";  // 8 characters each
  longName += "新院区";
  p.calculations = {HotWaterCalculation("𠮷野家\n热水系统", 0, 0, 0),
                    OrificeCalculation("孔板😀🧪", 0), OrificeCalculation(longName, 1)};
  p.calculations[0].note = "第一行\n第二行\xEF\xBF\xBE";
  return p;
}

nlohmann::json Expectations(const Project& project, const std::string& file) {
  BookRequest request;
  request.projectFile = file;
  // The book as the files carry it: what XML cannot hold replaced.
  Book book = ComposeBook(project, request);
  RepairBookText(book);
  nlohmann::json chapters = nlohmann::json::array();
  for (std::size_t i = 0; i < project.calculations.size(); ++i) {
    const Calculation& c = project.calculations[i];
    const CalculationRun run = RunCalculation(c);
    nlohmann::json chapter{{"heading", ChapterHeading(book, i)},
                           {"mark", StandingMark(book.chapters[i].standing)}};
    if (std::holds_alternative<HotWaterInputs>(c.inputs)) {
      chapter["report"] = *ComposeCalculationReport(std::get<HotWaterRun>(run).design,
                                                    std::get<HotWaterRun>(run).working,
                                                    c.As<HotWaterInputs>().fuel);
    } else if (std::get<OrificeRun>(run).outcome == OrificeOutcome::Calculated) {
      chapter["result"] =
          FieldTextFromFloat(c.As<OrificePlateDesign>().m_solveFor == 0
                                 ? std::get<OrificeRun>(run).design.m_orificeDiameter
                                 : std::get<OrificeRun>(run).design.m_headLoss);
    } else {
      chapter["result"] = OrificeOutcomeMessage(std::get<OrificeRun>(run).outcome);
    }
    chapters.push_back(chapter);
  }
  return {{"headerName", RunningHeaderName(book)},
          {"title", book.title},
          {"author", book.author},
          {"chapters", chapters},
          {"notComputed", NotComputedTitles(book)}};
}

bool Write(const std::string& folder, const std::string& stem, const Project& project) {
  const std::string path = folder + "/" + stem + ".tavo";
  std::string message;
  if (!SaveProjectFile(path, project, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
  }
  // Through the saver, which takes the name's bytes as UTF-8 on Windows too.
  if (SaveBookFile(folder + "/" + stem + ".expect.json", Expectations(project, path).dump(1),
                   message)) {
    return true;
  }
  std::fprintf(stderr, "%s\n", message.c_str());
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tavo_write_book_projects FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const bool written =
      Write(folder, "dormitory", DormitoryProject()) && Write(folder, "thirty", ThirtyProject()) &&
      Write(folder, "long-name", LongNameProject()) &&
      Write(folder, "未命名工程", UnnamedProject()) && Write(folder, "hostile", HostileProject());
  // A damaged file: a project cut short.
  std::string message;
  const bool damaged = SaveBookFile(folder + "/damaged.tavo",
                                    ProjectJson(DormitoryProject()).substr(0, 200), message);
  return written && damaged ? 0 : 1;
}
