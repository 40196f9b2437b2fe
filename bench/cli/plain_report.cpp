// The yardstick for tavo-calc as a whole process: a program that links only the standard
// library and prints a hot-water summary of the same lines, labels and size.
#include <cmath>
#include <cstdio>

namespace {

struct Line {
  const char* label;
  float value;  // NaN for a heading
  const char* unit;
};

constexpr float kHeading = NAN;

constexpr Line kLines[] = {
    {"热水计算", kHeading, ""},
    {"基本参数", kHeading, ""},
    {"  热水用量: ", 0, " m3/h"},
    {"  热水温度: ", 60, " 度"},
    {"  冷水温度: ", 10, " 度"},
    {"热媒型式: 蒸汽", kHeading, ""},
    {"  蒸汽压力: ", 0.2f, " MPa (表压)"},
    {"  进水温度: ", 90, " 度"},
    {"  出水温度: ", 70, " 度"},
    {"加热面积计算参数", kHeading, ""},
    {"  水垢系数ε: ", 0.7f, ""},
    {"  传热系数K: ", 600, " W/平米.度"},
    {"  热损系数C: ", 1.15f, ""},
    {"加热方式: 容积式", kHeading, ""},
    {"循环流量及扬程参数", kHeading, ""},
    {"  热损占小时耗热: ", 10, " %"},
    {"  热水温差[5-15]： ", 10, " 度"},
    {"  循环附加流量占小时用量: ", 15, " %"},
    {"燃料耗量: 煤", kHeading, ""},
    {"  发热量: ", 5810, " W"},
    {"  加热器效率: ", 50, " %"},
    {"结果", kHeading, ""},
    {"  耗热量: ", 0, " kW"},
    {"  热媒耗量: ", 0, " kg/h"},
    {"  传热面积: ", 0, " m2"},
    {"  循环流量: ", 0, " m3/h"},
    {"  燃料消耗量： ", 0, " kg"},
};

}  // namespace

int main() {
  for (const Line& line : kLines) {
    if (std::isnan(line.value)) {
      std::printf("%s\n", line.label);
    } else {
      std::printf("%s%g%s\n", line.label, static_cast<double>(line.value), line.unit);
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
