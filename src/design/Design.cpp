#include "design/Design.h"

#include "design/Header.h"
#include "design/Name.h"
#include "design/Wavelength.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zentrel::design {

namespace {

using forms::ControlKind;

const TValues& DesignedValues() {
  static const TValues values;
  return values;
}

// The wavelength of a frequency, or nothing when the frequency leaves it undefined.
std::optional<double> Wavelength(double frequency) {
  const double lambda = kLightSpeed / frequency;
  if (!(frequency > 0) || !std::isfinite(lambda) || lambda == 0) {
    return std::nullopt;
  }
  return lambda;
}

// What a float field reads back from the text it shows: the value rounded to its display pattern.
double ShownValue(double value, const FixedPattern& pattern) {
  char text[kFixedBufferSize];
  const std::size_t size = FormatFixed(value, pattern, '.', text);
  double shown = 0;
  const auto [end, ec] = std::from_chars(text, text + size, shown, std::chars_format::fixed);
  return ec == std::errc{} && end == text + size && std::isfinite(shown) ? shown : 0.0;
}

} // namespace

const std::vector<TDesign::TLimits>& TDesign::DesignedLimits() {
  static const std::vector<TLimits> limits = [] {
    std::vector<TLimits> out;
    for (const TNumberState& state : TCatalog::Get().Designed()) {
      out.push_back({state.min, state.max});
    }
    return out;
  }();
  return limits;
}

TDesign::TDesign(char separator)
    : values_(DesignedValues()), numbers_(DesignedLimits()), hidden_(TCatalog::Get().Size(), 0),
      separator_(separator), lastFrequency_(values_[header::FrequencyEdit]) {}

std::string_view TDesign::PageName() const {
  if (page_ == 0) {
    return "MAAFile";
  }
  return TCatalog::Get().Type(static_cast<std::size_t>(page_)).page.name;
}

// ---- Start-up ----

void TDesign::Restore(const TAssignments& values) {
  SetActivePage(1);
  Load(values);
  StartUp();
}

void TDesign::Load(const TAssignments& values) {
  if (const std::optional<int> page = values.Page()) {
    const auto count = static_cast<int>(TCatalog::Get().PageCount());
    SetActivePage(*page < 0 || *page > count ? 0 : *page);
  }
  values.ForEachInStoredOrder([&](TControlId id) { ApplyStored(id, values); });
}

void TDesign::ApplyStored(TControlId id, const TAssignments& values) {
  const forms::ControlDesign& c = TCatalog::Get().Control(id);
  if (const std::string* text = values.Text(id)) {
    SetText(id, *text);
    return;
  }
  const std::optional<double> number = values.Number(id);
  if (!number) {
    return;
  }
  switch (c.kind) {
  case ControlKind::Float:
  case ControlKind::Int:
    SetNumber(id, *number);
    break;
  case ControlKind::CheckBox:
    SetChecked(id, *number != 0);
    break;
  case ControlKind::RadioGroup: {
    // An item beyond the group is its nearest item.
    const double last = static_cast<double>(c.items.size()) - 1;
    SetItemIndex(id, static_cast<int>(std::clamp(std::round(*number), 0.0, std::max(last, 0.0))));
    break;
  }
  case ControlKind::Text:
    break;
  }
}

void TDesign::StartUp() {
  loading_ = false;
  const TCatalog& catalog = TCatalog::Get();
  for (std::size_t page = 1; page <= catalog.PageCount(); ++page) {
    for (const forms::TAntennaType::RuleProc rule : catalog.Type(page).startUp) {
      rule(*this, catalog.Block(page));
    }
  }
  AutoCaptionBoxClick();
  ready_ = true;
  if (values_[header::AutoCaptionBox]) {
    UpdateName();
  }
}

TAssignments TDesign::Assignments() const {
  TAssignments out;
  out.SetPage(page_);
  const TCatalog& catalog = TCatalog::Get();
  for (const TControlId id : catalog.StoredOrder()) {
    if (catalog.TextSlot(id) >= 0) {
      out.SetText(id, values_.Text(id));
    } else {
      out.SetNumber(id, values_.Number(id));
    }
  }
  return out;
}

// ---- Values ----

