// Calculations for the project tests: the forms' opening cases and ones at the edges of what
// their fields take.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "hotwater/input_ranges.h"
#include "project/project.h"

inline float FloatBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

inline Calculation HotWaterCalculation(std::string name, int medium, int heater, int fuel) {
  Calculation c;
  c.name = std::move(name);
  c.inputs = HotWaterInputs{};
  ApplyOpeningValues(c.As<HotWaterInputs>().design);
  c.As<HotWaterInputs>().design.m_maxHourlyFlow = 10;
  c.As<HotWaterInputs>().design.m_mediumKind = medium;
  c.As<HotWaterInputs>().design.m_heaterKind = heater;
  c.As<HotWaterInputs>().fuel = fuel;
  return c;
}

inline Calculation OrificeCalculation(std::string name, int mode) {
  Calculation c;
  c.name = std::move(name);
  c.inputs = OrificePlateDesign{};
  ApplyOpeningValues(c.As<OrificePlateDesign>());
  c.As<OrificePlateDesign>().m_solveFor = mode;
  if (mode != 0) c.As<OrificePlateDesign>().m_orificeDiameter = 58.050316f;
  return c;
}

// Three hot-water and four orifice cases, as a job of a dormitory's blocks and mains has them.
inline Project DormitoryProject() {
  Project p;
  p.info = {"学生宿舍", "2027-014", "热水及减压", "某设计院", "张三", "李四", "王五", "2027-01-02"};
  p.calculations = {HotWaterCalculation("1#楼 热水系统", 0, 0, 0),
                    HotWaterCalculation("2#楼 \"高区\"\\热水", 1, 1, 3),
                    HotWaterCalculation("3#楼", 1, 0, 4),
                    OrificeCalculation("DN150 主管", 0),
                    OrificeCalculation("DN100 支管", 1),
                    OrificeCalculation("", 0),
                    OrificeCalculation("D1 65: not in the table", 1)};
  p.calculations[2].note = "复核：冷水 8 °C\n第二行\t制表";
  p.calculations[5].As<OrificePlateDesign>().m_downstreamDN = 100;
  p.calculations[6].As<OrificePlateDesign>().m_upstreamDN = 65;
  return p;
}
