#pragma once

#include "app/MainFormModel.h"
#include "app/ModelText.h"
#include "forms/Design.h"
#include "widgets/BackgroundTask.h"

#include <QFutureWatcher>
#include <QWidget>

#include <cstdint>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QTimer;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSettings;
class QSplitter;
class QTabWidget;
class QUndoStack;
class QVBoxLayout;

namespace zentrel::widgets {

class TCalculatorDialog;
class TNumberEdit;
class TModelTextView;
class TPreviewPanel;
class TAnalysisPanel;
class TLanguageBox;
class TCorrectionNote;
class TRecentFiles;

// The application title, the caption of the main window.
QString ApplicationTitle();
// The model file of a first start: "antenna.maa" in the user's documents folder.
QString FirstModelFileName();
// The caption of message boxes: short, so a window manager never cuts it on a small box.
QString MessageTitle();

// The window's frame widened by room for a panel: no wider than the screen's work area, moved left only
// as far as it must to stay on it.
QRect WidenedFrame(const QRect& frame, const QRect& area, int room);

// The main window. Its state and rules live in app::TMainFormModel; the window builds its controls
// from the design tables, shows the model's state and forwards what the user does.
class TZentrelForm final : public QWidget, private app::TMainFormView {
  Q_OBJECT

public:
  // settings: where the state is kept between runs (nullptr: nothing is read or written).
  explicit TZentrelForm(QSettings* settings, QWidget* parent = nullptr);
  ~TZentrelForm() override;
  // The size of a first start: the designed client area with the preview beside it when shown, or
  // what the layouts ask for when that is more.
  QSize DesignedSize() const;

  app::TMainFormModel& Model() { return model_; }
  // A control by component name (fields, labels, boxes, groups, buttons, pages), nullptr if none.
  QWidget* Control(const std::string& name) const;
  QTabWidget* Pages() const { return pages_; }
  // The list beside the pages that chooses them by name; its rows are the pages' indexes.
  QListWidget* PageList() const { return pageList_; }
  // The caption of a page with its "&" accelerator mark.
  QString PageCaption(int index) const;
  // The tooltip of a number field: its hint, and the limits it has now when it keeps to them.
  QString FieldToolTip(const std::string& name) const;
  // The note below a field whose value was just corrected into its limits (hidden when none).
  TCorrectionNote* CorrectionNote() const { return correctionNote_; }
  // The model-text page's view, "FileContent".
  TModelTextView* FileContent() const { return fileContent_; }
  // The wire preview beside the pages, the splitter between them and the box that shows it.
  TPreviewPanel* Preview() const { return preview_; }
  QSplitter* PreviewSplitter() const { return splitter_; }
  QCheckBox* PreviewBox() const { return previewBox_; }
  // The NEC-2 analysis beside the preview, and the box that shows it.
  TAnalysisPanel* Analysis() const { return analysis_; }
  QCheckBox* AnalysisBox() const { return analysisBox_; }
  // The choice of the program's language, in the button row.
  TLanguageBox* LanguageBox() const { return languageBox_; }

  // The changes the user made, for Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y): each a step of the whole state
  // (values, switches, items, the page, the metre/wavelength switch); typing in a field is one step
  // when the field is left.
  QUndoStack* UndoStack() const { return undoStack_; }
  // The model files used last, in the menu beside "Выбрать".
  TRecentFiles* RecentFiles() const { return recentFiles_; }
  // Shows a file of that list as if its name were typed in the file-name field; a file that is gone is
  // dropped from the list with a message.
  void OpenRecent(const QString& file);
  // Sets several number fields of the current page at once as one step named text (the optimiser, a
  // click on a parameter plot). Each value is corrected into its field's limits. False, and nothing
  // set, when a name is no number field.
  bool ApplyValues(const std::vector<std::pair<std::string, double>>& values, const QString& text);

