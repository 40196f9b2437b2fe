// Toolbar 128: its slots, the shape of its bitmap strip, and the buttons with icons of their own.
#pragma once

#include <array>

#include "res/shell_resource_ids.h"

// Each button takes the next image of the strip, left to right, unless it has an icon of its own
// (CommandImages); a separator takes none.
inline constexpr int kToolbarButtonWidth = 16;   // pixels
inline constexpr int kToolbarButtonHeight = 15;  // pixels
inline constexpr int kToolbarImageCount = 8;     // the strip is 128 x 15 pixels

// ID_SEPARATOR marks a separator. The tools follow the standard commands.
inline constexpr std::array<int, 14> MainToolbar{
    ID_FILE_NEW,  ID_FILE_OPEN,          ID_FILE_SAVE,         ID_SEPARATOR,  ID_EDIT_CUT,
    ID_EDIT_COPY, ID_EDIT_PASTE,         ID_SEPARATOR,         ID_FILE_PRINT, ID_APP_ABOUT,
    ID_SEPARATOR, ID_HOTWATER_CALCULATE, ID_ORIFICE_CALCULATE, ID_DEMAND_CALCULATE,
};

// A command whose button, on the toolbar and on the start page, shows an icon drawn at every size
// of the application icon: ":/icons/<name>_<size>.png".
struct CommandImage {
  int command;
  const char* name;
};
inline constexpr std::array<CommandImage, 3> CommandImages{{
    {ID_HOTWATER_CALCULATE, "hotwater"},
    {ID_ORIFICE_CALCULATE, "orifice"},
    {ID_DEMAND_CALCULATE, "demand"},
}};
inline constexpr std::array<int, 7> kCommandIconSizes{16, 24, 32, 48, 64, 128, 256};  // pixels

// The icon name of a command's own icon; nullptr for a button that takes the strip's next image.
constexpr const char* CommandImageName(int command) {
  for (const CommandImage& icon : CommandImages) {
    if (icon.command == command) return icon.name;
  }
  return nullptr;
}
