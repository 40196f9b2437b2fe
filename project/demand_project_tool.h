// The design hourly hot-water demand in the project: its file keys, and its run.
#pragma once

#include "project/project_tool.h"

ProjectTool DemandProjectTool();
