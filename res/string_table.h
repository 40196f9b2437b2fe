// The shell's string table: document string, titles, command prompts with their tooltips,
// indicator texts, system-menu prompts, the document's messages and the start page's texts.
#pragma once

#include <string_view>

#include "res/field_tip_strings.h"
#include "res/shell_resource_ids.h"
#include "res/string_resource.h"
#include "res/translatable_text.h"

// Sized by its entries, so that strings added on two branches at once merge without a count.
inline constexpr StringResource StringTable[]{
    {IDR_MAIN, "tavo\n\nTavo\n\n\nTavo.Document\nTavo Document"},
    {IDS_APP_TITLE, "tavo"},
    {IDS_IDLE_MESSAGE, TAVO_TRANSLATE_NOOP("Shell", "Ready")},
    {ID_HOTWATER_CALCULATE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Calculate a hot-water system: heat, heating medium, heater area, "
                         "circulation and fuel\nHot-Water Calculation")},
    {ID_ORIFICE_CALCULATE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Calculate a pressure-reducing orifice plate: its bore or its pressure "
                         "reduction\nOrifice Plate Calculation")},
    {ID_DEMAND_CALCULATE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Calculate the design hourly hot-water flow and heat from the users, "
                         "the quota and the hourly factor\nDesign Hourly Hot-Water Demand")},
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
    {ID_HELP_FINDER, TAVO_TRANSLATE_NOOP("Shell", "Open the user manual\nUser Manual")},
    {IDS_MANUAL_MISSING,
     TAVO_TRANSLATE_NOOP("Shell", "The user manual is not installed: \"%1\" was not found.")},
    {IDS_MANUAL_NOT_OPENED,
     TAVO_TRANSLATE_NOOP("Shell",
                         "The user manual \"%1\" could not be opened: the system found no "
                         "program to show it.")},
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
    {IDS_PRINT_NOT_STARTED, TAVO_TRANSLATE_NOOP("Shell", "Printing could not be started.")},
    {IDS_NO_PRINTER, TAVO_TRANSLATE_NOOP("Shell", "No printer is installed.")},
    {IDS_PRINT_MODULE_MISSING,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Printing is not available: its module \"%1\" could not be loaded.")},
    {IDS_START_TOOLS, TAVO_TRANSLATE_NOOP("Shell", "Calculations")},
    {IDS_START_RECENT, TAVO_TRANSLATE_NOOP("Shell", "Recent Projects and Reports")},
    {IDS_START_NO_RECENT,
     TAVO_TRANSLATE_NOOP("Shell", "No project or report has been opened yet.")},
    {IDS_START_PAGE, TAVO_TRANSLATE_NOOP("Shell", "Start page")},
    {IDS_START_NEW_PROJECT,
     TAVO_TRANSLATE_NOOP("Shell", "New Project\nAn empty project")},
    {IDS_START_OPEN_PROJECT,
     TAVO_TRANSLATE_NOOP("Shell", "Open Project...\nA project or a report")},
    {ID_PROJECT_ADD_HOTWATER,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Add a hot-water calculation to the project\nAdd Hot-Water Calculation")},
    {ID_PROJECT_ADD_ORIFICE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Add an orifice plate calculation to the project\nAdd Orifice "
                         "Plate Calculation")},
    {ID_PROJECT_ADD_DEMAND,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Add a design hourly hot-water demand to the project\nAdd Hot-Water "
                         "Demand Calculation")},
    {ID_PROJECT_EDIT,
     TAVO_TRANSLATE_NOOP("Shell", "Open the selected calculation in its tool\nEdit Calculation")},
    {ID_PROJECT_DUPLICATE,
     TAVO_TRANSLATE_NOOP("Shell", "Add a copy of the selected calculation\nDuplicate")},
    {ID_PROJECT_RENAME, TAVO_TRANSLATE_NOOP("Shell", "Rename the selected calculation\nRename")},
    {ID_PROJECT_DELETE,
     TAVO_TRANSLATE_NOOP("Shell", "Remove the selected calculation from the project\nDelete")},
    {ID_PROJECT_MOVE_UP,
     TAVO_TRANSLATE_NOOP("Shell", "Move the selected calculation up the list\nMove Up")},
    {ID_PROJECT_MOVE_DOWN,
     TAVO_TRANSLATE_NOOP("Shell", "Move the selected calculation down the list\nMove Down")},
    {ID_PROJECT_INFO,
     TAVO_TRANSLATE_NOOP(
         "Shell", "Edit the project's name, number, designers and date\nProject Information")},
    {ID_FILE_EXPORT_BOOK,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Write the project's calculation book as a PDF or Word file\nExport "
                         "Calculation Book")},
    {IDS_SAVE_CHANGES, TAVO_TRANSLATE_NOOP("Shell", "Save the changes to the project \"%1\"?")},
    {IDS_ANSWER_SAVE, TAVO_TRANSLATE_NOOP("Shell", "&Save")},
    {IDS_ANSWER_DISCARD, TAVO_TRANSLATE_NOOP("Shell", "Do&n't Save")},
    {IDS_ANSWER_CANCEL, TAVO_TRANSLATE_NOOP("Shell", "Cancel")},
    {IDS_CANNOT_SAVE_PROJECT, TAVO_TRANSLATE_NOOP("Shell", "The project was not saved.\n%1")},
    {IDS_RECOVER_PROJECT,
     TAVO_TRANSLATE_NOOP("Shell",
                         "The project \"%1\" was not saved when tavo last ended.\n"
                         "Recover its last changes?")},
    {IDS_ANSWER_RECOVER, TAVO_TRANSLATE_NOOP("Shell", "&Recover")},
    {IDS_ANSWER_ABANDON, TAVO_TRANSLATE_NOOP("Shell", "&Discard")},
    {IDS_TOOL_HOTWATER, TAVO_TRANSLATE_NOOP("Shell", "Hot water")},
    {IDS_TOOL_ORIFICE, TAVO_TRANSLATE_NOOP("Shell", "Orifice plate")},
    {IDS_TOOL_DEMAND, TAVO_TRANSLATE_NOOP("Shell", "Hot-water demand")},
    {ID_PROJECT_LINK_FLOW,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Take the selected calculation's maximum hourly flow from a design "
                         "hourly hot-water demand of the project\nTake Flow From")},
    {IDS_DELETE_SOURCE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "\"%1\" gives its design hourly flow to %2 calculation(s).\nDelete it, "
                         "and keep that flow in them as a typed value?")},
    {IDS_ANSWER_DELETE_KEEP, TAVO_TRANSLATE_NOOP("Shell", "&Delete and Keep the Flow")},
    {IDS_NO_FLOW_SOURCE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "The project holds no design hourly hot-water demand to take the flow "
                         "from.")},
    {IDS_ANSWER_TYPED_FLOW, TAVO_TRANSLATE_NOOP("Shell", "&Typed Value")},
    {IDS_CHOOSE_FLOW_SOURCE, TAVO_TRANSLATE_NOOP("Shell", "Take the maximum hourly flow from:")},
    {IDS_UNDO_LINK, TAVO_TRANSLATE_NOOP("Shell", "Flow of \"%1\"")},
    {IDS_RENAME_PROMPT, TAVO_TRANSLATE_NOOP("Shell", "Name of the calculation:")},
    {IDS_UNDO_ADD, TAVO_TRANSLATE_NOOP("Shell", "Add \"%1\"")},
    {IDS_UNDO_EDIT, TAVO_TRANSLATE_NOOP("Shell", "Edit \"%1\"")},
    {IDS_UNDO_DUPLICATE, TAVO_TRANSLATE_NOOP("Shell", "Duplicate \"%1\"")},
    {IDS_UNDO_RENAME, TAVO_TRANSLATE_NOOP("Shell", "Rename \"%1\"")},
    {IDS_UNDO_DELETE, TAVO_TRANSLATE_NOOP("Shell", "Delete \"%1\"")},
    {IDS_UNDO_MOVE, TAVO_TRANSLATE_NOOP("Shell", "Move \"%1\"")},
    {IDS_UNDO_INFO, TAVO_TRANSLATE_NOOP("Shell", "Project Information")},
    {IDS_PROJECT_LIST, TAVO_TRANSLATE_NOOP("Shell", "Calculations of the project")},
    {IDS_PROJECT_OUTPUT, TAVO_TRANSLATE_NOOP("Shell", "The selected calculation")},
    {IDS_PROJECT_TOOLBAR, TAVO_TRANSLATE_NOOP("Shell", "Project")},
    {IDS_COPY_NAME, TAVO_TRANSLATE_NOOP("Shell", "%1 (copy)")},
    {IDS_COLUMN_NAME, TAVO_TRANSLATE_NOOP("Shell", "Name")},
    {IDS_COLUMN_TOOL, TAVO_TRANSLATE_NOOP("Shell", "Tool")},
    {IDS_COLUMN_RESULT, TAVO_TRANSLATE_NOOP("Shell", "Result")},
    {IDS_RECOVERY_UNREADABLE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "A recovery copy of unsaved changes cannot be read by this tavo: %1\n"
                         "It has been kept at:\n%2\n"
                         "Delete it?")},
    {IDS_ANSWER_KEEP, TAVO_TRANSLATE_NOOP("Shell", "&Keep")},
    {IDS_ANSWER_DELETE, TAVO_TRANSLATE_NOOP("Shell", "De&lete")},
    {IDS_RECOVER_OLDER_COPY,
     TAVO_TRANSLATE_NOOP("Shell",
                         "The project \"%1\" was not saved when tavo last ended, and its last "
                         "changes could not be written to its recovery copy: the copy is older "
                         "than them.\nRecover this older copy?")},
    {IDS_RECOVERY_NOT_WRITTEN,
     TAVO_TRANSLATE_NOOP("Shell", "The recovery copy cannot be written in %1: %2")},
    {IDS_RECOVERY_NOTICE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "The recovery copy of the unsaved changes cannot be written in the "
                         "folder %1: %2\nUntil it can, a crash loses them: save the project, or "
                         "make room in that folder.")},
    {IDS_RECOVERY_WRITTEN_AGAIN,
     TAVO_TRANSLATE_NOOP("Shell", "The recovery copy is written again in %1.")},
    {IDS_FILE_CHANGED_ON_DISK,
     TAVO_TRANSLATE_NOOP("Shell",
                         "The file \"%1\" has been changed on disk since it was opened or saved "
                         "here, by another program or another tavo window.\n"
                         "Overwrite those changes with this project?")},
    {IDS_ANSWER_OVERWRITE, TAVO_TRANSLATE_NOOP("Shell", "&Overwrite")},
    {IDS_ANSWER_SAVE_AS, TAVO_TRANSLATE_NOOP("Shell", "Save &As")},
    {IDS_FILE_CHANGED_STATUS,
     TAVO_TRANSLATE_NOOP("Shell", "The file \"%1\" has been changed on disk by another program.")},
    {IDS_ANSWER_LATER, TAVO_TRANSLATE_NOOP("Shell", "Decide &Later")},
    {IDS_RENAME_CAPTION, TAVO_TRANSLATE_NOOP("Shell", "Rename Calculation")},
    {IDS_TYPE_PROJECT, TAVO_TRANSLATE_NOOP("Shell", "tavo Project")},
    {IDS_TYPE_REPORT, TAVO_TRANSLATE_NOOP("Shell", "Calculation Report")},
    {IDS_TYPE_ALL_FILES, TAVO_TRANSLATE_NOOP("Shell", "All Files")},
    {IDS_EXPORT_CAPTION, TAVO_TRANSLATE_NOOP("Shell", "Export Calculation Book")},
    {IDS_STATUS_SAVED, TAVO_TRANSLATE_NOOP("Shell", "Saved \"%1\"")},
    {IDS_STATUS_EXPORTED, TAVO_TRANSLATE_NOOP("Shell", "Calculation book exported to \"%1\"")},
    {IDS_STATUS_DELETED, TAVO_TRANSLATE_NOOP("Shell", "Deleted \"%1\"")},
    {IDS_OPEN_EXPORTED,
     TAVO_TRANSLATE_NOOP("Shell", "<a href=\"file\">Open</a>  <a href=\"folder\">Open Folder</a>")},
    {IDS_UNDO_STEP, TAVO_TRANSLATE_NOOP("Shell", "&Undo %1\tCtrl+Z")},
    {IDS_REDO_STEP, TAVO_TRANSLATE_NOOP("Shell", "&Redo %1\tCtrl+Y")},
    {IDS_UNDO_TIP, TAVO_TRANSLATE_NOOP("Shell", "Undo %1")},
    {IDS_REDO_TIP, TAVO_TRANSLATE_NOOP("Shell", "Redo %1")},
    {IDS_KEEP_DIALOG_INPUTS,
     TAVO_TRANSLATE_NOOP("Shell", "The inputs in \"%1\" were changed.\nKeep them?")},
    {IDS_ANSWER_KEEP_INPUTS, TAVO_TRANSLATE_NOOP("Shell", "&Keep Them")},
    {IDS_FILTER_NOTED, TAVO_TRANSLATE_NOOP("Shell", "Only Calculations with Warnings")},
    {IDS_UNDO_NOTE, TAVO_TRANSLATE_NOOP("Shell", "Note of \"%1\"")},
    {IDS_NOTE_LABEL, TAVO_TRANSLATE_NOOP("Shell", "&Note:")},
    {IDS_SUMMARY_VIEW, TAVO_TRANSLATE_NOOP("Shell", "Summary Table")},
    {IDS_SUMMARY_TOOL, TAVO_TRANSLATE_NOOP("Shell", "&Tool:")},
    {IDS_SUMMARY_COPY, TAVO_TRANSLATE_NOOP("Shell", "&Copy")},
    {IDS_SUMMARY_EXPORT_CSV, TAVO_TRANSLATE_NOOP("Shell", "Export CS&V...")},
    {IDS_SUMMARY_EXPORT_CAPTION, TAVO_TRANSLATE_NOOP("Shell", "Export Summary Table")},
    {IDS_CSV_FILES, TAVO_TRANSLATE_NOOP("Shell", "CSV Files")},
    {IDS_UNDO_CUT, TAVO_TRANSLATE_NOOP("Shell", "Cut \"%1\"")},
    {IDS_UNDO_PASTE, TAVO_TRANSLATE_NOOP("Shell", "Paste \"%1\"")},
    {IDS_UNDO_PASTE_MANY, TAVO_TRANSLATE_NOOP("Shell", "Paste %1 Calculations")},
    {IDS_PASTE_REFUSED,
     TAVO_TRANSLATE_NOOP("Shell", "The calculations on the Clipboard cannot be pasted: %1")},
    {IDS_PASTE_NOTHING, TAVO_TRANSLATE_NOOP("Shell", "The Clipboard holds no calculations.")},
    {IDS_STATUS_COPIED, TAVO_TRANSLATE_NOOP("Shell", "\"%1\" copied to the Clipboard")},
    {IDS_STATUS_CUT, TAVO_TRANSLATE_NOOP("Shell", "\"%1\" cut to the Clipboard")},
    {IDS_STATUS_PASTED, TAVO_TRANSLATE_NOOP("Shell", "\"%1\" pasted from the Clipboard")},
    {IDS_STATUS_PASTED_MANY, TAVO_TRANSLATE_NOOP("Shell", "%1 calculations pasted from the Clipboard")},
    {IDS_EXPORTING_BOOK, TAVO_TRANSLATE_NOOP("Shell", "Exporting the calculation book...")},
    {IDS_PROGRESS_LAYING_OUT, TAVO_TRANSLATE_NOOP("Shell", "Laying out calculation %1 of %2")},
    {IDS_PROGRESS_DRAWING, TAVO_TRANSLATE_NOOP("Shell", "Drawing page %1 of %2")},
    {IDS_STATUS_EXPORT_STOPPED, TAVO_TRANSLATE_NOOP("Shell", "Export of the calculation book stopped: no file was written")},
    {IDS_PREPARING_PREVIEW, TAVO_TRANSLATE_NOOP("Shell", "Preparing the print preview...")},
    {IDS_PROGRESS_FINISHING, TAVO_TRANSLATE_NOOP("Shell", "Finishing the file...")},
    {IDS_BOOK_PREVIEW_CAPTION, TAVO_TRANSLATE_NOOP("Shell", "Print Preview of the Calculation Book")},
    {IDS_BOOK_PREVIEW_PRINT, TAVO_TRANSLATE_NOOP("Shell", "&Print...")},
    {IDS_BOOK_PREVIEW_FIT_WIDTH, TAVO_TRANSLATE_NOOP("Shell", "Fit &Width")},
    {IDS_BOOK_PREVIEW_FIT_PAGE, TAVO_TRANSLATE_NOOP("Shell", "Whole Pa&ge")},
    {IDS_BOOK_PREVIEW_ZOOM_IN, TAVO_TRANSLATE_NOOP("Shell", "Zoom &In")},
    {IDS_BOOK_PREVIEW_ZOOM_OUT, TAVO_TRANSLATE_NOOP("Shell", "Zoom &Out")},
    {IDS_BOOK_PREVIEW_PAGE, TAVO_TRANSLATE_NOOP("Shell", "Page %1 of %2")},
    {IDS_BOOK_PREVIEW_CLOSE, TAVO_TRANSLATE_NOOP("Shell", "&Close")},
    {ID_VIEW_SUMMARY,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Show or hide the summary table of one tool's calculations beside the "
                         "list\nSummary Table")},
    {ID_VIEW_SUMMARY_INSTEAD,
     TAVO_TRANSLATE_NOOP("Shell", "Show the summary table in place of the list\nSummary "
                                  "Instead of List")},
};

