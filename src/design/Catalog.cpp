#include "design/Catalog.h"

#include "design/NumberFields.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"

#include <algorithm>
#include <stdexcept>

namespace zentrel::design {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// The designed state of a control, read from a field built as the window builds its own.
TNumberState DesignedState(const ControlDesign& c) {
  TNumberState state;
  if (c.kind == ControlKind::Float) {
    const auto field = MakeFloatField(c, u'.');
    state = {field->Value(),
             field->Min(),
             field->Max(),
             field->Limited(),
             field->Signed(),
             false,
             ParseFixedPattern(field->FloatFormat())};
  } else if (c.kind == ControlKind::Int) {
    const auto field = MakeIntField(c);
    state = {static_cast<double>(field->Value()),
             static_cast<double>(field->Min()),
             static_cast<double>(field->Max()),
             field->Limited(),
             field->Signed(),
             true,
             {}};
  } else if (c.kind == ControlKind::CheckBox) {
    state.value = c.value != 0 ? 1 : 0;
  } else if (c.kind == ControlKind::RadioGroup) {
    state.value = static_cast<int>(c.value);
  }
  return state;
}

} // namespace

TCatalog::TCatalog() {
  auto add = [this](const ControlDesign& c, std::size_t page) {
    const auto id = static_cast<TControlId>(controls_.size());
    controls_.push_back(&c);
    if (!ids_.emplace(c.name, id).second) {
      // A name is the key of the settings and of the command line: it names one control.
      throw std::logic_error("two controls are named " + std::string(c.name));
    }
    pageOf_.push_back(page);
    textSlots_.push_back(c.kind == ControlKind::Text ? static_cast<int>(texts_.size()) : -1);
    if (c.kind == ControlKind::Text) {
      texts_.push_back(id);
    }
    if (c.length && c.kind == ControlKind::Float) {
      lengths_.push_back(id);
    }
    designed_.push_back(DesignedState(c));
    handlers_.emplace_back();
  };
  for (const ControlDesign& c : forms::HeaderControls()) {
    add(c, 0);
  }
  for (const forms::AntennaType* type : forms::AntennaTypes()) {
    for (const forms::AntennaType* other : types_) {
      if (other->page.name == type->page.name || other->page.helpContext == type->page.helpContext ||
          other->helpFile == type->helpFile) {
        throw std::logic_error("two antenna types share the page, help context or help topic of " +
                               std::string(type->page.name));
      }
    }
    types_.push_back(type);
    blocks_.push_back(controls_.size());
    for (const ControlDesign& c : type->page.controls) {
      add(c, types_.size());
    }
  }
  storedPosition_.assign(controls_.size(), 0);
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    if (const auto id = Find(entry.name)) {
      storedPosition_[*id] = stored_.size();
      stored_.push_back(*id);
    }
  }
  // Each page's values are stored together (the header counts as page 0).
  for (std::size_t page = 0; page <= types_.size(); ++page) {
    const std::size_t first = page == 0 ? 0 : blocks_[page - 1];
    const std::size_t size = page == 0 ? (blocks_.empty() ? controls_.size() : blocks_.front())
                                       : types_[page - 1]->page.controls.size();
    std::size_t start = stored_.size();
    for (std::size_t id = first; id < first + size; ++id) {
      start = std::min(start, storedPosition_[id]);
    }
    for (std::size_t id = first; id < first + size; ++id) {
      if (storedPosition_[id] >= start + size) {
        throw std::logic_error("the values of a page are not stored together");
      }
    }
    storedStart_.push_back(start);
  }
  for (const forms::ValuePair& pair : forms::ValuePairs()) {
    pairs_.emplace_back(*Find(pair.group), *Find(pair.field));
  }

  // The handlers: the header's own, the value pairs', then the rules of each page.
  handlers_[*Find("InLambdaBox")].kind = THandler::Kind::InLambda;
  handlers_[*Find("AutoCaptionBox")].kind = THandler::Kind::AutoCaption;
  handlers_[*Find("FrequencyEdit")].kind = THandler::Kind::Frequency;
  for (std::size_t page = 1; page <= types_.size(); ++page) {
    for (const forms::AntennaType::Rule& rule : Type(page).rules) {
      if (rule.row >= Type(page).page.controls.size()) {
        throw std::logic_error("a rule of page " + std::string(Type(page).page.name) + " has no control");
      }
      handlers_[Block(page) + rule.row] = {THandler::Kind::Page, rule.handler, Block(page)};
    }
  }
  for (const auto& [group, field] : pairs_) {
    handlers_[group] = {THandler::Kind::ValuePair, nullptr, 0};
  }
}

std::optional<TControlId> TCatalog::Find(std::string_view name) const {
  const auto it = ids_.find(name);
  return it == ids_.end() ? std::nullopt : std::optional<TControlId>(it->second);
}

std::optional<std::size_t> TCatalog::FindPage(std::string_view name) const {
  for (std::size_t page = 1; page <= types_.size(); ++page) {
    if (Type(page).page.name == name) {
      return page;
    }
  }
  return std::nullopt;
}

std::span<const TControlId> TCatalog::StoredOrderOf(std::size_t page) const {
  const std::size_t size =
      page == 0 ? (blocks_.empty() ? controls_.size() : blocks_.front()) : Type(page).page.controls.size();
  return std::span<const TControlId>(stored_).subspan(storedStart_[page], size);
}

std::optional<TControlId> TCatalog::PairFieldOf(TControlId group) const {
  for (const auto& [g, f] : pairs_) {
    if (g == group) {
      return f;
    }
  }
  return std::nullopt;
}

std::optional<TControlId> TCatalog::PairGroupOf(TControlId field) const {
  for (const auto& [g, f] : pairs_) {
    if (f == field) {
      return g;
    }
  }
  return std::nullopt;
}

} // namespace zentrel::design
