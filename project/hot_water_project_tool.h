// The hot-water tool in the project: its file keys, and its run.
#pragma once

#include "project/project_tool.h"

ProjectTool HotWaterProjectTool();
