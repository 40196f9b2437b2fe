// Identifiers of the shell's resources and commands: menu, toolbar, accelerators, strings, About
// box.
#pragma once

// The main window's menu, toolbar (and its bitmap), accelerators, icon and document string.
inline constexpr int IDR_MAIN = 128;
// A second icon of the same shape; nothing refers to it.
inline constexpr int IDI_SECOND = 129;
inline constexpr int IDD_ABOUT = 100;

// The two tools.
inline constexpr int ID_HOTWATER_CALCULATE = 32771;
inline constexpr int ID_ORIFICE_CALCULATE = 32772;

// Standard commands, with the numbers the program has always used for them.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PAGE_SETUP = 57605;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;  // recent files 1..16 follow in order
inline constexpr int ID_FILE_MRU_LAST = 57631;
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_CLEAR_ALL = 57633;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_FIND = 57636;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_REPEAT = 57640;
inline constexpr int ID_EDIT_REPLACE = 57641;
inline constexpr int ID_EDIT_SELECT_ALL = 57642;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_WINDOW_SPLIT = 57653;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// The toolbar and the status bar are known by the same numbers as their View toggles.
inline constexpr int AFX_IDW_TOOLBAR = 59392;
inline constexpr int AFX_IDW_STATUS_BAR = 59393;

// Status-bar panes: the message pane, then the lock-key indicators (also their strings).
inline constexpr int ID_SEPARATOR = 0;
inline constexpr int ID_INDICATOR_EXT = 59136;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;
inline constexpr int ID_INDICATOR_OVR = 59140;
inline constexpr int ID_INDICATOR_REC = 59141;

// Strings that are not command prompts.
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int IDS_IDLE_MESSAGE = 57345;
inline constexpr int IDS_PREVIEW_CLOSE = 61445;
inline constexpr int IDS_UNTITLED = 61440;

// The document's messages: a file that will not open, and why.
inline constexpr int IDS_CANNOT_OPEN_FILE = 200;
inline constexpr int IDS_FILE_IS_FOLDER = 201;
inline constexpr int IDS_FILE_TOO_LARGE = 202;
inline constexpr int IDS_FILE_NOT_GBK_TEXT = 203;
inline constexpr int IDS_FILE_NOT_REGULAR = 215;

// The open dialog's caption and file filter, a printer that would not start, and printing
// code that could not be loaded.
inline constexpr int IDS_OPEN_CAPTION = 204;
inline constexpr int IDS_OPEN_FILTER = 205;
inline constexpr int IDS_PRINT_NOT_STARTED = 206;
inline constexpr int IDS_PRINT_MODULE_MISSING = 207;

// System-menu commands, whose prompts the string table also holds.
inline constexpr int IDS_SC_SIZE = 61184;
inline constexpr int IDS_SC_MOVE = 61185;
inline constexpr int IDS_SC_MINIMIZE = 61186;
inline constexpr int IDS_SC_MAXIMIZE = 61187;
inline constexpr int IDS_SC_NEXTWINDOW = 61188;
inline constexpr int IDS_SC_PREVWINDOW = 61189;
inline constexpr int IDS_SC_CLOSE = 61190;
inline constexpr int IDS_SC_RESTORE = 61202;
inline constexpr int IDS_SC_TASKLIST = 61203;
