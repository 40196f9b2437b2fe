// Every medium and heater in turn, both ways of solving a plate.
#include "bench/book/book_bench_project.h"

#include <string>

#include "hotwater/hot_water_design.h"
#include "orifice/orifice_plate_design.h"

// Derives each calculation's kind, name and varied inputs from its index alone, so equal counts
// give equal projects.
Project BookBenchProject(int calculations) {
  Project p;
  p.info.projectName = "某市第一人民医院新院区";
  for (int i = 0; i < calculations; ++i) {
    Calculation c;
    c.name = "计算" + std::to_string(i + 1);
    if (i % 3 == 2) {
      c.inputs = OrificePlateDesign{};
      ApplyOpeningValues(c.As<OrificePlateDesign>());
      c.As<OrificePlateDesign>().m_solveFor = i % 2;
      c.As<OrificePlateDesign>().m_orificeDiameter = 58.05f;
    } else {
      ApplyOpeningValues(c.As<HotWaterInputs>().design);
      c.As<HotWaterInputs>().design.m_maxHourlyFlow = 5.0f + static_cast<float>(i);
      c.As<HotWaterInputs>().design.m_mediumKind = i % 2;
      // Four successive indices cover the four medium and heater pairs, but a plate takes i = 2,
      // so medium 0 with heater 1 first comes at i = 6.
      c.As<HotWaterInputs>().design.m_heaterKind = (i / 2) % 2;
    }
    p.calculations.push_back(c);
  }
  return p;
}
