// The hot-water tool in the window: its dialog, its report as the project's output.
#pragma once

#include "app/project_view/view_tool.h"

ViewTool HotWaterViewTool();
