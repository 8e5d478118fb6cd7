#pragma once

#include "design/Values.h"
#include "forms/Design.h"

#include <string>
#include <string_view>

namespace zentrel::app {

// Gives a control a value from text, as the number fields would take it: numbers are corrected
// into the field's limits, radio items and check boxes must be valid. Returns false with a message
// in error (and changes nothing) for an unknown control or a text that does not parse.
bool AssignControlText(design::TValues& values, std::string_view name, std::string_view text,
                       std::string& error);

// Reads a control's value from text: numbers (either "." or "," as the decimal separator), 0/1 for
// check boxes, item indices for radio groups, one line for text fields. The number is not corrected.
// Returns false with a message in error for a text that does not parse.
bool ParseControlText(const forms::ControlDesign& control, std::string_view text, double& number,
                      std::string& error);

// Corrects a number into a field's limits: the sign rule of an unsigned field, then the limits of a
// limited field (the fields of the main window never wrap).
double CorrectFieldValue(const forms::ControlDesign& control, double value);

} // namespace zentrel::app
