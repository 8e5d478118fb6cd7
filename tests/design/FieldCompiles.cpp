// Compiled by the tests design.field_*: a typed field is found in its page's table while compiling,
// so only the first case compiles.
#include "antennas/helix/Helix.h"
#include "antennas/rhombic/Rhombic.h"

namespace zentrel::antennas::rhombic {

#if defined(ZENTREL_FIELD_GOOD)
constexpr auto kField = design::Float<Page>(kControls, "RPhiEdit");
#elif defined(ZENTREL_FIELD_MISTYPED)
constexpr auto kField = design::Float<Page>(kControls, "RPhyEdit");
#elif defined(ZENTREL_FIELD_WRONG_KIND)
constexpr auto kField = design::Int<Page>(kControls, "RPhiEdit");
#elif defined(ZENTREL_FIELD_OTHER_PAGE)
constexpr auto kField = helix::HXRadiusEdit;
#endif

double Read(const TPageValues& values) {
  return values[kField];
}

} // namespace zentrel::antennas::rhombic
