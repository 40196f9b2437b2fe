// Menu 128: the main window's seven popups with their items, in order.
#pragma once

#include <array>
#include <span>

#include "res/shell_resource_ids.h"
#include "res/translatable_text.h"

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
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&New\tCtrl+N"), ID_FILE_NEW),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Open...\tCtrl+O"), ID_FILE_OPEN),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Close"), ID_FILE_CLOSE),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Save\tCtrl+S"), ID_FILE_SAVE),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Save &As..."), ID_FILE_SAVE_AS),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Project &Information..."), ID_PROJECT_INFO),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Export Calculation Book..."), ID_FILE_EXPORT_BOOK),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Print...\tCtrl+P"), ID_FILE_PRINT),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Print Pre&view"), ID_FILE_PRINT_PREVIEW),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "P&rint Setup..."), ID_FILE_PRINT_SETUP),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Recent File"), ID_FILE_MRU_FILE1, true),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "E&xit"), ID_APP_EXIT),
};

inline constexpr std::array EditMenuItems{
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Undo\tCtrl+Z"), ID_EDIT_UNDO),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Redo\tCtrl+Y"), ID_EDIT_REDO),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Cu&t\tCtrl+X"), ID_EDIT_CUT),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Copy\tCtrl+C"), ID_EDIT_COPY),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Paste\tCtrl+V"), ID_EDIT_PASTE),
};

inline constexpr std::array ViewMenuItems{
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Toolbar"), ID_VIEW_TOOLBAR),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Status Bar"), ID_VIEW_STATUS_BAR),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "S&ummary Table"), ID_VIEW_SUMMARY),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Summary &Instead of List"), ID_VIEW_SUMMARY_INSTEAD),
};

inline constexpr std::array HelpMenuItems{
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&User Manual\tF1"), ID_HELP_FINDER),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&About tavo..."), ID_APP_ABOUT),
};

inline constexpr std::array HotWaterMenuItems{
    MenuCommand("计算", ID_HOTWATER_CALCULATE),
};

inline constexpr std::array OrificeMenuItems{
    MenuCommand("计算", ID_ORIFICE_CALCULATE),
};

inline constexpr std::array DemandMenuItems{
    MenuCommand("计算", ID_DEMAND_CALCULATE),
};

// The project's calculations; the commands act on the one selected in the list.
inline constexpr std::array ProjectMenuItems{
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Add &Hot-Water Calculation\tCtrl+Shift+H"),
                ID_PROJECT_ADD_HOTWATER),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Add &Orifice Plate Calculation\tCtrl+Shift+K"),
                ID_PROJECT_ADD_ORIFICE),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Add Hot-Water De&mand Calculation\tCtrl+Shift+Q"),
                ID_PROJECT_ADD_DEMAND),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Edit Calculation...\tCtrl+E"), ID_PROJECT_EDIT),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Take &Flow From..."), ID_PROJECT_LINK_FLOW),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "&Duplicate\tCtrl+D"), ID_PROJECT_DUPLICATE),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Re&name...\tF2"), ID_PROJECT_RENAME),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "De&lete\tDel"), ID_PROJECT_DELETE),
    MenuSeparator(),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Move &Up\tCtrl+Up"), ID_PROJECT_MOVE_UP),
    MenuCommand(TAVO_TRANSLATE_NOOP("Shell", "Move Do&wn\tCtrl+Down"), ID_PROJECT_MOVE_DOWN),
};

inline constexpr std::array<PopupTemplate, 8> MainMenu{{
    {TAVO_TRANSLATE_NOOP("Shell", "&File"), FileMenuItems},
    {TAVO_TRANSLATE_NOOP("Shell", "&Edit"), EditMenuItems},
    {TAVO_TRANSLATE_NOOP("Shell", "&View"), ViewMenuItems},
    {TAVO_TRANSLATE_NOOP("Shell", "&Help"), HelpMenuItems},
    {"热水计算", HotWaterMenuItems},
    {"减压孔板", OrificeMenuItems},
    {"设计小时热水量", DemandMenuItems},
    {TAVO_TRANSLATE_NOOP("Shell", "&Project"), ProjectMenuItems},
}};
