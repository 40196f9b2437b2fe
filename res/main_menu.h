// Menu 128: the main window's six popups with their items, in order.
#pragma once

#include <array>
#include <span>

#include "res/shell_resource_ids.h"

enum class MenuItemKind { Command, Separator };

// Texts carry '&' before the mnemonic and "\t" before the shortcut text, as the menu shows them.
struct MenuItemTemplate {
  MenuItemKind kind;
  const char* text;  // UTF-8; null for a separator
  int id;            // command identifier; 0 for a separator
  bool grayed;       // shown disabled whatever the command's state
};

struct PopupTemplate {
  const char* text;
  std::span<const MenuItemTemplate> items;
};

constexpr MenuItemTemplate MenuCommand(const char* text, int id, bool grayed = false) {
  return {MenuItemKind::Command, text, id, grayed};
}
constexpr MenuItemTemplate MenuSeparator() { return {MenuItemKind::Separator, nullptr, 0, false}; }

// "Recent File" is a placeholder: the recent files, when there are any, are shown in its place.
inline constexpr std::array FileMenuItems{
    MenuCommand("&New\tCtrl+N", ID_FILE_NEW),
    MenuCommand("&Open...\tCtrl+O", ID_FILE_OPEN),
    MenuCommand("&Save\tCtrl+S", ID_FILE_SAVE),
    MenuCommand("Save &As...", ID_FILE_SAVE_AS),
    MenuSeparator(),
    MenuCommand("&Print...\tCtrl+P", ID_FILE_PRINT),
    MenuCommand("Print Pre&view", ID_FILE_PRINT_PREVIEW),
    MenuCommand("P&rint Setup...", ID_FILE_PRINT_SETUP),
    MenuSeparator(),
    MenuCommand("Recent File", ID_FILE_MRU_FILE1, true),
    MenuSeparator(),
    MenuCommand("E&xit", ID_APP_EXIT),
};

inline constexpr std::array EditMenuItems{
    MenuCommand("&Undo\tCtrl+Z", ID_EDIT_UNDO),   MenuSeparator(),
    MenuCommand("Cu&t\tCtrl+X", ID_EDIT_CUT),     MenuCommand("&Copy\tCtrl+C", ID_EDIT_COPY),
    MenuCommand("&Paste\tCtrl+V", ID_EDIT_PASTE),
};

inline constexpr std::array ViewMenuItems{
    MenuCommand("&Toolbar", ID_VIEW_TOOLBAR),
    MenuCommand("&Status Bar", ID_VIEW_STATUS_BAR),
};

inline constexpr std::array HelpMenuItems{
    MenuCommand("&About tavo...", ID_APP_ABOUT),
};

inline constexpr std::array HotWaterMenuItems{
    MenuCommand("计算", ID_HOTWATER_CALCULATE),
};

inline constexpr std::array OrificeMenuItems{
    MenuCommand("计算", ID_ORIFICE_CALCULATE),
};

inline constexpr std::array<PopupTemplate, 6> MainMenu{{
    {"&File", FileMenuItems},
    {"&Edit", EditMenuItems},
    {"&View", ViewMenuItems},
    {"&Help", HelpMenuItems},
    {"热水计算", HotWaterMenuItems},
    {"减压孔板", OrificeMenuItems},
}};
