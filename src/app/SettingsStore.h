#pragma once

#include "forms/MainLists.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {

// A stored setting: integers, texts and 8-byte binary doubles, as the settings store keeps them. A
// List is what a settings file makes of a text with an unquoted comma; its text holds the parts
// joined by ", ", and it is reported rather than taken.
struct TStoredValue {
  // Unreadable: the store holds the name, but a value that cannot be decoded (a damaged file).
  enum class Type { Integer, String, Binary, List, Unreadable } type = Type::Integer;
  std::int64_t integer = 0;
  std::string text;                // String, List
  std::vector<std::uint8_t> bytes; // Binary
};

// A stored value that could not be taken, and why.
struct TSettingProblem {
  std::string name;
  std::string message;
};

// All the problems of one read as one message: a line per value, the first lines only when there are
// many.
std::string SettingProblemsText(const std::vector<TSettingProblem>& problems);
// The values that were taken changed, as one message.
std::string SettingWarningsText(const std::vector<TSettingProblem>& warnings);

// Where the window's settings live between runs (the registry key of the original program; a
// settings file here). Names are component names. Only a storage format: the values it holds become
// a design through the codec (SettingsCodec.h).
class TSettingsStore {
public:
  virtual ~TSettingsStore() = default;
  // Whether any stored settings exist.
  virtual bool Exists() const = 0;
  // The expected type lets a store whose format keeps no types (an INI file) read a number back.
  virtual std::optional<TStoredValue> Read(std::string_view name, forms::SettingType expected) const = 0;
  virtual void Write(std::string_view name, const TStoredValue& value) = 0;
};

// Settings kept in memory; the command line and the tests use it.
class TMemorySettings final : public TSettingsStore {
public:
  bool Exists() const override { return exists_; }
  std::optional<TStoredValue> Read(std::string_view name, forms::SettingType expected) const override;
  std::optional<TStoredValue> Read(std::string_view name) const {
    return Read(name, forms::SettingType::String);
  }
  void Write(std::string_view name, const TStoredValue& value) override;
  std::size_t Size() const { return values_.size(); }
  const std::map<std::string, TStoredValue, std::less<>>& Values() const { return values_; }
  void SetExists(bool exists) { exists_ = exists; }

private:
  std::map<std::string, TStoredValue, std::less<>> values_;
  bool exists_ = false;
};

} // namespace zentrel::app
