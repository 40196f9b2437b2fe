// The conditions of a calculated orifice case that its user must know of: a result that is not
// a finite number, and the input that makes it so. Numbers only; the words are composed by
// whoever shows them.
#pragma once

#include <vector>

#include "orifice/orifice_plate_design.h"

// The inputs and results a warning names.
enum class OrificeQuantity : unsigned char {
  Flow = 0,
  HeadLoss = 1,
  OrificeDiameter = 2,
};

// What `value` holds for each kind.
enum class OrificeWarningKind : unsigned char {
  InputNotFinite = 1,    // the input `quantity` is infinite or NaN: its value
  ZeroFlow = 2,          // the velocity is 0: the flow (L/s)
  NegativeHeadLoss = 3,  // the bore for a negative head (mH2O) has no solution: the head
  ZeroBore = 4,          // a plate without a bore: the bore (mm)
  ResultNotFinite = 5,   // the result `quantity` is beyond the float range: its value
};

struct OrificeWarning {
  OrificeWarningKind kind;
  OrificeQuantity quantity;
  double value;
};

// The warnings of a case CalculateOrifice has Calculated; each stands for the one result of the
// case's mode. Empty when that result is a finite number, as it is for nearly every case. No
// result can be negative: the bore is a square root, the head loss a square times a square.
std::vector<OrificeWarning> OrificeRunWarnings(const OrificePlateDesign& calculated);
