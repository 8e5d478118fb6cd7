#pragma once

#include "app/ModelPreview.h"
#include "forms/ValueSnapshot.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTextEdit;

namespace zentrel::app {
class TMainFormModel;
}

namespace zentrel::widgets {

class TWirePreview;

// What the preview shows of one page with one set of values.
struct TPreviewResult {
  std::uint64_t sequence = 0;
  std::shared_ptr<const app::TPreviewScene> scene; // nullptr: nothing to draw
  QString note;                                    // shown in an empty view
  std::vector<std::string> summary;                // the summary lines
  std::vector<bool> exceeded;                      // per summary line: a limit is exceeded
  QString error;                                   // shown instead of the summary
};

// Models above this many wires are counted but not built for the preview.
inline constexpr std::uint64_t kPreviewWireLimit = 1'000'000;

// Builds the preview of a page from the values: the model, its scene and its summary, whose numbers
// take the given decimal separator. Runs on a worker thread; touches nothing but its arguments.
TPreviewResult ComputePreview(std::string_view page, const forms::TValueSnapshot& values,
                              char decimalSeparator);

// The panel beside the pages: the wire preview, its view buttons and the model summary. It follows
// the active page and the values of the main window's model, computing off the user-interface
// thread and showing only the newest result.
class TPreviewPanel final : public QWidget {
  Q_OBJECT

public:
  // The pause after the last change before the preview is computed.
  static constexpr int kDebounceMs = 200;

  explicit TPreviewPanel(const app::TMainFormModel& model, QWidget* parent = nullptr);
  ~TPreviewPanel() override;

  TWirePreview* View() const { return view_; }
  // A value or the page changed: the preview follows after the pause. pageChanged: the new picture
  // starts fitted into the view.
  void ScheduleUpdate(bool pageChanged);
  // A change is waiting for its pause or being computed.
  bool Busy() const;
  // The summary (or the error) as plain text, one line each.
  QString SummaryText() const { return summaryText_; }

  // "Сохранить рисунок": asks for a PNG file and saves the current view into it.
  void SavePicture();
  // Saves the current view; false (and an error message) when the file cannot be written.
  bool SavePictureTo(const QString& fileName);

  // The file question and the error message go through these, so tests can answer them.
  std::function<QString()> AskPictureFile;
  std::function<void(const QString& text)> ShowError;

signals:
  // A new picture, note or error is shown.
  void Updated();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void Start();
  void Finished();
  void Show(const TPreviewResult& result);

  const app::TMainFormModel& model_;
  TWirePreview* view_ = nullptr;
  QTextEdit* summary_ = nullptr;
  QString summaryText_;
  QTimer debounce_;
  QFutureWatcher<TPreviewResult> watcher_;
  std::uint64_t sequence_ = 0;
  bool running_ = false;
  bool pending_ = false; // a change arrived while a computation ran
  bool fitNext_ = true;  // the next picture shows a new page
  bool stale_ = true;    // changes arrived while the panel was hidden
};

} // namespace zentrel::widgets
