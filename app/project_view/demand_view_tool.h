// The design hourly hot-water demand in the window: its dialog, its inputs, results and notes
// as the output.
#pragma once

#include "app/project_view/view_tool.h"

ViewTool DemandViewTool();
