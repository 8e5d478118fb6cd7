#include "app/ScreenPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace zentrel::app {
namespace {

// Two screens side by side, the right one lower and smaller (available areas, without a task bar).
const std::vector<TScreenRect> kScreens = {{0, 0, 1920, 1040}, {1920, 200, 3200, 1000}};

TEST(ScreenPlacement, WindowIsBroughtOntoAScreen) {
  struct Row {
    const char* what;
    TScreenRect stored;
    TScreenRect placed;
  } rows[] = {
      {"on the first screen", {100, 100, 900, 700}, {100, 100, 900, 700}},
      {"across both", {1500, 300, 2300, 900}, {1500, 300, 2300, 900}},
      {"title just showing", {1800, 1000, 2400, 1500}, {1800, 1000, 2400, 1500}},
      {"far right", {30000, 500, 30800, 1100}, {2400, 400, 3200, 1000}},
      {"far left and up", {-5000, -4000, -4200, -3400}, {0, 0, 800, 600}},
      {"title above every screen", {100, -700, 900, -20}, {100, 0, 900, 680}},
      {"in the gap under the second", {2500, 1100, 3000, 1500}, {2500, 600, 3000, 1000}},
      {"larger than the screen it lands on", {4000, 0, 6000, 2000}, {1920, 200, 3200, 1000}},
      {"at the ends of 32 bits", {INT_MAX - 800, INT_MAX - 600, INT_MAX, INT_MAX}, {2400, 400, 3200, 1000}},
      {"as large as 32 bits allow", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 1920, 1040}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PlaceOnScreens(row.stored, kScreens), row.placed) << row.what;
  }
}

TEST(ScreenPlacement, NothingToGoBy) {
  const TScreenRect stored = {30000, 500, 30800, 1100};
  EXPECT_EQ(PlaceOnScreens(stored, {}), stored);
  const TScreenRect empty = {500, 500, 400, 600};
  EXPECT_EQ(PlaceOnScreens(empty, kScreens), empty);
}

TEST(ScreenPlacement, BesideTheOwner) {
  const TScreenRect screen = {0, 0, 1920, 1040};
  struct Row {
    const char* what;
    TScreenRect owner;
    int width, height;
    TScreenRect placed;
  } rows[] = {
      {"room on the right", {100, 100, 1000, 700}, 760, 620, {1000, 100, 1760, 720}},
      {"room only on the left", {1000, 100, 1800, 700}, 760, 620, {240, 100, 1000, 720}},
      {"narrower on the roomier side", {500, 100, 1300, 700}, 760, 620, {1300, 100, 1920, 720}},
      {"low owner: kept on the screen", {100, 800, 900, 1000}, 760, 620, {900, 420, 1660, 1040}},
      {"owner filling the screen", {0, 0, 1920, 1040}, 760, 620, {1160, 0, 1920, 620}},
      {"larger than the screen", {0, 0, 400, 300}, 3000, 2000, {400, 0, 1920, 1040}},
      {"owner partly off the screen", {1500, -50, 2500, 600}, 760, 620, {740, 0, 1500, 620}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PlaceBeside(row.owner, row.width, row.height, screen, 400), row.placed) << row.what;
  }
}

TEST(ScreenPlacement, CentredOnTheScreen) {
  EXPECT_EQ(CentreOnScreen(800, 600, {0, 0, 1920, 1040}), (TScreenRect{560, 220, 1360, 820}));
  EXPECT_EQ(CentreOnScreen(800, 600, {1920, 200, 3200, 1000}), (TScreenRect{2160, 300, 2960, 900}));
  // Larger than the screen: the title bar stays on it.
  EXPECT_EQ(CentreOnScreen(2000, 1200, {0, 0, 1920, 1040}), (TScreenRect{0, 0, 2000, 1200}));
}

} // namespace
} // namespace zentrel::app
