#pragma once

#include "design/Design.h"
#include "design/Field.h"
#include "forms/AntennaType.h"

#include <initializer_list>
#include <type_traits>

namespace zentrel::design {

// What the rules of a page see of its design: the page's fields by their typed names, the header's,
// and what a rule may do (set values and limits, show and hide, ask for the focus, refresh the name).
template <class Page> class TPageRules {
public:
  TPageRules(TDesign& design, std::size_t block) : design_(design), block_(block) {}

  double operator[](TFloat<Page> field) const { return design_.Number(Id(field.row)); }
  int operator[](TInt<Page> field) const { return static_cast<int>(design_.Number(Id(field.row))); }
  bool operator[](TCheck<Page> field) const { return design_.Checked(Id(field.row)); }
  int operator[](TChoice<Page> field) const { return design_.ItemIndex(Id(field.row)); }
  template <ControlKind Kind> decltype(auto) operator[](TField<Header, Kind> field) const {
    return design_.Values()[field];
  }
  double Min(TFloat<Page> field) const { return design_.Min(Id(field.row)); }

  // As a value entered into the field: corrected into its limits; a change fires the field's rule.
  void Set(TFloat<Page> field, double value) { design_.SetNumber(Id(field.row), value); }
  // The same without the field's own rule (the window is still told).
  void SetQuietly(TFloat<Page> field, double value) { design_.SetNumberQuietly(Id(field.row), value); }
  void SetMin(TFloat<Page> field, double min) { design_.SetMin(Id(field.row), min); }
  void Show(std::initializer_list<TControl<Page>> controls, bool visible) {
    for (const TControl<Page>& control : controls) {
      design_.Show(Id(control.row), visible);
    }
  }
  // Asked only once the design is ready: the window's start-up moves no focus.
  void Focus(TControl<Page> control) { design_.Focus(Id(control.row)); }
  void UpdateName() { design_.UpdateName(); }

  // While the stored values come in.
  bool Loading() const { return design_.Loading(); }
  // While the lengths are converted between metres and wavelengths.
  bool Scaling() const { return design_.Scaling(); }

private:
  TControlId Id(std::uint16_t row) const { return static_cast<TControlId>(block_ + row); }

  TDesign& design_;
  std::size_t block_;
};

namespace detail {

template <class Proc> struct RulePage;
template <class Page> struct RulePage<void (*)(TPageRules<Page>&)> { using type = Page; };

template <auto Handler> void RunRule(TDesign& design, std::size_t block) {
  using Page = typename RulePage<decltype(Handler)>::type;
  TPageRules<Page> rules(design, block);
  Handler(rules);
}

} // namespace detail

// A row of a page's rules: Handler runs when the field's value changes.
template <auto Handler, class Page, ControlKind Kind>
constexpr forms::AntennaType::Rule On(TField<Page, Kind> field) {
  static_assert(std::is_same_v<typename detail::RulePage<decltype(Handler)>::type, Page>,
                "the rule is written for another page");
  return {field.row, &detail::RunRule<Handler>};
}

// A rule that aligns the page once the stored values are in.
template <auto Handler> constexpr forms::AntennaType::RuleProc AtStartUp() {
  return &detail::RunRule<Handler>;
}

} // namespace zentrel::design
