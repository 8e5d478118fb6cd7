#pragma once

#include "controls/FloatField.h"
#include "controls/IntField.h"
#include "forms/MainLists.h"
#include "forms/ValueSnapshot.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zentrel::app {

// A stored setting: integers, texts and 8-byte binary doubles, as the settings store keeps them. A
// List is what a settings file makes of a text with an unquoted comma; its text holds the parts
// joined by ", ", and it is reported rather than taken.
struct TStoredValue {
  // Unreadable: the store holds the name, but a value that cannot be decoded (a damaged file).
  enum class Type { Integer, String, Binary, List, Unreadable } type = Type::Integer;
  std::int64_t integer = 0;
  std::string text;                // String, List
  std::vector<std::uint8_t> bytes; // Binary
};

// A stored value that start-up could not take, and why.
struct TSettingProblem {
  std::string name;
  std::string message;
};

// All the problems of one start-up as one message: a line per value, the first lines only when
// there are many.
std::string SettingProblemsText(const std::vector<TSettingProblem>& problems);

// Where the window's settings live between runs (the registry key of the original program; a
// settings file here). Names are component names.
class TSettingsStore {
public:
  virtual ~TSettingsStore() = default;
  // Whether any stored settings exist.
  virtual bool Exists() const = 0;
  // The expected type lets a store whose format keeps no types (an INI file) read a number back.
  virtual std::optional<TStoredValue> Read(std::string_view name, forms::SettingType expected) const = 0;
  virtual void Write(std::string_view name, const TStoredValue& value) = 0;
};

// Settings kept in memory; the command line and the tests use it.
class TMemorySettings final : public TSettingsStore {
public:
  bool Exists() const override { return exists_; }
  std::optional<TStoredValue> Read(std::string_view name, forms::SettingType expected) const override;
  std::optional<TStoredValue> Read(std::string_view name) const {
    return Read(name, forms::SettingType::String);
  }
  void Write(std::string_view name, const TStoredValue& value) override;
  std::size_t Size() const { return values_.size(); }
  const std::map<std::string, TStoredValue, std::less<>>& Values() const { return values_; }
  void SetExists(bool exists) { exists_ = exists; }

private:
  std::map<std::string, TStoredValue, std::less<>> values_;
  bool exists_ = false;
};

TStoredValue StoredInteger(std::int64_t v);
TStoredValue StoredString(std::string v);
TStoredValue StoredDouble(double v);
// The double of an 8-byte binary value; nothing for any other value.
std::optional<double> StoredToDouble(const TStoredValue& v);

// What the window shows of the model's state. Every call has an empty default, so a headless user
// implements nothing.
class TMainFormView {
public:
  virtual ~TMainFormView() = default;
  // The state of a control (value, text, check, item) changed.
  virtual void ControlChanged(std::string_view /*name*/) {}
  virtual void VisibilityChanged(std::string_view /*name*/, bool /*visible*/) {}
  virtual void FocusRequested(std::string_view /*name*/) {}
  virtual void CaptionEditStateChanged(bool /*readOnly*/) {}
  virtual void ActivePageChanged(int /*index*/) {}
  virtual void GenerateEnabledChanged(bool /*enabled*/) {}
  // Leaving the file-name field with the name of an existing file loads it into the model-text page.
  virtual void LoadModelFile(const std::filesystem::path& /*path*/) {}
  // A stored value could not be read (wrong type); start-up goes on with the designed state.
  virtual void SettingError(std::string_view /*name*/, std::string_view /*message*/) {}
  // Every value a settings read could not take, at once when the read is over (so that a damaged
  // file gives one message, see SettingProblemsText); by default each goes to SettingError.
  virtual void SettingErrors(const std::vector<TSettingProblem>& problems) {
    for (const TSettingProblem& problem : problems) {
      SettingError(problem.name, problem.message);
    }
  }
};

// The behaviour of the main window over its field values: the value pairs, the metre/wavelength
// switch, the show/hide rules, the linked values, the automatic model name, start-up and the
// stored settings. The window shows this state and forwards user actions; the command line drives
// the same object without a window.
class TMainFormModel {
public:
  // Page indices: 0 is the model-text page, 1 to 9 the antenna pages in tab order.
  static constexpr int kPageCount = 10;

  explicit TMainFormModel(char decimalSeparator = '.');
  TMainFormModel(const TMainFormModel&) = delete;
  TMainFormModel& operator=(const TMainFormModel&) = delete;
  ~TMainFormModel();

