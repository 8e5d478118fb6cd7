#pragma once

#include "forms/Design.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::forms {

// The lists of the main window, by component name; most of them are columns of the control tables.

// The length fields (the controls marked as lengths, in tab order): wavelengths while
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
// The buttons beside the fields that have a calculate hint, in tab order.
std::span<const CalculateButton> CalculateButtons();
// The name of the calculate button of a field: "Edit" becomes "CalculateBtn".
std::string CalculateButtonName(std::string_view field);
// The button's hint in the chosen language.
std::string CalculateHintText(const CalculateButton& button);

enum class SettingType { Integer, String, Double, Bool };
struct SettingEntry {
  std::string_view name;
  SettingType type;
};
// The stored values, in the order they are read and written, with the type each control's kind
// gives: the active page, the calculator's state, the header, then each page's values.
std::span<const SettingEntry> SettingsOrder();
// The order in which a page's values are stored (PageDesign::storedOrder).
std::vector<std::string_view> StoredOrder(const PageDesign& page);

} // namespace zentrel::forms
