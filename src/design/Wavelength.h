#pragma once

namespace zentrel::design {

// The program's wavelength: 299.8 / f metres for a working frequency f in MHz.
inline constexpr double kLightSpeed = 299.8;

} // namespace zentrel::design
