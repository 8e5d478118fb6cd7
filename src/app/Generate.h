#pragma once

#include "forms/ValueSnapshot.h"
#include "model/MaaFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zentrel::app {

// Builds the model of one page from the values: refuses a frequency that leaves the wavelength
// undefined and a model above the wire ceiling before allocating anything, and a model that holds a
// number that is not finite (which MMANA could not read). Returns nullptr with a message in error
// when refused.
std::unique_ptr<TMAAFile> GenerateModel(std::string_view page, const forms::TValueSnapshot& values,
                                        std::string& error);

// A wire count as a refusal states it: the number, or "более чем 5000000" for a count too large to
// be held (the generators' counts stop at the largest integer rather than overflow).
std::string WireCountText(std::uint64_t wires);

} // namespace zentrel::app
