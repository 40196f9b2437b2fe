// The conditions of a calculated orifice case that its user must know of: a result that is not
// a finite number, and the input that makes it so; a pipe or a bore against the design rules for
// a plate. Numbers only; the words are composed by whoever shows them.
#pragma once

#include <vector>

#include "orifice/orifice_plate_design.h"

// The inputs and results a warning names.
enum class OrificeQuantity : unsigned char {
  Flow = 0,
  HeadLoss = 1,
  OrificeDiameter = 2,
  UpstreamDN = 3,
};

// What `value` holds for each kind.
enum class OrificeWarningKind : unsigned char {
  InputNotFinite = 1,    // the input `quantity` is infinite or NaN: its value
  ZeroFlow = 2,          // the velocity is 0: the flow (L/s)
  NegativeHeadLoss = 3,  // the bore for a negative head (mH2O) has no solution: the head
  ZeroBore = 4,          // a plate without a bore: the bore (mm)
  ResultNotFinite = 5,   // the result `quantity` is beyond the float range: its value
  // Design rules (orifice_design_rules.h), each with its limit: D1 below the least nominal size;
  // the bore below a share of D, below the least bore, or not below D (a plate that takes no
  // head away).
  UpstreamBelowMinimum = 6,
  BoreBelowShareOfPipe = 7,
  BoreBelowMinimum = 8,
  BoreNotBelowPipe = 9,
};

// Where a design rule is written; None for a warning of the calculation itself.
enum class OrificeRuleSource : unsigned char {
  None = 0,
  Gb50974Clause10_3_1 = 1,  // GB 50974-2014 第10.3.1条
};

// A design rule's limit as the case meets it.
struct OrificeLimit {
  double bound = 0;      // in the value's unit: the nominal size, or mm
  double pipeInner = 0;  // D, mm, where the bound is a share of it
  double percent = 0;    // that share, %; 0 for a bound of its own
};

struct OrificeWarning {
  OrificeWarningKind kind;
  OrificeQuantity quantity;
  double value;
  OrificeLimit limit = {};  // a design rule's; zeros for the calculation's warnings
  OrificeRuleSource source = OrificeRuleSource::None;

  // A note that the design breaks a rule, where the calculation itself holds.
  bool IsDesignRule() const { return source != OrificeRuleSource::None; }
};

// The warnings of a case CalculateOrifice has Calculated: those of its result, then the design
// rules' notes (AddOrificeDesignNotes). Each stands for the one result of the case's mode. The
// result's warnings are there only when it is not a finite number, as for nearly no case. No
// result can be negative: the bore is a square root, the head loss a square times a square.
std::vector<OrificeWarning> OrificeRunWarnings(const OrificePlateDesign& calculated);
