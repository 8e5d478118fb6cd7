#pragma once

#include "forms/ValueSnapshot.h"
#include "model/MaaFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace zentrel {

// Gives a control a value from text, as the number fields would take it: numbers are corrected
// into the field's limits, radio items and check boxes must be valid. Returns false with a message
// in error (and changes nothing) for an unknown control or a text that does not parse.
bool AssignControlText(forms::TValueSnapshot& values, std::string_view name, std::string_view text,
                       std::string& error);

// Reads a control's value from text: numbers (either "." or "," as the decimal separator), 0/1 for
// check boxes, item indices for radio groups, one line for text fields. The number is not corrected.
// Returns false with a message in error for a text that does not parse.
bool ParseControlText(const forms::ControlDesign& control, std::string_view text, double& number,
                      std::string& error);

// Corrects a number into a field's limits: the sign rule of an unsigned field, then the limits of a
// limited field (the fields of the main window never wrap).
double CorrectFieldValue(const forms::ControlDesign& control, double value);

// Builds the model of one page from the values: refuses a frequency that leaves the wavelength
// undefined and a model above the wire ceiling before allocating anything, and a model that holds a
// number that is not finite (which MMANA could not read). Returns nullptr with a message in error
// when refused.
std::unique_ptr<TMAAFile> GenerateModel(std::string_view page, const forms::TValueSnapshot& values,
                                        std::string& error);

} // namespace zentrel