  // The generate command behind "Со&здать модель". A model of more than BackgroundWires wires is
  // built, and a text of more than BackgroundBytes bytes saved, on a thread of its own with a progress
  // bar and a Cancel button; GenerateFinished tells when such a command has ended.
  void GenerateBtnClick();
  std::uint64_t BackgroundWires = 20000;
  std::size_t BackgroundBytes = std::size_t{4} << 20;
  bool Generating() const { return task_.Busy(); }
  // A model file named in the file-name field is shown up to this many bytes; of a longer one the
  // page shows the beginning, says so, and does not save it back.
  std::size_t ShownFileBytes = std::size_t{64} << 20;
  // Stops a running build or save: the page keeps its text, and no file is changed.
  void CancelGenerate();
  // The process is asked to end (SIGTERM, a closed terminal): running work stops, so a save leaves no
  // temporary file and the earlier file as it was; settings already kept are written, and nobody is
  // asked anything.
  void Terminate();
  void CalculateBtnClick(const std::string& button);

  // The questions and messages go through these, so tests can answer them.
  std::function<bool(const QString& fileName, const QString& caption)> ConfirmOverwrite;
  std::function<void(bool success, const QString& text)> ShowMessage;
  // Whether to keep the settings of a first run on exit; no answer (Cancel, Esc) cancels the exit.
  std::function<std::optional<bool>()> AskSaveSettings;
  // Asked before saving a model that MMANA-GAL basic cannot load; true goes on.
  std::function<bool(const QString& text)> ConfirmLimits;

  // Brings the window to the front, restored if it was minimised (a second start asks for this).
  void BringToFront();

signals:
  void GenerateFinished();
  // A model file read after leaving the file-name field is shown.
  void ModelFileLoaded();

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void CentreOnScreen();
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The default questions and messages: message boxes.
  void InstallQuestions();
  // The widgets, from the design tables.
  void BuildWindow();
  // The stored settings, the placement and the model's start-up.
  void StartUp();
  void BuildHeader(QVBoxLayout* layout);
  void BuildPages();
  // The page list and the splitter of the pages and the preview, side by side in the window's layout.
  void AddPageArea(QVBoxLayout* layout);
  void BuildButtons(QVBoxLayout* layout);
  QWidget* BuildPage(int index);
  // The parts of a page, one row of its grid each.
  TNumberEdit* MakeNumberEdit(const forms::ControlDesign& c, QWidget* parent);
  void AddCalculateButton(const forms::ControlDesign& field, QWidget* parent, QGridLayout* layout, int row,
                          int column);
  void AddNumberRow(const forms::ControlDesign& c, QWidget* page, QGridLayout* grid, int row);
  void AddCheckBox(const forms::ControlDesign& c, QWidget* page, QGridLayout* grid, int row);
  void AddRadioGroup(const forms::PageDesign& design, const forms::ControlDesign& c, QWidget* page,
                     QGridLayout* grid, int row);
  void Register(const std::string& name, QWidget* widget);
  // Says below the field that a value left in it was corrected into its limits, when it was.
  void NoteCorrection(TNumberEdit* edit, const QString& typed);
  void WatchCorrections(TNumberEdit* edit);
  // Undo and redo (ZentrelFormUndo.cpp): the stack, its keys, and the steps recorded after each
  // change once the change and the rules it fired are over.
  friend class TStateStep;
  void BuildUndo();
  void ScheduleStep(std::string_view name);
  void RecordStep();
  void RestoreState(const design::TAssignments& state);
  // Writes the settings once; ask: a first run asks first (else the question was answered yes).
  void SaveState(bool ask = true);
  void LoadPlacement();
  void SavePlacement();
  void LoadPreviewState();
  void SavePreviewState();
  void ShowPreview(bool visible);
  // The analysis panel in the splitter, answering from the window's model (ZentrelFormAnalysis.cpp).
  void BuildAnalysis();
  void ShowAnalysis(bool visible);
  // The splitter with the panel open: the pages keep their width, the preview a usable one.
  void PlaceAnalysis(int pages, int preview);
  // The panel's state (open, its tab, the room it took, the band the user set) between runs.
  void SaveAnalysisState();
  void LoadAnalysisState();
  // Tells the analysis that the model it describes has changed.
  void AnalysisModelChanged();
  // The band of the analysis follows the working frequency until the user sets one.
  void AnalysisFrequencyChanged();
  // Gives the pages their remembered width beside the preview.
  void PlaceSplitter();
  void BrowseBtnClick();
  void BuildProgress(QHBoxLayout* row);
  void SaveShownText();
  // Saves a generated text (shown only once it is to be written), or the shown one when null.
  void SaveText(std::shared_ptr<const app::TModelText> generated);
  // A model file being read is waited for and shown.
  void FinishLoading();
  void ShowLoadedText();
  // Runs work and then done, on a thread of its own with the progress bar when background is set,
  // else at once.
  void RunStep(bool background, const QString& what, TBackgroundTask::TWork work,
               TBackgroundTask::TDone done);

