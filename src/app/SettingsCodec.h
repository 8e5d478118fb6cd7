#pragma once

#include "app/SettingsStore.h"
#include "design/Assignments.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {

// The stored values of the settings: integers, texts, and doubles as 8 bytes of little-endian IEEE
// 754 whatever the machine's byte order.
TStoredValue StoredInteger(std::int64_t v);
TStoredValue StoredString(std::string v);
TStoredValue StoredDouble(double v);
// The double of an 8-byte binary value; nothing for any other value.
std::optional<double> StoredToDouble(const TStoredValue& v);
// A stored integer or double of that name; nothing when the store holds none of that type.
std::optional<std::int64_t> ReadStoredInteger(const TSettingsStore& store, std::string_view name);
std::optional<double> ReadStoredDouble(const TSettingsStore& store, std::string_view name);

// What a settings store holds for the window, decoded in the settings order: the values a design
// restores, the calculator's state, and every value that could not be taken, with why (that value is
// left out, so start-up goes on with the designed one).
struct TDecodedSettings {
  design::TAssignments values;
  std::optional<std::string> calculatorState;
  std::vector<TSettingProblem> problems;
  // Values that were taken changed (a text of several lines as one line), with what was changed.
  std::vector<TSettingProblem> warnings;
};
TDecodedSettings DecodeSettings(const TSettingsStore& store);

// Writes the values (the active page and every control that has one) and the calculator's state in the
// settings order.
void EncodeSettings(const design::TAssignments& values, std::string_view calculatorState,
                    TSettingsStore& store);

} // namespace zentrel::app
