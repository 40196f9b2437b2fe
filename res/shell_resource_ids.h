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

// The project's commands: adding a calculation of either tool, and editing the list of them.
inline constexpr int ID_PROJECT_ADD_HOTWATER = 32773;
inline constexpr int ID_PROJECT_ADD_ORIFICE = 32774;
inline constexpr int ID_PROJECT_EDIT = 32775;
inline constexpr int ID_PROJECT_DUPLICATE = 32776;
inline constexpr int ID_PROJECT_RENAME = 32777;
inline constexpr int ID_PROJECT_DELETE = 32778;
inline constexpr int ID_PROJECT_MOVE_UP = 32779;
inline constexpr int ID_PROJECT_MOVE_DOWN = 32780;
inline constexpr int ID_PROJECT_INFO = 32781;
// The project's calculation book, as PDF or Word.
inline constexpr int ID_FILE_EXPORT_BOOK = 32782;
// The design hourly hot-water demand: on its own, and added to the project.
inline constexpr int ID_DEMAND_CALCULATE = 32783;
inline constexpr int ID_PROJECT_ADD_DEMAND = 32784;
// The selected calculation's flow taken from another's.
inline constexpr int ID_PROJECT_LINK_FLOW = 32785;
// The project's summary table: shown beside the list, and in its place.
inline constexpr int ID_VIEW_SUMMARY = 32795;
inline constexpr int ID_VIEW_SUMMARY_INSTEAD = 32796;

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
inline constexpr int ID_HELP_FINDER = 57667;  // the user manual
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

// The open dialog's caption, a printer that would not start, and printing
// code that could not be loaded.
inline constexpr int IDS_OPEN_CAPTION = 204;
inline constexpr int IDS_PRINT_NOT_STARTED = 206;
inline constexpr int IDS_PRINT_MODULE_MISSING = 207;

// The start page: its two headings, what it shows without recent reports, its open command
// (a title, then after "\n" what it does) and its own name for assistive tools.
inline constexpr int IDS_START_TOOLS = 208;
inline constexpr int IDS_START_RECENT = 209;
inline constexpr int IDS_START_NO_RECENT = 210;
inline constexpr int IDS_START_PAGE = 212;
inline constexpr int IDS_START_NEW_PROJECT = 450;
inline constexpr int IDS_START_OPEN_PROJECT = 451;

// Projects: the unsaved-changes question with its
// answers, a project that cannot be saved, the recovery offer with its answers, the names of
// the two tools in the list, renaming, the undo texts and the project view's own names.
inline constexpr int IDS_SAVE_CHANGES = 221;
inline constexpr int IDS_ANSWER_SAVE = 222;
inline constexpr int IDS_ANSWER_DISCARD = 223;
inline constexpr int IDS_ANSWER_CANCEL = 224;
inline constexpr int IDS_CANNOT_SAVE_PROJECT = 225;
inline constexpr int IDS_RECOVER_PROJECT = 226;
inline constexpr int IDS_ANSWER_RECOVER = 227;
inline constexpr int IDS_ANSWER_ABANDON = 228;
inline constexpr int IDS_TOOL_HOTWATER = 229;
inline constexpr int IDS_TOOL_ORIFICE = 230;
inline constexpr int IDS_RENAME_PROMPT = 231;
inline constexpr int IDS_UNDO_ADD = 232;
inline constexpr int IDS_UNDO_EDIT = 233;
inline constexpr int IDS_UNDO_DUPLICATE = 234;
inline constexpr int IDS_UNDO_RENAME = 235;
inline constexpr int IDS_UNDO_DELETE = 236;
inline constexpr int IDS_UNDO_MOVE = 237;
inline constexpr int IDS_UNDO_INFO = 238;
inline constexpr int IDS_PROJECT_LIST = 239;
inline constexpr int IDS_PROJECT_OUTPUT = 240;
inline constexpr int IDS_PROJECT_TOOLBAR = 241;
inline constexpr int IDS_COPY_NAME = 243;
inline constexpr int IDS_COLUMN_NAME = 244;
inline constexpr int IDS_COLUMN_TOOL = 245;
inline constexpr int IDS_COLUMN_RESULT = 246;
inline constexpr int IDS_TOOL_DEMAND = 247;
// Linked calculations: deleting a source, choosing one, and the undo text.
inline constexpr int IDS_DELETE_SOURCE = 248;
inline constexpr int IDS_ANSWER_DELETE_KEEP = 249;
inline constexpr int IDS_NO_FLOW_SOURCE = 250;
inline constexpr int IDS_ANSWER_TYPED_FLOW = 251;
inline constexpr int IDS_CHOOSE_FLOW_SOURCE = 252;
inline constexpr int IDS_UNDO_LINK = 253;

// Recovery copies: one that does not read, kept aside, with its answers; one older than the
// last change; and a copy that cannot be written, in the status bar and its notice.
inline constexpr int IDS_RECOVERY_UNREADABLE = 260;
inline constexpr int IDS_ANSWER_KEEP = 261;
inline constexpr int IDS_ANSWER_DELETE = 262;
inline constexpr int IDS_RECOVER_OLDER_COPY = 263;
inline constexpr int IDS_RECOVERY_NOT_WRITTEN = 264;
inline constexpr int IDS_RECOVERY_NOTICE = 265;
inline constexpr int IDS_RECOVERY_WRITTEN_AGAIN = 266;

