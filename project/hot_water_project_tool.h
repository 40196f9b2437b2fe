// The hot-water tool in the project: its file keys, and its run.
#pragma once

#include <string_view>

#include "project/project_tool.h"

// The words of the two selections in tavo-calc (--medium, --heater), by their values.
inline constexpr std::string_view kMediumWords[] = {"steam", "hot-water"};
inline constexpr std::string_view kHeaterWords[] = {"storage", "instantaneous"};

ProjectTool HotWaterProjectTool();