  // What the model tells the window.
  void ControlChanged(std::string_view name) override;
  void VisibilityChanged(std::string_view name, bool visible) override;
  void FocusRequested(std::string_view name) override;
  void CaptionEditStateChanged(bool readOnly) override;
  void ActivePageChanged(int index) override;
  void GenerateEnabledChanged(bool enabled) override;
  void LoadModelFile(const std::filesystem::path& path) override;
  void SettingError(std::string_view name, std::string_view message) override;
  void SettingErrors(const std::vector<app::TSettingProblem>& problems) override;
  void SettingWarnings(const std::vector<app::TSettingProblem>& warnings) override;

  app::TMainFormModel model_;
  QSettings* settings_;
  std::map<std::string, QWidget*, std::less<>> controls_;
  std::map<std::string, QButtonGroup*, std::less<>> groups_;
  QTabWidget* pages_ = nullptr;
  QListWidget* pageList_ = nullptr;
  TModelTextView* fileContent_ = nullptr;
  QLineEdit* fileNameEdit_ = nullptr;
  QLineEdit* captionEdit_ = nullptr;
  QPushButton* generateBtn_ = nullptr;
  TCalculatorDialog* calculatorDlg_ = nullptr;
  QSplitter* splitter_ = nullptr;
  TPreviewPanel* preview_ = nullptr;
  QCheckBox* previewBox_ = nullptr;
  TAnalysisPanel* analysis_ = nullptr;
  QCheckBox* analysisBox_ = nullptr;
  TLanguageBox* languageBox_ = nullptr;
  TCorrectionNote* correctionNote_ = nullptr;
  TRecentFiles* recentFiles_ = nullptr;
  QUndoStack* undoStack_ = nullptr;
  design::TAssignments shown_; // the state the last step left
  QString stepText_;           // the name of the step being gathered
  bool stepPending_ = false;
  bool restoring_ = false;
  int splitterPosition_ = 0; // width of the pages beside the preview, kept while it is hidden
  int analysisRoom_ = 0;     // width the window took for the analysis panel, given back when it closes
  int analysisShift_ = 0;    // how far the window moved left to keep the panel on its screen
  int analysisHeight_ = 0;   // the window's height before the panel, whose least height may raise it
  QList<int> analysisSizes_; // the pages' and the preview's widths before the panel opened
  bool splitterPlaced_ = false;
  bool settingsSaved_ = false;
  QWidget* progressPanel_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QTimer* progressTimer_ = nullptr;
  // A model file read off the window's thread; the number tells a text shown since from it.
  struct TLoadedText {
    std::uint64_t sequence = 0;
    std::filesystem::path path;
    std::shared_ptr<const app::TModelText> text;
    bool truncated = false;
  };
  QFutureWatcher<TLoadedText> loader_;
  std::uint64_t textSequence_ = 0;
  bool partialText_ = false; // the page shows only the beginning of a long file
  // Last, so it is destroyed first: running work is stopped before anything it reports to goes.
  TBackgroundTask task_;
};

} // namespace zentrel::widgets
