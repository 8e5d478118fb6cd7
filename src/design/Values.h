#pragma once

#include "design/Catalog.h"
#include "design/Field.h"
#include "design/Header.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::design {

// The values of every control of the header and the pages, as the generators and the automatic name
// read them: a number per control (integers, check boxes and radio items too, all exact in a double)
// and the texts. Plain data, cheap to copy; it never sees a widget, and it applies no rule (TDesign
// does). A module reads its page through TPageValues, by typed fields; code that takes names from
// outside (the command line, settings, tests) reads and writes by component name.
class TValues {
public:
  // Every control at its designed value.
  TValues();

  double Number(TControlId id) const { return numbers_[id]; }
  void SetNumber(TControlId id, double value) { numbers_[id] = value; }
  const std::string& Text(TControlId id) const;
  void SetText(TControlId id, std::string text);

  // The header's fields.
  double operator[](TFloat<Header> field) const { return numbers_[field.row]; }
  bool operator[](TCheck<Header> field) const { return numbers_[field.row] != 0; }
  const std::string& operator[](TTextField<Header> field) const { return Text(field.row); }

  // By component name. Reading a name that holds no value is a programming error and throws
  // std::out_of_range; so does writing one.
  bool Has(std::string_view name) const;
  double Float(std::string_view name) const;
  int Int(std::string_view name) const;
  bool Bool(std::string_view name) const;
  int Index(std::string_view name) const;
  const std::string& Text(std::string_view name) const;
  void SetNumber(std::string_view name, double value);
  void SetText(std::string_view name, std::string text);

private:
  std::vector<double> numbers_;    // by control
  std::vector<std::string> texts_; // by text slot
};

// The values of one page as its module reads them: by the page's typed fields, and the header's.
template <class Page> class TPageValues {
public:
  TPageValues(const TValues& values, std::size_t block) : values_(values), block_(block) {}

  double operator[](TFloat<Page> field) const { return Number(field.row); }
  int operator[](TInt<Page> field) const { return static_cast<int>(std::lround(Number(field.row))); }
  bool operator[](TCheck<Page> field) const { return Number(field.row) != 0; }
  int operator[](TChoice<Page> field) const { return static_cast<int>(std::lround(Number(field.row))); }
  template <ControlKind Kind> decltype(auto) operator[](TField<Header, Kind> field) const {
    return values_[field];
  }

  const TValues& All() const { return values_; }
  std::size_t Block() const { return block_; }

private:
  double Number(std::uint16_t row) const { return values_.Number(static_cast<TControlId>(block_ + row)); }

  const TValues& values_;
  std::size_t block_;
};

} // namespace zentrel::design