double TDesign::WithSign(TControlId id, double value) const {
  // An unsigned field takes no negative number.
  return value < 0 && !TCatalog::Get().Designed()[id].isSigned ? 0.0 : value;
}

double TDesign::Corrected(TControlId id, double value) const {
  if (TCatalog::Get().Designed()[id].limited) {
    if (value < numbers_[id].min) {
      value = numbers_[id].min;
    }
    if (value > numbers_[id].max) {
      value = numbers_[id].max;
    }
    return value;
  }
  return WithSign(id, value);
}

void TDesign::Store(TControlId id, double value, bool fire) {
  if (value == values_.Number(id)) {
    return;
  }
  values_.SetNumber(id, value);
  if (observer_.observer != nullptr) {
    observer_->ValueChanged(id);
  }
  if (fire) {
    Fire(id);
  }
}

bool TDesign::SetNumber(TControlId id, double value) {
  const TNumberState& state = TCatalog::Get().Designed()[id];
  const ControlKind kind = TCatalog::Get().Control(id).kind;
  if ((kind != ControlKind::Float && kind != ControlKind::Int) || !std::isfinite(value)) {
    return false;
  }
  if (state.integer) {
    // As a 32-bit field takes it: the nearest integer, a number beyond the type its nearest end.
    value = std::clamp(std::round(value), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                       static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  }
  Store(id, Corrected(id, WithSign(id, value)), true);
  return true;
}

bool TDesign::SetNumber(std::string_view name, double value) {
  const auto id = TCatalog::Get().Find(name);
  return id && SetNumber(*id, value);
}

void TDesign::SetNumberQuietly(TControlId id, double value) {
  Store(id, Corrected(id, WithSign(id, value)), false);
}

void TDesign::CorrectIfRequired(TControlId id) {
  const TNumberState& state = TCatalog::Get().Designed()[id];
  if (state.limited) {
    // The field reads its value back from the text it shows, then corrects it.
    const double shown = state.integer ? values_.Number(id) : ShownValue(values_.Number(id), state.pattern);
    Store(id, Corrected(id, shown), true);
  }
}

void TDesign::SetMin(TControlId id, double min) {
  min = WithSign(id, min);
  if (min != numbers_[id].min && min <= numbers_[id].max) {
    numbers_[id].min = min;
    if (observer_.observer != nullptr) {
      observer_->LimitsChanged(id);
    }
    CorrectIfRequired(id);
  }
}

void TDesign::SetLimitedValue(TControlId id, double value, double min, double max) {
  value = WithSign(id, value);
  min = WithSign(id, min);
  max = WithSign(id, max);
  if (min <= value && value <= max) {
    numbers_[id] = {min, max};
    if (observer_.observer != nullptr) {
      observer_->LimitsChanged(id);
    }
    Store(id, value, true);
  }
}

void TDesign::SetChecked(TControlId id, bool checked) {
  if (TCatalog::Get().Control(id).kind == ControlKind::CheckBox) {
    Store(id, checked ? 1 : 0, true);
  }
}

void TDesign::SetItemIndex(TControlId id, int index) {
  if (TCatalog::Get().Control(id).kind == ControlKind::RadioGroup) {
    Store(id, index, true);
  }
}

void TDesign::SetText(TControlId id, std::string text) {
  if (TCatalog::Get().TextSlot(id) < 0 || values_.Text(id) == text) {
    return;
  }
  values_.SetText(id, std::move(text));
  if (observer_.observer != nullptr) {
    observer_->ValueChanged(id);
  }
}

void TDesign::Show(TControlId id, bool visible) {
  const std::uint8_t hidden = visible ? 0 : 1;
  if (hidden_[id] != hidden) {
    hidden_[id] = hidden;
    if (observer_.observer != nullptr) {
      observer_->VisibilityChanged(id, visible);
    }
  }
}

void TDesign::Focus(TControlId id) {
  if (ready_ && observer_.observer != nullptr) {
    observer_->FocusRequested(id);
  }
}

// ---- Pages ----

void TDesign::SetActivePage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) > TCatalog::Get().PageCount()) {
    index = 0;
  }
  if (index != page_) {
    page_ = index;
    if (observer_.observer != nullptr) {
      observer_->ActivePageChanged(index);
    }
  }
}

