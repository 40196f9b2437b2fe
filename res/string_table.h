// The shell's string table: document string, titles, command prompts with their tooltips,
// indicator texts, system-menu prompts and the document's messages.
#pragma once

#include <array>
#include <string_view>

#include "res/shell_resource_ids.h"

struct StringResource {
  int id;
  const char* text;  // UTF-8; a command's prompt, then optionally "\n" and its tooltip
};

inline constexpr std::array<StringResource, 66> StringTable{{
    {IDR_MAIN, "tavo\n\nTavo\n\n\nTavo.Document\nTavo Document"},
    {IDS_APP_TITLE, "tavo"},
    {IDS_IDLE_MESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PAGE_SETUP, "Change the printing options\nPage Setup"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {57616, "Open this document"},
    {57617, "Open this document"},
    {57618, "Open this document"},
    {57619, "Open this document"},
    {57620, "Open this document"},
    {57621, "Open this document"},
    {57622, "Open this document"},
    {57623, "Open this document"},
    {57624, "Open this document"},
    {57625, "Open this document"},
    {57626, "Open this document"},
    {57627, "Open this document"},
    {57628, "Open this document"},
    {57629, "Open this document"},
    {57630, "Open this document"},
    {57631, "Open this document"},
    {ID_EDIT_CLEAR, "Erase the selection\nErase"},
    {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_FIND, "Find the specified text\nFind"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
    {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
    {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
    {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {IDS_SC_SIZE, "Change the window size"},
    {IDS_SC_MOVE, "Change the window position"},
    {IDS_SC_MINIMIZE, "Reduce the window to an icon"},
    {IDS_SC_MAXIMIZE, "Enlarge the window to full size"},
    {IDS_SC_NEXTWINDOW, "Switch to the next document window"},
    {IDS_SC_PREVWINDOW, "Switch to the previous document window"},
    {IDS_SC_CLOSE, "Close the active window and prompts to save the documents"},
    {IDS_SC_RESTORE, "Restore the window to normal size"},
    {IDS_SC_TASKLIST, "Activate Task List"},
    {IDS_PREVIEW_CLOSE, "Close print preview mode\nCancel Preview"},
    {IDS_CANNOT_OPEN_FILE, "Cannot open the file \"%1\".\n%2"},
    {IDS_FILE_IS_FOLDER, "It is a folder."},
    {IDS_FILE_TOO_LARGE, "It is larger than 16 MiB."},
    {IDS_FILE_NOT_GBK_TEXT, "It is not GBK text."},
}};

// The string with this id; empty when the table has none (the two tools have no prompt).
constexpr std::string_view LoadResString(int id) {
  for (const StringResource& s : StringTable) {
    if (s.id == id) return s.text;
  }
  return {};
}

// The part of a command string shown in the status bar: the text before the first "\n".
constexpr std::string_view CommandPrompt(int id) {
  const std::string_view s = LoadResString(id);
  return s.substr(0, s.find('\n'));
}

// The part shown as the toolbar button's tooltip: the text after the first "\n", if any.
constexpr std::string_view CommandTooltip(int id) {
  const std::string_view s = LoadResString(id);
  const std::size_t nl = s.find('\n');
  return nl == std::string_view::npos ? std::string_view{} : s.substr(nl + 1);
}
