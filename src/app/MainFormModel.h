#pragma once

#include "app/SettingsCodec.h"
#include "app/SettingsStore.h"
#include "controls/FloatField.h"
#include "controls/IntField.h"
#include "design/Design.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {

// What the window shows of the model's state. Every call has an empty default, so a headless user
// implements nothing.
class TMainFormView {
public:
  virtual ~TMainFormView() = default;
  // The state of a control (value, text, check, item) changed.
  virtual void ControlChanged(std::string_view /*name*/) {}
  // A control, its label or its calculate button was shown or hidden.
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
  // The values a settings read took changed (a text of several lines made one line).
  virtual void SettingWarnings(const std::vector<TSettingProblem>& /*warnings*/) {}
};

// The main window's state: a design (design::TDesign holds the values and applies every rule), the
// number fields the window's edits show (kept equal to the design), the file name, the calculator's
// state and the settings. The window shows this state and forwards user actions, by component name;
// the fields forward what is typed into them.
class TMainFormModel final : private design::TDesignObserver {
public:
  explicit TMainFormModel(char decimalSeparator = '.');
  TMainFormModel(const TMainFormModel&) = delete;
  TMainFormModel& operator=(const TMainFormModel&) = delete;
  ~TMainFormModel() override;

  // Page indices: 0 is the model-text page, 1 to PageCount() - 1 the antenna pages in tab order.
  static int PageCount();

  // nullptr: nobody is told anything.
  void SetView(TMainFormView* view) { view_ = view != nullptr ? view : &nullView_; }

  // The design the window shows: its values are what the generators read.
  const design::TDesign& Design() const { return design_; }

  // Fields and controls by component name; nullptr / false for unknown names.
  controls::TFloatField* FloatField(std::string_view name);
  const controls::TFloatField* FloatField(std::string_view name) const;
  controls::TIntField* IntField(std::string_view name);
  const controls::TIntField* IntField(std::string_view name) const;
  controls::TNumberField* NumberField(std::string_view name);
  bool Checked(std::string_view name) const;
  void SetChecked(std::string_view name, bool checked); // fires the box's rules on change
  int ItemIndex(std::string_view name) const;
  void SetItemIndex(std::string_view name, int index); // fires the group's rules on change
  const std::string& Text(std::string_view name) const;
  void SetText(std::string_view name, std::string text);
  // Of a control, a field's label or calculate button; true for any other name.
  bool Visible(std::string_view name) const;
  bool CaptionReadOnly() const { return design_.CaptionReadOnly(); }

  int ActivePage() const { return design_.Page(); }
  std::string_view ActivePageName() const { return design_.PageName(); }
  // Makes a page active without the user's page-change handler (start-up, settings).
  void SetActivePage(int index) { design_.SetActivePage(index); }
  // The user selected another tab.
  void PagesChange(int index) { design_.PagesChange(index); }
  bool GenerateEnabled() const { return design_.GenerateEnabled(); }

  bool Loading() const { return design_.Loading(); }
  bool Ready() const { return design_.Ready(); }
  bool SettingsFound() const { return settingsFound_; }
  double LastFrequency() const { return design_.LastFrequency(); }
  const std::string& CalculatorState() const { return calculatorState_; }
  void SetCalculatorState(std::string state) { calculatorState_ = std::move(state); }
  char DecimalSeparator() const { return design_.Separator(); }

  // Start-up from "the page with index 1 is made active" to the first automatic name. With a
  // store, the stored settings are read while loading.
  void StartUp(const TSettingsStore* store);
  // Writes the stored values in their order.
  void WriteSettings(TSettingsStore& store) const;
  // Reads the stored values in their order (used by StartUp); the view hears of what it could not take.
  void ReadSettings(const TSettingsStore& store);

  // The whole state the user edits (page, values, switches, names), and that state again as a settings
  // restore applies it, the page's change handler included; the file name stays as it is.
  design::TAssignments Snapshot() const { return design_.Assignments(); }
  void Restore(design::TAssignments state);

  // Handlers of the window.
  void AutoCaptionUpdate() { design_.UpdateName(); }
  void ValueEditEnter(std::string_view field);
  void FileNameEditExit();

private:
  void CreateFields();
  std::optional<design::TControlId> Id(std::string_view name) const;
  // Gives a field the design's value and limits without announcing anything.
  void SyncField(design::TControlId id);
  void FieldChanged(design::TControlId id);

  // What the design tells.
  void ValueChanged(design::TControlId id) override;
  void LimitsChanged(design::TControlId id) override;
  void VisibilityChanged(design::TControlId id, bool visible) override;
  void FocusRequested(design::TControlId id) override;
  void CaptionEditStateChanged(bool readOnly) override { view_->CaptionEditStateChanged(readOnly); }
  void ActivePageChanged(int index) override { view_->ActivePageChanged(index); }
  void GenerateEnabledChanged(bool enabled) override { view_->GenerateEnabledChanged(enabled); }

  TMainFormView* view_ = nullptr;
  TMainFormView nullView_;
  design::TDesign design_;
  // The fields the window's edits show, by control (nullptr for controls that are no number fields).
  std::vector<std::unique_ptr<controls::TNumberField>> fields_;
  std::string calculatorState_;
  bool settingsFound_ = false;
  bool syncing_ = false;
};

} // namespace zentrel::app
