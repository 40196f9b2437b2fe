// Dialog template IDD_HOTWATER: the form of the hot-water system calculation.
#pragma once

#include "res/dialog_template.h"

inline constexpr int IDD_HOTWATER = 130;

// Control identifiers of the form.
inline constexpr int IDC_HOTWATER_MAX_HOURLY_FLOW = 1000;     // m3/h
inline constexpr int IDC_HOTWATER_HOT_TEMP = 1001;            // °C
inline constexpr int IDC_HOTWATER_COLD_TEMP = 1002;           // °C
inline constexpr int IDC_HOTWATER_STEAM = 1003;               // radio choice 0, first of its group
inline constexpr int IDC_HOTWATER_STEAM_PRESSURE = 1004;      // MPa gauge
inline constexpr int IDC_HOTWATER_HOT_WATER = 1005;           // radio choice 1
inline constexpr int IDC_HOTWATER_MEDIUM_IN_TEMP = 1006;      // °C
inline constexpr int IDC_HOTWATER_MEDIUM_OUT_TEMP = 1007;     // °C
inline constexpr int IDC_HOTWATER_HOURLY_HEAT = 1008;         // kW, result
inline constexpr int IDC_HOTWATER_MEDIUM_CONSUMPTION = 1009;  // kg/h or L/h, result
inline constexpr int IDC_HOTWATER_SCALE_FACTOR = 1010;        // ε
inline constexpr int IDC_HOTWATER_TRANSFER_COEFF = 1011;      // K, W/(m2·°C)
inline constexpr int IDC_HOTWATER_LOSS_FACTOR = 1012;         // C
inline constexpr int IDC_HOTWATER_STORAGE_HEATER = 1013;      // radio choice 0, first of its group
inline constexpr int IDC_HOTWATER_INSTANTANEOUS_HEATER = 1014;  // radio choice 1
inline constexpr int IDC_HOTWATER_TRANSFER_AREA = 1015;         // m2, result
inline constexpr int IDC_HOTWATER_PIPE_LOSS_PERCENT = 1016;     // %
inline constexpr int IDC_HOTWATER_PIPE_TEMP_DROP = 1017;        // °C
inline constexpr int IDC_HOTWATER_CALCULATE = 1018;             // "计算"
inline constexpr int IDC_HOTWATER_EXTRA_FLOW_PERCENT = 1019;    // %
inline constexpr int IDC_HOTWATER_CIRCULATION_FLOW = 1020;      // m3/h, result
inline constexpr int IDC_HOTWATER_FUEL_CONSUMPTION = 1021;      // fuel unit per hour, result
inline constexpr int IDC_HOTWATER_SAVE_RESULTS = 1022;          // "结果存盘"
inline constexpr int IDC_HOTWATER_NOTES = 1023;                 // "帮助"
inline constexpr int IDC_HOTWATER_FUEL_LIST = 1024;
inline constexpr int IDC_HOTWATER_CALORIFIC_VALUE = 1025;    // H, W per unit of fuel
inline constexpr int IDC_HOTWATER_FUEL_UNIT = 1026;          // unit beside the fuel consumption
inline constexpr int IDC_HOTWATER_MEDIUM_UNIT = 1027;        // unit beside the medium consumption
inline constexpr int IDC_HOTWATER_HEATER_EFFICIENCY = 1028;  // E, %
inline constexpr int IDC_HOTWATER_WARNINGS = 1040;           // the last run's warnings, if any
inline constexpr int IDC_HOTWATER_DEFAULTS = 1029;  // "默认值": the opening values again

