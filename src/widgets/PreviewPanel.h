#pragma once

#include "app/PreviewContent.h"
#include "design/Values.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPushButton;
class QTextEdit;

namespace zentrel::app {
class TMainFormModel;
}

namespace zentrel::widgets {

class TWirePreview;

// The separator of digit groups of the user's locale (QLocale's default), empty where the locale
// writes numbers without one: the summary's counts are grouped by it.
std::string GroupSeparator();

// A preview computed off the user-interface thread, with the number of the request it answers.
struct TPreviewResult {
  std::uint64_t sequence = 0;
  app::TPreviewContent content;
};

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

  // "Сохранить рисунок": asks for a PNG file (in the model file's folder) and saves the current view
  // into it. A name without ".png" gets it, and an existing file of the name saved is overwritten
  // only after the question. Disabled while there is no picture.
  void SavePicture();
  QPushButton* SaveButton() const { return saveBtn_; }
  // Saves the current view; false (and an error message) when the file cannot be written.
  bool SavePictureTo(const QString& fileName);

  // The file question and the error message go through these, so tests can answer them.
  // AskPictureFile is given the folder to start in and returns the name typed (empty: none).
  std::function<QString(const QString& folder)> AskPictureFile;
  std::function<bool(const QString& fileName)> ConfirmOverwrite;
  std::function<void(const QString& text)> ShowError;

signals:
  // A new picture, note or error is shown.
  void Updated();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void Start();
  void Finished();
  void Show(const app::TPreviewContent& result);

  const app::TMainFormModel& model_;
  TWirePreview* view_ = nullptr;
  QTextEdit* summary_ = nullptr;
  QPushButton* saveBtn_ = nullptr;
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
