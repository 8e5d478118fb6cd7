#include "app/SettingsCodec.h"

#include "design/Catalog.h"
#include "design/Name.h"
#include "text/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zentrel::app {

TStoredValue StoredInteger(std::int64_t v) {
  TStoredValue s;
  s.type = TStoredValue::Type::Integer;
  s.integer = v;
  return s;
}

TStoredValue StoredString(std::string v) {
  TStoredValue s;
  s.type = TStoredValue::Type::String;
  s.text = std::move(v);
  return s;
}

std::optional<double> StoredToDouble(const TStoredValue& s) {
  if (s.type != TStoredValue::Type::Binary || s.bytes.size() != 8) {
    return std::nullopt;
  }
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    bits |= static_cast<std::uint64_t>(s.bytes[static_cast<std::size_t>(i)]) << (8 * i);
  }
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::optional<std::int64_t> ReadStoredInteger(const TSettingsStore& store, std::string_view name) {
  const auto v = store.Read(name, forms::SettingType::Integer);
  return v && v->type == TStoredValue::Type::Integer ? std::optional(v->integer) : std::nullopt;
}

std::optional<double> ReadStoredDouble(const TSettingsStore& store, std::string_view name) {
  const auto v = store.Read(name, forms::SettingType::Double);
  return v ? StoredToDouble(*v) : std::nullopt;
}

TStoredValue StoredDouble(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  TStoredValue s;
  s.type = TStoredValue::Type::Binary;
  for (int i = 0; i < 8; ++i) {
    s.bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  return s;
}

namespace {

// Decodes one stored value of the settings order into decoded; a value it cannot take becomes a
// problem instead.
void Decode(const forms::SettingEntry& entry, const TStoredValue& stored, TDecodedSettings& decoded) {
  auto problem = [&](std::string message) {
    decoded.problems.push_back({std::string(entry.name), std::move(message)});
  };
  auto wrongType = [&](std::string_view expected) {
    problem(text::Arg(text::Tr("Settings", "неверный тип значения (ожидается %1)"), {expected}));
  };
  if (stored.type == TStoredValue::Type::Unreadable) {
    problem(text::Tr("Settings", "значение повреждено и не может быть прочитано"));
    return;
  }
  switch (entry.type) {
  case forms::SettingType::String:
    if (stored.type == TStoredValue::Type::List) {
      problem(text::Arg(text::Tr("Settings", "текст с запятой должен быть в кавычках: %1"), {stored.text}));
    } else if (stored.type != TStoredValue::Type::String) {
      wrongType(text::Tr("Settings", "строка"));
    } else if (entry.name == "CalculatorDlg") {
      decoded.calculatorState = stored.text;
    } else if (design::HasControlCharacters(stored.text)) {
      // A text from a file is taken as one line, with a word: the user did not type it.
      decoded.warnings.push_back(
          {std::string(entry.name), text::Tr("Settings", "управляющие символы заменены пробелами")});
      decoded.values.SetText(entry.name, design::OneLineText(stored.text));
    } else {
      decoded.values.SetText(entry.name, stored.text);
    }
    return;
  case forms::SettingType::Double: {
    const auto v = StoredToDouble(stored);
    if (!v) {
      wrongType(text::Tr("Settings", "8 байт числа с плавающей точкой"));
    } else if (!std::isfinite(*v)) {
      problem(text::Tr("Settings", "значение не является числом"));
    } else {
      decoded.values.SetNumber(entry.name, *v);
    }
    return;
  }
  case forms::SettingType::Bool:
    if (stored.type != TStoredValue::Type::Integer) {
      wrongType(text::Tr("Settings", "целое"));
    } else {
      decoded.values.SetNumber(entry.name, stored.integer != 0 ? 1.0 : 0.0);
    }
    return;
  case forms::SettingType::Integer: {
    if (stored.type != TStoredValue::Type::Integer) {
      wrongType(text::Tr("Settings", "целое"));
      return;
    }
    // A number beyond 32 bits is taken as the nearest one that fits, which the field's limits then
    // correct; cutting its bits would turn 2^32 + 2 into 2.
    const auto v = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        stored.integer, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    if (entry.name == "Pages") {
      decoded.values.SetPage(v);
    } else {
      decoded.values.SetNumber(entry.name, v);
    }
    return;
  }
  }
}

} // namespace

TDecodedSettings DecodeSettings(const TSettingsStore& store) {
  TDecodedSettings decoded;
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    if (const auto stored = store.Read(entry.name, entry.type)) {
      Decode(entry, *stored, decoded);
    }
  }
  return decoded;
}

void EncodeSettings(const design::TAssignments& values, std::string_view calculatorState,
                    TSettingsStore& store) {
  const design::TCatalog& catalog = design::TCatalog::Get();
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    if (entry.name == "Pages") {
      if (const auto page = values.Page()) {
        store.Write(entry.name, StoredInteger(*page));
      }
      continue;
    }
    if (entry.name == "CalculatorDlg") {
      store.Write(entry.name, StoredString(std::string(calculatorState)));
      continue;
    }
    const auto id = catalog.Find(entry.name);
    if (!id || !values.IsSet(*id)) {
      continue;
    }
    if (const std::string* text = values.Text(*id)) {
      store.Write(entry.name, StoredString(*text));
      continue;
    }
    const double number = *values.Number(*id);
    switch (entry.type) {
    case forms::SettingType::Double:
      store.Write(entry.name, StoredDouble(number));
      break;
    case forms::SettingType::Bool:
      store.Write(entry.name, StoredInteger(number != 0 ? 1 : 0));
      break;
    case forms::SettingType::Integer:
    case forms::SettingType::String:
      store.Write(entry.name, StoredInteger(static_cast<std::int64_t>(std::llround(number))));
      break;
    }
  }
}

} // namespace zentrel::app
