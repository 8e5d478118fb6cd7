#include "antennas/rhombonscreen/RhombOnScreen.h"

namespace zentrel::antennas::rhombonscreen {

namespace {

using TRules = design::TPageRules<Page>;

void ROSTypeGroupClick(TRules& r) {
  const int item = r[ROSTypeGroup];
  r.Show({ROSHeightGroup, ROSHeightEdit}, item >= 0 && item <= 2);
  r.Show({ROSScreenShiftEdit}, item == 3 || item == 4);
  r.UpdateName();
}

constexpr forms::AntennaType::Rule kRules[] = {design::On<&ROSTypeGroupClick>(ROSTypeGroup)};
constexpr forms::AntennaType::RuleProc kStartUp[] = {design::AtStartUp<&ROSTypeGroupClick>()};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  const int type = n.Index(ROSTypeGroup);
  if (type == 0 || type == 1) {
    s << ": " << n.I(ROSTypeGroup) << "; ";
  } else {
    s.Text() = n.Text(n.I(ROSTypeGroup)) + ": ";
  }
  s << n.P(ROSPhiEdit) << "; " << n.P(ROSDeltaEdit);
  if (n.OnLast(ROSLengthGroup)) {
    s << "; " << n.P(ROSLengthEdit);
  }
  if (type == 3) {
    s << "; " << n.P(ROSScreenShiftEdit);
  } else if (n.OnLast(ROSHeightGroup)) {
    s << "; " << n.P(ROSHeightEdit);
  }
  s << "; " << n.P(ROSScreenStepEdit) << "; " << n.P(ROSScreenOutEdit);
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "rhomb-on-screen.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::rhombonscreen
