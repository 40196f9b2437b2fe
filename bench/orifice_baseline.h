// The orifice calculation written out in one function, as the yardstick for CalculateOrifice.
#pragma once

#include "orifice/calculate_orifice.h"

// The same arithmetic as CalculateOrifice, with the table search and every formula inline.
OrificeOutcome CalculateOrificeBaseline(OrificePlateDesign& d);
