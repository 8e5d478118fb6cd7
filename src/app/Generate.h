#pragma once

#include "design/Assignments.h"
#include "design/Design.h"
#include "design/Family.h"
#include "design/Values.h"
#include "model/MaaFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel::app {

// The number of wires a page's model of these values has, computed without building it (saturating);
// nothing for a page without a model (the model-text page, an unknown page).
std::optional<std::uint64_t> CountModelWires(std::string_view page, const design::TValues& values);

// Builds the model of one page from the values: refuses a frequency that leaves the wavelength
// undefined and a model above the wire ceiling before allocating anything, and a model that holds a
// number that is not finite (which MMANA could not read). Returns nullptr with a message in error
// when refused.
std::unique_ptr<TMAAFile> GenerateModel(std::string_view page, const design::TValues& values,
                                        std::string& error);
// The model of a design's active page.
std::unique_ptr<TMAAFile> GenerateModel(const design::TDesign& design, std::string& error);

// A wire count as a refusal states it: the number, or "более чем 5000000" for a count too large to
// be held (the generators' counts stop at the largest integer rather than overflow).
std::string WireCountText(std::uint64_t wires);

// The one road from values to a model: a design restored from the values as the window starts up
// (the active page included), its automatic name, then the active page's model. generate, analyse,
// sweep and the window's parameter plot all take it, so a point's model is the model generate writes.
// nullptr with a message in error when refused; applied (when given) receives the values the model
// was built from, after every correction.
std::unique_ptr<TMAAFile> BuildModel(const design::TAssignments& values, char separator, std::string& error,
                                     design::TValues* applied = nullptr);

// Sets a number field's value among the values (an integer field takes it rounded); false when name is
// not a number field.
bool WriteFieldValue(design::TAssignments& values, std::string_view name, double value);

// The model of one point of a parameter sweep: the values (the window's current ones, as
// TDesign::Assignments gives them) with the number field name set to value. applied (when given)
// receives the field's value after correction into its limits.
std::unique_ptr<TMAAFile> BuildPointModel(const design::TAssignments& values, std::string_view name,
                                          double value, char separator, std::string& error,
                                          double* applied = nullptr);

// The family of the points of the number field name over the values, for many points of one field (the
// window's parameter plot): what the points share is worked out once. nullptr with a message in error
// when name is not a number field.
std::shared_ptr<const design::TDesignFamily>
PointFamily(const design::TAssignments& values, std::string_view name, char separator, std::string& error);

// The model of one point of a family: the model BuildPointModel gives for the family's values and field.
// Const on the family, so the workers of a sweep share one.
std::unique_ptr<TMAAFile> BuildPointModel(const design::TDesignFamily& family, double value,
                                          std::string& error, double* applied = nullptr);

} // namespace zentrel::app
