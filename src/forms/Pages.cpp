#include "forms/Pages.h"

#include "forms/Header.h"

#include <unordered_map>
#include <vector>

namespace zentrel::forms {

namespace {

// Every control of the header and the pages by name, built once.
const std::unordered_map<std::string_view, const ControlDesign*>& ControlsByName() {
  static const auto controls = [] {
    std::unordered_map<std::string_view, const ControlDesign*> out;
    for (const ControlDesign& c : kHeaderControls) {
      out.emplace(c.name, &c);
    }
    for (const PageDesign& page : AntennaPages()) {
      for (const ControlDesign& c : page.controls) {
        out.emplace(c.name, &c);
      }
    }
    return out;
  }();
  return controls;
}

} // namespace

std::span<const ControlDesign> HeaderControls() {
  return kHeaderControls;
}

std::span<const PageDesign> AntennaPages() {
  static const std::vector<PageDesign> pages = [] {
    std::vector<PageDesign> out;
    for (const AntennaType* type : AntennaTypes()) {
      out.push_back(type->page);
    }
    return out;
  }();
  return pages;
}

const PageDesign* FindPage(std::string_view name) {
  for (const PageDesign& page : AntennaPages()) {
    if (page.name == name) {
      return &page;
    }
  }
  return nullptr;
}

const AntennaType* FindAntennaType(std::string_view page) {
  for (const AntennaType* type : AntennaTypes()) {
    if (type->page.name == page) {
      return type;
    }
  }
  return nullptr;
}

const ControlDesign* FindControl(std::string_view name) {
  const auto& controls = ControlsByName();
  const auto it = controls.find(name);
  return it == controls.end() ? nullptr : it->second;
}

} // namespace zentrel::forms
