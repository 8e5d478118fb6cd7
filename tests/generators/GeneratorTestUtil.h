#pragma once

#include "app/ControlText.h"
#include "app/Generate.h"
#include "design/Values.h"
#include "model/MaaFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrel::testing {

using Assignments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The designed values with the assignments applied as the command line applies them.
template <class It> design::TValues ValuesWith(It first, It last) {
  design::TValues values;
  for (; first != last; ++first) {
    std::string error;
    EXPECT_TRUE(app::AssignControlText(values, first->first, first->second, error)) << error;
  }
  return values;
}

inline design::TValues ValuesWith(Assignments assignments) {
  return ValuesWith(assignments.begin(), assignments.end());
}

using Settings = std::vector<std::pair<std::string_view, std::string_view>>;

// The designed values with the header at f = 299.8 MHz (wavelength 1 m) and the settings applied.
inline design::TValues At299(const Settings& settings) {
  design::TValues values = ValuesWith({{"FrequencyEdit", "299.8"}});
  for (const auto& [name, text] : settings) {
    std::string error;
    EXPECT_TRUE(app::AssignControlText(values, name, text, error)) << error;
  }
  return values;
}

// The wire count a page's module gives for the values.
inline std::uint64_t WireCount(std::string_view page, const design::TValues& values) {
  const std::optional<std::uint64_t> count = app::CountModelWires(page, values);
  EXPECT_TRUE(count.has_value()) << page;
  return count.value_or(0);
}

inline std::unique_ptr<TMAAFile> BuildFrom(std::string_view page, const design::TValues& values) {
  std::string error;
  auto model = app::GenerateModel(page, values, error);
  EXPECT_NE(model, nullptr) << error;
  return model;
}

inline std::unique_ptr<TMAAFile> BuildModel(std::string_view page, Assignments assignments) {
  std::string error;
  auto model = app::GenerateModel(page, ValuesWith(assignments), error);
  EXPECT_NE(model, nullptr) << error;
  return model;
}

// The model text of a page, one entry per line, with ",\t" shown as ", " for readable expectations.
inline std::vector<std::string> ReadableLines(const TMAAFile& model) {
  std::vector<std::string> lines;
  model.SaveToStrings(lines);
  for (std::string& line : lines) {
    std::string out;
    for (char ch : line) {
      out += ch == '\t' ? ' ' : ch;
    }
    line = std::move(out);
  }
  return lines;
}

inline std::vector<std::string> WireLines(const TMAAFile& model) {
  std::vector<std::string> lines;
  for (const TWire& wire : model.Wires()) {
    std::string text = wire.GetText();
    std::string out;
    for (char ch : text) {
      out += ch == '\t' ? ' ' : ch;
    }
    lines.push_back(std::move(out));
  }
  return lines;
}

struct Point {
  double x, y, z;
};
inline Point Start(const TWire& w) {
  return {w.X1(), w.Y1(), w.Z1()};
}
inline Point End(const TWire& w) {
  return {w.X2(), w.Y2(), w.Z2()};
}
inline bool Near(const Point& a, const Point& b, double tolerance = 1e-9) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
         std::fabs(a.z - b.z) <= tolerance;
}

// Every wire end of a closed structure meets at least one other wire end.
inline bool EveryEndMeetsAnother(const std::vector<TWire>& wires, double tolerance = 1e-9) {
  std::vector<Point> ends;
  for (const TWire& w : wires) {
    ends.push_back(Start(w));
    ends.push_back(End(w));
  }
  for (std::size_t i = 0; i < ends.size(); ++i) {
    bool met = false;
    for (std::size_t j = 0; j < ends.size() && !met; ++j) {
      met = j / 2 != i / 2 && Near(ends[i], ends[j], tolerance);
    }
    if (!met) {
      return false;
    }
  }
  return true;
}

} // namespace zentrel::testing
