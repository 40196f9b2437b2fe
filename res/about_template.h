// Template 100: the About box.
#pragma once

#include <array>

#include "res/dialog_template.h"
#include "res/shell_resource_ids.h"
#include "res/translatable_text.h"

inline constexpr std::array<ControlTemplate, 4> AboutControls{{
    {ControlKind::Icon, IDC_STATIC, "128", {11, 17, 20, 20}, kNoStyle},
    {ControlKind::Static,
     IDC_STATIC,
     TAVO_TRANSLATE_NOOP("Shell", "tavo Version %1"),  // %1: the version
     {40, 10, 119, 8},
     kNoPrefix},
    {ControlKind::Static,
     IDC_STATIC,
     TAVO_TRANSLATE_NOOP("Shell", "Copyright (C) 2026 Vemar"),
     {40, 25, 119, 9},  // a unit taller than the font, for the foot of "()" at 192 DPI
     kNoStyle},
    {ControlKind::DefPushButton,
     IDOK,
     TAVO_TRANSLATE_NOOP("Shell", "OK"),
     {178, 7, 32, 14},
     kGroup | kTabStop},
}};

// Its span views AboutControls without copying, so that array must stay static. The button ends at
// 178 + 32 = 210, 7 units inside the width.
inline constexpr DialogTemplate AboutTemplate{
    IDD_ABOUT,     TAVO_TRANSLATE_NOOP("Shell", "About tavo"), 217, 55, "MS Sans Serif", 8,
    AboutControls,
};
