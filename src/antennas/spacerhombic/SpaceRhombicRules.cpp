#include "antennas/spacerhombic/SpaceRhombic.h"

namespace zentrel::antennas::spacerhombic {

namespace {

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  s << ": " << n.P(SRAPhiEdit) << "; ";
  s << (n.OnLast(SRALengthGroup) ? n.P(SRALengthEdit) : n.I(SRALengthGroup));
  if (n.OnLast(SRABetaGroup)) {
    s << "; " << n.P(SRABetaEdit);
  }
  if (n.Count(SRACountEdit) > 1) {
    s << "; " << n.P(SRACountEdit) << "; ";
    if (n.OnLast(SRADistanceGroup)) {
      s << n.P(SRADistanceEdit);
    } else {
      s << n.Tag(SRADistanceEdit) << "=" << n.I(SRADistanceGroup);
    }
  }
  if (n.Checked(SRAUsePowerLineBox)) {
    s << "; " << n.Tag(SRAUsePowerLineBox);
  }
  if (n.Checked(SRAModifiedBox)) {
    s << "; " << n.Tag(SRAModifiedBox);
  }
}

} // namespace

// The page has no rules of its own: its value pairs follow the common rule.
constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "space-rhombic.html",
    .rules = {},
    .startUp = {},
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::spacerhombic
