#pragma once

#include "design/Catalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrel::design {

// The values a start-up applies to a design: at most one per control, and the active page. The order
// they were given in does not count: they are applied in the order the settings store them
// (TDesign::Load), so InLambdaBox comes before the lengths it converts. The window's settings, the
// command line's -s and a settings file all become one of these, and so does a point of a sweep.
class TAssignments {
public:
  TAssignments();

  void SetPage(int index) { page_ = index; }
  std::optional<int> Page() const { return page_; }

  // A number for a number field, a check box (0 or 1) or a radio group (the item); a text for a text
  // field. A later value of the same control replaces the earlier one.
  void SetNumber(TControlId id, double value);
  void SetText(TControlId id, std::string text);
  // By component name; false for a name that is no control (or no control of that sort).
  bool SetNumber(std::string_view name, double value);
  bool SetText(std::string_view name, std::string text);

  bool IsSet(TControlId id) const { return state_[id] != kUnset; }
  bool IsSet(std::string_view name) const;
  std::optional<double> Number(TControlId id) const {
    return state_[id] == kNumber ? std::optional<double>(numbers_[id]) : std::nullopt;
  }
  bool HoldsText(TControlId id) const { return state_[id] == kText; }
  bool HoldsNumber(TControlId id) const { return state_[id] == kNumber; }
  // The number of a control that holds one (HoldsNumber).
  double NumberAt(TControlId id) const { return numbers_[id]; }
  const std::string* Text(TControlId id) const;

  // The values of later on top of these.
  void Merge(const TAssignments& later);

  // The same page and the same values (texts compared in the order they were set).
  bool operator==(const TAssignments& other) const = default;

  // Calls f(id) for each assigned control, in the order the settings store them.
  template <class F> void ForEachInStoredOrder(F&& f) const {
    for (const TControlId id : TCatalog::Get().StoredOrder()) {
      if (IsSet(id)) {
        f(id);
      }
    }
  }

private:
  friend class TDesign; // applies the values in one pass

  static constexpr std::uint8_t kUnset = 0;
  static constexpr std::uint8_t kNumber = 1;
  static constexpr std::uint8_t kText = 2;

  std::optional<int> page_;
  std::vector<std::uint8_t> state_; // by control
  std::vector<double> numbers_;     // by control
  std::vector<std::pair<TControlId, std::string>> texts_;
};

} // namespace zentrel::design
