#pragma once

#include "design/Field.h"
#include "design/Values.h"
#include "model/NumberFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel::design {

// Whether the text holds a control character (C0 or DEL): a text field holds one line, and a model
// name becomes a line of the model file, where such a character would start another line or end the
// file for a DOS reader.
bool HasControlCharacters(std::string_view text);
// The text with every control character replaced by a space.
std::string OneLineText(std::string_view text);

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

// One piece of an automatic name, written where it is appended (TName).
struct TNamePiece {
  enum class Kind : std::uint8_t {
    Value,   // "Tag=value unit": the value as its field shows it
    Item,    // the chosen item of a radio group
    Caption, // the caption of a check box
    Tag,     // the part of the hint after the first "|", the whole hint when it has none
    Unit,    // the unit after a number: the length unit of a length, the table's unit of another field
  };
  Kind kind;
  const forms::ControlDesign* control;
  double value = 0;                      // Value
  int index = 0;                         // Item
  const FixedPattern* pattern = nullptr; // Value: the field's display pattern
};

// The pieces of an automatic name, read from the design tables and the values. With Russian the pieces
// are the tables' own texts; with English they are their translations, in ASCII, so the name line reads
// the same in every MMANA edition.
class TNameText {
public:
  TNameText(const TValues& values, char separator);

  // A text of the tables or of the name itself in the language of the name.
  std::string Say(const char* context, std::string_view source) const;
  void Append(std::string& out, const TNamePiece& piece) const;
  // A piece on its own.
  std::string Text(const TNamePiece& piece) const;
  char Separator() const { return separator_; }

private:
  void AppendSaid(std::string& out, const char* context, std::string_view source) const;
  // A text of the tables (context "Pages") without its "&" marks.
  void AppendSaidStripped(std::string& out, std::string_view source) const;
  void AppendTag(std::string& out, const forms::ControlDesign& control) const;
  void AppendUnit(std::string& out, const forms::ControlDesign& control) const;
  void AppendField(std::string& out, const forms::ControlDesign& control, double value,
                   const FixedPattern* pattern) const;
  void AppendItem(std::string& out, const forms::ControlDesign& group, int index) const;

  const TValues& values_;
  char separator_;
  bool russian_;
};

// The automatic name while it is composed: texts and pieces are appended to it in turn,
//   name << ": " << n.P(RPhiEdit) << "; " << n.I(RLengthGroup);
// so the whole name is written into one text.
class TName {
public:
  TName(std::string& text, const TNameText& parts) : text_(text), parts_(parts) {}

  TName& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  TName& operator<<(const TNamePiece& piece) {
    parts_.Append(text_, piece);
    return *this;
  }
  TName& operator<<(int number) {
    text_ += std::to_string(number);
    return *this;
  }
  // The text so far, for the rare edit in its middle.
  std::string& Text() { return text_; }

private:
  std::string& text_;
  const TNameText& parts_;
};

// The name's pieces of one page, by its typed fields: P is "Tag=value unit", I the chosen item of a
// group, C the caption of a check box.
template <class Page> class TNameParts : public TNameText {
public:
  TNameParts(const TValues& values, std::size_t block, char separator)
      : TNameText(values, separator), page_(values, block) {}

  TNamePiece P(TFloat<Page> field) const {
    return {TNamePiece::Kind::Value, field.control, page_[field], 0,
            &TCatalog::Get().Designed()[page_.Block() + field.row].pattern};
  }
  TNamePiece P(TInt<Page> field) const {
    return {TNamePiece::Kind::Value, field.control, static_cast<double>(page_[field])};
  }
  TNamePiece I(TChoice<Page> group) const { return {TNamePiece::Kind::Item, group.control, 0, page_[group]}; }
  TNamePiece C(TCheck<Page> box) const { return {TNamePiece::Kind::Caption, box.control}; }
  TNamePiece Tag(TControl<Page> control) const { return {TNamePiece::Kind::Tag, control.control}; }
  TNamePiece Unit(TControl<Page> control) const { return {TNamePiece::Kind::Unit, control.control}; }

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
