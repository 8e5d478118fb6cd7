#pragma once

#include "forms/Design.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentrel {
class TMAAFile;
} // namespace zentrel

namespace zentrel::design {
class TDesign;
class TValues;
} // namespace zentrel::design

namespace zentrel::forms {

// What one antenna type brings: its page, its rules, its automatic name, its wire count, its geometry
// and its help topic. Each type is one module (src/antennas/<type>); the registry lists the modules,
// and everything else (the window, the command line, the settings, the help book) takes the types
// from there. The procedures get the page's values as the block of the values that starts at `block`;
// a module writes them over its own typed fields (design::TPageValues), never by name.
struct AntennaType {
  using RuleProc = void (*)(design::TDesign& design, std::size_t block);
  // The handler of one control of the page: run when the control's value changes.
  struct Rule {
    std::uint16_t row; // the control's row in the page's table
    RuleProc handler;
  };

  const PageDesign& page;
  std::string_view helpFile; // the help book's topic, e.g. "rhombic.html"
  std::span<const Rule> rules;
  // The handlers that align the page's dependent values once the stored values are in, in order.
  std::span<const RuleProc> startUp;
  // Appends to the page's caption what distinguishes the model.
  void (*name)(std::string& text, const design::TValues& values, std::size_t block, char separator);
  // The number of wires the values give, computed without building anything (saturating).
  std::uint64_t (*wireCount)(const design::TValues& values, std::size_t block);
  void (*generate)(TMAAFile& model, const design::TValues& values, std::size_t block);
};

// The antenna types in tab order: the registry (src/antennas/Registry.cpp) is the only list of them.
std::span<const AntennaType* const> AntennaTypes();

} // namespace zentrel::forms
