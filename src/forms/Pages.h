#pragma once

#include "forms/AntennaType.h"
#include "forms/Design.h"

#include <span>
#include <string_view>

namespace zentrel::forms {

// Header controls of the main window that hold values (file name, frequency, radius, the two
// switches and the model name).
std::span<const ControlDesign> HeaderControls();

// The antenna pages in tab order (the model-text page is not among them), one per antenna type.
std::span<const PageDesign> AntennaPages();

// Page by tab sheet name, nullptr when there is none.
const PageDesign* FindPage(std::string_view name);
// Antenna type by its page's tab sheet name, nullptr when there is none.
const AntennaType* FindAntennaType(std::string_view page);

// Control of the header or of any page by component name, nullptr when there is none.
const ControlDesign* FindControl(std::string_view name);

} // namespace zentrel::forms
