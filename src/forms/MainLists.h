#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zentrel::forms {

// The lists of the main window, by component name; most of them are columns of the control tables.

// The 56 length fields (the controls marked as lengths, in tab order): wavelengths while
// InLambdaBox is checked, metres otherwise.
std::span<const std::string_view> LengthEdits();
bool IsLengthEdit(std::string_view name);

// The unit of a field for the automatic name, empty when it has none.
std::string_view EditUnitOf(std::string_view field);

// The automatic/manual value pairs: the fields placed beside the last item of a radio group.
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
// The button's hint in the chosen language.
std::string CalculateHintText(const CalculateButton& button);

enum class SettingType { Integer, String, Double, Bool };
struct SettingEntry {
  std::string_view name;
  SettingType type;
};
// The 135 stored control values, in the order they are read and written, with the type each
// control's kind gives.
std::span<const SettingEntry> SettingsOrder();

} // namespace zentrel::forms
