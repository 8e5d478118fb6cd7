#include "widgets/BackgroundTask.h"

#include <QMetaObject>
#include <QPointer>

namespace zentrel::widgets {

TBackgroundTask::TBackgroundTask(QObject* parent) : QObject(parent) {}

TBackgroundTask::~TBackgroundTask() {
  Cancel();
  Join();
}

bool TBackgroundTask::Start(TWork work, TDone done) {
  if (busy_) {
    return false;
  }
  Join();
  busy_ = true;
  control_ = std::make_shared<TControl>();
  work_.Start([this, control = control_, work = std::move(work),
               done = std::move(done)](const std::atomic<bool>&) mutable {
    work(*control);
    // The callback runs on the owner's thread; when the owner is gone by then, Qt drops it.
    QMetaObject::invokeMethod(
        this,
        [this, control, done = std::move(done)] {
          Join();
          busy_ = false;
          if (done) {
            done(control->cancel.load());
          }
          emit Finished();
        },
        Qt::QueuedConnection);
  });
  return true;
}

void TBackgroundTask::Cancel() {
  if (control_) {
    control_->cancel = true;
  }
}

int TBackgroundTask::Permille() const {
  return control_ ? control_->permille.load() : 0;
}

void TBackgroundTask::Join() {
  work_.Wait();
}

} // namespace zentrel::widgets