void TDesign::PagesChange(int index) {
  SetActivePage(index);
  const bool enabled = page_ != 0;
  if (enabled != generateEnabled_) {
    generateEnabled_ = enabled;
    if (observer_.observer != nullptr) {
      observer_->GenerateEnabledChanged(enabled);
    }
  }
  UpdateName();
}

// ---- Rules ----

void TDesign::Fire(TControlId id) {
  const THandler& handler = TCatalog::Get().HandlerOf(id);
  switch (handler.kind) {
  case THandler::Kind::Name:
    UpdateName();
    break;
  case THandler::Kind::InLambda:
    InLambdaBoxClick();
    break;
  case THandler::Kind::AutoCaption:
    AutoCaptionBoxClick();
    break;
  case THandler::Kind::Frequency:
    FrequencyEditChangeValue();
    break;
  case THandler::Kind::ValuePair:
    ValueGroupClick(id);
    break;
  case THandler::Kind::Page:
    handler.proc(*this, handler.block);
    break;
  }
}

void TDesign::UpdateName() {
  if (!values_[header::AutoCaptionBox] || !ready_) {
    return;
  }
  if (const auto name = ComposeModelName(static_cast<std::size_t>(page_), values_, separator_)) {
    SetText(header::CaptionEdit.row, *name);
  }
}

void TDesign::AutoCaptionBoxClick() {
  const bool readOnly = values_[header::AutoCaptionBox];
  if (readOnly != captionReadOnly_) {
    captionReadOnly_ = readOnly;
    if (observer_.observer != nullptr) {
      observer_->CaptionEditStateChanged(readOnly);
    }
  }
  UpdateName();
}

void TDesign::ValueGroupClick(TControlId group) {
  // Choosing the hand-entry item takes the user to the field beside it.
  const auto field = TCatalog::Get().PairFieldOf(group);
  if (field && ready_ && observer_.observer != nullptr &&
      static_cast<std::size_t>(ItemIndex(group)) + 1 == TCatalog::Get().Control(group).items.size()) {
    observer_->FocusRequested(*field);
  }
  UpdateName();
}

void TDesign::ValueEditEnter(TControlId field) {
  if (const auto group = TCatalog::Get().PairGroupOf(field)) {
    const std::size_t items = TCatalog::Get().Control(*group).items.size();
    if (items > 0) {
      SetItemIndex(*group, static_cast<int>(items) - 1);
    }
  }
}

void TDesign::ScaleLengths(double factor) {
  // Every length changes by the same factor, so the linked values stay consistent by themselves;
  // recomputing them from a mix of converted and not yet converted fields would corrupt them.
  const bool outer = !scaling_;
  scaling_ = true;
  const auto lengths = TCatalog::Get().Lengths();
  for (auto it = lengths.rbegin(); it != lengths.rend(); ++it) {
    const TLimits limits = numbers_[*it];
    SetLimitedValue(*it, values_.Number(*it) * factor, limits.min * factor, limits.max * factor);
  }
  if (outer) {
    scaling_ = false;
  }
}

void TDesign::InLambdaBoxClick() {
  // A frequency of 0 leaves the wavelength undefined; the lengths are then converted with the last
  // valid frequency, the one they refer to, so that they keep their physical size and a later
  // frequency rescales them from there. Keeping their numbers would turn wavelengths into metres.
  auto lambda = Wavelength(values_[header::FrequencyEdit]);
  if (!lambda) {
    lambda = Wavelength(lastFrequency_);
  }
  if (lambda) {
    ScaleLengths(values_[header::InLambdaBox] ? 1.0 / *lambda : *lambda);
  }
  UpdateName();
}

void TDesign::FrequencyEditChangeValue() {
  const double f = values_[header::FrequencyEdit];
  if (f == lastFrequency_) {
    return;
  }
  // Without a valid frequency nothing is rescaled, and the last valid one stays the reference, so
  // that the lengths follow again once a frequency is entered.
  if (!Wavelength(f) || !Wavelength(lastFrequency_)) {
    if (Wavelength(f)) {
      lastFrequency_ = f;
    }
    return;
  }
  if (!values_[header::InLambdaBox] && ready_) {
    ScaleLengths(lastFrequency_ / f);
    UpdateName();
  }
  lastFrequency_ = f;
}

} // namespace zentrel::design
