#include "antennas/zigzag/Zigzag.h"

namespace zentrel::antennas::zigzag {

namespace {

using TRules = design::TPageRules<Page>;

void ZZScreenBoxClick(TRules& r) {
  const bool on = r[ZZScreenBox];
  r.Show({ZZScreenDistanceEdit, ZZScreenStepEdit, ZZScreenOutEdit}, on);
  if (on) {
    r.Focus(ZZScreenDistanceEdit);
  }
  r.UpdateName();
}

void ZZArrayGroupClick(TRules& r) {
  const int item = r[ZZArrayGroup];
  r.Show({ZZStageCountEdit, ZZStageDistanceEdit, ZZElementCountEdit, ZZElementDistanceEdit}, item == 0);
  r.Show({ZZCountEdit, ZZDistanceEdit, ZZUsePowerLineBox}, item == 1);
  if (item == 0) {
    r.Focus(ZZStageCountEdit);
  } else if (item == 1) {
    r.Focus(ZZCountEdit);
  }
  r.UpdateName();
}

constexpr forms::AntennaType::Rule kRules[] = {
    design::On<&ZZScreenBoxClick>(ZZScreenBox),
    design::On<&ZZArrayGroupClick>(ZZArrayGroup),
};
constexpr forms::AntennaType::RuleProc kStartUp[] = {
    design::AtStartUp<&ZZScreenBoxClick>(),
    design::AtStartUp<&ZZArrayGroupClick>(),
};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  s << ": " << n.P(ZZWindCountEdit) << "; " << n.P(ZZLengthEdit) << "; " << n.P(ZZPhiEdit) << "; "
    << n.P(ZZLineWidthEdit);
  if (n.Value(ZZOffsetEdit) > 0) {
    s << "; " << n.P(ZZOffsetEdit);
  }
  if (n.Checked(ZZOpenEndedBox)) {
    s << "; " << n.C(ZZOpenEndedBox);
  }
  if (n.Checked(ZZExtendedBox)) {
    s << "; " << n.C(ZZExtendedBox);
  }
  const int array = n.Index(ZZArrayGroup);
  const int stages = n.Count(ZZStageCountEdit);
  const int elements = n.Count(ZZElementCountEdit);
  if (array == 0 && (stages > 1 || elements > 1)) {
    s << "; " << n.I(ZZArrayGroup) << " ";
    if (elements > 1) {
      s << n.P(ZZElementCountEdit) << "; " << n.P(ZZElementDistanceEdit);
    }
    if (stages > 1) {
      if (s.Text().back() != ' ') {
        s << "; ";
      }
      s << n.P(ZZStageCountEdit) << "; " << n.P(ZZStageDistanceEdit);
    }
  }
  if (array == 1 && n.Count(ZZCountEdit) > 1) {
    s << "; " << n.I(ZZArrayGroup) << " " << n.P(ZZCountEdit) << "; " << n.P(ZZDistanceEdit);
    if (n.Checked(ZZUsePowerLineBox)) {
      s << "; " << n.Tag(ZZUsePowerLineBox);
    }
  }
  if (n.Checked(ZZScreenBox)) {
    s << "; " << n.C(ZZScreenBox) << " " << n.P(ZZScreenDistanceEdit) << "; " << n.P(ZZScreenStepEdit) << "; "
      << n.P(ZZScreenOutEdit);
  }
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "zigzag.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::zigzag
