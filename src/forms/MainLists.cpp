#include "forms/MainLists.h"

#include "forms/Pages.h"
#include "text/Translate.h"

#include <vector>

namespace zentrel::forms {

namespace {

SettingType TypeOf(std::string_view name) {
  const ControlDesign* c = FindControl(name);
  if (c == nullptr) {
    // Not a control: the active page and the calculator's angle unit.
    return name == "Pages" ? SettingType::Integer : SettingType::String;
  }
  switch (c->kind) {
  case ControlKind::Float:
    return SettingType::Double;
  case ControlKind::Int:
  case ControlKind::RadioGroup:
    return SettingType::Integer;
  case ControlKind::CheckBox:
    return SettingType::Bool;
  case ControlKind::Text:
    return SettingType::String;
  }
  return SettingType::String;
}

// Every control of the header and the pages, in tab order.
template <class F> void ForEachControl(F f) {
  for (const ControlDesign& c : HeaderControls()) {
    f(c);
  }
  for (const PageDesign& page : AntennaPages()) {
    for (const ControlDesign& c : page.controls) {
      f(c);
    }
  }
}

} // namespace

std::span<const std::string_view> LengthEdits() {
  static const std::vector<std::string_view> lengths = [] {
    std::vector<std::string_view> out;
    ForEachControl([&](const ControlDesign& c) {
      if (c.length) {
        out.push_back(c.name);
      }
    });
    return out;
  }();
  return lengths;
}

bool IsLengthEdit(std::string_view name) {
  const ControlDesign* c = FindControl(name);
  return c != nullptr && c->length;
}

std::string_view EditUnitOf(std::string_view field) {
  const ControlDesign* c = FindControl(field);
  return c == nullptr ? std::string_view() : c->unit;
}

std::span<const ValuePair> ValuePairs() {
  static const std::vector<ValuePair> pairs = [] {
    std::vector<ValuePair> out;
    ForEachControl([&](const ControlDesign& c) {
      if (!c.besideGroup.empty() && c.besideItem < 0) {
        out.push_back({c.besideGroup, c.name});
      }
    });
    return out;
  }();
  return pairs;
}

std::span<const CalculateButton> CalculateButtons() {
  struct Buttons {
    std::vector<std::string> names; // a button is named after its field
    std::vector<CalculateButton> list;
  };
  static const Buttons buttons = [] {
    Buttons out;
    std::vector<const ControlDesign*> fields;
    ForEachControl([&](const ControlDesign& c) {
      if (!c.calculateHint.empty()) {
        out.names.push_back(CalculateButtonName(c.name));
        fields.push_back(&c);
      }
    });
    for (std::size_t i = 0; i < fields.size(); ++i) {
      out.list.push_back({out.names[i], fields[i]->calculateHint, fields[i]->name});
    }
    return out;
  }();
  return buttons.list;
}

std::string CalculateButtonName(std::string_view field) {
  std::string name(field);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, "Edit") == 0) {
    name.resize(name.size() - 4);
  }
  return name + "CalculateBtn";
}

std::string CalculateHintText(const CalculateButton& button) {
  return text::Tr("Pages", button.hint);
}

std::vector<std::string_view> StoredOrder(const PageDesign& page) {
  if (!page.storedOrder.empty()) {
    return {page.storedOrder.begin(), page.storedOrder.end()};
  }
  std::vector<std::string_view> out;
  for (const ControlDesign& c : page.controls) {
    if (!c.besideGroup.empty()) {
      continue; // stored right after its group
    }
    out.push_back(c.name);
    for (const ControlDesign& beside : page.controls) {
      if (beside.besideGroup == c.name) {
        out.push_back(beside.name);
      }
    }
  }
  return out;
}

std::span<const SettingEntry> SettingsOrder() {
  static const std::vector<SettingEntry> order = [] {
    // The active page and the calculator's state come first, then the header and each page.
    std::vector<SettingEntry> out = {{"Pages", SettingType::Integer}, {"CalculatorDlg", SettingType::String}};
    for (const ControlDesign& c : HeaderControls()) {
      out.push_back({c.name, TypeOf(c.name)});
    }
    for (const PageDesign& page : AntennaPages()) {
      for (std::string_view name : StoredOrder(page)) {
        out.push_back({name, TypeOf(name)});
      }
    }
    return out;
  }();
  return order;
}

} // namespace zentrel::forms