  // nullptr: nobody is told anything.
  void SetView(TMainFormView* view) { view_ = view != nullptr ? view : &nullView_; }

  // Fields and controls by component name; nullptr / false for unknown names.
  controls::TFloatField* FloatField(std::string_view name);
  const controls::TFloatField* FloatField(std::string_view name) const;
  controls::TIntField* IntField(std::string_view name);
  const controls::TIntField* IntField(std::string_view name) const;
  controls::TNumberField* NumberField(std::string_view name);
  bool Checked(std::string_view name) const;
  void SetChecked(std::string_view name, bool checked); // fires the box's click handler on change
  int ItemIndex(std::string_view name) const;
  void SetItemIndex(std::string_view name, int index); // fires the group's click handler on change
  const std::string& Text(std::string_view name) const;
  void SetText(std::string_view name, std::string text);
  bool Visible(std::string_view name) const;
  bool CaptionReadOnly() const { return captionReadOnly_; }

  int ActivePage() const { return activePage_; }
  std::string_view ActivePageName() const;
  // Makes a page active without the user's page-change handler (start-up, settings).
  void SetActivePage(int index);
  // The user selected another tab.
  void PagesChange(int index);
  bool GenerateEnabled() const { return generateEnabled_; }

  bool Loading() const { return loading_; }
  bool Ready() const { return ready_; }
  bool SettingsFound() const { return settingsFound_; }
  double LastFrequency() const { return lastFrequency_; }
  const std::string& CalculatorState() const { return calculatorState_; }
  void SetCalculatorState(std::string state) { calculatorState_ = std::move(state); }
  char DecimalSeparator() const { return separator_; }

  // Start-up from "the page with index 1 is made active" to the first automatic name. With a
  // store, the stored settings are read while Loading is set.
  void StartUp(const TSettingsStore* store);
  // Writes the 135 control values in their order.
  void WriteSettings(TSettingsStore& store) const;
  // Reads the 135 control values in their order (used by StartUp).
  void ReadSettings(const TSettingsStore& store);

  // Handlers of the window.
  void AutoCaptionUpdate();
  void AutoCaptionBoxClick();
  void InLambdaBoxClick();
  void FrequencyEditChangeValue();
  void ValueGroupClick(std::string_view group);
  void ValueEditEnter(std::string_view field);
  void FileNameEditExit();
  void ScaleLengthEdits(double factor);

  // The values the generators read.
  forms::TValueSnapshot Snapshot() const;

private:
  struct Choice {
    int value = 0;
  };
  void CreateControls();
  void Fire(std::string_view control);
  void Show(std::initializer_list<std::string_view> names, bool visible);
  void Focus(std::string_view name);
  void Notify(std::string_view name);

  void RAdditionBoxClick();
  void RModifiedGroupClick();
  void CGDScreenGroupClick();
  void LLFoldedDipoleBoxClick();
  void LLDipoleGroupClick();
  void LLScreenBoxClick();
  void ROSTypeGroupClick();
  void ZZScreenBoxClick();
  void ZZArrayGroupClick();
  void HXVaryRadiusBoxClick();
  void HXVaryStepBoxClick();
  void HXArrayGroupClick();
  void TWATypeGroupClick();
  void TWALoadGroupClick();
  void ERadiusABEditChangeValue();
  void EPhiLengthEditChangeValue();
  void HXRadiusEditChangeValue();
  void HXLengthEditChangeValue();
  void TWAFullLengthChanged();
  void TWAWidthChanged();

  TMainFormView* view_ = nullptr;
  TMainFormView nullView_;
  char separator_;
  std::unordered_map<std::string, std::unique_ptr<controls::TFloatField>> floats_;
  std::unordered_map<std::string, std::unique_ptr<controls::TIntField>> ints_;
  std::unordered_map<std::string, bool> boxes_;
  std::unordered_map<std::string, int> groups_;
  std::unordered_map<std::string, std::string> texts_;
  std::unordered_map<std::string, bool> hidden_;
  std::unordered_map<std::string, std::function<void()>> handlers_;
  std::string calculatorState_;
  int activePage_ = 0;
  bool generateEnabled_ = true;
  bool captionReadOnly_ = false;
  bool loading_ = true;
  bool ready_ = false;
  bool settingsFound_ = false;
  double lastFrequency_ = 0.0;
  bool helixPairBusy_ = false;
  bool scaling_ = false;
};

} // namespace zentrel::app
