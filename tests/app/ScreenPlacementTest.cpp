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

} // namespace
} // namespace zentrel::app
