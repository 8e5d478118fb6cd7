#include "workflow/Background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace zentrel::workflow {
namespace {

TEST(BackgroundWork, OneWorkAtATimeEachWithAFreshCancel) {
  TBackgroundWork work;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> sawCancel{false};
  ASSERT_TRUE(work.Start([&, released](const std::atomic<bool>& cancel) {
    released.wait();
    sawCancel = cancel.load();
  }));
  EXPECT_TRUE(work.Started());
  // Work still runs: a second one is refused.
  EXPECT_FALSE(work.Start([](const std::atomic<bool>&) {}));
  work.Cancel();
  release.set_value();
  work.Wait();
  EXPECT_TRUE(sawCancel);
  EXPECT_FALSE(work.Started());

  // The next work starts uncancelled.
  std::atomic<bool> cancelledAtStart{true};
  ASSERT_TRUE(work.Start([&](const std::atomic<bool>& cancel) { cancelledAtStart = cancel.load(); }));
  work.Wait();
  EXPECT_FALSE(cancelledAtStart);
}

TEST(BackgroundWork, GoingAwayCancelsAndWaits) {
  std::atomic<bool> ended{false};
  {
    TBackgroundWork work;
    work.Start([&](const std::atomic<bool>& cancel) {
      while (!cancel.load()) {
        std::this_thread::yield();
      }
      ended = true;
    });
  }
  EXPECT_TRUE(ended);
}

} // namespace
} // namespace zentrel::workflow
