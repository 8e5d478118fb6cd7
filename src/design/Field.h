#pragma once

#include "forms/Design.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zentrel::design {

using forms::ControlKind;

// A control of a page, known when the program is compiled: its row in the page's table and its design.
// Page is the tag of the page (a type its module declares), so a field of one page cannot be read from
// the values of another; Kind says what the value is. The makers below find the name in the table
// while compiling: a name the table lacks, or a control of another kind, does not compile.
template <class Page, ControlKind Kind> struct TField {
  std::uint16_t row;
  const forms::ControlDesign* control;
};

template <class Page> using TFloat = TField<Page, ControlKind::Float>;
template <class Page> using TInt = TField<Page, ControlKind::Int>;
template <class Page> using TCheck = TField<Page, ControlKind::CheckBox>;
template <class Page> using TChoice = TField<Page, ControlKind::RadioGroup>;
template <class Page> using TTextField = TField<Page, ControlKind::Text>;

// Any control of a page, whatever its kind: a member of a list of controls to show or hide.
template <class Page> struct TControl {
  std::uint16_t row;
  const forms::ControlDesign* control;
  template <ControlKind Kind>
  constexpr TControl(TField<Page, Kind> field) // NOLINT: every field is a control
      : row(field.row), control(field.control) {}
};

namespace detail {

template <class Page, ControlKind Kind, std::size_t N>
consteval TField<Page, Kind> FindField(const forms::ControlDesign (&table)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].name == name) {
      if (table[i].kind != Kind) {
        throw "the control is of another kind";
      }
      return {static_cast<std::uint16_t>(i), &table[i]};
    }
  }
  throw "the table has no control of this name";
}

} // namespace detail

template <class Page, std::size_t N>
consteval TFloat<Page> Float(const forms::ControlDesign (&table)[N], std::string_view name) {
  return detail::FindField<Page, ControlKind::Float>(table, name);
}
template <class Page, std::size_t N>
consteval TInt<Page> Int(const forms::ControlDesign (&table)[N], std::string_view name) {
  return detail::FindField<Page, ControlKind::Int>(table, name);
}
template <class Page, std::size_t N>
consteval TCheck<Page> Check(const forms::ControlDesign (&table)[N], std::string_view name) {
  return detail::FindField<Page, ControlKind::CheckBox>(table, name);
}
template <class Page, std::size_t N>
consteval TChoice<Page> Choice(const forms::ControlDesign (&table)[N], std::string_view name) {
  return detail::FindField<Page, ControlKind::RadioGroup>(table, name);
}
template <class Page, std::size_t N>
consteval TTextField<Page> Text(const forms::ControlDesign (&table)[N], std::string_view name) {
  return detail::FindField<Page, ControlKind::Text>(table, name);
}

// True when order names every control of the table once: the stored order of a page.
template <std::size_t N, std::size_t M>
consteval bool IsOrderOf(const forms::ControlDesign (&table)[N], const std::string_view (&order)[M]) {
  if (N != M) {
    return false;
  }
  for (const forms::ControlDesign& c : table) {
    std::size_t found = 0;
    for (std::string_view name : order) {
      found += name == c.name ? 1 : 0;
    }
    if (found != 1) {
      return false;
    }
  }
  return true;
}

} // namespace zentrel::design
