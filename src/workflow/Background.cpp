#include "workflow/Background.h"

namespace zentrel::workflow {

TBackgroundWork::~TBackgroundWork() {
  Cancel();
  Wait();
}

bool TBackgroundWork::Start(TWork work) {
  if (thread_.joinable()) {
    return false;
  }
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::thread([cancel = cancel_, work = std::move(work)] { work(*cancel); });
  return true;
}

void TBackgroundWork::Cancel() {
  if (cancel_) {
    cancel_->store(true);
  }
}

void TBackgroundWork::Wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

} // namespace zentrel::workflow
