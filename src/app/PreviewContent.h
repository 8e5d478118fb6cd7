#pragma once

// What the preview beside the pages shows for one page and one set of values.

#include "app/ModelPreview.h"
#include "design/Values.h"

#include <cstdint>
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

// Builds the preview of a page from the values: the model, its scene and its summary, whose numbers
// take the given decimal separator and whose counts, also in the note of a model too big to draw, have
// their digits grouped by groupSeparator (the user's locale's). Touches nothing but its arguments, so
// it runs on any thread.
TPreviewContent ComputePreview(std::string_view page, const design::TValues& values, char decimalSeparator,
                               std::string_view groupSeparator);

} // namespace zentrel::app
