// AppendRunNotes: a chapter's parts on what its run warns of and on the design rules it
// leaves, in the words the dialogs show.
#pragma once

#include <vector>

#include "book/book.h"
#include "hotwater/hot_water_warnings.h"
#include "hotwater_demand/demand_design_rules.h"
#include "orifice/orifice_warnings.h"

// Nothing when the run gave no warning.
void AppendRunNotes(BookChapter& chapter, const std::vector<HotWaterWarning>& warnings);
void AppendRunNotes(BookChapter& chapter, const std::vector<OrificeWarning>& warnings);
void AppendRunNotes(BookChapter& chapter, const std::vector<DemandWarning>& warnings);
