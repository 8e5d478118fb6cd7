#include "antennas/cgd/CGD.h"

namespace zentrel::antennas::cgd {

namespace {

using TRules = design::TPageRules<Page>;

void CGDScreenGroupClick(TRules& r) {
  const int item = r[CGDScreenGroup];
  r.Show({CGDScreenStepEdit, CGDScreenOutEdit}, item == 1);
  r.Show({CGDScreenDistanceEdit}, item != 0);
  r.Show({CGDScreenPhaseEdit}, item == 3);
  if (item == 1) {
    r.Focus(CGDScreenStepEdit);
  } else if (item == 2) {
    r.Focus(CGDScreenDistanceEdit);
  } else if (item == 3) {
    r.Focus(CGDScreenPhaseEdit);
  }
  r.UpdateName();
}

constexpr forms::AntennaType::Rule kRules[] = {design::On<&CGDScreenGroupClick>(CGDScreenGroup)};
constexpr forms::AntennaType::RuleProc kStartUp[] = {design::AtStartUp<&CGDScreenGroupClick>()};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  s << ": " << n.I(CGDTypeGroup);
  // The whole dipole under the arm's tag.
  s << "; " << n.Tag(CGDLengthEdit) << "=" << design::FormatGeneral(2 * n.Value(CGDLengthEdit), n.Separator())
    << n.Unit(CGDLengthEdit);
  if (n.Count(CGDDipoleCountEdit) > 1) {
    s << "; " << n.P(CGDDipoleCountEdit) << "; " << n.P(CGDDipoleDistanceEdit);
  }
  if (n.Count(CGDStageCountEdit) > 1) {
    s << "; " << n.P(CGDStageCountEdit) << "; " << n.P(CGDStageDistanceEdit);
  }
  const int screen = n.Index(CGDScreenGroup);
  if (screen != 0) {
    s << "; " << n.I(CGDScreenGroup) << " " << n.Tag(CGDScreenGroup);
  }
  if (screen == 1) {
    s << "; " << n.P(CGDScreenStepEdit) << "; " << n.P(CGDScreenOutEdit);
  } else if (screen == 3) {
    s << "; " << n.P(CGDScreenPhaseEdit);
  }
  if (screen != 0) {
    s << "; " << n.P(CGDScreenDistanceEdit);
  }
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "cgd.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::cgd
