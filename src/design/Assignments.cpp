#include "design/Assignments.h"

namespace zentrel::design {

TAssignments::TAssignments()
    : state_(TCatalog::Get().Size(), kUnset), numbers_(TCatalog::Get().Size(), 0.0) {}

void TAssignments::SetNumber(TControlId id, double value) {
  if (state_[id] == kText) {
    std::erase_if(texts_, [id](const auto& text) { return text.first == id; });
  }
  state_[id] = kNumber;
  numbers_[id] = value;
}

void TAssignments::SetText(TControlId id, std::string text) {
  for (auto& [textId, value] : texts_) {
    if (textId == id) {
      value = std::move(text);
      state_[id] = kText;
      return;
    }
  }
  texts_.emplace_back(id, std::move(text));
  state_[id] = kText;
}

bool TAssignments::SetNumber(std::string_view name, double value) {
  const auto id = TCatalog::Get().Find(name);
  if (!id || TCatalog::Get().TextSlot(*id) >= 0) {
    return false;
  }
  SetNumber(*id, value);
  return true;
}

bool TAssignments::SetText(std::string_view name, std::string text) {
  const auto id = TCatalog::Get().Find(name);
  if (!id || TCatalog::Get().TextSlot(*id) < 0) {
    return false;
  }
  SetText(*id, std::move(text));
  return true;
}

bool TAssignments::IsSet(std::string_view name) const {
  const auto id = TCatalog::Get().Find(name);
  return id && IsSet(*id);
}

const std::string* TAssignments::Text(TControlId id) const {
  if (state_[id] != kText) {
    return nullptr;
  }
  for (const auto& [textId, value] : texts_) {
    if (textId == id) {
      return &value;
    }
  }
  return nullptr;
}

void TAssignments::Merge(const TAssignments& later) {
  if (later.page_) {
    page_ = later.page_;
  }
  for (std::size_t id = 0; id < later.state_.size(); ++id) {
    const auto control = static_cast<TControlId>(id);
    if (later.state_[id] == kNumber) {
      SetNumber(control, later.numbers_[id]);
    } else if (later.state_[id] == kText) {
      SetText(control, *later.Text(control));
    }
  }
}

} // namespace zentrel::design
