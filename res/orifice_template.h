// Dialog template IDD_ORIFICE: the form of the pressure-reducing orifice plate tool.
#pragma once

#include <array>

#include "res/dialog_template.h"

inline constexpr int IDD_ORIFICE = 131;

// Control identifiers of the form.
inline constexpr int IDC_ORIFICE_NOTES = 1023;            // "信息"
inline constexpr int IDC_ORIFICE_UPSTREAM_DN = 1027;      // D1, nominal size
inline constexpr int IDC_ORIFICE_DOWNSTREAM_DN = 1028;    // D2, nominal size
inline constexpr int IDC_ORIFICE_HEAD_LOSS = 1029;        // mH2O
inline constexpr int IDC_ORIFICE_DIAMETER = 1030;         // bore, mm
inline constexpr int IDC_ORIFICE_KNOWN_HEAD_LOSS = 1031;  // radio choice 0, first of the group
inline constexpr int IDC_ORIFICE_KNOWN_DIAMETER = 1032;   // radio choice 1
inline constexpr int IDC_ORIFICE_CALCULATE = 1033;        // "计算"
inline constexpr int IDC_ORIFICE_FLOW = 1034;             // L/s
inline constexpr int IDC_ORIFICE_WARNINGS = 1040;         // the last calculation's warnings, if any
inline constexpr int IDC_ORIFICE_DEFAULTS = 1035;         // "默认值": the opening values again

namespace orifice_template_detail {

inline constexpr unsigned kNumberField = kBorder | kTabStop | kAutoHScroll;
inline constexpr unsigned kLabel = kGroup;  // left-aligned static text that starts a group

// Template order, which is also the tab order. The radio group starts at 1031 and runs to the
// label "流量", the next control that starts a group; "退出" in between is no radio button.
// The fields of the pressure reduction and the bore, either of which may be the result, hold the
// widest text a value shows: nine significant digits with a sign and a point.
inline constexpr std::array<ControlTemplate, 23> kControls{{
    {ControlKind::DefPushButton, IDC_ORIFICE_CALCULATE, "计算", {14, 77, 24, 12}, kTabStop},
    {ControlKind::Static, IDC_STATIC, "板前管径D1", {15, 18, 44, 10}, kLabel},
    {ControlKind::Edit, IDC_ORIFICE_UPSTREAM_DN, "", {61, 16, 22, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "mm", {89, 18, 15, 9}, kLabel},
    {ControlKind::Static, IDC_STATIC, "板后管径D2", {16, 36, 42, 10}, kLabel},
    {ControlKind::Edit, IDC_ORIFICE_DOWNSTREAM_DN, "", {61, 34, 22, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "mm", {90, 36, 15, 9}, kLabel},
    {ControlKind::Static, IDC_STATIC, "要减压力", {108, 20, 38, 10}, kLabel},
    {ControlKind::Edit, IDC_ORIFICE_HEAD_LOSS, "", {148, 18, 50, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "mH2O", {201, 20, 22, 9}, kLabel},
    {ControlKind::PushButton, IDC_ORIFICE_NOTES, "信息", {44, 77, 24, 12}, kTabStop},
    {ControlKind::Static, IDC_STATIC, "孔板直径Dj", {108, 35, 38, 10}, kLabel},
    {ControlKind::Edit, IDC_ORIFICE_DIAMETER, "", {148, 33, 50, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "mm", {201, 35, 22, 9}, kLabel},
    {ControlKind::GroupBox, IDC_STATIC, "已知条件", {109, 62, 115, 28}, kNoStyle},
    {ControlKind::RadioButton, IDC_ORIFICE_KNOWN_HEAD_LOSS, "要减压力", {116, 73, 44, 8}, kGroup},
    {ControlKind::RadioButton, IDC_ORIFICE_KNOWN_DIAMETER, "孔板直径", {178, 73, 45, 8}, kNoStyle},
    {ControlKind::DefPushButton, IDOK, "退出", {75, 77, 24, 12}, kTabStop},
    {ControlKind::Static, IDC_STATIC, "流量", {18, 52, 33, 10}, kLabel},
    {ControlKind::Edit, IDC_ORIFICE_FLOW, "", {61, 51, 22, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "L/s", {88, 53, 15, 9}, kLabel},
    {ControlKind::PushButton, IDC_ORIFICE_DEFAULTS, "默认值", {14, 95, 34, 12}, kTabStop},
    // Below the buttons and the frame: the five lines of the longest warnings of a case with
    // the design rules' notes, each laid out a little taller than the font's 8 units; empty
    // after a calculation without warnings.
    {ControlKind::Static, IDC_ORIFICE_WARNINGS, "", {14, 111, 210, 42}, kLabel},
}};

}  // namespace orifice_template_detail

inline constexpr DialogTemplate kOrificeTemplate{
    IDD_ORIFICE, "减压孔板计算", 237, 160, "System", 8, orifice_template_detail::kControls};
