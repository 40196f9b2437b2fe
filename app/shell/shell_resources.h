// The shell's compiled-in images: icons 128 and 129, the toolbar strip and the commands' icons.
#pragma once

#include <QIcon>

// Registers them under ":/icons"; a static library's resources are registered only on request.
// Safe to call more than once.
void InitShellResources();

// The icon of this name in CommandImages, at every size it is drawn at; each size is read when
// it is first shown.
QIcon CommandIcon(const char* name);
