#pragma once

#include <span>

namespace zentrel::app {

// A rectangle of the desktop in pixels; right and bottom lie just outside it, as in a stored
// window placement.
struct TScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const TScreenRect&) const = default;
};

// A stored window placement brought onto the screens (their available areas): a placement whose
// title bar shows on some screen enough to grab it stays as it is; any other is moved onto the
// screen nearest to it and made no larger than that screen, so that a placement saved on a screen
// that is gone, or edited by hand, never hides the window. An empty placement, or no screens, is
// left as it is.
TScreenRect PlaceOnScreens(const TScreenRect& window, std::span<const TScreenRect> screens);

} // namespace zentrel::app