// Two strings under one id would show one of them in the other's place.
constexpr int StringsWithId(int id) {
  // The total runs across both tables and is not reset between them, because LoadResString treats
  // them as one space of ids. Two separate counts of 1 would hide an id used once in each table,
  // while the shared count shows it as 2.
  int count = 0;
  // The scan does not stop at the first match, since a second one further down is what it looks
  // for. The comparison binds tighter than the conditional, so this adds 1 for a matching entry
  // and 0 for another. Entries match by number, not by name: 57616 is written as a literal in the
  // table, and a further entry under ID_FILE_MRU_FILE1, which is the same number, would bring the
  // count for 57616 to 2.
  for (const StringResource& s : StringTable) count += s.id == id ? 1 : 0;
  // The fields' tooltips live in a table of their own, in another header, so a number can be taken
  // there without being seen here. Adding their matches to the same count catches that clash: one
  // entry in each table gives 1 + 1 = 2.
  for (const StringResource& s : FieldTipStrings) count += s.id == id ? 1 : 0;
  // The result is 0 for an id that neither table holds, 1 for one held once, and more for a shared
  // one. StringIdsAreUnique passes only ids it has just read from a table, so it gets at least 1
  // back, and for it "not 1" means "more than once". Another caller would have to tell 0 apart
  // from a clash.
  return count;
}
// Takes each id that occurs in either table and has StringsWithId count it over both. With n
// strings in the two tables together, a passing check makes n times n comparisons: 300 strings
// take 90,000, and 600 take 360,000. This happens in the compiler, which may limit the steps of
// one constant evaluation, so a table that grows a great deal could reach that limit. It has no
// cost when the program runs.
constexpr bool StringIdsAreUnique() {
  // This pass already finds two kinds of clash: an id repeated within StringTable, and an id of
  // StringTable that the tooltips use too, because StringsWithId looks through both tables
  // whichever one the id came from. The order of the entries does not matter to it, so strings can
  // be kept in groups by subject instead of sorted by number.
  for (const StringResource& s : StringTable) {
    // An entry counts itself, so a sound one gives exactly 1, not 0. The first clash ends the
    // check, as one is enough to fail it. A clash can come from two names with one value:
    // ID_VIEW_TOOLBAR and AFX_IDW_TOOLBAR are both 59392, so a string added under the second name
    // would give 2 when the loop reaches the first.
    if (StringsWithId(s.id) != 1) return false;
  }
  // Needed for the one case the first pass cannot see: two tooltips that share an id which
  // StringTable does not use. No entry of StringTable would ever ask about that number. Clashes
  // between the two tables have been found by now, so without this loop only repeats inside
  // FieldTipStrings would go unnoticed.
  for (const StringResource& s : FieldTipStrings) {
    // The same test holds here because the count again covers both tables: a tooltip whose id is
    // its own finds itself and nothing else. Calling StringsWithId here, rather than comparing
    // tooltips with each other, keeps a single rule for what a clash is.
    if (StringsWithId(s.id) != 1) return false;
  }
  // Reached only when each entry of both tables was found exactly once. Two empty tables would
  // pass as well. The check says nothing about gaps: an id declared in the resource ids but given
  // no string is not noticed here, and shows only as an empty result from LoadResString.
  return true;
}
// Runs while compiling, in each source file that includes this header, so a repeated id stops the
// build instead of showing a wrong text later. For this, both tables and both functions must stay
// usable in constant expressions; a table filled at run time could not be checked this way. The
// message does not name the id. To find it, look at the strings added last, and compare values
// rather than names, since different names can carry one number.
static_assert(StringIdsAreUnique(), "two strings of the table share an id");

