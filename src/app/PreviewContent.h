#pragma once

// What the preview beside the pages shows for one page and one set of values.

#include "app/ModelPreview.h"
#include "forms/ValueSnapshot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {

struct TPreviewContent {
  std::shared_ptr<const TPreviewScene> scene; // nullptr: nothing to draw
  std::string note;                           // shown in an empty view
  std::vector<std::string> summary;           // the summary lines
  std::vector<bool> exceeded;                 // per summary line: a limit is exceeded
  std::string error;                          // shown instead of the summary
};

// Models above this many wires are counted but not built for the preview.
inline constexpr std::uint64_t kPreviewWireLimit = 1'000'000;

// How the wire count of a model too big to draw is written (the window groups its digits by the
// user's locale).
using TCountText = std::function<std::string(std::uint64_t count)>;

// Builds the preview of a page from the values: the model, its scene and its summary, whose numbers
// take the given decimal separator. Touches nothing but its arguments, so it runs on any thread.
TPreviewContent ComputePreview(std::string_view page, const forms::TValueSnapshot& values,
                               char decimalSeparator, const TCountText& countText);

} // namespace zentrel::app
