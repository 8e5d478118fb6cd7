#pragma once

#include "workflow/Background.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace zentrel::widgets {

// Runs one piece of work on a thread of its own, so the window stays responsive, and reports back on
// the thread that owns this object. The work reads the cancel flag and sets its progress; it must not
// touch widgets.
class TBackgroundTask final : public QObject {
  Q_OBJECT

public:
  struct TControl {
    std::atomic<bool> cancel{false};
    std::atomic<int> permille{0}; // progress, 0 to 1000
  };
  using TWork = std::function<void(TControl& control)>;
  using TDone = std::function<void(bool cancelled)>;

  explicit TBackgroundTask(QObject* parent = nullptr);
  // Asks running work to stop and waits for it; its done callback is then not called.
  ~TBackgroundTask() override;

  bool Busy() const { return busy_; }
  // Starts work unless work is already running (returns false then). done runs later on this object's
  // thread, also after a cancel; cancelled tells whether Cancel was asked for.
  bool Start(TWork work, TDone done);
  void Cancel();
  int Permille() const;

signals:
  void Finished();

private:
  void Join();

  std::shared_ptr<TControl> control_;
  workflow::TBackgroundWork work_;
  bool busy_ = false;
};

} // namespace zentrel::widgets
