#include "design/Values.h"

#include <stdexcept>

namespace zentrel::design {

namespace {

[[noreturn]] void Missing(std::string_view name) {
  throw std::out_of_range("no value for control " + std::string(name));
}

TControlId IdOf(std::string_view name) {
  const auto id = TCatalog::Get().Find(name);
  if (!id) {
    Missing(name);
  }
  return *id;
}

} // namespace

TValues::TValues() {
  const TCatalog& catalog = TCatalog::Get();
  numbers_.reserve(catalog.Size());
  for (const TNumberState& state : catalog.Designed()) {
    numbers_.push_back(state.value);
  }
  for (std::size_t slot = 0; slot < catalog.TextCount(); ++slot) {
    texts_.emplace_back(catalog.Control(catalog.TextControl(slot)).text);
  }
}

const std::string& TValues::Text(TControlId id) const {
  const int slot = TCatalog::Get().TextSlot(id);
  if (slot < 0) {
    Missing(TCatalog::Get().Control(id).name);
  }
  return texts_[static_cast<std::size_t>(slot)];
}

void TValues::SetText(TControlId id, std::string text) {
  const int slot = TCatalog::Get().TextSlot(id);
  if (slot < 0) {
    Missing(TCatalog::Get().Control(id).name);
  }
  texts_[static_cast<std::size_t>(slot)] = std::move(text);
}

bool TValues::Has(std::string_view name) const {
  return TCatalog::Get().Find(name).has_value();
}

double TValues::Float(std::string_view name) const {
  const TControlId id = IdOf(name);
  if (TCatalog::Get().TextSlot(id) >= 0) {
    Missing(name);
  }
  return numbers_[id];
}

int TValues::Int(std::string_view name) const {
  return static_cast<int>(std::lround(Float(name)));
}

bool TValues::Bool(std::string_view name) const {
  return Float(name) != 0.0;
}

int TValues::Index(std::string_view name) const {
  return Int(name);
}

const std::string& TValues::Text(std::string_view name) const {
  return Text(IdOf(name));
}

void TValues::SetNumber(std::string_view name, double value) {
  const TControlId id = IdOf(name);
  if (TCatalog::Get().TextSlot(id) >= 0) {
    Missing(name);
  }
  numbers_[id] = value;
}

void TValues::SetText(std::string_view name, std::string text) {
  SetText(IdOf(name), std::move(text));
}

} // namespace zentrel::design