namespace hot_water_template_detail {

inline constexpr unsigned kNumberField = kBorder | kTabStop | kAutoHScroll;
inline constexpr unsigned kResultField = kNumberField | kReadOnly;
// Every static text and group box starts a group, so a radio group ends at the first of them.
inline constexpr unsigned kLabel = kGroup;
inline constexpr unsigned kFrame = kGroup;
inline constexpr unsigned kButton = kTabStop;

// Template order, which is also the tab order. Labels sit left of their fields, units and hints
// right of them, each on its field's row; a static text is 8 units high, one line of the font.
inline constexpr ControlTemplate kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, "基本参数", {9, 13, 118, 63}, kFrame},
    {ControlKind::Static, IDC_STATIC, "热水用量:", {16, 27, 44, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_MAX_HOURLY_FLOW, "", {62, 25, 27, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "m3/h", {92, 27, 24, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "热水温度:", {16, 44, 44, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_HOT_TEMP, "", {62, 42, 27, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "度", {92, 44, 12, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "冷水温度:", {16, 62, 44, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_COLD_TEMP, "", {62, 60, 27, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "度", {92, 62, 12, 8}, kLabel},

    {ControlKind::GroupBox, IDC_STATIC, "热媒型式", {7, 80, 122, 96}, kFrame},
    {ControlKind::RadioButton, IDC_HOTWATER_STEAM, "蒸汽", {17, 97, 29, 10}, kGroup},
    {ControlKind::RadioButton, IDC_HOTWATER_HOT_WATER, "热水", {17, 130, 26, 11}, kNoStyle},
    {ControlKind::Static, IDC_STATIC, "蒸汽压力:", {48, 93, 40, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "(表压)", {54, 102, 26, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_STEAM_PRESSURE, "", {89, 96, 22, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "MPa", {112, 98, 16, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "进水温度:", {48, 125, 40, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_MEDIUM_IN_TEMP, "", {89, 123, 22, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "度", {113, 125, 12, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "出水温度:", {48, 140, 40, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_MEDIUM_OUT_TEMP, "", {89, 138, 22, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "度", {113, 140, 12, 8}, kLabel},

    {ControlKind::GroupBox, IDC_STATIC, "加热面积计算参数", {139, 13, 115, 89}, kFrame},
    {ControlKind::Static, IDC_STATIC, "水垢系数ε:", {144, 37, 45, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_SCALE_FACTOR, "", {190, 35, 23, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "(0.6-0.8)", {215, 37, 36, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "传热系数K:", {144, 62, 45, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_TRANSFER_COEFF, "", {190, 60, 23, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "W/平米.度", {215, 62, 37, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "热损系数C:", {144, 88, 45, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_LOSS_FACTOR, "", {190, 86, 23, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "(1.1-1.2)", {215, 88, 36, 8}, kLabel},

    {ControlKind::GroupBox, IDC_STATIC, "加热方式", {140, 111, 69, 65}, kFrame},
    {ControlKind::RadioButton, IDC_HOTWATER_STORAGE_HEATER, "容积式", {155, 124, 37, 13}, kGroup},
    {ControlKind::RadioButton,
     IDC_HOTWATER_INSTANTANEOUS_HEATER,
     "即热式",
     {155, 139, 37, 13},
     kNoStyle},

    {ControlKind::GroupBox, IDC_STATIC, "循环流量及扬程参数", {260, 13, 104, 89}, kFrame},
    {ControlKind::Static, IDC_STATIC, "热损占小时耗热:", {265, 28, 64, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "(5-10%)", {280, 37, 32, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_PIPE_LOSS_PERCENT, "", {330, 31, 20, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "%", {352, 33, 10, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "热水温差[5-15]：", {265, 59, 64, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_PIPE_TEMP_DROP, "", {330, 57, 20, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "度", {352, 59, 10, 8}, kLabel},
    {ControlKind::Static,
     IDC_STATIC,
     "循环附加流量占小时用量:",
     {273, 80, 46, 16},
     kLabel | kCenter},
    {ControlKind::Edit, IDC_HOTWATER_EXTRA_FLOW_PERCENT, "", {330, 82, 20, 12}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "%", {352, 84, 10, 8}, kLabel},

    {ControlKind::DefPushButton, IDOK, "退出", {194, 236, 34, 13}, kButton},

    // Each result field holds the widest text a value shows, nine significant digits with a sign
    // and a point, in the dialog font.
    {ControlKind::GroupBox, IDC_STATIC, "结果", {7, 181, 357, 49}, kFrame},
    {ControlKind::Static, IDC_STATIC, "耗热量:", {12, 198, 34, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_HOURLY_HEAT, "", {48, 196, 50, 12}, kResultField},
    {ControlKind::Static, IDC_STATIC, "kW", {100, 198, 16, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "热媒耗量:", {12, 216, 34, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_MEDIUM_CONSUMPTION, "", {48, 214, 50, 12}, kResultField},
    // kg/h for steam; the dialog shows L/h while the medium is hot water. A unit with a
    // descender ("g") is a unit taller than the font, or its foot is cut where the CJK face draws
    // it a device pixel lower at 192 DPI.
    {ControlKind::Static, IDC_HOTWATER_MEDIUM_UNIT, "kg/h", {100, 216, 22, 9}, kLabel},
    {ControlKind::Static, IDC_STATIC, "传热面积:", {125, 197, 34, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_TRANSFER_AREA, "", {161, 195, 50, 12}, kResultField},
    {ControlKind::Static, IDC_STATIC, "m2", {213, 197, 16, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "循环流量:", {125, 214, 34, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_CIRCULATION_FLOW, "", {161, 212, 50, 12}, kResultField},
    {ControlKind::Static, IDC_STATIC, "m3/h", {213, 214, 24, 8}, kLabel},

    {ControlKind::PushButton, IDC_HOTWATER_CALCULATE, "计算", {85, 236, 34, 13}, kButton},
    {ControlKind::PushButton, IDC_HOTWATER_SAVE_RESULTS, "结果存盘", {138, 236, 34, 13}, kButton},
    {ControlKind::PushButton, IDC_HOTWATER_NOTES, "帮助", {248, 236, 34, 13}, kButton},
    {ControlKind::PushButton, IDC_HOTWATER_DEFAULTS, "默认值", {31, 236, 34, 13}, kButton},

    {ControlKind::GroupBox, IDC_STATIC, "燃料耗量", {221, 111, 143, 65}, kFrame},
    {ControlKind::ListBox,
     IDC_HOTWATER_FUEL_LIST,
     "",
     {229, 122, 44, 53},
     kBorder | kVScroll | kNotify | kNoSort | kTabStop},
    {ControlKind::Static, IDC_STATIC, "发热量:", {296, 121, 30, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_CALORIFIC_VALUE, "", {328, 120, 25, 10}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "W", {355, 121, 8, 8}, kLabel},
    {ControlKind::Static, IDC_STATIC, "加热器效率:", {278, 138, 48, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_HEATER_EFFICIENCY, "", {327, 137, 25, 10}, kNumberField},
    {ControlKind::Static, IDC_STATIC, "%", {355, 138, 8, 8}, kLabel},

    {ControlKind::Static, IDC_STATIC, "燃料消耗量：", {239, 195, 45, 8}, kLabel},
    {ControlKind::Edit, IDC_HOTWATER_FUEL_CONSUMPTION, "", {286, 193, 50, 12}, kResultField},
    {ControlKind::Static, IDC_HOTWATER_FUEL_UNIT, "kg", {338, 195, 22, 9}, kLabel},  // as kg/h

    // Below the buttons, across the dialog: the eight lines of the longest warnings a run gives
    // with the design rules' notes (seven where the dialog units are wider), each laid out a
    // little taller than the font's 8 units; empty after a run without warnings.
    {ControlKind::Static, IDC_HOTWATER_WARNINGS, "", {7, 253, 357, 70}, kLabel},
};

}  // namespace hot_water_template_detail

inline constexpr DialogTemplate kHotWaterTemplate{
    IDD_HOTWATER, "热水计算", 371, 328, "System", 10, hot_water_template_detail::kControls};
