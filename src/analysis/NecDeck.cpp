#include "analysis/NecDeck.h"

#include "model/NumberFormat.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>
#include <type_traits>

namespace zentrel::analysis {

namespace {

constexpr double kSpeedOfLight = 299.792458; // m·MHz
constexpr double kGroundTolerance = 1e-9;    // m
constexpr std::size_t kCommentBytes = 72;
// The reactance of an open circuit on a segment: no current flows there, and the figures are those of
// 1e9 Ω to five digits, so the matrix stays well within double precision.
constexpr double kOpenReactance = -1e12;

void AppendNumber(std::string& out, double v) {
  if (v == 0.0) {
    v = 0.0; // no "-0"
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ptr);
}

void AppendInt(std::string& out, long long v) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ptr);
}

// Appends " v" for each value.
template <class... Values> void AppendFields(std::string& out, Values... values) {
  (
      [&out](auto v) {
        out += ' ';
        if constexpr (std::is_integral_v<decltype(v)>) {
          AppendInt(out, v);
        } else {
          AppendNumber(out, v);
        }
      }(values),
      ...);
}

double WireLength(const TWire& w) {
  return std::hypot(w.X2() - w.X1(), w.Y2() - w.Y1(), w.Z2() - w.Z1());
}

bool HasGround(const TModelParam& environment) {
  return environment.G == 1 || environment.G == 2;
}

// Ten significant digits: ends that meet are one node and so print alike, and wires far shorter than
// the model stay apart, while a card keeps within the 128 characters nec2c reads.
void AppendCoordinate(std::string& out, double v) {
  if (v == 0.0) {
    v = 0.0;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 10);
  out += ' ';
  out.append(buffer, result.ptr);
}

// GW tag count x1 y1 z1 x2 y2 z2 radius; a tapered run has radius 0 and a GC card with the ratio.
void AppendRun(std::string& out, const TNecRun& run) {
  out += "GW";
  AppendFields(out, static_cast<long long>(run.tag), static_cast<long long>(run.segments));
  for (const double v : {run.from.x, run.from.y, run.from.z, run.to.x, run.to.y, run.to.z}) {
    AppendCoordinate(out, v);
  }
  if (run.ratio == 1.0) {
    AppendFields(out, run.radius);
    out += '\n';
    return;
  }
  out += " 0\nGC 0 0";
  AppendCoordinate(out, run.ratio);
  AppendFields(out, run.radius, run.radius);
  out += '\n';
}

// nec2c reads at most about 128 characters of a card: a long name goes on several comment cards,
// cut between UTF-8 characters.
void AppendComment(std::string& out, std::string name) {
  std::replace(name.begin(), name.end(), '\r', ' ');
  std::replace(name.begin(), name.end(), '\n', ' ');
  std::string_view rest = name;
  do {
    std::size_t cut = std::min(rest.size(), kCommentBytes);
    while (cut < rest.size() && cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    out += "CM ";
    out += rest.substr(0, cut);
    out += '\n';
    rest.remove_prefix(cut);
  } while (!rest.empty());
}

void AppendLoad(std::string& out, const TLoad& load, const TSegmentPlace& at, double frequency) {
  const auto tag = static_cast<long long>(at.tag);
  const auto segment = static_cast<long long>(at.segment);
  if (const auto* z = dynamic_cast<const TImpedance*>(&load)) {
    out += "LD 4";
    AppendFields(out, tag, segment, segment, z->R(), z->X());
  } else if (const auto* lc = dynamic_cast<const TLCTank*>(&load);
             lc != nullptr && lc->IsCapacitor() && lc->C() == 0.0) {
    // A capacitor of 0 pF is an open circuit; LD 0 would read C = 0 as no capacitor, a short.
    out += "LD 4";
    AppendFields(out, tag, segment, segment, 0.0, kOpenReactance);
  } else if (lc != nullptr) {
    const double l = lc->L() / 1e6;
    const double c = lc->C() / 1e12;
    // A Q gives the series resistance of the reactive part at the working frequency.
    double r = 0.0;
    if (lc->ThirdValue() > 0) {
      const double omega = 2 * std::numbers::pi * frequency * 1e6;
      const double reactance = l > 0 ? omega * l : (c > 0 ? 1.0 / (omega * c) : 0.0);
      r = reactance / lc->ThirdValue();
    }
    out += "LD 0";
    AppendFields(out, tag, segment, segment, r, l, c);
  }
  out += '\n';
}

std::string ShortNumber(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
  return {buffer, result.ptr};
}

} // namespace

