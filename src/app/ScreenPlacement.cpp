#include "app/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace zentrel::app {

namespace {

// The strip along the top of a window by which it is dragged, and how much of it must show.
constexpr std::int64_t kTitleHeight = 24;
constexpr std::int64_t kGripWidth = 64;
constexpr std::int64_t kGripHeight = 8;

// Coordinates in 64 bits: a stored placement may hold any 32-bit numbers, and their differences
// do not fit in 32 bits.
struct Box {
  std::int64_t left, top, right, bottom;
  explicit Box(const TScreenRect& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
  Box(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b)
      : left(l), top(t), right(r), bottom(b) {}
  std::int64_t Width() const { return right - left; }
  std::int64_t Height() const { return bottom - top; }
};

Box Intersection(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// How far a point is from a box: 0 inside, else the squared distance to its nearest point (in
// doubles, which hold the square of any two 32-bit differences well enough to compare).
double DistanceSquared(const Box& box, double x, double y) {
  const double dx = x < box.left ? box.left - x : (x > box.right ? x - box.right : 0.0);
  const double dy = y < box.top ? box.top - y : (y > box.bottom ? y - box.bottom : 0.0);
  return dx * dx + dy * dy;
}

} // namespace

TScreenRect PlaceOnScreens(const TScreenRect& window, std::span<const TScreenRect> screens) {
  const Box w(window);
  if (w.Width() <= 0 || w.Height() <= 0) {
    return window;
  }
  const Box title(w.left, w.top, w.right, w.top + std::min(kTitleHeight, w.Height()));
  const Box* nearest = nullptr;
  std::vector<Box> boxes;
  boxes.reserve(screens.size());
  for (const TScreenRect& screen : screens) {
    boxes.emplace_back(screen);
  }
  double best = std::numeric_limits<double>::infinity();
  const double cx = (static_cast<double>(w.left) + static_cast<double>(w.right)) / 2;
  const double cy = (static_cast<double>(w.top) + static_cast<double>(w.bottom)) / 2;
  for (const Box& screen : boxes) {
    if (screen.Width() <= 0 || screen.Height() <= 0) {
      continue;
    }
    const Box shown = Intersection(title, screen);
    if (shown.Width() >= std::min(kGripWidth, w.Width()) &&
        shown.Height() >= std::min(kGripHeight, title.Height())) {
      return window;
    }
    const double distance = DistanceSquared(screen, cx, cy);
    if (distance < best) {
      best = distance;
      nearest = &screen;
    }
  }
  if (nearest == nullptr) {
    return window;
  }
  const Box& s = *nearest;
  const std::int64_t width = std::min(w.Width(), s.Width());
  const std::int64_t height = std::min(w.Height(), s.Height());
  const std::int64_t left = std::clamp(w.left, s.left, s.right - width);
  const std::int64_t top = std::clamp(w.top, s.top, s.bottom - height);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
          static_cast<int>(top + height)};
}

TScreenRect PlaceBeside(const TScreenRect& owner, int width, int height, const TScreenRect& screen,
                        int minWidth) {
  const Box s(screen);
  const Box o(owner);
  const std::int64_t h = std::clamp<std::int64_t>(height, 1, std::max<std::int64_t>(s.Height(), 1));
  std::int64_t w = std::clamp<std::int64_t>(width, 1, std::max<std::int64_t>(s.Width(), 1));
  const std::int64_t rightRoom = s.right - std::clamp(o.right, s.left, s.right);
  const std::int64_t leftRoom = std::clamp(o.left, s.left, s.right) - s.left;
  std::int64_t left = 0;
  if (w <= rightRoom) {
    left = o.right;
  } else if (w <= leftRoom) {
    left = o.left - w;
  } else if (std::max(rightRoom, leftRoom) >= std::min<std::int64_t>(minWidth, w)) {
    w = std::max(rightRoom, leftRoom);
    left = rightRoom >= leftRoom ? o.right : o.left - w;
  } else {
    // No side has room: flush with the screen's edge on the roomier side, over part of the owner.
    left = rightRoom >= leftRoom ? s.right - w : s.left;
  }
  left = std::clamp(left, s.left, s.right - w);
  const std::int64_t top = std::clamp(o.top, s.top, s.bottom - h);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + w),
          static_cast<int>(top + h)};
}

TScreenRect CentreOnScreen(int width, int height, const TScreenRect& screen) {
  const Box s(screen);
  const std::int64_t left = s.left + std::max<std::int64_t>(0, (s.Width() - width) / 2);
  const std::int64_t top = s.top + std::max<std::int64_t>(0, (s.Height() - height) / 2);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
          static_cast<int>(top + height)};
}

} // namespace zentrel::app
