#include "antennas/linearlattice/LinearLattice.h"

namespace zentrel::antennas::linearlattice {

namespace {

using TRules = design::TPageRules<Page>;

void LLFoldedDipoleBoxClick(TRules& r) {
  const bool on = r[LLFoldedDipoleBox];
  r.Show({LLLoopDiameterEdit, LLLoopCountEdit}, on);
  if (on) {
    r.Focus(LLLoopDiameterEdit);
  }
  r.UpdateName();
}

void LLDipoleGroupClick(TRules& r) {
  const int item = r[LLDipoleGroup];
  r.Show({LLDirectorLengthEdit, LLFirstDistanceEdit, LLDirectorDistanceEdit}, item == 0);
  r.Show({LLDistanceEdit, LLPhaseEdit}, item == 1);
  if (item == 0) {
    r.Focus(LLDirectorLengthEdit);
  } else if (item == 1) {
    r.Focus(LLDistanceEdit);
  }
  r.UpdateName();
}

void LLScreenBoxClick(TRules& r) {
  const bool on = r[LLScreenBox];
  r.Show({LLScreenDistanceEdit, LLScreenCountEdit, LLScreenSizeEdit, LLScreenLengthEdit}, on);
  if (on) {
    r.Focus(LLScreenDistanceEdit);
  }
  r.UpdateName();
}

constexpr forms::AntennaType::Rule kRules[] = {
    design::On<&LLFoldedDipoleBoxClick>(LLFoldedDipoleBox),
    design::On<&LLDipoleGroupClick>(LLDipoleGroup),
    design::On<&LLScreenBoxClick>(LLScreenBox),
};
constexpr forms::AntennaType::RuleProc kStartUp[] = {
    design::AtStartUp<&LLFoldedDipoleBoxClick>(),
    design::AtStartUp<&LLDipoleGroupClick>(),
    design::AtStartUp<&LLScreenBoxClick>(),
};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  if (n.Checked(LLFoldedDipoleBox)) {
    s << " (" << n.Tag(LLFoldedDipoleBox) << ")";
  }
  s << ": " << n.I(LLTypeGroup) << "; " << n.P(LLLengthEdit);
  if (n.Count(LLCountEdit) > 1) {
    s << "; " << n.P(LLCountEdit);
    const int dipoles = n.Index(LLDipoleGroup);
    if (dipoles == 0) {
      s << "; " << n.P(LLDirectorLengthEdit) << "; " << n.P(LLFirstDistanceEdit) << "; "
        << n.P(LLDirectorDistanceEdit);
    } else if (dipoles == 1) {
      s << "; " << n.P(LLDistanceEdit) << "; " << n.P(LLPhaseEdit);
    }
  }
  if (n.Checked(LLScreenBox)) {
    s << "; " << n.C(LLScreenBox) << " " << n.P(LLScreenDistanceEdit) << "; " << n.P(LLScreenLengthEdit);
    if (n.Count(LLScreenCountEdit) > 1) {
      s << "; " << n.P(LLScreenCountEdit) << "; " << n.P(LLScreenSizeEdit);
    }
  }
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "linear-lattice.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::linearlattice
