// The worked examples of the verification report: each case's inputs, where its figures come
// from, and the figures stated for it (the program's single-precision results, compared exactly).
#pragma once

#include <array>

#include "hotwater/hot_water_design.h"
#include "hotwater_demand/hot_water_demand.h"
#include "orifice/orifice_plate_design.h"
#include "tests/support/example_design.h"

// A hot-water case: the opening values with Qmax = 10 m3/h and the fuel's presets, changed by
// `setup`; for steam, the saturated-steam table's row at its absolute pressure as one reads it.
struct HotWaterExample {
  const char* title;
  const char* source;
  void (*setup)(HotWaterDesign&);
  int fuel;
  double tableSaturationTemp;  // °C
  double tableLatentHeat;      // kJ/kg
  std::array<float, 5> stated;  // Q kW, G, F m2, Qx + Qf m3/h, Gr
};

// A design hourly hot-water demand: the opening values changed by `setup`; ρr as one reads it
// from the density table of water at tr.
struct DemandExample {
  const char* title;
  const char* source;
  void (*setup)(HotWaterDemand&);
  double tableDensity;          // kg/L
  std::array<float, 4> stated;  // qrh L/h, qrh m3/h, Qh kJ/h, Qh kW
};

struct OrificeExample {
  const char* title;
  const char* source;
  OrificePlateDesign inputs;  // the result field as the form opens (0)
  double upstreamInner;       // mm, D of D1 from the nominal-diameter table
  double downstreamInner;     // mm, of D2
  float stated;               // the bore in mode 0, the head loss in mode 1
};

inline constexpr const char* kDesignExample = "设计算例（对话框打开时的值，热水用量 10 m3/h）";

inline const HotWaterExample kHotWaterExamples[] = {
    {"蒸汽，容积式加热器，煤", kDesignExample, [](HotWaterDesign&) {}, 0, 133.5, 2164.1,
     {581.94446f, 1113.2804f, 16.176846f, 6.5f, 200.32512f}},
    {"蒸汽，即热式加热器，重油", kDesignExample,
     [](HotWaterDesign& d) { d.m_heaterKind = 1; }, 1, 133.5, 2164.1,
     {581.94446f, 1113.2804f, 16.538282f, 6.5f, 83.46162f}},
    {"高温热水，容积式加热器，城市煤气", kDesignExample,
     [](HotWaterDesign& d) { d.m_mediumKind = 1; }, 2, 0, 0,
     {581.94446f, 28750.0f, 35.409317f, 6.5f, 98.03647f}},
    {"高温热水，即热式加热器，电", kDesignExample,
     [](HotWaterDesign& d) {
       d.m_mediumKind = 1;
       d.m_heaterKind = 1;
     },
     4, 0, 0, {581.94446f, 28750.0f, 47.334606f, 6.5f, 785.35016f}},
    {"非整数输入：高温热水 102/75 °C，容积式，天然气", "逐项改动的算例",
     SetNonRoundInputs,
     3, 0, 0, {563.13605f, 20608.002f, 13.664011f, 5.5296006f, 72.86957f}},
};

inline const DemandExample kDemandExamples[] = {
    {"宿舍 500 床，80 L/(床·d)，Kh = 3.5，T = 24 h",
     "GB 50015-2019 考试资料的算例：qrh = 5833 L/h，ρr = 0.9832 kg/L",
     [](HotWaterDemand& d) {
       d.m_users = 500;
       d.m_quota = 80;
       d.m_hourlyFactor = 3.5f;
     },
     0.98320, {5833.3335f, 5.8333335f, 1320761.4f, 366.87817f}},
    {"1200 人，60 L/(人·d)，Kh = 2.8，热水 55 °C、冷水 5 °C，Cγ = 1.15", "逐项改动的算例",
     [](HotWaterDemand& d) {
       d.m_users = 1200;
       d.m_quota = 60;
       d.m_hourlyFactor = 2.8f;
       d.m_hotTemp = 55;
       d.m_coldTemp = 5;
       d.m_lossFactor = 1.15f;
     },
     0.98569, {8400.0f, 8.4f, 1993381.5f, 553.7171f}},
};

constexpr OrificePlateDesign Plate(int solveFor, int d1, int d2, float flow, float headLoss,
                                   float bore) {
  OrificePlateDesign d;
  d.m_solveFor = solveFor;
  d.m_upstreamDN = d1;
  d.m_downstreamDN = d2;
  d.m_flow = flow;
  d.m_headLoss = headLoss;
  d.m_orificeDiameter = bore;
  return d;
}

inline const OrificeExample kOrificeExamples[] = {
    {"DN150，25 L/s，减压 10 mH2O：求孔径", "设计算例（对话框打开时的值）",
     Plate(0, 150, 150, 25.0f, 10.0f, 0.0f), 155.0, 155.0, 58.050316f},
    {"同一孔板，已知孔径 58.050316 mm：求减压值", "设计算例的反算",
     Plate(1, 150, 150, 25.0f, 0.0f, 58.050316f), 155.0, 155.0, 10.000002f},
    {"板后管径 DN100 决定流速：求孔径", "逐项改动的算例",
     Plate(0, 150, 100, 25.0f, 10.0f, 0.0f), 155.0, 105.0, 81.15959f},
    {"板前管径 DN100 决定面积比：求孔径", "逐项改动的算例",
     Plate(0, 100, 150, 25.0f, 10.0f, 0.0f), 105.0, 155.0, 39.32441f},
    {"DN100 支管，10 L/s，孔径 40 mm：求减压值", "消火栓支管的算例",
     Plate(1, 100, 100, 10.0f, 0.0f, 40.0f), 105.0, 105.0, 7.0452213f},
};
