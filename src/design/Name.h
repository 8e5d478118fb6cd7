#pragma once

#include "design/Field.h"
#include "design/Values.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentrel::design {

// The text with every "&" removed.
std::string StripAmpersands(std::string_view text);

// The text in ASCII: Russian letters in their usual Latin spelling, a few signs as words, any other
// character beyond ASCII as "?".
std::string AsciiText(std::string_view text);

// A number in the general format with up to 15 significant digits.
std::string FormatGeneral(double value, char decimalSeparator);

// The automatic model name of an antenna page (from 1, as the tabs): the page's caption, then what its
// module adds from the values. Number fields appear as they show their values, with the given decimal
// separator. Nothing for the model-text page or a page that does not exist.
std::optional<std::string> ComposeModelName(std::size_t page, const TValues& values, char decimalSeparator);

// The pieces of an automatic name, read from the design tables and the values. With Russian the pieces
// are the tables' own texts; with English they are their translations, in ASCII, so the name line reads
// the same in every MMANA edition.
class TNameText {
public:
  TNameText(const TValues& values, char separator);

  // A text of the tables or of the name itself in the language of the name.
  std::string Say(const char* context, std::string_view source) const;
  // The part of the hint after the first "|", the whole hint when it has none.
  std::string Tag(const forms::ControlDesign& control) const;
  // The unit after a number: the length unit of a length, the table's unit of another field.
  std::string Unit(const forms::ControlDesign& control) const;
  // A number as its field shows it.
  std::string FieldText(const forms::ControlDesign& control, double value) const;
  // The caption of a radio item or a check box, without its "&".
  std::string Item(const forms::ControlDesign& group, int index) const;
  std::string Caption(const forms::ControlDesign& control) const;
  char Separator() const { return separator_; }

private:
  const TValues& values_;
  char separator_;
  bool russian_;
};

// The name's pieces of one page, by its typed fields: P is "Tag=value unit", I the chosen item of a
// group, C the caption of a check box.
template <class Page> class TNameParts : public TNameText {
public:
  TNameParts(const TValues& values, std::size_t block, char separator)
      : TNameText(values, separator), page_(values, block) {}

  std::string P(TFloat<Page> field) const {
    return Tag(field) + "=" + FieldText(*field.control, page_[field]) + Unit(field);
  }
  std::string P(TInt<Page> field) const {
    return Tag(field) + "=" + FieldText(*field.control, page_[field]) + Unit(field);
  }
  std::string I(TChoice<Page> group) const { return Item(*group.control, page_[group]); }
  std::string C(TCheck<Page> box) const { return Caption(*box.control); }
  std::string Tag(TControl<Page> control) const { return TNameText::Tag(*control.control); }
  std::string Unit(TControl<Page> control) const { return TNameText::Unit(*control.control); }

  bool OnLast(TChoice<Page> group) const {
    return static_cast<std::size_t>(page_[group]) + 1 == group.control->items.size();
  }
  int Index(TChoice<Page> group) const { return page_[group]; }
  int Count(TInt<Page> field) const { return page_[field]; }
  double Value(TFloat<Page> field) const { return page_[field]; }
  bool Checked(TCheck<Page> box) const { return page_[box]; }

private:
  TPageValues<Page> page_;
};

} // namespace zentrel::design
