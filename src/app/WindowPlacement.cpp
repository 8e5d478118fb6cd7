#include "app/WindowPlacement.h"

namespace zentrel::app {

namespace {

constexpr std::array<std::string_view, 10> kNames = {
    "WindowState",        "Flags",
    "MinPositionX",       "MinPositionY",
    "MaxPositionX",       "MaxPositionY",
    "NormalPositionLeft", "NormalPositionRight",
    "NormalPositionTop",  "NormalPositionBottom",
};

TStoredValue Int32Bytes(std::int32_t v) {
  TStoredValue out;
  out.type = TStoredValue::Type::Binary;
  for (int i = 0; i < 4; ++i) {
    out.bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  }
  return out;
}

std::optional<std::int64_t> ReadInteger(const TSettingsStore& store, std::string_view name) {
  const auto v = store.Read(name, forms::SettingType::Integer);
  if (v && v->type == TStoredValue::Type::Integer) {
    return v->integer;
  }
  return std::nullopt;
}

} // namespace

const std::array<std::string_view, 10>& PlacementValueNames() {
  return kNames;
}

void WritePlacement(TSettingsStore& store, const TWindowPlacement& placement) {
  store.Write("WindowState", Int32Bytes(placement.showState));
  store.Write("Flags", Int32Bytes(0));
  store.Write("MinPositionX", StoredInteger(-1));
  store.Write("MinPositionY", StoredInteger(-1));
  store.Write("MaxPositionX", StoredInteger(-1));
  store.Write("MaxPositionY", StoredInteger(-1));
  store.Write("NormalPositionLeft", StoredInteger(placement.left));
  store.Write("NormalPositionRight", StoredInteger(placement.right));
  store.Write("NormalPositionTop", StoredInteger(placement.top));
  store.Write("NormalPositionBottom", StoredInteger(placement.bottom));
}

std::optional<TWindowPlacement> ReadPlacement(const TSettingsStore& store) {
  const auto left = ReadInteger(store, "NormalPositionLeft");
  const auto top = ReadInteger(store, "NormalPositionTop");
  const auto right = ReadInteger(store, "NormalPositionRight");
  const auto bottom = ReadInteger(store, "NormalPositionBottom");
  if (!left || !top || !right || !bottom || *right <= *left || *bottom <= *top) {
    return std::nullopt;
  }
  TWindowPlacement placement;
  placement.left = static_cast<int>(*left);
  placement.top = static_cast<int>(*top);
  placement.right = static_cast<int>(*right);
  placement.bottom = static_cast<int>(*bottom);
  const auto state = store.Read("WindowState", forms::SettingType::Integer);
  if (state && state->type == TStoredValue::Type::Binary && state->bytes.size() == 4) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      v |= static_cast<std::uint32_t>(state->bytes[static_cast<std::size_t>(i)]) << (8 * i);
    }
    if (static_cast<std::int32_t>(v) == ssMaximized) {
      placement.showState = ssMaximized;
    } else if (static_cast<std::int32_t>(v) == ssMinimized) {
      placement.showState = ssMinimized;
    }
  }
  return placement;
}

} // namespace zentrel::app
