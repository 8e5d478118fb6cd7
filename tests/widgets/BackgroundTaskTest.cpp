#include "widgets/BackgroundTask.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace zentrel::widgets {
namespace {

// QTRY_ macros report to QTest, not to GoogleTest, so the waits are asserted here.

using TControl = TBackgroundTask::TControl;

// Work that runs until it is cancelled, reporting that it has started.
TBackgroundTask::TWork UntilCancelled(std::shared_ptr<std::atomic<bool>> started) {
  return [started](TControl& control) {
    control.permille = 10;
    *started = true;
    while (!control.cancel) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
}

TEST(BackgroundTask, CompletedWorkReportsBackOnTheOwnersThread) {
  TBackgroundTask task;
  const auto owner = std::this_thread::get_id();
  std::thread::id worker;
  int calls = 0;
  bool cancelled = true;
  std::thread::id reportedOn;
  ASSERT_TRUE(task.Start(
      [&](TControl& control) {
        worker = std::this_thread::get_id();
        control.permille = 1000;
      },
      [&](bool wasCancelled) {
        ++calls;
        cancelled = wasCancelled;
        reportedOn = std::this_thread::get_id();
      }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
  EXPECT_FALSE(cancelled);
  EXPECT_NE(worker, owner);
  EXPECT_EQ(reportedOn, owner);
  EXPECT_FALSE(task.Busy());
  EXPECT_EQ(task.Permille(), 1000);
}

TEST(BackgroundTask, RefusesASecondStartAndCancelsOnRequest) {
  TBackgroundTask task;
  auto started = std::make_shared<std::atomic<bool>>(false);
  int calls = 0;
  bool cancelled = false;
  ASSERT_TRUE(task.Start(UntilCancelled(started), [&](bool c) {
    ++calls;
    cancelled = c;
  }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return started->load(); }));
  EXPECT_TRUE(task.Busy());
  EXPECT_EQ(task.Permille(), 10);
  EXPECT_FALSE(task.Start([](TControl&) {}, [&](bool) { calls += 100; }));
  task.Cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
  EXPECT_TRUE(cancelled);
  // Free again: a new start runs.
  ASSERT_TRUE(task.Start([](TControl&) {}, [&](bool) { ++calls; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 2; }));
}

TEST(BackgroundTask, DestroyingTheOwnerStopsTheWorkWithoutReporting) {
  auto started = std::make_shared<std::atomic<bool>>(false);
  int calls = 0;
  {
    TBackgroundTask task;
    ASSERT_TRUE(task.Start(UntilCancelled(started), [&](bool) { ++calls; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return started->load(); }));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace zentrel::widgets
