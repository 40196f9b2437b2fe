// How GB 50015-2019 has Kh chosen for full-day central supply.
#include "dialogs/demand_notes.h"

// Builds one fixed text, line by line; each piece ends with its own line break, and a point's
// further lines are indented by blanks to stand under its text.
std::string DemandNotes() {
  std::string notes = "小时变化系数Kh的选用（GB 50015-2019 第6.4.1条）\n";
  notes += " 1、Kh按热水用水定额和用水计算单位数由表6.4.1选用：定额高、\n";
  notes += "    使用人（床）数多时取低值，反之取高值；\n";
  notes += " 2、使用人（床）数小于或等于表中下限值时取上限值，大于或等于\n";
  notes += "    上限值时取下限值；\n";
  notes += " 3、介于上下限之间时，以热水用水定额与用水计算单位数的乘积\n";
  notes += "    为变量，用内插法求得；\n";
  notes += " 4、表6.4.1中未列入的建筑物（如办公楼、公共浴室等），其Kh\n";
  notes += "    可按表3.2.2中给水的小时变化系数选用。\n";
  notes += "热水用水定额qr按60度计；全日供应时T一般取24h。\n";
  return notes;
}
