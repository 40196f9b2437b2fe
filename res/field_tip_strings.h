// The tooltips of the tools' and the project's fields, each saying what the field is, its unit and
// the range the calculation accepts or the design rules recommend: strings 2000 to 2299 of the
// string table.
#pragma once

#include <array>

#include "res/string_resource.h"
#include "res/translatable_text.h"

// The hot-water system calculation.
inline constexpr int IDS_TIP_HOTWATER_MAX_HOURLY_FLOW = 2000;
// The tip shown is the entry of FieldTipStrings with this id, so an id added here needs its entry
// there. This one gives a relation beside the range: 40 °C lies within 0 to 100 and is still too
// low with cold water at 45 °C.
inline constexpr int IDS_TIP_HOTWATER_HOT_TEMP = 2001;
// The upper limit of 50 is lower than the hot water's 100, and the tip repeats the relation from
// the other side.
inline constexpr int IDS_TIP_HOTWATER_COLD_TEMP = 2002;
// Field and steam table count pressure differently: gauge 0 to 0.9 MPa is absolute 0.1 to 1.0 MPa.
// Beyond the table the end row is taken, so a typed 1.2 is calculated as 0.9.
inline constexpr int IDS_TIP_HOTWATER_STEAM_PRESSURE = 2003;
// No number bounds it in the tip, only the outlet temperature below it. Both medium temperatures
// matter only with hot water as the medium; with steam the pressure takes their place.
inline constexpr int IDS_TIP_HOTWATER_MEDIUM_IN_TEMP = 2004;
// Unlike the inlet it has a range in numbers, 0 to 100, beside having to stay below the inlet.
inline constexpr int IDS_TIP_HOTWATER_MEDIUM_OUT_TEMP = 2005;
// The tip gives two ranges, the accepted one and the narrower recommended one: 0.5 is accepted but
// lies outside the recommended 0.6 to 0.8.
inline constexpr int IDS_TIP_HOTWATER_SCALE_FACTOR = 2006;
// Only the lower bound is told, 0 itself excluded; typical values are left to Help.
inline constexpr int IDS_TIP_HOTWATER_TRANSFER_COEFF = 2007;
// A factor of 1.5 is accepted, being within 1 to 5, but is outside the recommended 1.1 to 1.2. If
// either range changes, this text must change with it, as the numbers are written into the string.
inline constexpr int IDS_TIP_HOTWATER_LOSS_FACTOR = 2008;
// The tip names a recommended range and no accepted one, so 12 % is to be read as unusual, not as
// refused.
inline constexpr int IDS_TIP_HOTWATER_PIPE_LOSS_PERCENT = 2009;
// Here 0 is ruled out, while a drop of 3 °C is merely below the recommended 5 to 15.
inline constexpr int IDS_TIP_HOTWATER_PIPE_TEMP_DROP = 2010;
// 0 is allowed, in contrast to the temperature drop: it means no additional flow.
inline constexpr int IDS_TIP_HOTWATER_EXTRA_FLOW_PERCENT = 2011;
// The unit changes with the fuel, so the one fixed string names kg, m3 and kW. The range changes
// with it too, which is why the tip points to Help instead of giving numbers.
inline constexpr int IDS_TIP_HOTWATER_CALORIFIC_VALUE = 2012;
// Preset by the choice of fuel like the calorific value, and its range is likewise left to Help.
inline constexpr int IDS_TIP_HOTWATER_HEATER_EFFICIENCY = 2013;
// The first of the results. Their tips close with "a result" where an input's tip has its range.
inline constexpr int IDS_TIP_HOTWATER_HOURLY_HEAT = 2014;
// One string serves both media, so it names both units: kg/h for steam, L/h for hot water.
inline constexpr int IDS_TIP_HOTWATER_MEDIUM_CONSUMPTION = 2015;
inline constexpr int IDS_TIP_HOTWATER_TRANSFER_AREA = 2016;
inline constexpr int IDS_TIP_HOTWATER_CIRCULATION_FLOW = 2017;
// Its unit follows the fuel, as the calorific value's does. The next tool starts at 2040, so
// further hot-water tips can take the ids from 2019 on without renumbering.
inline constexpr int IDS_TIP_HOTWATER_FUEL_CONSUMPTION = 2018;
// The pressure-reducing orifice plate; %1 in the sizes' strings is the list of the table's sizes.
inline constexpr int IDS_TIP_ORIFICE_UPSTREAM_DN = 2040;
// Its text has the %1 too and must be filled with the list of sizes before it is shown. The rule's
// minimum of DN50 is told for D1 alone.
inline constexpr int IDS_TIP_ORIFICE_DOWNSTREAM_DN = 2041;
// Head and bore change roles: whichever is known is typed and the other is the result. Each tip
// therefore has to be true in both roles.
inline constexpr int IDS_TIP_ORIFICE_HEAD_LOSS = 2042;
// Of the two minimums the larger one governs: for an inner diameter of 100 mm, 30 % is 30 mm and
// exceeds 20 mm; for 50 mm it is 15 mm, so 20 mm holds.
inline constexpr int IDS_TIP_ORIFICE_DIAMETER = 2043;
// Described as an input only, unlike the head and the bore. Zero is excluded because a run without
// flow has no finite result.
inline constexpr int IDS_TIP_ORIFICE_FLOW = 2044;
// The design hourly hot-water demand.
inline constexpr int IDS_TIP_DEMAND_USERS = 2060;
// The quota is counted in water of 60 °C, so it belongs together with the hot-water temperature:
// at another tr the run adds a note.
inline constexpr int IDS_TIP_DEMAND_QUOTA = 2061;
// The values are found under Notes, the form's own button, where the hot-water tool's tips say
// Help.
inline constexpr int IDS_TIP_DEMAND_HOURLY_FACTOR = 2062;
// The one demand input whose tip has a fixed upper limit in every case: 24 is allowed, 0 is not.
inline constexpr int IDS_TIP_DEMAND_HOURS = 2063;
// The range of 40 to 100 holds only while the density is looked up from tr. With the density
// typed, 35 °C is within what the tip allows as long as it is above tl.
inline constexpr int IDS_TIP_DEMAND_HOT_TEMP = 2064;
// Bounded only by tr, with no number of its own.
inline constexpr int IDS_TIP_DEMAND_COLD_TEMP = 2065;
// 1.2 is accepted, being greater than 0, yet lies outside 1.10 to 1.15 and brings a note.
inline constexpr int IDS_TIP_DEMAND_LOSS_FACTOR = 2066;
// In kg/L, so water is a little below 1, not near 1000. The field is typed or filled from the
// lookup, and the tip covers both.
inline constexpr int IDS_TIP_DEMAND_DENSITY = 2067;
inline constexpr int IDS_TIP_DEMAND_FLOW = 2068;
// The same flow as the tip before it in another unit: 1000 L/h is 1 m3/h.
inline constexpr int IDS_TIP_DEMAND_FLOW_M3 = 2069;
inline constexpr int IDS_TIP_DEMAND_HEAT = 2070;
// The same heat as in kJ/h, divided by 3600: 7200 kJ/h is 2 kW.
inline constexpr int IDS_TIP_DEMAND_HEAT_KW = 2071;
// The project information: where the book shows each entry.
inline constexpr int IDS_TIP_INFO_PROJECT_NAME = 2080;
// The project's entries are free text, so a number may hold letters or dashes; their tips tell
// where the book shows the entry in place of a unit and a range.
inline constexpr int IDS_TIP_INFO_PROJECT_NUMBER = 2081;
inline constexpr int IDS_TIP_INFO_SUB_ITEM = 2082;
inline constexpr int IDS_TIP_INFO_DESIGN_STAGE = 2083;
inline constexpr int IDS_TIP_INFO_DESIGN_INSTITUTE = 2084;
// The book's own number, apart from the project's; both stand on the cover.
inline constexpr int IDS_TIP_INFO_BOOK_NUMBER = 2085;
inline constexpr int IDS_TIP_INFO_REVISION = 2086;
// Shown as typed, so the tip asks for no particular date format.
inline constexpr int IDS_TIP_INFO_DATE = 2087;
// The one signature entry with a second use: it also becomes the book's author.
inline constexpr int IDS_TIP_INFO_CALCULATED_BY = 2088;
inline constexpr int IDS_TIP_INFO_CHECKED_BY = 2089;
// The tip for this id says "reviewed"; the word "approved" belongs to the next id. Go by the
// texts, not the constants' names, when changing or translating either.
inline constexpr int IDS_TIP_INFO_APPROVED_BY = 2090;
inline constexpr int IDS_TIP_INFO_AUTHORIZED_BY = 2091;
inline constexpr int IDS_TIP_INFO_DISCIPLINE_LEADER = 2092;
// The last id in use; the ids up to 2299 are kept for further tips.
inline constexpr int IDS_TIP_INFO_PROJECT_LEADER = 2093;