namespace {

// The thin-wire model of NEC-2 needs segments of at least kMinSegmentRadii radii and at most a tenth
// of the wavelength: a wire whose radius is above this fraction of the wavelength fits neither.
constexpr double kMaxRadiusWavelengths = 1.0 / 20.0;

// The wires NEC-2 cannot take whatever the segmentation: the first one found and why.
bool CheckWires(const TMAAFile& model, double wavelength, std::string& refusal) {
  const auto& wires = model.Wires();
  for (std::size_t i = 0; i < wires.size(); ++i) {
    const TWire& w = wires[i];
    const std::string number = std::to_string(i + 1);
    const double length = WireLength(w);
    if (!std::isfinite(length) || !std::isfinite(w.Radius())) {
      refusal =
          text::Arg(text::Tr("Analysis", "Провод %1 задан не числами: рассчитать его нельзя"), {number});
      return false;
    }
    if (!(w.Radius() > 0)) {
      refusal = text::Arg(text::Tr("Analysis", "Радиус провода %1 должен быть больше нуля"), {number});
      return false;
    }
    if (length < kMinSegmentRadii * w.Radius()) {
      refusal = text::Arg(text::Tr("Analysis", "Провод %1 длиной %2 м короче двух своих радиусов (радиус "
                                               "%3 мм): NEC-2 не может сделать из него даже одного "
                                               "сегмента. Удлините провод до %4 м или уменьшите радиус "
                                               "до %5 мм"),
                          {number, ShortNumber(length), ShortNumber(w.Radius() * 1e3),
                           ShortNumber(kMinSegmentRadii * w.Radius()),
                           ShortNumber(length / kMinSegmentRadii * 1e3)});
      return false;
    }
    if (w.Radius() > kMaxRadiusWavelengths * wavelength) {
      refusal = text::Arg(text::Tr("Analysis", "Провод %1 слишком толст для длины волны %2 м: его радиус "
                                               "%3 мм больше двадцатой доли волны, а NEC-2 нужны сегменты "
                                               "не короче двух радиусов и не длиннее десятой доли волны. "
                                               "Уменьшите радиус до %4 мм или частоту"),
                          {number, ShortNumber(wavelength), ShortNumber(w.Radius() * 1e3),
                           ShortNumber(kMaxRadiusWavelengths * wavelength * 1e3)});
      return false;
    }
  }
  return true;
}

// A model with more wires than segments allowed is refused by its count before any joining; the
// count shown is that of uniform segments.
std::size_t UniformEstimate(const TMAAFile& model, double limit) {
  std::size_t total = 0;
  for (const TWire& w : model.Wires()) {
    const double n = std::ceil(WireLength(w) / limit);
    total += std::isfinite(n) && n > 1 ? static_cast<std::size_t>(std::min(n, 1e9)) : 1;
  }
  return total;
}

TSegmentRules RulesFor(double wavelength, double density) {
  TSegmentRules rules;
  rules.wavelength = wavelength;
  rules.density = density > 0 && std::isfinite(density) ? density : 1.0;
  return rules;
}

} // namespace

TPlacement EnvironmentPlacement(const TModelParam& environment, const TGroundSoil& soil) {
  TPlacement placement;
  placement.g = HasGround(environment) ? environment.G : std::int8_t{0};
  placement.lift = placement.Ground() ? environment.H() : 0.0;
  placement.soil = soil;
  return placement;
}

TSegmentation SegmentModel(const TMAAFile& model, double highestFrequency, double density) {
  return SegmentModel(model, highestFrequency, density, EnvironmentPlacement(model.Environment));
}

