#pragma once

#include "optimise/Search.h"

#include <span>
#include <string>

namespace zentrel::optimise {

// The log of a search as comma-separated lines (UTF-8, numbers with "." in every locale, "\n" ends a
// line), one per analysis, so a spreadsheet or a script can follow the search afterwards:
//   start,evaluation,stage,NAME…,goal,status,reason,agt,gain,fb,fr,efficiency,takeoff,r,x,swr_max,swr_F…
// with one swr_F column per band frequency F (MHz). The lines of different starts interleave as they
// are done; start and evaluation order them again. An empty field is a figure the analysis did not
// give, or a goal value the figures do not allow.

// The header line, with its "\n".
std::string LogHeader(std::span<const std::string> variableNames, std::span<const double> bandFrequencies);

// The line of one analysis, with its "\n"; swrColumns: the number of band frequencies of the header.
std::string LogLine(const TLogEntry& entry, std::size_t swrColumns);

} // namespace zentrel::optimise
