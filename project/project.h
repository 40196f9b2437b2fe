// Project: one job's information and its calculations, in the order the engineer keeps them.
// Inputs only: results are computed from them whenever they are needed, never kept.
#pragma once

#include <string>
#include <vector>

#include "hotwater/hot_water_design.h"
#include "orifice/orifice_plate_design.h"

// The project information of the cover and the file; every entry optional text (UTF-8).
struct ProjectInfo {
  std::string projectName;      // 工程名称
  std::string projectNumber;    // 工程编号
  std::string subItem;          // 子项
  std::string designInstitute;  // 设计单位
  std::string calculatedBy;     // 计算人
  std::string checkedBy;        // 校对人
  std::string approvedBy;       // 审核人
  std::string date;             // 日期, as the user wrote it

  bool operator==(const ProjectInfo&) const = default;
};

enum class CalculationTool : unsigned char { HotWater = 0, Orifice = 1 };

// One calculation: its tool and the inputs and selections of that tool's form as the form held
// them when it closed. Only the record of its tool means anything; the other stays at its
// creation values. The records' result members are not part of a calculation: whoever shows or
// saves one computes them anew.
struct Calculation {
  std::string name;  // e.g. "1#楼 热水系统"
  CalculationTool tool = CalculationTool::HotWater;
  std::string note;            // optional
  HotWaterDesign hotWater;     // inputs, medium and heater kinds, H and E; m_saveReport is 0
  int fuel = 0;                // the fuel list's selection (FuelCatalogue index), hot water only
  OrificePlateDesign orifice;  // inputs and m_solveFor; the known quantity per mode
};

struct Project {
  ProjectInfo info;
  std::vector<Calculation> calculations;
};

// The two records' inputs compared bit for bit (results and m_saveReport ignored), so that a
// value read back from a file is known to be the one written, -0 and every NaN included.
bool SameInputs(const Calculation& a, const Calculation& b);
bool operator==(const Calculation& a, const Calculation& b);  // name, tool, note and SameInputs
bool operator==(const Project& a, const Project& b);
