#include "antennas/elliptic/Elliptic.h"
#include "generators/Generators.h"

#include <cmath>

namespace zentrel::antennas::elliptic {

namespace {

using TRules = design::TPageRules<Page>;

// The radii give the inscribed rhombus (the user's edit, and start-up).
void ERadiusABEditChangeValue(TRules& r) {
  if (!r.Loading() && !r.Scaling()) {
    const double rx = r[ERadiusAEdit];
    const double ry = r[ERadiusBEdit];
    const double phi = std::atan(rx / ry);
    r.Set(EPhiEdit, phi * 57.29577951308232);
    r.Set(ELengthEdit, rx / std::sin(phi));
  }
  r.UpdateName();
}

// The inscribed rhombus gives the radii, only while the stored values come in.
void EPhiLengthEditChangeValue(TRules& r) {
  if (r.Loading() && !r.Scaling()) {
    const double phi = r[EPhiEdit] * kDegToRad;
    const double length = r[ELengthEdit];
    r.Set(ERadiusAEdit, length * std::sin(phi));
    r.Set(ERadiusBEdit, length * std::cos(phi));
  }
  r.UpdateName();
}

constexpr forms::AntennaType::Rule kRules[] = {
    design::On<&ERadiusABEditChangeValue>(ERadiusAEdit),
    design::On<&ERadiusABEditChangeValue>(ERadiusBEdit),
    design::On<&EPhiLengthEditChangeValue>(EPhiEdit),
    design::On<&EPhiLengthEditChangeValue>(ELengthEdit),
};
constexpr forms::AntennaType::RuleProc kStartUp[] = {design::AtStartUp<&ERadiusABEditChangeValue>()};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  s << ": " << n.P(ECurrencyEdit) << "; " << n.P(EPhiEdit) << "; " << n.P(ELengthEdit);
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "elliptic.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::elliptic
