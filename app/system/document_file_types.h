// The kinds of file the open and save dialogs offer: projects, calculation reports, any file.
#pragma once

#include <vector>

#include "platform/gui/ui_service.h"

// A project's save dialog: tavo 工程 (*.tavo), then every file.
std::vector<SaveFileType> ProjectFileTypes();
// A report's save dialog: 计算报告 (*.txt), then every file.
std::vector<SaveFileType> ReportFileTypes();
// The open dialog: projects, reports, every file.
std::vector<SaveFileType> OpenFileTypes();
