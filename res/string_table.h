// The shell's string table: document string, titles, command prompts with their tooltips,
// indicator texts, system-menu prompts and the document's messages.
#pragma once

#include <array>
#include <string_view>

#include "res/shell_resource_ids.h"
#include "res/translatable_text.h"

// Maps the shell's numeric identifiers to their source texts at compile time. A caller passes an
// identifier to LoadResString, which walks StringTable from the front and returns a view of the
// matching text, or an empty view. The text comes back whole: splitting a prompt from its tooltip,
// filling in %1 and %2 and translating are left to the caller. Everything is constant, so there is
// no state to set up and no order of calls to keep.
struct StringResource {
  // Has to be unique within the table, as a second entry with the same number would never be
  // found. Identifiers that share a number share a text: AFX_IDW_TOOLBAR is 59392 like
  // ID_VIEW_TOOLBAR, so looking it up gives the toggle's prompt.
  int id;
  // Must not be null, because LoadResString builds a string_view from it. What "\n" means depends
  // on the entry: in ID_FILE_NEW it parts "Create a new document" from the tooltip "New", in
  // IDS_CANNOT_OPEN_FILE it sets the reason %2 apart from the message, and in IDR_MAIN it
  // separates seven fields, where the empty second, fourth and fifth keep the later ones in
  // position.
  const char* text;  // UTF-8; a command's prompt, then optionally "\n" and its tooltip
};