// The string with this id, from the table or the fields' tooltips; empty when neither has it.
constexpr std::string_view LoadResString(int id) {
  // A plain search from the front, which needs no sorted table; the entries are not in order of
  // id, as 57345 is followed by 32771, so a binary search would miss some of them. Each call costs
  // up to one comparison per string in both tables, which matters only to code that looks up the
  // same text over and over.
  for (const StringResource& s : StringTable) {
    // The first match can be returned at once because the assertion above has ruled out a second.
    // The text comes back whole and as stored, with no translation done here, "\n" and "%1"
    // included: ID_FILE_OPEN gives "Open an existing document\nOpen", and the caller has to split
    // or fill it. What "\n" parts depends on the id: for commands the prompt and the tooltip, for
    // IDS_START_NEW_PROJECT the title and its explanation, and in IDS_CANNOT_OPEN_FILE two lines
    // of one message.
    if (s.id == id) return s.text;
  }
  // Searched second, so a tooltip is found only after all of StringTable has failed to match. As
  // no id is in both tables, the order changes how long a lookup takes but not what it returns.
  // Were the uniqueness check dropped, a string in StringTable would hide a tooltip of the same
  // number.
  for (const StringResource& s : FieldTipStrings) {
    // The view is built from a plain pointer, so its length is measured up to the terminating
    // zero, in bytes and not in characters: a Chinese character in UTF-8 usually takes three. The
    // pointer must not be null, which makes a text necessary in each entry of either table. The
    // view owns nothing, but it points at constant data that lasts as long as the program, so a
    // caller may keep it without copying.
    if (s.id == id) return s.text;
  }
  // An unknown id is not an error here: no exception and no message, just a view of size 0.
  // StringTable has no entry for ID_SEPARATOR, for example, so a lookup of 0 passes through its
  // whole loop and goes on to the tooltips. The data pointer of this default view is null, unlike
  // that of a text found above, so a caller should test empty() before handing data() to a
  // function that expects a C string.
  return {};
}
