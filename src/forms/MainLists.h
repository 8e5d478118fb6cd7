#pragma once

#include <span>
#include <string_view>

namespace zentrel::forms {

// The fixed lists of the main window, by component name.

// The 56 length fields: wavelengths while InLambdaBox is checked, metres otherwise.
std::span<const std::string_view> LengthEdits();
bool IsLengthEdit(std::string_view name);

struct EditUnit {
  std::string_view field;
  std::string_view unit;
};
// The fixed units of the automatic model name (25 fields).
std::span<const EditUnit> EditUnits();
// The unit of a field for the automatic name, empty when it has none.
std::string_view EditUnitOf(std::string_view field);

struct ValuePair {
  std::string_view group; // radio group whose last item means "entered by hand"
  std::string_view field;
};
std::span<const ValuePair> ValuePairs();

struct CalculateButton {
  std::string_view button;
  std::string_view hint;
  std::string_view field;
};
std::span<const CalculateButton> CalculateButtons();

enum class SettingType { Integer, String, Double, Bool };
struct SettingEntry {
  std::string_view name;
  SettingType type;
};
// The 135 stored control values, in the order they are read and written.
std::span<const SettingEntry> SettingsOrder();

// The ten window placement values, in the order they are written.
std::span<const std::string_view> PlacementValueNames();

} // namespace zentrel::forms
