#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace zentrel::app {
namespace {

TEST(WindowPlacement, WritesTheTenValuesOfThePlacementRecord) {
  TMemorySettings store;
  WritePlacement(store, {ssMaximized, 10, 20, 710, 480});
  ASSERT_EQ(store.Size(), PlacementValueNames().size());
  for (std::string_view name : PlacementValueNames()) {
    EXPECT_TRUE(store.Read(name).has_value()) << name;
  }
  EXPECT_EQ(store.Read("WindowState")->bytes, (std::vector<std::uint8_t>{3, 0, 0, 0}));
  EXPECT_EQ(store.Read("Flags")->bytes, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(store.Read("MinPositionX")->integer, -1);
  EXPECT_EQ(store.Read("MaxPositionY")->integer, -1);
  EXPECT_EQ(store.Read("NormalPositionLeft")->integer, 10);
  EXPECT_EQ(store.Read("NormalPositionTop")->integer, 20);
  EXPECT_EQ(store.Read("NormalPositionRight")->integer, 710);
  EXPECT_EQ(store.Read("NormalPositionBottom")->integer, 480);
}

TEST(WindowPlacement, ReadsBackWhatWasWritten) {
  for (TShowState state : {ssNormal, ssMinimized, ssMaximized}) {
    TMemorySettings store;
    WritePlacement(store, {state, -5, 0, 300, 200});
    const auto placement = ReadPlacement(store);
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->showState, state);
    EXPECT_EQ(placement->left, -5);
    EXPECT_EQ(placement->top, 0);
    EXPECT_EQ(placement->right, 300);
    EXPECT_EQ(placement->bottom, 200);
  }
}

TEST(WindowPlacement, AnEmptyOrMissingFrameIsNoPlacement) {
  TMemorySettings none;
  EXPECT_FALSE(ReadPlacement(none).has_value());
  TMemorySettings empty;
  WritePlacement(empty, {ssNormal, 100, 100, 100, 300});
  EXPECT_FALSE(ReadPlacement(empty).has_value());
  // A show state of another size reads as normal.
  TMemorySettings odd;
  WritePlacement(odd, {ssMaximized, 0, 0, 10, 10});
  odd.Write("WindowState", StoredInteger(3));
  ASSERT_TRUE(ReadPlacement(odd).has_value());
  EXPECT_EQ(ReadPlacement(odd)->showState, ssNormal);
}

} // namespace
} // namespace zentrel::app
