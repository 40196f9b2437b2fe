// Template 101: the project information, its fourteen entries: the job's, then who signs.
#pragma once

#include <array>

#include "res/dialog_template.h"
#include "res/shell_resource_ids.h"
#include "res/translatable_text.h"

// Lays out the project information dialog as constant data; nothing here runs on its own. The
// numbers identify the dialog and its edits, the control array places them with their labels and
// buttons, and the dialog template joins that array to the dialog's number, title, size and font.
// A new field needs an id, a label and edit pair, a larger array count and room above the buttons.
inline constexpr int IDD_PROJECT_INFO = 101;
inline constexpr int IDC_INFO_PROJECT_NAME = 1100;
inline constexpr int IDC_INFO_PROJECT_NUMBER = 1101;
inline constexpr int IDC_INFO_SUB_ITEM = 1102;
inline constexpr int IDC_INFO_DESIGN_INSTITUTE = 1103;
inline constexpr int IDC_INFO_CALCULATED_BY = 1104;
inline constexpr int IDC_INFO_CHECKED_BY = 1105;
inline constexpr int IDC_INFO_APPROVED_BY = 1106;
inline constexpr int IDC_INFO_DATE = 1107;
// From here the numbers no longer follow the rows: 1108 stands in the fourth row, between 1102 and
// 1103. A row cannot be worked out as the id minus 1100.
inline constexpr int IDC_INFO_DESIGN_STAGE = 1108;
inline constexpr int IDC_INFO_AUTHORIZED_BY = 1109;
inline constexpr int IDC_INFO_PROJECT_LEADER = 1110;
inline constexpr int IDC_INFO_DISCIPLINE_LEADER = 1111;
inline constexpr int IDC_INFO_BOOK_NUMBER = 1112;
inline constexpr int IDC_INFO_REVISION = 1113;

// Each row a label of 50 units and an edit of 150, 18 units apart; the buttons below them.
inline constexpr unsigned kInfoField = kBorder | kTabStop | kAutoHScroll;

// Fourteen pairs and two buttons make the 30. One entry too many does not compile, but one too few
// would leave a value-initialized entry at the end. Counting rows from 0, row n has its label at y
// = 12 + 18n and its edit at 10 + 18n, so row 13 has them at 246 and 244. The labels share
// IDC_STATIC, so that id cannot pick out one of them.
inline constexpr std::array<ControlTemplate, 30> ProjectInfoControls{{
    {ControlKind::Static, IDC_STATIC, "工程名称", {10, 12, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_PROJECT_NAME, "", {62, 10, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "工程编号", {10, 30, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_PROJECT_NUMBER, "", {62, 28, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "子项", {10, 48, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_SUB_ITEM, "", {62, 46, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "设计阶段", {10, 66, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_DESIGN_STAGE, "", {62, 64, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "设计单位", {10, 84, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_DESIGN_INSTITUTE, "", {62, 82, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "计算书编号", {10, 102, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_BOOK_NUMBER, "", {62, 100, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "版次", {10, 120, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_REVISION, "", {62, 118, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "日期", {10, 138, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_DATE, "", {62, 136, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "计算人", {10, 156, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_CALCULATED_BY, "", {62, 154, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "校对人", {10, 174, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_CHECKED_BY, "", {62, 172, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "审核人", {10, 192, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_APPROVED_BY, "", {62, 190, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "审定人", {10, 210, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_AUTHORIZED_BY, "", {62, 208, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "专业负责人", {10, 228, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_DISCIPLINE_LEADER, "", {62, 226, 150, 12}, kInfoField},
    {ControlKind::Static, IDC_STATIC, "项目负责人", {10, 246, 50, 8}, kNoStyle},
    {ControlKind::Edit, IDC_INFO_PROJECT_LEADER, "", {62, 244, 150, 12}, kInfoField},
    {ControlKind::DefPushButton,
     IDOK,
     TAVO_TRANSLATE_NOOP("Shell", "OK"),
     {108, 264, 50, 14},
     kGroup | kTabStop},
    {ControlKind::PushButton,
     IDCANCEL,
     TAVO_TRANSLATE_NOOP("Shell", "Cancel"),
     {162, 264, 50, 14},
     kTabStop},
}};

// The size follows from the controls. The edits end at 62 + 150 = 212 and so does Cancel, at 162 +
// 50, so 222 leaves 10 units on the right, as on the left. The buttons end at 264 + 14 = 278, so
// 286 leaves 8 below. A further row moves the buttons and the height by 18.
inline constexpr DialogTemplate ProjectInfoTemplate{
    IDD_PROJECT_INFO,
    TAVO_TRANSLATE_NOOP("Shell", "Project Information"),
    222,
    286,
    "MS Sans Serif",
    8,
    ProjectInfoControls,
};