TSegmentation SegmentModel(const TMAAFile& model, double highestFrequency, double density,
                           const TPlacement& placement) {
  TSegmentation result;
  if (model.Wires().empty() || !(highestFrequency > 0) || !std::isfinite(highestFrequency)) {
    return result;
  }
  const double wavelength = kSpeedOfLight / highestFrequency;
  const TSegmentRules rules = RulesFor(wavelength, density);
  if (model.Wires().size() > kMaxSegments) {
    result.total = UniformEstimate(model, wavelength / (rules.perWavelength * rules.density));
    return result;
  }
  if (!CheckWires(model, wavelength, result.refusal)) {
    return result;
  }
  TWireGraph graph;
  if (!ConnectWires(model, placement.Ground() ? placement.lift : 0.0, graph, result.refusal)) {
    return result;
  }
  return SegmentWires(model, graph, rules);
}

std::optional<double> MaterialConductivity(int material) {
  switch (material) {
  case 1:
    return 5.8e7; // copper
  case 2:
    return 3.7e7; // aluminium
  case 3:
  case 4:
    return 1.0e7; // iron, wire or pipe
  default:
    return std::nullopt;
  }
}

std::string NecStructureCards(const TMAAFile& model, const TSegmentation& segmentation,
                              const TDeckOptions& options) {
  const TModelParam& env = model.Environment;
  const TPlacement place = options.placement.value_or(EnvironmentPlacement(env, options.soil));
  std::string out;
  out.reserve(200 + segmentation.runs.size() * 100);
  AppendComment(out, model.ModelName);
  out += "CM Zentrel: NEC-2, ";
  AppendInt(out, static_cast<long long>(segmentation.total));
  out += " segments\n";
  // A model NEC-2 cannot take has no geometry: the deck says why.
  if (!segmentation.refusal.empty()) {
    AppendComment(out, segmentation.refusal);
  }
  out += "CE\n";
  for (const TNecRun& run : segmentation.runs) {
    AppendRun(out, run);
  }
  out += place.Ground() ? "GE 1\n" : "GE 0\n";
  if (segmentation.extendedKernel) {
    out += "EK 0\n";
  }
  if (place.g == 1) {
    out += "GN 1 0 0 0 0 0\n";
  } else if (place.g == 2) {
    out += "GN 2 0 0 0";
    AppendFields(out, place.soil.permittivity, place.soil.conductivity);
    out += '\n';
  }
  if (const auto sigma = MaterialConductivity(env.M)) {
    out += "LD 5 0 0 0";
    AppendFields(out, *sigma);
    out += '\n';
  }
  const auto& sources = model.Sources();
  for (std::size_t i = 0; i < sources.size() && i < segmentation.sources.size(); ++i) {
    const TSegmentPlace& at = segmentation.sources[i];
    if (at.tag == 0) {
      continue;
    }
    const double phase = sources[i].Phase() * std::numbers::pi / 180.0;
    out += "EX 0";
    AppendFields(out, static_cast<long long>(at.tag), static_cast<long long>(at.segment), 0LL,
                 sources[i].Amplitude() * std::cos(phase), sources[i].Amplitude() * std::sin(phase));
    out += '\n';
  }
  const auto& loads = model.Loads();
  for (std::size_t i = 0; i < loads.size() && i < segmentation.loads.size(); ++i) {
    if (segmentation.loads[i].tag != 0) {
      AppendLoad(out, *loads[i], segmentation.loads[i], model.Frequency);
    }
  }
  return out;
}

