// A chapter's notes: the warnings of its run and the design rules its inputs leave, numbered in
// the run's order, each printed at the step whose value it concerns and all listed again at the
// chapter's end; a result that a note undoes carries the note's number.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/chapter_parts.h"
#include "hotwater/hot_water_warnings.h"
#include "hotwater_demand/demand_design_rules.h"
#include "orifice/orifice_warnings.h"

// "提示2：蒸汽压力1.2 MPa高于……。": note `index` (0-based) of a run.
std::string NumberedNote(std::size_t index, const std::string& text);

// The notes of `warnings` that concern step `step`, by stepOf(warning), after that step's lines.
template <class Warnings, class StepOf>
void AppendStepNotes(std::vector<BookBlock>& blocks, const Warnings& warnings, int step,
                     StepOf stepOf) {
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    if (stepOf(warnings[i]) == step) {
      blocks.push_back(NoteBlock(NumberedNote(i, BookWarningText(warnings[i]))));
    }
  }
}

// A result's mark for the notes (0-based) that undo it ("（见提示1、3）"); empty for none.
std::string NoteMark(const std::vector<std::size_t>& notes);

// The warning's sentence as the book words it (report/warning_text.h).
std::string BookWarningText(const HotWaterWarning& warning);
std::string BookWarningText(const OrificeWarning& warning);
std::string BookWarningText(const DemandWarning& warning);

// The chapter's list of notes: the calculation's own under one heading, the design rules' under
// another; nothing when the run gave none.
void AppendRunNotes(BookChapter& chapter, const std::vector<HotWaterWarning>& warnings);
void AppendRunNotes(BookChapter& chapter, const std::vector<OrificeWarning>& warnings);
void AppendRunNotes(BookChapter& chapter, const std::vector<DemandWarning>& warnings);