// The project's file changed on disk by another program: the question before a save, with its
// answers, and the status bar's notice.
inline constexpr int IDS_FILE_CHANGED_ON_DISK = 267;
inline constexpr int IDS_ANSWER_OVERWRITE = 268;
inline constexpr int IDS_ANSWER_SAVE_AS = 269;
inline constexpr int IDS_FILE_CHANGED_STATUS = 270;

// Printing on a system without a printer.
inline constexpr int IDS_NO_PRINTER = 271;

// The user manual that is not where the installation puts it, or that the desktop cannot show.
inline constexpr int IDS_MANUAL_MISSING = 280;
inline constexpr int IDS_MANUAL_NOT_OPENED = 281;

// The project window's own words: its answers, captions, file types, status messages, markers
// and fields.
inline constexpr int IDS_ANSWER_LATER = 400;
inline constexpr int IDS_RENAME_CAPTION = 401;
inline constexpr int IDS_TYPE_PROJECT = 410;
inline constexpr int IDS_TYPE_REPORT = 411;
inline constexpr int IDS_TYPE_ALL_FILES = 412;
inline constexpr int IDS_EXPORT_CAPTION = 413;
inline constexpr int IDS_STATUS_SAVED = 420;
inline constexpr int IDS_STATUS_EXPORTED = 421;
inline constexpr int IDS_STATUS_DELETED = 422;
inline constexpr int IDS_OPEN_EXPORTED = 423;
inline constexpr int IDS_UNDO_STEP = 424;
inline constexpr int IDS_REDO_STEP = 425;
inline constexpr int IDS_UNDO_TIP = 426;
inline constexpr int IDS_REDO_TIP = 427;
inline constexpr int IDS_KEEP_DIALOG_INPUTS = 430;
inline constexpr int IDS_ANSWER_KEEP_INPUTS = 431;
inline constexpr int IDS_FILTER_NOTED = 440;
inline constexpr int IDS_UNDO_NOTE = 442;
inline constexpr int IDS_NOTE_LABEL = 443;
inline constexpr int IDS_SUMMARY_VIEW = 444;
inline constexpr int IDS_SUMMARY_TOOL = 445;
inline constexpr int IDS_SUMMARY_COPY = 446;
inline constexpr int IDS_SUMMARY_EXPORT_CSV = 447;
inline constexpr int IDS_SUMMARY_EXPORT_CAPTION = 448;
inline constexpr int IDS_CSV_FILES = 449;

// Calculations cut, copied and pasted through the clipboard.
inline constexpr int IDS_UNDO_CUT = 500;
inline constexpr int IDS_UNDO_PASTE = 501;
inline constexpr int IDS_UNDO_PASTE_MANY = 502;
inline constexpr int IDS_PASTE_REFUSED = 503;
inline constexpr int IDS_PASTE_NOTHING = 504;
inline constexpr int IDS_STATUS_COPIED = 505;
inline constexpr int IDS_STATUS_CUT = 506;
inline constexpr int IDS_STATUS_PASTED = 570;
inline constexpr int IDS_STATUS_PASTED_MANY = 571;
// A heater's dialog whose maximum hourly flow comes from another calculation.
inline constexpr int IDS_FLOW_TAKEN_FROM = 572;
inline constexpr int IDS_FLOW_TAKEN_CAPTION = 573;
// Several calculations chosen together in the list, deleted, cut or copied at once.
inline constexpr int IDS_UNDO_DELETE_MANY = 574;
inline constexpr int IDS_STATUS_DELETED_MANY = 575;
inline constexpr int IDS_UNDO_CUT_MANY = 576;
inline constexpr int IDS_STATUS_CUT_MANY = 577;
inline constexpr int IDS_STATUS_COPIED_MANY = 578;

// Long work of the window: the book's export and the print preview's preparation, with their
// progress, and the status bar's word when the export was stopped.
inline constexpr int IDS_EXPORTING_BOOK = 520;
inline constexpr int IDS_PROGRESS_LAYING_OUT = 521;
inline constexpr int IDS_PROGRESS_DRAWING = 522;
inline constexpr int IDS_STATUS_EXPORT_STOPPED = 523;
inline constexpr int IDS_PREPARING_PREVIEW = 524;
inline constexpr int IDS_PROGRESS_FINISHING = 533;
// The book's print preview: its caption, its toolbar's commands and the page it shows.
inline constexpr int IDS_BOOK_PREVIEW_CAPTION = 525;
inline constexpr int IDS_BOOK_PREVIEW_PRINT = 526;
inline constexpr int IDS_BOOK_PREVIEW_FIT_WIDTH = 527;
inline constexpr int IDS_BOOK_PREVIEW_FIT_PAGE = 528;
inline constexpr int IDS_BOOK_PREVIEW_ZOOM_IN = 529;
inline constexpr int IDS_BOOK_PREVIEW_ZOOM_OUT = 530;
inline constexpr int IDS_BOOK_PREVIEW_PAGE = 531;
inline constexpr int IDS_BOOK_PREVIEW_CLOSE = 532;

// The book's printing in slices: its progress, and the status bar's word when it was stopped.
inline constexpr int IDS_PRINTING_BOOK = 580;
inline constexpr int IDS_PROGRESS_PRINTING = 581;
inline constexpr int IDS_STATUS_PRINT_STOPPED = 582;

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
