#pragma once

#include "forms/Design.h"

#include <span>
#include <string_view>

namespace zentrel::forms {

// Header controls of the main window that hold values (file name, frequency, radius, the two
// switches and the model name).
std::span<const ControlDesign> HeaderControls();

// The nine antenna pages in tab order (the model-text page is not among them).
std::span<const PageDesign> AntennaPages();

// Page by tab sheet name, nullptr when there is none.
const PageDesign* FindPage(std::string_view name);

// Control of the header or of any page by component name, nullptr when there is none.
const ControlDesign* FindControl(std::string_view name);

// Designs of the individual pages; each lives in its own file.
const PageDesign& SpaceRhombicPage();
const PageDesign& RhombicPage();
const PageDesign& CGDPage();
const PageDesign& LinearLatticePage();
const PageDesign& EllipticPage();
const PageDesign& RhombOnScreenPage();
const PageDesign& ZigzagPage();
const PageDesign& HelixPage();
const PageDesign& TWAPage();

} // namespace zentrel::forms
