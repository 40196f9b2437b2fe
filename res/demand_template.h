// Dialog template IDD_HOTWATER_DEMAND: the form of the design hourly hot-water demand tool.
#pragma once

#include "res/dialog_template.h"

inline constexpr int IDD_HOTWATER_DEMAND = 132;

// Control identifiers of the form.
inline constexpr int IDC_DEMAND_USERS = 1050;           // m
inline constexpr int IDC_DEMAND_QUOTA = 1051;           // qr, L/(人·d)
inline constexpr int IDC_DEMAND_HOURLY_FACTOR = 1052;   // Kh
inline constexpr int IDC_DEMAND_HOURS = 1053;           // T, h
inline constexpr int IDC_DEMAND_HOT_TEMP = 1054;        // tr, °C
inline constexpr int IDC_DEMAND_COLD_TEMP = 1055;       // tl, °C
inline constexpr int IDC_DEMAND_LOSS_FACTOR = 1056;     // Cγ
inline constexpr int IDC_DEMAND_DENSITY_LOOKUP = 1057;  // radio choice 0: ρr from tr
inline constexpr int IDC_DEMAND_DENSITY_GIVEN = 1058;   // radio choice 1: ρr typed
inline constexpr int IDC_DEMAND_DENSITY = 1059;         // ρr, kg/L
inline constexpr int IDC_DEMAND_FLOW = 1060;            // qrh, L/h (result)
inline constexpr int IDC_DEMAND_FLOW_M3 = 1061;         // qrh, m3/h (result)
inline constexpr int IDC_DEMAND_HEAT = 1062;            // Qh, kJ/h (result)
inline constexpr int IDC_DEMAND_HEAT_KW = 1063;         // Qh, kW (result)
inline constexpr int IDC_DEMAND_CALCULATE = 1064;       // "计算"
inline constexpr int IDC_DEMAND_DEFAULTS = 1065;        // "默认值": the opening values again
inline constexpr int IDC_DEMAND_NOTES = 1066;           // "说明": how Kh is chosen
inline constexpr int IDC_DEMAND_WARNINGS = 1067;        // the last calculation's notes, if any

namespace demand_template_detail {

inline constexpr unsigned kNumberField = kBorder | kTabStop | kAutoHScroll;
inline constexpr unsigned kResultField = kNumberField | kReadOnly;
inline constexpr unsigned kLabel = kGroup;  // every static text starts a group
inline constexpr unsigned kFrame = kGroup;
inline constexpr unsigned kButton = kTabStop;

// Template order, which is also the tab order: the inputs down the left, ρr's choice on the
// right, the results, then the buttons. The radio group runs from 1057 to the next control
// that starts a group.
inline constexpr ControlTemplate kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, "计算参数", {7, 7, 236, 124}, kFrame},
    {ControlKind::Static, IDC_STATIC, "用水计算单位数m:", {13, 21, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_USERS, "", {84, 19, 46, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "人或床", {133, 21, 30, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "热水用水定额qr:", {13, 37, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_QUOTA, "", {84, 35, 46, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "L/(人·d)", {133, 37, 34, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "小时变化系数Kh:", {13, 53, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_HOURLY_FACTOR, "", {84, 51, 46, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "每日使用时间T:", {13, 69, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_HOURS, "", {84, 67, 46, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "h", {133, 69, 10, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "热水温度tr:", {13, 85, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_HOT_TEMP, "", {84, 83, 46, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "度", {133, 85, 10, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "冷水温度tl:", {13, 101, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_COLD_TEMP, "", {84, 99, 46, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "度", {133, 101, 10, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "热损失系数Cγ:", {13, 117, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_LOSS_FACTOR, "", {84, 115, 46, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "(1.10-1.15)", {133, 117, 44, 8}, kLabel},
    {ControlKind::GroupBox, IDC_STATIC, "热水密度ρr", {168, 14, 70, 62}, kFrame},
    {ControlKind::RadioButton, IDC_DEMAND_DENSITY_LOOKUP, "按tr查表", {174, 27, 50, 10}, kGroup},
    {ControlKind::RadioButton, IDC_DEMAND_DENSITY_GIVEN, "给定", {174, 40, 30, 10}, kNoStyle},
    {ControlKind::Edit, IDC_DEMAND_DENSITY, "", {174, 56, 38, 12}, kNumberField | kGroup},
    {ControlKind::Static, IDC_STATIC, "kg/L", {214, 58, 20, 8}, kLabel},
    {ControlKind::GroupBox, IDC_STATIC, "结果", {7, 135, 236, 46}, kFrame},
    {ControlKind::Static, IDC_STATIC, "设计小时热水量qrh:", {13, 149, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_FLOW, "", {84, 147, 46, 12}, kResultField},
    {ControlKind::Static, IDC_STATIC, "L/h", {133, 149, 16, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_FLOW_M3, "", {160, 147, 46, 12}, kResultField},
    {ControlKind::Static, IDC_STATIC, "m3/h", {209, 149, 22, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "设计小时耗热量Qh:", {13, 165, 70, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_HEAT, "", {84, 163, 46, 12}, kResultField},
    {ControlKind::Static, IDC_STATIC, "kJ/h", {133, 165, 20, 8}, kLabel},
    {ControlKind::Edit, IDC_DEMAND_HEAT_KW, "", {160, 163, 46, 12}, kResultField},
    {ControlKind::Static, IDC_STATIC, "kW", {209, 165, 16, 8}, kLabel},
    {ControlKind::DefPushButton, IDC_DEMAND_CALCULATE, "计算", {13, 187, 34, 13}, kButton},
    {ControlKind::PushButton, IDC_DEMAND_DEFAULTS, "默认值", {53, 187, 34, 13}, kButton},
    {ControlKind::PushButton, IDC_DEMAND_NOTES, "说明", {93, 187, 34, 13}, kButton},
    {ControlKind::PushButton, IDOK, "退出", {203, 187, 34, 13}, kButton},
    // Below the buttons: the design rules' notes of the last calculation, empty without any.
    {ControlKind::Static, IDC_DEMAND_WARNINGS, "", {13, 205, 224, 26}, kLabel},
};

}  // namespace demand_template_detail

inline constexpr DialogTemplate kDemandTemplate{IDD_HOTWATER_DEMAND,
                                                "设计小时热水量计算",
                                                250,
                                                236,
                                                "System",
                                                8,
                                                demand_template_detail::kControls};
