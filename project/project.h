// Project: one job's information and its calculations, in the order the engineer keeps them.
// Inputs only: results are computed from them whenever they are needed, never kept.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "hotwater/hot_water_inputs.h"
#include "hotwater_demand/hot_water_demand.h"
#include "orifice/orifice_plate_design.h"

// The project information of the cover and the file; every entry optional text (UTF-8).
struct ProjectInfo {
  std::string projectName;       // 工程名称
  std::string projectNumber;     // 工程编号
  std::string subItem;           // 子项
  std::string designInstitute;   // 设计单位
  std::string calculatedBy;      // 计算人
  std::string checkedBy;         // 校对人
  std::string approvedBy;        // 审核人
  std::string date;              // 日期, as the user wrote it
  std::string designStage;       // 设计阶段 (方案、初步设计、施工图…)
  std::string authorizedBy;      // 审定人
  std::string projectLeader;     // 项目负责人
  std::string disciplineLeader;  // 专业负责人
  std::string bookNumber;        // 计算书编号
  std::string revision;          // 版次

  bool operator==(const ProjectInfo&) const = default;
};

// The inputs of one calculation: its tool's record. The alternatives' order is the order of the
// tools everywhere (the tables of project_tools.h and of each layer that knows tools).
using ToolInputs = std::variant<HotWaterInputs, OrificePlateDesign, HotWaterDemand>;

// One calculation: the inputs and selections of its tool's form as the form held them when it
// closed. The records' result members are not part of a calculation: whoever shows or saves one
// computes them anew.
struct Calculation {
  std::string name;  // e.g. "1#楼 热水系统"
  std::string note;  // optional
  ToolInputs inputs;
  // Its stable identifier in the project, kept in the file once another calculation takes a
  // result of it; 0 until then.
  int id = 0;
  // The identifier of the calculation whose design hourly flow is this one's flow input (its
  // tool's ProjectTool::flowInput); 0 for a typed value.
  int flowSource = 0;

  // The record of the calculation's tool, which must be Record.
  template <class Record>
  Record& As() {
    return std::get<Record>(inputs);
  }
  template <class Record>
  const Record& As() const {
    return std::get<Record>(inputs);
  }
};

struct Project {
  ProjectInfo info;
  std::vector<Calculation> calculations;
};

// The tool and its record's inputs compared bit for bit (results and m_saveReport ignored), so
// that a value read back from a file is known to be the one written, -0 and every NaN included.
bool SameInputs(const Calculation& a, const Calculation& b);
// Name, note, SameInputs, the identifier and the link.
bool operator==(const Calculation& a, const Calculation& b);
bool operator==(const Project& a, const Project& b);
