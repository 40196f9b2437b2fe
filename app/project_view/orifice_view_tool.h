// The orifice tool in the window: its dialog, its inputs, result and warnings as the output.
#pragma once

#include "app/project_view/view_tool.h"

ViewTool OrificeViewTool();
