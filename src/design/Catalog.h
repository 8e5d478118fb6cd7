#pragma once

#include "forms/AntennaType.h"
#include "forms/Design.h"
#include "model/NumberFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zentrel::design {

// A control of the header or of a page, numbered once: the header first, then each page's table in
// tab order. A page's controls are a block of consecutive numbers, so a field's number is the page's
// first number plus the field's row.
using TControlId = std::uint16_t;

// What a control does when its value changes, besides telling the window.
struct THandler {
  enum class Kind : std::uint8_t {
    Name,        // the automatic name follows
    InLambda,    // the metre/wavelength switch
    AutoCaption, // the switch of the automatic name
    Frequency,   // the working frequency
    ValuePair,   // a radio group whose last item is entered by hand
    Page,        // a rule of the page's module
  };
  Kind kind = Kind::Name;
  forms::AntennaType::RuleProc proc = nullptr; // Page: the rule
  std::size_t block = 0;                       // Page: the page's first control
};

// The number state of a field as the window's fields keep it.
struct TNumberState {
  double value = 0;
  double min = 0;
  double max = 0;
  bool limited = false;
  bool isSigned = false;
  bool integer = false;
  FixedPattern pattern{}; // the display pattern of a float field
};

// Every control of the window, numbered, with what the rules need to know of it: built once from the
// design tables and the registry of antenna types.
class TCatalog {
public:
  static const TCatalog& Get() {
    static const TCatalog catalog;
    return catalog;
  }

  std::size_t Size() const { return controls_.size(); }
  const forms::ControlDesign& Control(TControlId id) const { return *controls_[id]; }
  std::optional<TControlId> Find(std::string_view name) const;

  // Antenna pages are numbered from 1, as the window's tabs (0 is the model-text page).
  std::size_t PageCount() const { return types_.size(); }
  const forms::AntennaType& Type(std::size_t page) const { return *types_[page - 1]; }
  std::size_t Block(std::size_t page) const { return blocks_[page - 1]; }
  // The number of the page of this tab sheet name; nothing for the model-text page or an unknown one.
  std::optional<std::size_t> FindPage(std::string_view name) const;
  // The page of a control, 0 for the header.
  std::size_t PageOf(TControlId id) const { return pageOf_[id]; }

  // The slot of a text control among the texts, -1 for any other control.
  int TextSlot(TControlId id) const { return textSlots_[id]; }
  std::size_t TextCount() const { return texts_.size(); }
  TControlId TextControl(std::size_t slot) const { return texts_[slot]; }

  // The controls in the order their values are stored (forms::SettingsOrder without the page and the
  // calculator).
  std::span<const TControlId> StoredOrder() const { return stored_; }
  // A control's place in StoredOrder.
  std::size_t StoredPosition(TControlId id) const { return storedPosition_[id]; }
  // The part of StoredOrder that holds the header's controls (page 0) or a page's: the values of each
  // are stored together.
  std::span<const TControlId> StoredOrderOf(std::size_t page) const;
  // The length fields, in tab order.
  std::span<const TControlId> Lengths() const { return lengths_; }
  const THandler& HandlerOf(TControlId id) const { return handlers_[id]; }
  // The hand-entered field of a value pair's group, or of the group of a pair's field; none otherwise.
  std::optional<TControlId> PairFieldOf(TControlId group) const;
  std::optional<TControlId> PairGroupOf(TControlId field) const;

  // The designed state: values (texts aside) and the number fields' limits.
  const std::vector<TNumberState>& Designed() const { return designed_; }

private:
  TCatalog();

  std::vector<const forms::ControlDesign*> controls_;
  std::unordered_map<std::string_view, TControlId> ids_;
  std::vector<const forms::AntennaType*> types_;
  std::vector<std::size_t> blocks_;
  std::vector<std::size_t> pageOf_;
  std::vector<int> textSlots_;
  std::vector<TControlId> texts_;
  std::vector<TControlId> stored_;
  std::vector<std::size_t> storedPosition_;
  std::vector<std::size_t> storedStart_; // by page, 0 the header
  std::vector<TControlId> lengths_;
  std::vector<THandler> handlers_;
  std::vector<std::pair<TControlId, TControlId>> pairs_; // group, field
  std::vector<TNumberState> designed_;
};

} // namespace zentrel::design
