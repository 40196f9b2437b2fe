// What the dialog layer reads from the program's own templates: radio groups, the default
// button, the labels screen readers speak; and the measures behind dialog units.
#include "platform/gui/template_structure.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <string>
#include <vector>

#include "platform/gui/desktop_family.h"
#include "platform/gui/dialog_font.h"
#include "platform/gui/dialog_units.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "tests/support/gui_application.h"

namespace {

int IndexOf(const DialogTemplate& tmpl, int id) {
  for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
    if (tmpl.controls[i].id == id) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no control " << id;
  return 0;
}

std::vector<std::vector<int>> GroupIds(const DialogTemplate& tmpl) {
  std::vector<std::vector<int>> ids;
  for (const std::vector<int>& group : RadioGroupsOf(tmpl.controls)) {
    ids.emplace_back();
    for (int index : group) ids.back().push_back(tmpl.controls[index].id);
  }
  return ids;
}

TEST(TemplateStructureTest, RadioGroupsRunToTheNextControlThatStartsAGroup) {
  EXPECT_EQ(GroupIds(kHotWaterTemplate),
            (std::vector<std::vector<int>>{
                {IDC_HOTWATER_STEAM, IDC_HOTWATER_HOT_WATER},
                {IDC_HOTWATER_STORAGE_HEATER, IDC_HOTWATER_INSTANTANEOUS_HEATER}}));
  // "退出" sits between the orifice radio group and the label that ends it, and is no choice.
  EXPECT_EQ(
      GroupIds(kOrificeTemplate),
      (std::vector<std::vector<int>>{{IDC_ORIFICE_KNOWN_HEAD_LOSS, IDC_ORIFICE_KNOWN_DIAMETER}}));

  const ControlTemplate adjacent[] = {
      {ControlKind::RadioButton, 1, "a", {}, kGroup},
      {ControlKind::RadioButton, 2, "b", {}, kNoStyle},
      {ControlKind::RadioButton, 3, "c", {}, kGroup},   // starts the next group at once
      {ControlKind::Static, 4, "label", {}, kNoStyle},  // no group start: the group goes on
      {ControlKind::RadioButton, 5, "d", {}, kNoStyle},
      {ControlKind::GroupBox, 6, "frame", {}, kGroup},
      {ControlKind::RadioButton, 7, "e", {}, kNoStyle},  // after a closed group: a group of its own
  };
  EXPECT_EQ(RadioGroupsOf(adjacent), (std::vector<std::vector<int>>{{0, 1}, {2, 4}, {6}}));
}

TEST(TemplateStructureTest, TheLastDefaultButtonIsTheDefault) {
  EXPECT_EQ(kOrificeTemplate.controls[DefaultButtonIndex(kOrificeTemplate.controls)].id, IDOK);
  EXPECT_EQ(kHotWaterTemplate.controls[DefaultButtonIndex(kHotWaterTemplate.controls)].id, IDOK);
  const ControlTemplate none[] = {{ControlKind::PushButton, 1, "a", {}, kTabStop}};
  EXPECT_EQ(DefaultButtonIndex(none), -1);
}

TEST(TemplateStructureTest, FieldsAreNamedByTheLabelToTheirLeft) {
  const struct {
    const DialogTemplate& tmpl;
    int id;
    const char* name;
  } kNames[] = {
      {kHotWaterTemplate, IDC_HOTWATER_MAX_HOURLY_FLOW, "热水用量"},
      {kHotWaterTemplate, IDC_HOTWATER_STEAM_PRESSURE, "蒸汽压力"},  // not "(表压)" below it
      {kHotWaterTemplate, IDC_HOTWATER_SCALE_FACTOR, "水垢系数ε"},
      {kHotWaterTemplate, IDC_HOTWATER_PIPE_LOSS_PERCENT, "热损占小时耗热"},
      {kHotWaterTemplate, IDC_HOTWATER_PIPE_TEMP_DROP, "热水温差[5-15]"},
      {kHotWaterTemplate, IDC_HOTWATER_EXTRA_FLOW_PERCENT, "循环附加流量占小时用量"},
      {kHotWaterTemplate, IDC_HOTWATER_FUEL_CONSUMPTION, "燃料消耗量"},
      {kHotWaterTemplate, IDC_HOTWATER_HOURLY_HEAT, "耗热量"},
      {kHotWaterTemplate, IDC_HOTWATER_FUEL_LIST, "燃料耗量"},  // no label: its group box
      {kHotWaterTemplate, IDC_HOTWATER_HOT_WATER, "热水"},
      {kOrificeTemplate, IDC_ORIFICE_HEAD_LOSS, "要减压力"},
      {kOrificeTemplate, IDC_ORIFICE_DIAMETER, "孔板直径Dj"},
      {kOrificeTemplate, IDC_ORIFICE_FLOW, "流量"},
      {kOrificeTemplate, IDC_ORIFICE_KNOWN_DIAMETER, "孔板直径"},
      {kOrificeTemplate, IDC_ORIFICE_CALCULATE, ""},  // a button speaks its own text
  };
  for (const auto& row : kNames) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(AccessibleNameOf(row.tmpl.controls, IndexOf(row.tmpl, row.id)), row.name);
  }
}

TEST(DialogUnitsTest, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    int a, b, c, result;
  } kCases[] = {
      {6, 15, 8, 11},    {12, 15, 8, 23},
      {-12, 15, 8, -23}, {12, -15, 8, -23},
      {7, 7, 4, 12},     {0, 9, 4, 0},
      {1, 1, 0, -1},     {2000000000, 3, 4, 1500000000},  // the product needs 64 bits
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.a << " * " << row.b << " / " << row.c);
    EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.result);
  }
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheLettersAndTheHeightOfTheFont) {
  GuiApplication();
  // Widths of "A..Za..z" and heights at 96 dpi: DejaVu Sans 10 pt 417 px and 15 px; 8 pt 353
  // px and 13 px.
  const DialogBaseUnits ten = MeasureDialogBaseUnits(QFont("DejaVu Sans", 10));
  EXPECT_EQ(ten.baseX, 8);
  EXPECT_EQ(ten.baseY, 15);
  const DialogBaseUnits eight = MeasureDialogBaseUnits(QFont("DejaVu Sans", 8));
  EXPECT_EQ(eight.baseX, 7);  // (353 / 26 + 1) / 2
  EXPECT_EQ(eight.baseY, 13);
  EXPECT_EQ(DialogRectToPixels({62, 25, 27, 12}, eight), QRect(109, 41, 47, 20));
}

TEST(DialogFontTest, DialogFacesAndUnknownFacesBecomeTheGeneralFont) {
  GuiApplication();
  const QString general =
      DesktopFamilies(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).front();
  for (const char* face : {"System", "MS Sans Serif", "MS Shell Dlg", "No Such Face 123", ""}) {
    SCOPED_TRACE(face);
    const QFont font = DialogFont(face, 10);
    EXPECT_EQ(font.family(), general);
    EXPECT_EQ(font.pointSize(), 10);
  }
  const QFont named = DialogFont("DejaVu Sans", 8);
  EXPECT_EQ(QFontInfo(named).family(), "DejaVu Sans");
  EXPECT_EQ(named.pointSize(), 8);
}

}  // namespace
