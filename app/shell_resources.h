// The shell's compiled-in images: icons 128 and 129 and the toolbar strip.
#pragma once

// Registers them under ":/icons"; a static library's resources are registered only on request.
// Safe to call more than once.
void InitShellResources();
