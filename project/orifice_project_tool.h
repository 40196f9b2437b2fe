// The orifice tool in the project: its file keys, and its run.
#pragma once

#include <string_view>

#include "project/project_tool.h"

// The words of the mode, --known in tavo-calc, by m_solveFor: the bore or the head loss known.
inline constexpr std::string_view kOrificeKnownWords[] = {"head-loss", "diameter"};

ProjectTool OrificeProjectTool();