// The ranges are those the form checks (hotwater/input_ranges.h), the calculation refuses
// (hotwater_demand/calculate_demand.cpp) or finds no finite result beyond (the run's warnings),
// and those the design rules recommend (the *_design_rules.h tables).
inline constexpr auto FieldTipStrings = std::to_array<StringResource>({
    {IDS_TIP_HOTWATER_MAX_HOURLY_FLOW,
     TAVO_TRANSLATE_NOOP("Shell", "Maximum hourly hot-water flow, m3/h: 0 to 1000.")},
    {IDS_TIP_HOTWATER_HOT_TEMP,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Hot-water temperature, °C: 0 to 100, above the cold-water temperature.")},
    {IDS_TIP_HOTWATER_COLD_TEMP,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Cold-water temperature, °C: 0 to 50, below the hot-water temperature.")},
    {IDS_TIP_HOTWATER_STEAM_PRESSURE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Steam pressure (gauge), MPa: 0 to 0.9, the steam table's 0.1 to 1.0 MPa "
                         "absolute; beyond it the table's end row is taken.")},
    {IDS_TIP_HOTWATER_MEDIUM_IN_TEMP,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Inlet temperature of the heating water, °C: above its outlet "
                         "temperature. Used with hot water as the medium.")},
    {IDS_TIP_HOTWATER_MEDIUM_OUT_TEMP,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Outlet temperature of the heating water, °C: 0 to 100, below its inlet "
                         "temperature. Used with hot water as the medium.")},
    {IDS_TIP_HOTWATER_SCALE_FACTOR,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Scale factor ε, dimensionless: 0.1 to 1; 0.6 to 0.8 recommended.")},
    {IDS_TIP_HOTWATER_TRANSFER_COEFF,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Heat-transfer coefficient K of the heater, W/(m2·°C): greater than 0; "
                         "typical values under Help.")},
    {IDS_TIP_HOTWATER_LOSS_FACTOR,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Heat-loss factor C, dimensionless: 1 to 5; 1.1 to 1.2 recommended.")},
    {IDS_TIP_HOTWATER_PIPE_LOSS_PERCENT,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Heat loss of the supply pipes as a share of the hourly heat, %: 5 to 10 "
                         "recommended.")},
    {IDS_TIP_HOTWATER_PIPE_TEMP_DROP,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Temperature drop of the hot water in the supply pipes, °C: greater than "
                         "0; 5 to 15 recommended.")},
    {IDS_TIP_HOTWATER_EXTRA_FLOW_PERCENT,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Additional circulation flow as a share of the hourly flow, %: 0 or "
                         "more.")},
    {IDS_TIP_HOTWATER_CALORIFIC_VALUE,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Calorific value H of the fuel, W per kg, m3 or kW of the fuel: greater "
                         "than 0; choosing a fuel presets it, and Help gives each fuel's range.")},
    {IDS_TIP_HOTWATER_HEATER_EFFICIENCY,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Heater efficiency E, %: greater than 0; choosing a fuel presets it, and "
                         "Help gives each fuel's range.")},
    {IDS_TIP_HOTWATER_HOURLY_HEAT,
     TAVO_TRANSLATE_NOOP("Shell", "Hourly heat consumption, kW: a result.")},
    {IDS_TIP_HOTWATER_MEDIUM_CONSUMPTION,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Consumption of the heating medium, kg/h of steam or L/h of hot water: a "
                         "result.")},
    {IDS_TIP_HOTWATER_TRANSFER_AREA,
     TAVO_TRANSLATE_NOOP("Shell", "Heat-transfer area of the heater, m2: a result.")},
    {IDS_TIP_HOTWATER_CIRCULATION_FLOW,
     TAVO_TRANSLATE_NOOP("Shell", "Circulation flow, m3/h: a result.")},
    {IDS_TIP_HOTWATER_FUEL_CONSUMPTION,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Fuel consumption, kg/h, m3/h or kW as the fuel is measured: a result.")},

    {IDS_TIP_ORIFICE_UPSTREAM_DN,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Nominal size D1 of the pipe before the plate, mm: one of the table's "
                         "sizes %1; DN65 is the table's DN70 (2-1/2″). GB 50974-2014 §10.3.1 asks "
                         "for at least DN50. Down lists the sizes.")},
    {IDS_TIP_ORIFICE_DOWNSTREAM_DN,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Nominal size D2 of the pipe after the plate, mm: one of the table's "
                         "sizes %1; DN65 is the table's DN70 (2-1/2″). Down lists the sizes.")},
    {IDS_TIP_ORIFICE_HEAD_LOSS,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Pressure reduction, the head the plate takes away, mH2O: typed while it "
                         "is the known quantity, else the result; greater than 0.")},
    {IDS_TIP_ORIFICE_DIAMETER,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Orifice bore Dj, mm: typed while it is the known quantity, else the "
                         "result. GB 50974-2014 §10.3.1: at least 20 mm and 30 % of the inner "
                         "diameter of D1, and below that diameter.")},
    {IDS_TIP_ORIFICE_FLOW,
     TAVO_TRANSLATE_NOOP("Shell", "Flow through the plate, L/s: greater than 0.")},

    {IDS_TIP_DEMAND_USERS,
     TAVO_TRANSLATE_NOOP("Shell", "Number of water-use units m, persons or beds: greater than 0.")},
    {IDS_TIP_DEMAND_QUOTA,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Hot-water quota qr of 60 °C water, L/(person·d): greater than 0.")},
    {IDS_TIP_DEMAND_HOURLY_FACTOR,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Hourly variation factor Kh, dimensionless: greater than 0; its values "
                         "under Notes.")},
    {IDS_TIP_DEMAND_HOURS,
     TAVO_TRANSLATE_NOOP("Shell", "Hours of use a day T, h: greater than 0, at most 24.")},
    {IDS_TIP_DEMAND_HOT_TEMP,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Hot-water temperature tr, °C: above tl; 40 to 100 while ρr is looked up "
                         "from it; the quotas are given for 60.")},
    {IDS_TIP_DEMAND_COLD_TEMP,
     TAVO_TRANSLATE_NOOP("Shell", "Cold-water temperature tl, °C: below tr.")},
    {IDS_TIP_DEMAND_LOSS_FACTOR,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Heat-loss factor Cγ, dimensionless: greater than 0; 1.10 to 1.15 by "
                         "GB 50015-2019 §6.4.1.")},
    {IDS_TIP_DEMAND_DENSITY,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Hot-water density ρr, kg/L: greater than 0; typed while it is given, "
                         "else looked up from tr.")},
    {IDS_TIP_DEMAND_FLOW,
     TAVO_TRANSLATE_NOOP("Shell", "Design hourly hot-water flow qrh, L/h: a result.")},
    {IDS_TIP_DEMAND_FLOW_M3,
     TAVO_TRANSLATE_NOOP("Shell", "Design hourly hot-water flow qrh, m3/h: a result.")},
    {IDS_TIP_DEMAND_HEAT,
     TAVO_TRANSLATE_NOOP("Shell", "Design hourly heat consumption Qh, kJ/h: a result.")},
    {IDS_TIP_DEMAND_HEAT_KW,
     TAVO_TRANSLATE_NOOP("Shell", "Design hourly heat consumption Qh, kW: a result.")},

    {IDS_TIP_INFO_PROJECT_NAME,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Name of the project, on the book's cover and proposed as the file's "
                         "name: any text; when empty, the project file's name stands in.")},
    {IDS_TIP_INFO_PROJECT_NUMBER,
     TAVO_TRANSLATE_NOOP("Shell", "Number of the project, on the book's cover: any text.")},
    {IDS_TIP_INFO_SUB_ITEM,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Sub-item of the project the book is for, on its cover: any text.")},
    {IDS_TIP_INFO_DESIGN_STAGE,
     TAVO_TRANSLATE_NOOP("Shell", "Design stage, on the book's cover: any text.")},
    {IDS_TIP_INFO_DESIGN_INSTITUTE,
     TAVO_TRANSLATE_NOOP("Shell", "Design institute, on the book's cover: any text.")},
    {IDS_TIP_INFO_BOOK_NUMBER,
     TAVO_TRANSLATE_NOOP("Shell", "Number of the calculation book, on its cover: any text.")},
    {IDS_TIP_INFO_REVISION,
     TAVO_TRANSLATE_NOOP("Shell", "Revision of the book, on its cover: any text.")},
    {IDS_TIP_INFO_DATE,
     TAVO_TRANSLATE_NOOP("Shell", "Date, on the book's cover as typed: any text.")},
    {IDS_TIP_INFO_CALCULATED_BY,
     TAVO_TRANSLATE_NOOP("Shell",
                         "Who calculated, in the book's signatures and as its author: any text.")},
    {IDS_TIP_INFO_CHECKED_BY,
     TAVO_TRANSLATE_NOOP("Shell", "Who checked, in the book's signatures: any text.")},
    {IDS_TIP_INFO_APPROVED_BY,
     TAVO_TRANSLATE_NOOP("Shell", "Who reviewed, in the book's signatures: any text.")},
    {IDS_TIP_INFO_AUTHORIZED_BY,
     TAVO_TRANSLATE_NOOP("Shell", "Who approved, in the book's signatures: any text.")},
    {IDS_TIP_INFO_DISCIPLINE_LEADER,
     TAVO_TRANSLATE_NOOP("Shell", "Leader of the discipline, in the book's signatures: any text.")},
    {IDS_TIP_INFO_PROJECT_LEADER,
     TAVO_TRANSLATE_NOOP("Shell", "Leader of the project, in the book's signatures: any text.")},
});
