// The notes of the design hourly hot-water demand tool, shown on "说明": how the standard has
// the hourly factor Kh chosen.
#pragma once

#include <string>

// The lines of notes, each ending in "\n" (UTF-8). Built anew on every call.
std::string DemandNotes();
