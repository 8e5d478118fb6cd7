#pragma once

#include "design/Assignments.h"
#include "design/Catalog.h"
#include "design/Values.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::design {

// A number given to one control on top of a list of values: a point of a sweep, a step of an optimiser.
struct TOverride {
  TControlId id;
  double number;
};

// What a design tells whoever shows it (the window); every call has an empty default.
class TDesignObserver {
public:
  virtual ~TDesignObserver() = default;
  // The value of a control (number, check, item, text) changed.
  virtual void ValueChanged(TControlId /*id*/) {}
  // The limits of a number field changed.
  virtual void LimitsChanged(TControlId /*id*/) {}
  virtual void VisibilityChanged(TControlId /*id*/, bool /*visible*/) {}
  virtual void FocusRequested(TControlId /*id*/) {}
  virtual void CaptionEditStateChanged(bool /*readOnly*/) {}
  virtual void ActivePageChanged(int /*index*/) {}
  virtual void GenerateEnabledChanged(bool /*enabled*/) {}

protected:
  TDesignObserver() = default;
  TDesignObserver(const TDesignObserver&) = default;
  TDesignObserver& operator=(const TDesignObserver&) = default;
};

// A design: the active page and the values of every control, with what the rules keep beside them
// (the limits of the number fields, what is shown, the phase of start-up). It is the one place that
// applies a value and its rules: correction into the field's limits, the metre/wavelength switch, the
// linked values and show/hide rules of the pages, the automatic model name. The window shows one; the
// command line, each point of a sweep and an optimiser build their own, each thread its own copy.
//
// A design starts in the loading phase at its designed values. Restore applies values as the window
// applies its stored settings at start-up (in the settings order, with the rules of that phase), then
// aligns the dependent values and the name, and the design is ready: from then on every value set
// fires its rules as the user's edit would.
class TDesign {
public:
  // separator: the decimal separator of the numbers in the automatic name.
  explicit TDesign(char separator = '.');

  // nullptr: nobody is told anything.
  void SetObserver(TDesignObserver* observer) { observer_.observer = observer; }

  // Start-up as the window's: page 1 active, the values applied while loading, then StartUp. The
  // overrides replace the values of their controls, as if they were assigned among the values.
  void Restore(const TAssignments& values, std::span<const TOverride> overrides = {});
  // The values applied in the settings order while loading (the first part of Restore).
  void Load(const TAssignments& values, std::span<const TOverride> overrides = {});
  // The end of loading: the pages align their dependent values, the design becomes ready and composes
  // its name.
  void StartUp();

  // The design as Restore would bring it back: the active page and every stored value.
  TAssignments Assignments() const;

  const TValues& Values() const { return values_; }
  int Page() const { return page_; }
  // The active page's tab sheet name: "MAAFile" for the model-text page.
  std::string_view PageName() const;
  double Number(TControlId id) const { return values_.Number(id); }
  double Min(TControlId id) const { return state_[id].min; }
  double Max(TControlId id) const { return state_[id].max; }
  bool Checked(TControlId id) const { return values_.Number(id) != 0; }
  int ItemIndex(TControlId id) const { return static_cast<int>(values_.Number(id)); }
  const std::string& Text(TControlId id) const { return values_.Text(id); }
  bool Visible(TControlId id) const { return !state_[id].hidden; }
  bool Loading() const { return loading_; }
  bool Ready() const { return ready_; }
  bool Scaling() const { return scaling_; }
  bool CaptionReadOnly() const { return captionReadOnly_; }
  bool GenerateEnabled() const { return generateEnabled_; }
  double LastFrequency() const { return lastFrequency_; }
  char Separator() const { return separator_; }

  // A number field takes a number as the window's field does: corrected into its limits (an integer
  // field rounds it); a change fires the field's rules. A number that is not finite is refused (false).
  bool SetNumber(TControlId id, double value);
  void SetChecked(TControlId id, bool checked);
  void SetItemIndex(TControlId id, int index);
  void SetText(TControlId id, std::string text);
  // By component name; false for a name that is no control of that sort.
  bool SetNumber(std::string_view name, double value);

  // Makes a page active without the page-change rule (start-up, settings); an unknown page is 0.
  void SetActivePage(int index);
  // The user chose another page.
  void PagesChange(int index);
  // Entering the hand-entered field of a value pair picks the pair's last item.
  void ValueEditEnter(TControlId field);
  // Composes the automatic name when it is on and the design is ready.
  void UpdateName();
  // The antenna page whose caption starts an automatic name (the longest that does), in Russian or in
  // the running language; nullopt when none does.
  static std::optional<int> NamedPage(std::string_view name);

  // For the rules of the pages (TPageRules).
  void SetNumberQuietly(TControlId id, double value); // the field's own rule does not run
  void SetMin(TControlId id, double min);
  void Show(TControlId id, bool visible);
  void Focus(TControlId id);

private:
  friend class TDesignFamily;

  // What the rules keep of a control beside its value.
  struct TLimits {
    double min = 0;
    double max = 0;
    bool hidden = false;
  };
  void Fire(TControlId id);
  void Store(TControlId id, double value, bool fire);
  double Corrected(TControlId id, double value) const;
  double WithSign(TControlId id, double value) const;
  void CorrectIfRequired(TControlId id);
  void SetLimitedValue(TControlId id, double value, double min, double max);
  void ScaleLengths(double factor);
  void InLambdaBoxClick();
  void AutoCaptionBoxClick();
  void FrequencyEditChangeValue();
  void ValueGroupClick(TControlId group);
  void ApplyStored(TControlId id, double number);
  // The values of a part of the settings order (not empty), applied while loading.
  void LoadStored(std::span<const TControlId> order, const TAssignments& values,
                  std::span<const TOverride> overrides);
  // The start-up rules of a page.
  void AlignPage(std::size_t page);

  TValues values_;
  std::vector<TLimits> state_; // by control
  // A copy of a design tells nobody anything: the observer stays with the original.
  struct TObserverSlot {
    TDesignObserver* observer = nullptr;
    TObserverSlot() = default;
    TObserverSlot(const TObserverSlot&) {}
    TObserverSlot& operator=(const TObserverSlot&) { return *this; }
    TDesignObserver* operator->() const { return observer; }
  };
  static const std::vector<TLimits>& DesignedLimits();

  TObserverSlot observer_;
  int page_ = 0;
  // The antenna page the automatic name describes: the active one, or on the model-text page the one
  // shown before it (0: none known).
  int namePage_ = 0;
  char separator_;
  bool loading_ = true;
  bool ready_ = false;
  bool scaling_ = false;
  bool captionReadOnly_ = false;
  bool generateEnabled_ = true;
  double lastFrequency_ = 0;
};

} // namespace zentrel::design
