#pragma once

#include "controls/ValueField.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel::controls {

// Reads a field's text as an integer of type T: an optional leading minus and digits only. Anything
// else, or a number beyond the range of T, gives nothing.
template <class T> std::optional<T> ParseIntegerText(std::u16string_view text);

// The value a field commits from its text: a number beyond the range of T gives the nearer end of
// the range (too many digits mean as much as the field takes, not 0), and any other text that does
// not parse gives 0.
template <class T> T ReadIntegerText(std::u16string_view text);

// Plain decimal with a leading "-" when negative.
template <class T> std::u16string IntegerText(T v);

// An integer value with limits and steps. Integers wrap differently from doubles: with limits
// 0 ... 10, -1 wraps to 10 and 11 to 0.
template <class T> class TIntegerField final : public TValueField<T> {
public:
  TIntegerField();

  // Stopped at the nearer limit, or wrapped round one past it.
  T GetCorrectedValue(T v) const override;
  std::u16string ValueText(T v) const override { return IntegerText(v); }

private:
  T TextValue() const override { return ReadIntegerText<T>(this->Text()); }
  // A step beyond the type's range stops at its end instead of coming round from the other one.
  T Stepped(T value, T step, int count) const override;
};

using TIntField = TIntegerField<std::int32_t>;
using TInt64Field = TIntegerField<std::int64_t>;

extern template class TIntegerField<std::int32_t>;
extern template class TIntegerField<std::int64_t>;

} // namespace zentrel::controls
