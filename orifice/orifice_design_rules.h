// The rules an orifice plate is designed by (GB 50974-2014 第10.3.1条), one rule a row: the pipe
// it sits in, the least bore, and a bore that takes head away at all.
#pragma once

#include <vector>

#include "orifice/orifice_plate_design.h"
#include "orifice/orifice_warnings.h"

enum class OrificeBound : unsigned char {
  AtLeast,  // the value is to be at least the limit
  Below,    // the value is to stay below the limit
};

enum class OrificeLimitUnit : unsigned char {
  Own,            // the value's own unit: the nominal size, or mm
  PercentOfPipe,  // % of D, the inner diameter of the pipe before the plate
};

enum class OrificeModes : unsigned char {
  Both,       // the bore computed (mode 0) or given (mode 1), D1 in either
  BoreGiven,  // mode 1 only
};

struct OrificeDesignRule {
  OrificeQuantity quantity;  // D1's nominal size or the bore
  OrificeBound bound;
  double limit;
  OrificeLimitUnit unit;
  OrificeModes modes;
  OrificeRuleSource source;
  OrificeWarningKind kind;  // the sentence that tells it
};

// Clause 10.3.1 fits a plate only into a pipe of at least DN50, with a bore of at least 30 % of
// the pipe's diameter and at least 20 mm. A bore as wide as the pipe takes no head away, which
// only a given bore can be: a head of 0 yields it as the computed one.
inline constexpr OrificeDesignRule kOrificeDesignRules[] = {
    {OrificeQuantity::UpstreamDN, OrificeBound::AtLeast, 50, OrificeLimitUnit::Own,
     OrificeModes::Both, OrificeRuleSource::Gb50974Clause10_3_1,
     OrificeWarningKind::UpstreamBelowMinimum},
    {OrificeQuantity::OrificeDiameter, OrificeBound::AtLeast, 30, OrificeLimitUnit::PercentOfPipe,
     OrificeModes::Both, OrificeRuleSource::Gb50974Clause10_3_1,
     OrificeWarningKind::BoreBelowShareOfPipe},
    {OrificeQuantity::OrificeDiameter, OrificeBound::AtLeast, 20, OrificeLimitUnit::Own,
     OrificeModes::Both, OrificeRuleSource::Gb50974Clause10_3_1,
     OrificeWarningKind::BoreBelowMinimum},
    {OrificeQuantity::OrificeDiameter, OrificeBound::Below, 100, OrificeLimitUnit::PercentOfPipe,
     OrificeModes::BoreGiven, OrificeRuleSource::Gb50974Clause10_3_1,
     OrificeWarningKind::BoreNotBelowPipe},
};

// Appends to the warnings of a case CalculateOrifice has Calculated the notes of the rules it
// breaks in its mode, in the table's order. A value that is not a number breaks none, and a
// quantity that a warning of the calculation already names (a zero or infinite bore) gets no
// note besides.
void AddOrificeDesignNotes(const OrificePlateDesign& calculated,
                           std::vector<OrificeWarning>& warnings);
