#include "analysis/Grounds.h"

#include "analysis/CardText.h"
#include "text/Translate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zentrel::analysis {

namespace {

// The usual constants of the soils; the descriptions of real grounds take εr and σ as %1 and %2.
constexpr std::array<TNamedGround, 7> kGrounds{{
    {TGroundKind::Free, "free", ZT_NOOP("Analysis", "свободное пространство"), 0.0, 0.0},
    {TGroundKind::Perfect, "perfect", ZT_NOOP("Analysis", "идеальная земля"), 0.0, 0.0},
    {TGroundKind::Poor, "poor", ZT_NOOP("Analysis", "плохая земля (εr = %1, σ = %2 См/м)"), 5.0, 0.001},
    {TGroundKind::Average, "average", ZT_NOOP("Analysis", "средняя земля (εr = %1, σ = %2 См/м)"), 13.0,
     0.005},
    {TGroundKind::Good, "good", ZT_NOOP("Analysis", "хорошая земля (εr = %1, σ = %2 См/м)"), 20.0, 0.0303},
    {TGroundKind::Sea, "sea", ZT_NOOP("Analysis", "морская вода (εr = %1, σ = %2 См/м)"), 80.0, 5.0},
    {TGroundKind::FreshWater, "fresh-water", ZT_NOOP("Analysis", "пресная вода (εr = %1, σ = %2 См/м)"), 80.0,
     0.001},
}};

} // namespace

std::span<const TNamedGround> NamedGrounds() {
  return kGrounds;
}

const TNamedGround& NamedGround(TGroundKind kind) {
  const auto it = std::find_if(kGrounds.begin(), kGrounds.end(),
                               [kind](const TNamedGround& g) { return g.kind == kind; });
  return it != kGrounds.end() ? *it : kGrounds.front();
}

bool IsRealGround(TGroundKind kind) {
  return kind != TGroundKind::Free && kind != TGroundKind::Perfect;
}

std::string_view NamedGroundCode(TGroundKind kind) {
  return NamedGround(kind).code;
}

std::string NamedGroundDescription(TGroundKind kind) {
  const TNamedGround& g = NamedGround(kind);
  const std::string pattern = text::Tr("Analysis", g.description);
  if (!IsRealGround(kind)) {
    return pattern;
  }
  return text::Arg(pattern, {card::General(g.permittivity), card::General(g.conductivity)});
}

std::optional<TGroundKind> ParseGroundName(std::string_view text, std::string& error) {
  std::string names;
  for (const TNamedGround& g : kGrounds) {
    if (text == g.code) {
      return g.kind;
    }
    names += names.empty() ? "" : ", ";
    names += g.code;
  }
  error = text::Arg(text::Tr("Analysis", "Неизвестная земля «%1»; можно указать: %2"), {text, names});
  return std::nullopt;
}

std::string GroundCards(TGroundKind kind) {
  if (kind == TGroundKind::Free) {
    return "GE 0\n";
  }
  // The perfect ground card is written with all its fields, as the analysis deck always wrote it.
  if (kind == TGroundKind::Perfect) {
    return "GE 1\nGN 1 0 0 0 0 0\n";
  }
  const TNamedGround& g = NamedGround(kind);
  std::string out = "GE 1\nGN 2 0 0 0 ";
  card::AppendGeneral(out, g.permittivity);
  out += ' ';
  card::AppendGeneral(out, g.conductivity);
  out += '\n';
  return out;
}

std::optional<TZRange> WireZRange(const TMAAFile& model) {
  const auto& wires = model.Wires();
  if (wires.empty()) {
    return std::nullopt;
  }
  TZRange range{wires.front().Z1(), wires.front().Z1()};
  for (const TWire& w : wires) {
    range.lowest = std::min({range.lowest, w.Z1(), w.Z2()});
    range.highest = std::max({range.highest, w.Z1(), w.Z2()});
  }
  return range;
}

bool HeightShift(double lowest, double height, double& shift, std::string& error) {
  if (!std::isfinite(height) || height < 0) {
    error = text::Arg(text::Tr("Analysis", "Высота над землёй должна быть числом метров не меньше нуля: %1"),
                      {card::General(height)});
    return false;
  }
  if (!std::isfinite(lowest)) {
    error = text::Tr("Analysis", "В модели есть координата, которая не является числом: поднять её нельзя");
    return false;
  }
  shift = height - lowest;
  return true;
}

bool HeightShift(const TMAAFile& model, double height, double& shift, std::string& error) {
  const auto range = WireZRange(model);
  if (!range) {
    error = text::Tr("Analysis", "В модели нет проводов: поднимать нечего");
    return false;
  }
  // min and max pass a NaN over, so every end is looked at.
  double lowest = range->lowest;
  for (const TWire& w : model.Wires()) {
    if (!std::isfinite(w.Z1()) || !std::isfinite(w.Z2())) {
      lowest = std::numeric_limits<double>::quiet_NaN();
    }
  }
  return HeightShift(lowest, height, shift, error);
}

} // namespace zentrel::analysis
