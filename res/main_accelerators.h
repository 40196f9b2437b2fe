// Accelerator table 128: the main window's keyboard shortcuts, all on virtual keys.
#pragma once

#include <array>

#include "res/shell_resource_ids.h"

enum AccelModifier : unsigned {
  kAccelNone = 0,
  kAccelShift = 1u << 0,
  kAccelControl = 1u << 1,
  kAccelAlt = 1u << 2,
};

// Virtual keys: a letter key is its upper-case ASCII code; the others by their key codes.
enum AccelKey : int {
  kKeyBackspace = 0x08,
  kKeyInsert = 0x2D,
  kKeyDelete = 0x2E,
  kKeyUp = 0x26,
  kKeyDown = 0x28,
  kKeyF1 = 0x70,
  kKeyF2 = 0x71,
  kKeyF6 = 0x75,
};

struct AcceleratorTemplate {
  unsigned modifiers;  // AccelModifier bits
  int key;             // AccelKey or 'A'..'Z'
  int command;
};

inline constexpr std::array<AcceleratorTemplate, 25> MainAccelerators{{
    {kAccelControl, 'N', ID_FILE_NEW},
    {kAccelControl, 'O', ID_FILE_OPEN},
    {kAccelControl, 'S', ID_FILE_SAVE},
    {kAccelControl, 'P', ID_FILE_PRINT},
    {kAccelControl, 'Z', ID_EDIT_UNDO},
    {kAccelAlt, kKeyBackspace, ID_EDIT_UNDO},
    {kAccelControl, 'X', ID_EDIT_CUT},
    {kAccelShift, kKeyDelete, ID_EDIT_CUT},
    {kAccelControl, 'C', ID_EDIT_COPY},
    {kAccelControl, kKeyInsert, ID_EDIT_COPY},
    {kAccelControl, 'V', ID_EDIT_PASTE},
    {kAccelShift, kKeyInsert, ID_EDIT_PASTE},
    {kAccelNone, kKeyF6, ID_NEXT_PANE},
    {kAccelShift, kKeyF6, ID_PREV_PANE},
    {kAccelControl, 'Y', ID_EDIT_REDO},
    {kAccelControl | kAccelShift, 'H', ID_PROJECT_ADD_HOTWATER},
    {kAccelControl | kAccelShift, 'K', ID_PROJECT_ADD_ORIFICE},
    {kAccelControl | kAccelShift, 'Q', ID_PROJECT_ADD_DEMAND},
    {kAccelControl, 'E', ID_PROJECT_EDIT},
    {kAccelControl, 'D', ID_PROJECT_DUPLICATE},
    {kAccelNone, kKeyF2, ID_PROJECT_RENAME},
    {kAccelNone, kKeyDelete, ID_PROJECT_DELETE},
    {kAccelControl, kKeyUp, ID_PROJECT_MOVE_UP},
    {kAccelControl, kKeyDown, ID_PROJECT_MOVE_DOWN},
    {kAccelNone, kKeyF1, ID_HELP_FINDER},
}};
