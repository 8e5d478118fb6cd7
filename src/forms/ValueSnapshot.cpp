#include "forms/ValueSnapshot.h"

#include "forms/Pages.h"

#include <cmath>
#include <stdexcept>

namespace zentrel::forms {

namespace {

void AddDesigned(TValueSnapshot& snapshot, const ControlDesign& c) {
  if (c.kind == ControlKind::Text) {
    snapshot.SetText(c.name, std::string(c.text));
  } else {
    snapshot.SetNumber(c.name, c.value);
  }
}

[[noreturn]] void Missing(std::string_view name) {
  throw std::out_of_range("no value for control " + std::string(name));
}

} // namespace

TValueSnapshot TValueSnapshot::Designed() {
  TValueSnapshot snapshot;
  for (const ControlDesign& c : HeaderControls()) {
    AddDesigned(snapshot, c);
  }
  for (const PageDesign& page : AntennaPages()) {
    for (const ControlDesign& c : page.controls) {
      AddDesigned(snapshot, c);
    }
  }
  return snapshot;
}

void TValueSnapshot::SetNumber(std::string_view name, double value) {
  auto it = numbers_.find(name);
  if (it == numbers_.end()) {
    numbers_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

void TValueSnapshot::SetText(std::string_view name, std::string value) {
  auto it = texts_.find(name);
  if (it == texts_.end()) {
    texts_.emplace(std::string(name), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

double TValueSnapshot::Float(std::string_view name) const {
  auto it = numbers_.find(name);
  if (it == numbers_.end()) {
    Missing(name);
  }
  return it->second;
}

int TValueSnapshot::Int(std::string_view name) const {
  return static_cast<int>(std::lround(Float(name)));
}

bool TValueSnapshot::Bool(std::string_view name) const {
  return Float(name) != 0.0;
}

int TValueSnapshot::Index(std::string_view name) const {
  return Int(name);
}

const std::string& TValueSnapshot::Text(std::string_view name) const {
  auto it = texts_.find(name);
  if (it == texts_.end()) {
    Missing(name);
  }
  return it->second;
}

bool TValueSnapshot::Has(std::string_view name) const {
  return numbers_.find(name) != numbers_.end() || texts_.find(name) != texts_.end();
}

} // namespace zentrel::forms
