#include "antennas/twa/TWA.h"

namespace zentrel::antennas::twa {

namespace {

using TRules = design::TPageRules<Page>;

// The matching values beside the items of the load group, in the items' order.
constexpr design::TFloat<Page> kLoadFields[] = {TWAMatchingResistanceEdit, TWAMatchingCapacityEdit,
                                                TWAMatchingInductanceEdit};

// The side-by-side antennas of the horizontal type stand at least two arms apart.
void TWAWidthChanged(TRules& r) {
  if (!r.Loading() && !r.Scaling()) {
    const int type = r[TWATypeGroup];
    if (type == 0) {
      r.SetMin(TWAParallelDistanceEdit, 2 * r[TWALengthEdit]);
    } else if (type == 1) {
      r.SetMin(TWAParallelDistanceEdit, r.Min(TWADistanceEdit));
    }
  }
  r.UpdateName();
}

// The cascades stand at least one antenna's length apart.
void TWAFullLengthChanged(TRules& r) {
  if (!r.Loading() && !r.Scaling()) {
    const int n = r[TWACountEdit];
    const double l1 = r[TWADistanceEdit];
    r.SetMin(TWACascadeDistanceEdit, (n - 1) * l1);
  }
  r.UpdateName();
}

void TWATypeGroupClick(TRules& r) {
  const int item = r[TWATypeGroup];
  r.Show({TWAHeightEdit}, item == 0);
  if (item == 0) {
    r.Focus(TWAHeightEdit);
  }
  TWAWidthChanged(r);
  r.UpdateName();
}

void TWALoadGroupClick(TRules& r) {
  const int item = r[TWALoadGroup];
  for (int i = 0; i < 3; ++i) {
    r.Show({kLoadFields[i]}, item == i);
  }
  if (item >= 0 && item < 3) {
    r.Focus(kLoadFields[item]);
  }
  r.UpdateName();
}

constexpr forms::AntennaType::Rule kRules[] = {
    design::On<&TWATypeGroupClick>(TWATypeGroup),    design::On<&TWALoadGroupClick>(TWALoadGroup),
    design::On<&TWAFullLengthChanged>(TWACountEdit), design::On<&TWAFullLengthChanged>(TWADistanceEdit),
    design::On<&TWAWidthChanged>(TWALengthEdit),
};
constexpr forms::AntennaType::RuleProc kStartUp[] = {
    design::AtStartUp<&TWATypeGroupClick>(),
    design::AtStartUp<&TWALoadGroupClick>(),
    design::AtStartUp<&TWAFullLengthChanged>(),
    design::AtStartUp<&TWAWidthChanged>(),
};

void Name(design::TName& s, const design::TNameParts<Page>& n) {
  s << ": ";
  const int cascades = n.Count(TWACascadeCountEdit);
  const int parallel = n.Count(TWAParallelCountEdit);
  const int load = n.Index(TWALoadGroup);
  if (cascades > 1) {
    s << cascades;
  }
  // The letters of the antenna's type: the coupling load (resistance, capacitance, inductance), then
  // the vertical placement.
  static constexpr std::string_view kLoadLetters[] = {ZT_NOOP("ModelName", "БС"), ZT_NOOP("ModelName", "БЕ"),
                                                      ZT_NOOP("ModelName", "БИ")};
  if (load >= 0 && load < 3) {
    s << n.Say("ModelName", kLoadLetters[load]);
  }
  if (n.Index(TWATypeGroup) == 1) {
    s << n.Say("ModelName", ZT_NOOP("ModelName", "ВН"));
  }
  if (parallel > 1) {
    s << parallel;
  }
  s << " " << n.P(TWACountEdit) << "; " << n.P(TWALengthEdit) << "; ";
  if (load >= 0 && load < 3) {
    s << n.P(kLoadFields[load]);
  }
  s << "; " << n.P(TWADistanceEdit);
  if (cascades > 1) {
    s << "; " << n.P(TWACascadeDistanceEdit) << "; " << n.P(TWACascadePhaseEdit);
  }
  if (parallel > 1) {
    s << "; " << n.P(TWAParallelDistanceEdit);
  }
}

} // namespace

constinit const forms::AntennaType kType{
    .page = kPage,
    .helpFile = "twa.html",
    .rules = kRules,
    .startUp = kStartUp,
    .name = design::NameProc<&Name>,
    .wireCount = design::WireCountProc<&CountWires>,
    .generate = design::GenerateProc<&Generate>,
};

} // namespace zentrel::antennas::twa