// The count has to change with the entries. With more than 72 the table does not compile; with
// fewer, the spare elements get id 0 and a null text, and looking up ID_SEPARATOR, which is 0,
// would then build a view from a null pointer. The order of entries does not affect the lookup.
// The sixteen recent-file commands, ID_FILE_MRU_FILE1 to ID_FILE_MRU_LAST, are written as plain
// numbers and share one prompt.
inline constexpr std::array<StringResource, 72> StringTable{{
    {IDR_MAIN, "tavo\n\nTavo\n\n\nTavo.Document\nTavo Document"},
    {IDS_APP_TITLE, "tavo"},
    {IDS_IDLE_MESSAGE, TAVO_TRANSLATE_NOOP("Shell", "Ready")},
    {ID_FILE_NEW, TAVO_TRANSLATE_NOOP("Shell", "Create a new document\nNew")},
    {ID_FILE_OPEN, TAVO_TRANSLATE_NOOP("Shell", "Open an existing document\nOpen")},
    {ID_FILE_CLOSE, TAVO_TRANSLATE_NOOP("Shell", "Close the active document\nClose")},
    {ID_FILE_SAVE, TAVO_TRANSLATE_NOOP("Shell", "Save the active document\nSave")},
    {ID_FILE_SAVE_AS,
     TAVO_TRANSLATE_NOOP("Shell", "Save the active document with a new name\nSave As")},
    {ID_FILE_PAGE_SETUP, TAVO_TRANSLATE_NOOP("Shell", "Change the printing options\nPage Setup")},
    {ID_FILE_PRINT_SETUP,
     TAVO_TRANSLATE_NOOP("Shell", "Change the printer and printing options\nPrint Setup")},
    {ID_FILE_PRINT, TAVO_TRANSLATE_NOOP("Shell", "Print the active document\nPrint")},
    {ID_FILE_PRINT_PREVIEW, TAVO_TRANSLATE_NOOP("Shell", "Display full pages\nPrint Preview")},
    {57616, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57617, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57618, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57619, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57620, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57621, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57622, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57623, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57624, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57625, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57626, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57627, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57628, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57629, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57630, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {57631, TAVO_TRANSLATE_NOOP("Shell", "Open this document")},
    {ID_EDIT_CLEAR, TAVO_TRANSLATE_NOOP("Shell", "Erase the selection\nErase")},
    {ID_EDIT_CLEAR_ALL, TAVO_TRANSLATE_NOOP("Shell", "Erase everything\nErase All")},
    {ID_EDIT_COPY,
     TAVO_TRANSLATE_NOOP("Shell", "Copy the selection and put it on the Clipboard\nCopy")},
    {ID_EDIT_CUT,
     TAVO_TRANSLATE_NOOP("Shell", "Cut the selection and put it on the Clipboard\nCut")},
    {ID_EDIT_FIND, TAVO_TRANSLATE_NOOP("Shell", "Find the specified text\nFind")},
    {ID_EDIT_PASTE, TAVO_TRANSLATE_NOOP("Shell", "Insert Clipboard contents\nPaste")},
    {ID_EDIT_REPEAT, TAVO_TRANSLATE_NOOP("Shell", "Repeat the last action\nRepeat")},
    {ID_EDIT_REPLACE,
     TAVO_TRANSLATE_NOOP("Shell", "Replace specific text with different text\nReplace")},
    {ID_EDIT_SELECT_ALL, TAVO_TRANSLATE_NOOP("Shell", "Select the entire document\nSelect All")},
    {ID_EDIT_UNDO, TAVO_TRANSLATE_NOOP("Shell", "Undo the last action\nUndo")},
    {ID_EDIT_REDO, TAVO_TRANSLATE_NOOP("Shell", "Redo the previously undone action\nRedo")},
    {ID_WINDOW_SPLIT, TAVO_TRANSLATE_NOOP("Shell", "Split the active window into panes\nSplit")},
    {ID_APP_ABOUT,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Display program information, version number and copyright\nAbout")},
    {ID_APP_EXIT,
     TAVO_TRANSLATE_NOOP("Shell", "Quit the application; prompts to save documents\nExit")},
    {ID_NEXT_PANE, TAVO_TRANSLATE_NOOP("Shell", "Switch to the next window pane\nNext Pane")},
    {ID_PREV_PANE,
     TAVO_TRANSLATE_NOOP("Shell", "Switch back to the previous window pane\nPrevious Pane")},
    {ID_INDICATOR_EXT, TAVO_TRANSLATE_NOOP("Shell", "EXT")},
    {ID_INDICATOR_CAPS, TAVO_TRANSLATE_NOOP("Shell", "CAP")},
    {ID_INDICATOR_NUM, TAVO_TRANSLATE_NOOP("Shell", "NUM")},
    {ID_INDICATOR_SCRL, TAVO_TRANSLATE_NOOP("Shell", "SCRL")},
    {ID_INDICATOR_OVR, TAVO_TRANSLATE_NOOP("Shell", "OVR")},
    {ID_INDICATOR_REC, TAVO_TRANSLATE_NOOP("Shell", "REC")},
    {ID_VIEW_TOOLBAR, TAVO_TRANSLATE_NOOP("Shell", "Show or hide the toolbar\nToggle ToolBar")},
    {ID_VIEW_STATUS_BAR,
     TAVO_TRANSLATE_NOOP("Shell", "Show or hide the status bar\nToggle StatusBar")},
    {IDS_SC_SIZE, TAVO_TRANSLATE_NOOP("Shell", "Change the window size")},
    {IDS_SC_MOVE, TAVO_TRANSLATE_NOOP("Shell", "Change the window position")},
    {IDS_SC_MINIMIZE, TAVO_TRANSLATE_NOOP("Shell", "Reduce the window to an icon")},
    {IDS_SC_MAXIMIZE, TAVO_TRANSLATE_NOOP("Shell", "Enlarge the window to full size")},
    {IDS_SC_NEXTWINDOW, TAVO_TRANSLATE_NOOP("Shell", "Switch to the next document window")},
    {IDS_SC_PREVWINDOW, TAVO_TRANSLATE_NOOP("Shell", "Switch to the previous document window")},
    {IDS_SC_CLOSE,
     TAVO_TRANSLATE_NOOP("Shell", "Close the active window and prompts to save the documents")},
    {IDS_SC_RESTORE, TAVO_TRANSLATE_NOOP("Shell", "Restore the window to normal size")},
    {IDS_SC_TASKLIST, TAVO_TRANSLATE_NOOP("Shell", "Activate Task List")},
    {IDS_PREVIEW_CLOSE, TAVO_TRANSLATE_NOOP("Shell", "Close print preview mode\nCancel Preview")},
    {IDS_UNTITLED, TAVO_TRANSLATE_NOOP("Shell", "Untitled")},
    {IDS_CANNOT_OPEN_FILE, TAVO_TRANSLATE_NOOP("Shell", "Cannot open the file \"%1\".\n%2")},
    {IDS_FILE_IS_FOLDER, TAVO_TRANSLATE_NOOP("Shell", "It is a folder.")},
    {IDS_FILE_TOO_LARGE, TAVO_TRANSLATE_NOOP("Shell", "It is larger than 16 MiB.")},
    {IDS_FILE_NOT_GBK_TEXT, TAVO_TRANSLATE_NOOP("Shell", "It is not GBK text.")},
    {IDS_FILE_NOT_REGULAR,
     TAVO_TRANSLATE_NOOP("Shell", "It is not a regular file but a pipe, a socket or a device.")},
    {IDS_OPEN_CAPTION, TAVO_TRANSLATE_NOOP("Shell", "Open")},
    {IDS_OPEN_FILTER, TAVO_TRANSLATE_NOOP("Shell", "All Files (*)")},
    {IDS_PRINT_NOT_STARTED, TAVO_TRANSLATE_NOOP("Shell", "Printing could not be started.")},
    {IDS_PRINT_MODULE_MISSING,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Printing is not available: its module \"%1\" could not be loaded.")},
}};

// The string with this id; empty when the table has none (the two tools have no prompt).
constexpr std::string_view LoadResString(int id) {
  // A linear search is enough for 72 entries and needs no sorted table; being constexpr, it can
  // also run at compile time.
  for (const StringResource& s : StringTable) {
    // The view's length runs to the terminating zero. It points at the table's static text, so it
    // stays valid for the whole run and the caller has nothing to free.
    if (s.id == id) return s.text;
  }
  // Reached for ID_HOTWATER_CALCULATE, for example. This view has a null data pointer as well as
  // size 0, so test empty() before handing data() to code that expects a C string.
  return {};
}
