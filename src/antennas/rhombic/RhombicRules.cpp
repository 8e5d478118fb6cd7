#include "antennas/rhombic/Rhombic.h"

namespace zentrel::antennas::rhombic {

namespace {

using TRules = design::TPageRules<Page>;

void RAdditionBoxClick(TRules& r) {
  const bool on = r[RAdditionBox];
  r.Show({RHorOffsetEdit, RVertOffsetEdit}, on);
  if (on) {
    r.Focus(RHorOffsetEdit);
  }
  r.UpdateName();
}

void RModifiedGroupClick(TRules& r) {
  const int item = r[RModifiedGroup];
  r.Show({RCascadeDistanceEdit, RCascadeCountEdit, RInvertPowerBox}, item == 1);
  r.Show({RRombDeltaEdit, RHeightDeltaEdit}, item == 2);
  if (item == 1) {
    r.Focus(RCascadeDistanceEdit);
  } else if (item == 2) {
    r.Focus(RRombDeltaEdit);
  }
  r.UpdateName();
}

constexpr forms::AntennaType::Rule kRules[] = {
    design::On<&RAdditionBoxClick>(RAdditionBox),
    design::On<&RModifiedGroupClick>(RModifiedGroup),
};
constexpr forms::AntennaType::RuleProc kStartUp[] = {
    design::AtStartUp<&RAdditionBoxClick>(),
    design::AtStartUp<&RModifiedGroupClick>(),
};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  const int modification = n.Index(RModifiedGroup);
  if (modification != 0) {
    s.Text() = n.Text(n.I(RModifiedGroup));
  }
  s << ": " << n.P(RPhiEdit) << "; ";
  s << (n.OnLast(RLengthGroup) ? n.P(RLengthEdit) : n.I(RLengthGroup));
  if (modification == 1) {
    if (n.Checked(RInvertPowerBox)) {
      std::string& text = s.Text();
      const auto colon = text.find(':');
      text.insert(colon == std::string::npos ? text.size() : colon, " " + n.Text(n.Tag(RInvertPowerBox)));
    }
    s << "; " << n.Tag(RCascadeCountEdit) << "=" << n.Count(RCascadeCountEdit) + 1;
    s << "; " << n.P(RCascadeDistanceEdit);
  }
  if (modification == 2) {
    s << "; " << n.P(RRombDeltaEdit) << "; " << n.P(RHeightDeltaEdit);
  }
  if (n.Count(RCountEdit) > 1) {
    s << "; " << n.P(RCountEdit) << "; " << n.P(RDistanceEdit);
  }
  if (n.Checked(RAdditionBox)) {
    s << "; " << n.C(RAdditionBox) << " " << n.P(RHorOffsetEdit) << "; " << n.P(RVertOffsetEdit);
  }
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "rhombic.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::rhombic
