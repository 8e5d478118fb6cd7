#include "design/Design.h"

#include "design/FieldText.h"
#include "design/Header.h"
#include "design/Name.h"
#include "design/Wavelength.h"
#include "text/Translate.h"

#include <algorithm>
#include <array>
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

} // namespace

const std::vector<TDesign::TLimits>& TDesign::DesignedLimits() {
  static const std::vector<TLimits> limits = [] {
    std::vector<TLimits> out;
    for (const TNumberState& state : TCatalog::Get().Designed()) {
      out.push_back({state.min, state.max, false});
    }
    return out;
  }();
  return limits;
}

TDesign::TDesign(char separator)
    : values_(DesignedValues()), state_(DesignedLimits()), separator_(separator),
      lastFrequency_(values_[header::FrequencyEdit]) {}

std::string_view TDesign::PageName() const {
  if (page_ == 0) {
    return "MAAFile";
  }
  return TCatalog::Get().Type(static_cast<std::size_t>(page_)).page.name;
}

// ---- Start-up ----

void TDesign::Restore(const TAssignments& values, std::span<const TOverride> overrides) {
  SetActivePage(1);
  Load(values, overrides);
  StartUp();
}

void TDesign::Load(const TAssignments& values, std::span<const TOverride> overrides) {
  const TCatalog& catalog = TCatalog::Get();
  if (const std::optional<int> page = values.Page()) {
    const auto count = static_cast<int>(catalog.PageCount());
    SetActivePage(*page < 0 || *page > count ? 0 : *page);
  }
  LoadStored(catalog.StoredOrder(), values, overrides);
}

void TDesign::LoadStored(std::span<const TControlId> order, const TAssignments& values,
                         std::span<const TOverride> overrides) {
  const TCatalog& catalog = TCatalog::Get();
  // The overrides in the settings order, each taken where its control comes (a point has a few).
  std::array<TOverride, 8> few{};
  std::vector<TOverride> many;
  std::span<TOverride> given = few;
  if (overrides.size() > few.size()) {
    many.assign(overrides.begin(), overrides.end());
    given = many;
  } else {
    std::copy(overrides.begin(), overrides.end(), few.begin());
    given = given.first(overrides.size());
  }
  std::stable_sort(given.begin(), given.end(), [&](const TOverride& a, const TOverride& b) {
    return catalog.StoredPosition(a.id) < catalog.StoredPosition(b.id);
  });
  auto next = given.begin();
  while (next != given.end() && catalog.StoredPosition(next->id) < catalog.StoredPosition(order.front())) {
    ++next; // an override of a control before the part of the order given
  }
  const std::uint8_t* held = values.state_.data();
  const double* assigned = values.numbers_.data();
  for (const TControlId id : order) {
    double number = 0;
    if (next != given.end() && next->id == id) {
      // The last override of a control counts, as a later assignment would.
      for (; next != given.end() && next->id == id; ++next) {
        number = next->number;
      }
    } else if (held[id] == TAssignments::kNumber) {
      number = assigned[id];
    } else {
      if (held[id] == TAssignments::kText) {
        SetText(id, *values.Text(id));
      }
      continue;
    }
    // A field, box or group that is given the value it holds does nothing: most values a window stores
    // are the designed ones.
    if (number != values_.Number(id)) {
      ApplyStored(id, number);
    }
  }
}

void TDesign::ApplyStored(TControlId id, double number) {
  const forms::ControlDesign& c = TCatalog::Get().Control(id);
  switch (c.kind) {
  case ControlKind::Float:
  case ControlKind::Int:
    SetNumber(id, number);
    break;
  case ControlKind::CheckBox:
    SetChecked(id, number != 0);
    break;
  case ControlKind::RadioGroup: {
    // An item beyond the group is its nearest item.
    const double last = static_cast<double>(c.items.size()) - 1;
    SetItemIndex(id, static_cast<int>(std::clamp(std::round(number), 0.0, std::max(last, 0.0))));
    break;
  }
  case ControlKind::Text:
    break;
  }
}

void TDesign::AlignPage(std::size_t page) {
  const TCatalog& catalog = TCatalog::Get();
  for (const forms::AntennaType::RuleProc rule : catalog.Type(page).startUp) {
    rule(*this, catalog.Block(page));
  }
}

void TDesign::StartUp() {
  loading_ = false;
  const TCatalog& catalog = TCatalog::Get();
  for (std::size_t page = 1; page <= catalog.PageCount(); ++page) {
    AlignPage(page);
  }
  AutoCaptionBoxClick();
  ready_ = true;
  if (values_[header::AutoCaptionBox]) {
    if (page_ == 0) {
      namePage_ = NamedPage(Text(header::CaptionEdit.row)).value_or(0);
    }
    UpdateName();
  }
}

std::optional<int> TDesign::NamedPage(std::string_view name) {
  // The name starts with its page's caption: in Russian, or in the language of the running program.
  const TCatalog& catalog = TCatalog::Get();
  std::optional<int> best;
  std::size_t longest = 0;
  for (std::size_t page = 1; page <= catalog.PageCount(); ++page) {
    const std::string_view caption = catalog.Type(page).page.caption;
    for (const std::string& start :
         {StripAmpersands(caption), AsciiText(StripAmpersands(text::Tr("Pages", caption)))}) {
      if (start.size() > longest && name.substr(0, start.size()) == start) {
        best = static_cast<int>(page);
        longest = start.size();
      }
    }
  }
  return best;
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
    if (value < state_[id].min) {
      value = state_[id].min;
    }
    if (value > state_[id].max) {
      value = state_[id].max;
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
  if (min != state_[id].min && min <= state_[id].max) {
    state_[id].min = min;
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
    state_[id].min = min;
    state_[id].max = max;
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
  // A text field holds one line, however its text arrives (typed, pasted, stored, composed): the
  // model name becomes a line of the model file.
  if (HasControlCharacters(text)) {
    text = OneLineText(text);
  }
  if (TCatalog::Get().TextSlot(id) < 0 || values_.Text(id) == text) {
    return;
  }
  values_.SetText(id, std::move(text));
  if (observer_.observer != nullptr) {
    observer_->ValueChanged(id);
  }
}

void TDesign::Show(TControlId id, bool visible) {
  if (state_[id].hidden == visible) {
    state_[id].hidden = !visible;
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
    if (index > 0) {
      namePage_ = index;
    }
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
  // The model-text page keeps the name of the antenna page shown last, in the running language; a name
  // of no page known stays as it is.
  const int page = page_ == 0 ? namePage_ : page_;
  if (const auto name = ComposeModelName(static_cast<std::size_t>(page), values_, separator_)) {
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
    const TLimits limits = state_[*it];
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