std::string NecCommandCards(const TMAAFile& model, const TDeckOptions& options) {
  std::string out = "FR 0";
  AppendFields(out, static_cast<long long>(options.frequencies.count), 0LL, 0LL);
  // Ten digits: a band's steps stay free of binary residues, far finer than any antenna needs.
  for (const double f : {options.frequencies.first, options.frequencies.step}) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::general, 10);
    out += ' ';
    out.append(buffer, result.ptr);
  }
  out += '\n';
  if (options.pattern) {
    const double step = options.patternStep > 0 ? options.patternStep : 5.0;
    const bool ground = options.placement ? options.placement->Ground() : HasGround(model.Environment);
    const double thetaSpan = ground ? 90.0 : 180.0;
    const auto thetaCount = static_cast<long long>(std::lround(thetaSpan / step)) + 1;
    const auto phiCount = static_cast<long long>(std::lround(360.0 / step));
    out += "RP 0";
    AppendFields(out, thetaCount, phiCount, 1000LL, 0.0, 0.0, step, step);
    out += '\n';
  }
  out += "XQ\nEN\n";
  return out;
}

std::string NecDeckText(const TMAAFile& model, const TSegmentation& segmentation,
                        const TDeckOptions& options) {
  return NecStructureCards(model, segmentation, options) + NecCommandCards(model, options);
}

std::optional<std::string> CheckForAnalysis(const TMAAFile& model, const TSegmentation& segmentation) {
  return CheckForAnalysis(model, segmentation, EnvironmentPlacement(model.Environment));
}

std::optional<std::string> CheckForAnalysis(const TMAAFile& model, const TSegmentation& segmentation,
                                            const TPlacement& placement) {
  if (model.Wires().empty()) {
    return text::Tr("Analysis", "В модели нет проводов: рассчитывать нечего");
  }
  if (!(model.Frequency > 0) || !std::isfinite(model.Frequency)) {
    return text::Tr("Analysis", "Рабочая частота должна быть больше нуля");
  }
  bool fed = false;
  for (const TSource& s : model.Sources()) {
    fed = fed || model.IsValidWireIndex(s.WireIndex());
  }
  if (!fed) {
    return text::Tr("Analysis", "В модели нет источника: без питания антенну рассчитать нельзя");
  }
  if (placement.Ground()) {
    const auto& wires = model.Wires();
    for (std::size_t i = 0; i < wires.size(); ++i) {
      const double z1 = wires[i].Z1() + placement.lift;
      const double z2 = wires[i].Z2() + placement.lift;
      // A wire may end on the ground (it then connects to its image), but none may go below it or lie
      // in it.
      if (z1 < -kGroundTolerance || z2 < -kGroundTolerance ||
          (z1 <= kGroundTolerance && z2 <= kGroundTolerance)) {
        std::string height;
        AppendNumber(height, placement.lift);
        return text::Arg(text::Tr("Analysis", "Провод %1 лежит на земле или под ней (с учётом высоты подвеса "
                                              "H = %2 м): такую модель над землёй рассчитать нельзя"),
                         {std::to_string(i + 1), height});
      }
    }
  }
  if (!segmentation.refusal.empty()) {
    return segmentation.refusal;
  }
  if (segmentation.total > kMaxSegments) {
    return text::Arg(text::Tr("Analysis",
                              "Модель слишком велика для расчёта: %1 сегментов, предел — %2 (время "
                              "расчёта растёт как куб числа сегментов)"),
                     {std::to_string(segmentation.total), std::to_string(kMaxSegments)});
  }
  return std::nullopt;
}

std::string GroundDescription(const TModelParam& environment, const TGroundSoil& soil) {
  std::string height;
  AppendNumber(height, environment.H());
  switch (environment.G) {
  case 1:
    return text::Arg(text::Tr("Analysis", "идеальная земля, высота %1 м"), {height});
  case 2: {
    std::string e, s;
    AppendNumber(e, soil.permittivity);
    AppendNumber(s, soil.conductivity);
    return text::Arg(text::Tr("Analysis", "реальная земля (ε = %1, σ = %2 См/м), высота %3 м"),
                     {e, s, height});
  }
  default:
    return text::Tr("Analysis", "свободное пространство");
  }
}

std::string GroundCode(const TModelParam& environment) {
  switch (environment.G) {
  case 1:
    return "perfect";
  case 2:
    return "real";
  default:
    return "free";
  }
}

} // namespace zentrel::analysis
