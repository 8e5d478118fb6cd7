#pragma once

#include "app/MainFormModel.h"
#include "forms/ValueSnapshot.h"
#include "model/MaaFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace zentrel::app {

// Starts the main window's rules from stored settings as the window starts up (the active page
// included), composes the automatic name and builds the active page's model. The one road from
// settings to a model: generate, analyse, sweep and the window's parameter plot all take it, so a
// point's model is the model generate writes. nullptr with a message in error when refused; view
// (when given) hears what start-up reports; applied (when given) receives the values the model was
// built from, after every correction.
std::unique_ptr<TMAAFile> BuildModelFromSettings(const TMemorySettings& store, char separator,
                                                 std::string& error, TMainFormView* view = nullptr,
                                                 forms::TValueSnapshot* applied = nullptr);

// Writes a number as the stored setting of a number field (an integer field takes it rounded);
// false when name is not a stored number field.
bool WriteFieldValue(TMemorySettings& store, std::string_view name, double value);

// The model of one point of a parameter sweep: the settings (the window's current ones, as
// TMainFormModel::WriteSettings writes them) with the number field name set to value. applied (when
// given) receives the field's value after correction into its limits.
std::unique_ptr<TMAAFile> BuildPointModel(const TMemorySettings& settings, std::string_view name,
                                          double value, char separator, std::string& error,
                                          double* applied = nullptr);

} // namespace zentrel::app
