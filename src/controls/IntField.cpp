#include "controls/IntField.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

namespace zentrel::controls {

namespace {

// Wide enough for Count (32-bit) x step + Value of either integer type.
__extension__ typedef __int128 Wide;

template <class T> T Saturate(Wide v) {
  constexpr Wide lo = std::numeric_limits<T>::min();
  constexpr Wide hi = std::numeric_limits<T>::max();
  return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

} // namespace

template <class T> std::optional<T> ParseIntegerText(std::u16string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    if ((ch >= u'0' && ch <= u'9') || (ch == u'-' && i == 0)) {
      ascii += static_cast<char>(ch);
    } else {
      return std::nullopt;
    }
  }
  T v = 0;
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  const auto res = std::from_chars(first, last, v);
  if (res.ec != std::errc{} || res.ptr != last) {
    return std::nullopt;
  }
  return v;
}

template <class T> T ReadIntegerText(std::u16string_view text) {
  if (const std::optional<T> v = ParseIntegerText<T>(text)) {
    return *v;
  }
  // A minus and digits only, and still no value: the number lies beyond the type.
  const bool negative = !text.empty() && text.front() == u'-';
  const std::u16string_view digits = text.substr(negative ? 1 : 0);
  const bool number = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                     [](char16_t ch) { return ch >= u'0' && ch <= u'9'; });
  if (!number) {
    return T{0};
  }
  return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <class T> std::u16string IntegerText(T v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::u16string(buf, res.ptr);
}

template <class T> TIntegerField<T>::TIntegerField() : TValueField<T>(false) {
  this->RestoreValue();
}

template <class T> T TIntegerField<T>::GetCorrectedValue(T v) const {
  // Differences are taken in the unsigned type, where they are exact for any two values of T
  // (limits far apart would overflow T). With equal limits nothing wraps: the value is the limit.
  using U = std::make_unsigned_t<T>;
  const T min = this->Min();
  const T max = this->Max();
  const U range = static_cast<U>(static_cast<U>(max) - static_cast<U>(min));
  if (this->Limited()) {
    if (v < min) {
      if (this->Wrap() && range != 0) {
        const U below = static_cast<U>(static_cast<U>(min) - static_cast<U>(v) - 1u);
        v = static_cast<T>(static_cast<U>(static_cast<U>(max) - below % range));
      } else {
        v = min;
      }
    }
    if (v > max) {
      if (this->Wrap() && range != 0) {
        const U above = static_cast<U>(static_cast<U>(v) - static_cast<U>(max) - 1u);
        v = static_cast<T>(static_cast<U>(static_cast<U>(min) + above % range));
      } else {
        v = max;
      }
    }
  } else if (v < 0 && !this->Signed()) {
    v = 0;
  }
  return v;
}

template <class T> T TIntegerField<T>::Stepped(T value, T step, int count) const {
  return Saturate<T>(static_cast<Wide>(count) * static_cast<Wide>(step) + static_cast<Wide>(value));
}

template std::optional<std::int32_t> ParseIntegerText<std::int32_t>(std::u16string_view);
template std::optional<std::int64_t> ParseIntegerText<std::int64_t>(std::u16string_view);
template std::int32_t ReadIntegerText<std::int32_t>(std::u16string_view);
template std::int64_t ReadIntegerText<std::int64_t>(std::u16string_view);
template std::u16string IntegerText<std::int32_t>(std::int32_t);
template std::u16string IntegerText<std::int64_t>(std::int64_t);
template class TIntegerField<std::int32_t>;
template class TIntegerField<std::int64_t>;

} // namespace zentrel::controls
