// The registry of antenna types: the only list of them. A new type is a folder of its own with its
// module (its page table, rules, name and geometry) and one row here; the window, the command line,
// the settings and the help book take the types from this list.
#include "antennas/cgd/CGD.h"
#include "antennas/elliptic/Elliptic.h"
#include "antennas/helix/Helix.h"
#include "antennas/linearlattice/LinearLattice.h"
#include "antennas/rhombic/Rhombic.h"
#include "antennas/rhombonscreen/RhombOnScreen.h"
#include "antennas/spacerhombic/SpaceRhombic.h"
#include "antennas/twa/TWA.h"
#include "antennas/zigzag/Zigzag.h"
#include "forms/AntennaType.h"

namespace zentrel::forms {

namespace {

// In tab order.
constinit const AntennaType* const kTypes[] = {
    &antennas::spacerhombic::kType,  &antennas::rhombic::kType,  &antennas::cgd::kType,
    &antennas::linearlattice::kType, &antennas::elliptic::kType, &antennas::rhombonscreen::kType,
    &antennas::zigzag::kType,        &antennas::helix::kType,    &antennas::twa::kType,
};

} // namespace

std::span<const AntennaType* const> AntennaTypes() {
  return kTypes;
}

} // namespace zentrel::forms
