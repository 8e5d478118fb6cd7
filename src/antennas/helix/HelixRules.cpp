#include "antennas/helix/Helix.h"

#include <cmath>

namespace zentrel::antennas::helix {

namespace {

using TRules = design::TPageRules<Page>;

void HXVaryRadiusBoxClick(TRules& r) {
  const bool on = r[HXVaryRadiusBox];
  r.Show({HXEndRadiusEdit}, on);
  if (on) {
    r.Focus(HXEndRadiusEdit);
  }
  r.UpdateName();
}

void HXVaryStepBoxClick(TRules& r) {
  const bool on = r[HXVaryStepBox];
  r.Show({HXEndStepEdit}, on);
  if (on) {
    r.Focus(HXEndStepEdit);
  }
  r.UpdateName();
}

void HXArrayGroupClick(TRules& r) {
  const int item = r[HXArrayGroup];
  r.Show({HXTDistanceEdit}, item == 1);
  r.Show({HXSDistanceEdit, HXSCountEdit}, item == 2);
  if (item == 1) {
    r.Focus(HXTDistanceEdit);
  } else if (item == 2) {
    r.Focus(HXSDistanceEdit);
  }
  r.UpdateName();
}

// The radius and the step give the turn's length; the helices of an array stand a diameter apart.
void HXRadiusEditChangeValue(TRules& r) {
  if (!r.Loading() && !r.Scaling()) {
    const double radius = r[HXRadiusEdit];
    const double step = r[HXStepEdit];
    const double turn = 6.283185307179586 * radius;
    // The turn length set here must not start the pair again: in doubles the two formulas are not
    // exact inverses, and the pair would otherwise go on changing the last bit for many rounds.
    r.SetQuietly(HXLengthEdit, std::sqrt(turn * turn + step * step));
    r.SetMin(HXTDistanceEdit, 2 * radius);
    r.SetMin(HXSDistanceEdit, 2 * radius);
  }
  r.UpdateName();
}

// The turn's length gives the radius (with a step too long for it, radius and step alike).
void HXLengthEditChangeValue(TRules& r) {
  if (!r.Loading() && !r.Scaling()) {
    const double length = r[HXLengthEdit];
    const double step = r[HXStepEdit];
    if (step < length) {
      r.Set(HXRadiusEdit, std::sqrt(length * length - step * step) * 0.15915494309189535);
    } else {
      const double side = length / std::sqrt(2.0);
      r.Set(HXRadiusEdit, side);
      r.Set(HXStepEdit, side);
    }
  }
  HXRadiusEditChangeValue(r);
}

constexpr forms::AntennaType::Rule kRules[] = {
    design::On<&HXVaryRadiusBoxClick>(HXVaryRadiusBox), design::On<&HXVaryStepBoxClick>(HXVaryStepBox),
    design::On<&HXArrayGroupClick>(HXArrayGroup),       design::On<&HXRadiusEditChangeValue>(HXRadiusEdit),
    design::On<&HXRadiusEditChangeValue>(HXStepEdit),   design::On<&HXLengthEditChangeValue>(HXLengthEdit),
};
constexpr forms::AntennaType::RuleProc kStartUp[] = {
    design::AtStartUp<&HXRadiusEditChangeValue>(),
    design::AtStartUp<&HXVaryRadiusBoxClick>(),
    design::AtStartUp<&HXVaryStepBoxClick>(),
    design::AtStartUp<&HXArrayGroupClick>(),
};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  s << ": " << n.P(HXCurrencyEdit) << "; " << n.P(HXRadiusEdit);
  if (n.Checked(HXVaryRadiusBox)) {
    s << "; " << n.P(HXEndRadiusEdit);
  }
  s << "; " << n.P(HXStepEdit);
  if (n.Checked(HXVaryStepBox)) {
    s << "; " << n.P(HXEndStepEdit);
  }
  s << "; " << n.P(HXLengthEdit) << "; " << n.P(HXCountEdit) << "; " << n.P(HXScreenStepEdit) << "; "
    << n.P(HXScreenOutEdit) << "; " << n.P(HXScreenDistanceEdit);
  const int array = n.Index(HXArrayGroup);
  if (array == 1 || array == 2) {
    s << "; " << n.I(HXArrayGroup);
  }
  if (array == 1) {
    s << " " << n.P(HXTDistanceEdit);
  } else if (array == 2) {
    s << " " << n.P(HXSDistanceEdit) << "; " << n.P(HXSCountEdit);
  }
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "helix.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::helix
