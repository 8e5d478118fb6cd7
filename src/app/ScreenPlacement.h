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

// A window of width x height placed beside an owner window on the owner's screen: to its right when
// it fits there, else to its left, else on the roomier side made narrower, no narrower than
// minWidth; only when neither side has that much room does it cover part of the owner. It is made
// no larger than the screen and never leaves it.
TScreenRect PlaceBeside(const TScreenRect& owner, int width, int height, const TScreenRect& screen,
                        int minWidth);

// A window of width x height in the middle of a screen; one larger than the screen starts at its
// top left corner, so its title bar shows.
TScreenRect CentreOnScreen(int width, int height, const TScreenRect& screen);

} // namespace zentrel::app
