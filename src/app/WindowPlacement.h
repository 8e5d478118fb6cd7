#pragma once

// The window placement as the settings keep it: the ten values of the Windows placement record,
// beside the control values.

#include "app/SettingsCodec.h"
#include "app/SettingsStore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zentrel::app {

// The show states of the placement record.
enum TShowState : std::int32_t {
  ssNormal = 1,
  ssMinimized = 2,
  ssMaximized = 3,
};

struct TWindowPlacement {
  TShowState showState = ssNormal;
  // The normal (restored) frame: left and top inclusive, right and bottom exclusive.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The ten value names, in the order they are written.
const std::array<std::string_view, 10>& PlacementValueNames();

// Writes the ten values: the show state and the flags as four little-endian bytes, the minimised and
// maximised positions as -1 (none), the normal frame as integers.
void WritePlacement(TSettingsStore& store, const TWindowPlacement& placement);

// The stored placement; nothing when the normal frame is missing or empty. A show state that is
// not stored, or not four bytes, reads as normal.
std::optional<TWindowPlacement> ReadPlacement(const TSettingsStore& store);

} // namespace zentrel::app
