// Toolbar 128: its ten slots and the shape of its bitmap strip.
#pragma once

#include <array>

#include "res/shell_resource_ids.h"

// Each button takes the next image of the strip, left to right; a separator takes none.
inline constexpr int kToolbarButtonWidth = 16;   // pixels
inline constexpr int kToolbarButtonHeight = 15;  // pixels
inline constexpr int kToolbarImageCount = 8;     // the strip is 128 x 15 pixels

// ID_SEPARATOR marks a separator.
inline constexpr std::array<int, 10> MainToolbar{
    ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR,  ID_EDIT_CUT,
    ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
};
