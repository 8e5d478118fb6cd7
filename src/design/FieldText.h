#pragma once

#include "model/NumberFormat.h"

#include <string>

namespace zentrel::design {

// A number as a field shows it, by its display pattern. A sweep or an optimiser shows the same numbers
// point after point, so the texts of the last numbers are kept (per thread) and reused.
void AppendFieldText(std::string& out, double value, const FixedPattern& pattern, char separator);

// What a field reads back from the text it shows: the value rounded to its display pattern.
double ShownValue(double value, const FixedPattern& pattern);

} // namespace zentrel::design
