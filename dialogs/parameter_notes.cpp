// The parameter-selection notes of the hot-water tool.
#include "dialogs/parameter_notes.h"

#include <string_view>

namespace {

// 71 dashes and the line end: as long as a row of the K table.
constexpr std::string_view kSeparator =
    "-----------------------------------------------------------------------\n";

// The lines after the title, each with its line end. Columns line up when a Chinese character
// takes two columns and a TAB moves to the next multiple of eight.
constexpr std::string_view kLines[] = {
    "[]号内的数字为参数范围\n",
    kSeparator,
    "容积式热交换器传热系数：\n",
    "蒸汽压力<=0.07MPa时  钢盘管640-698   铜盘管756-814\n",
    "         >0.07MPa时  钢盘管698-756   铜盘管814-872\n",
    "热水温度70-150°C时  钢盘管326-349   铜盘管384-407\n",
    kSeparator,
    "快速式热交换器传热系数：\n",
    "浮头式          汽-水式890-1200\n",
    "半即热式        汽-水式3000         水-水式1500-2100\n",
    "波纹管类容积式  汽-水式2800-4200    水-水式2000-3000\n",
    "板式            汽-水式4200-6500    水-水式3500-5000\n",
    "螺旋板式                            水-水式3000-4500\n",
    kSeparator,
    "快速热交换器传热系数概略值K[W/m2.°C]\n",
    "被加热水流速      热媒为水时热媒流速            热媒为蒸汽时压力(MPa)\n",
    "  (m/s)       0.5   0.75  1.0   1.5   2.0       <=0.1         >0.1 \n",
    kSeparator,
    "0.5           1105  1279  1400  1512  1628     2733/2152      2558/2035\n",
    "0.75          1244  1454  1570  1745  1919     3431/2675      3198/2500\n",
    "1.0           1337  1570  1745  1977  2210     3954/3082      3663/2908\n",
    "1.5           1512  1803  2035  2326  2558     4536/3722      4187/3489\n",
    "2.0           1628  1977  2210  2558  2849         /4361          /4129\n",
    kSeparator,
    "燃料参数：\n",
    "燃料名称   单位     发热量(W)        加热器效率%\n",
    "煤          kg      4648-6973            35-65\n",
    "重油   \t    kg      11621                50-70\n",
    "城市煤气    m3      4183-12783           65-75\n",
    "天然气      m3      9297-12783           65-75\n",
    "电力        kW      988                  70-80\n",
    kSeparator,
};

}  // namespace

std::string ParameterNotes() {
  std::string notes = "参数选择说明\n";
  for (std::string_view line : kLines) notes += line;
  return notes;
}
