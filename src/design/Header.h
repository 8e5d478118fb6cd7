#pragma once

#include "design/Field.h"
#include "forms/Header.h"

namespace zentrel::design {

// The tag of the header's fields.
struct Header;

// The header's fields, read and written through the values of every page.
namespace header {
inline constexpr auto FileNameEdit = Text<Header>(forms::kHeaderControls, "FileNameEdit");
inline constexpr auto FrequencyEdit = Float<Header>(forms::kHeaderControls, "FrequencyEdit");
inline constexpr auto RadiusEdit = Float<Header>(forms::kHeaderControls, "RadiusEdit");
inline constexpr auto InLambdaBox = Check<Header>(forms::kHeaderControls, "InLambdaBox");
inline constexpr auto AutoCaptionBox = Check<Header>(forms::kHeaderControls, "AutoCaptionBox");
inline constexpr auto CaptionEdit = Text<Header>(forms::kHeaderControls, "CaptionEdit");
} // namespace header

} // namespace zentrel::design
