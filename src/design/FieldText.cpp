#include "design/FieldText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zentrel::design {

namespace {

constexpr std::size_t kSlots = 256;

std::size_t Slot(std::uint64_t bits, const FixedPattern& pattern, char separator) {
  std::uint64_t h = bits * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<std::uint64_t>(pattern.minIntDigits * 961 + pattern.minDecimals * 31 +
                                  pattern.maxDecimals) ^
       (static_cast<std::uint64_t>(static_cast<unsigned char>(separator)) << 16);
  return static_cast<std::size_t>((h ^ (h >> 29)) % kSlots);
}

// A text shown before; the slot is chosen by the number, the pattern and the separator.
struct TShownText {
  std::uint64_t bits = 0;
  FixedPattern pattern{};
  char separator = 0;
  std::uint8_t size = 0; // 0: the slot is empty
  std::array<char, 46> text{};
};

// A value read back before.
struct TShownValue {
  std::uint64_t bits = 0;
  FixedPattern pattern{};
  bool known = false;
  double shown = 0;
};

} // namespace

void AppendFieldText(std::string& out, double value, const FixedPattern& pattern, char separator) {
  thread_local std::array<TShownText, kSlots> texts;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  TShownText& slot = texts[Slot(bits, pattern, separator)];
  if (slot.size == 0 || slot.bits != bits || slot.pattern != pattern || slot.separator != separator) {
    char buffer[kFixedBufferSize];
    const std::size_t size = FormatFixed(value, pattern, separator, buffer);
    if (size >= slot.text.size()) {
      out.append(buffer, size); // too long to keep
      return;
    }
    slot.bits = bits;
    slot.pattern = pattern;
    slot.separator = separator;
    slot.size = static_cast<std::uint8_t>(size);
    std::copy(buffer, buffer + size, slot.text.begin());
  }
  out.append(slot.text.data(), slot.size);
}

double ShownValue(double value, const FixedPattern& pattern) {
  thread_local std::array<TShownValue, kSlots> values;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  TShownValue& slot = values[Slot(bits, pattern, '.')];
  if (!slot.known || slot.bits != bits || slot.pattern != pattern) {
    char text[kFixedBufferSize];
    const std::size_t size = FormatFixed(value, pattern, '.', text);
    double shown = 0;
    const auto [end, ec] = std::from_chars(text, text + size, shown, std::chars_format::fixed);
    slot = {bits, pattern, true,
            ec == std::errc{} && end == text + size && std::isfinite(shown) ? shown : 0.0};
  }
  return slot.shown;
}

} // namespace zentrel::design
