#pragma once

#include "forms/Design.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace zentrel::forms {

// The values of the controls by component name, as the generators read them. A generator never
// sees a widget: the window, the settings store and the command line all fill one of these.
class TValueSnapshot {
public:
  // Every control of the header and of every page at its designed value.
  static TValueSnapshot Designed();

  void SetNumber(std::string_view name, double value);
  void SetText(std::string_view name, std::string value);

  // Reading a name that holds no value is a programming error and throws std::out_of_range.
  double Float(std::string_view name) const;
  int Int(std::string_view name) const;
  bool Bool(std::string_view name) const;
  int Index(std::string_view name) const;
  const std::string& Text(std::string_view name) const;

  bool Has(std::string_view name) const;

private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, double, Hash, std::equal_to<>> numbers_;
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
};

} // namespace zentrel::forms
