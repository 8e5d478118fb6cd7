#include "analysis/NecDeck.h"

#include "model/NumberFormat.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace zentrel::analysis {

namespace {

constexpr double kSpeedOfLight = 299.792458; // m·MHz
constexpr double kGroundTolerance = 1e-9;    // m
constexpr std::size_t kCommentBytes = 72;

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

} // namespace

TSegmentation SegmentModel(const TMAAFile& model, double highestFrequency) {
  const auto& wires = model.Wires();
  std::vector<char> centred(wires.size(), 0);
  const auto markCentre = [&](const TPointElement& e) {
    if (e.Place() == plCentre && model.IsValidWireIndex(e.WireIndex())) {
      centred[static_cast<std::size_t>(e.WireIndex())] = 1;
    }
  };
  for (const TSource& s : model.Sources()) {
    markCentre(s);
  }
  for (const auto& load : model.Loads()) {
    markCentre(*load);
  }

  const double maxLength =
      highestFrequency > 0 ? kSpeedOfLight / highestFrequency / kSegmentsPerWavelength : 0;
  TSegmentation result;
  result.counts.reserve(wires.size());
  for (std::size_t i = 0; i < wires.size(); ++i) {
    const TWire& w = wires[i];
    const double length = WireLength(w);
    double wanted = maxLength > 0 ? std::ceil(length / maxLength) : 1.0;
    // The radius cap: a wire long enough keeps segments of at least kMinSegmentRadii radii.
    double cap = w.Radius() > 0 ? std::floor(length / (kMinSegmentRadii * w.Radius())) : wanted;
    if (!std::isfinite(wanted) || wanted < 1) {
      wanted = 1;
    }
    if (!std::isfinite(cap)) {
      cap = wanted;
    }
    cap = std::clamp(cap, 1.0, 1e9);
    int n = static_cast<int>(std::min({wanted, cap, 1e9}));
    if (centred[i] && n % 2 == 0) {
      n = n + 1 <= cap ? n + 1 : n - 1;
    }
    result.counts.push_back(n);
    result.total += static_cast<std::size_t>(n);
  }
  return result;
}

int SegmentOf(const TPointElement& element, int count) {
  int segment = 1;
  switch (element.Place()) {
  case plBegin:
    segment = 1 + element.Offset();
    break;
  case plEnd:
    segment = count - element.Offset();
    break;
  default:
    segment = (count + 1) / 2 + element.Offset();
    break;
  }
  return std::clamp(segment, 1, std::max(count, 1));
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
  const bool ground = HasGround(env);
  const double lift = ground ? env.H() : 0.0;
  const auto& wires = model.Wires();

  std::string out;
  out.reserve(200 + wires.size() * 80);
  std::string name = model.ModelName;
  std::replace(name.begin(), name.end(), '\r', ' ');
  std::replace(name.begin(), name.end(), '\n', ' ');
  // nec2c reads at most about 128 characters of a card: a long name goes on several comment cards,
  // cut between UTF-8 characters.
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
  out += "CM Zentrel: NEC-2, ";
  AppendInt(out, static_cast<long long>(segmentation.total));
  out += " segments\nCE\n";

  for (std::size_t i = 0; i < wires.size(); ++i) {
    const TWire& w = wires[i];
    out += "GW";
    AppendFields(out, static_cast<long long>(i + 1), static_cast<long long>(segmentation.counts[i]));
    // The coordinates as the model file writes them: the deck's wires are the file's wires, ends that
    // meet in the file meet here, and the card stays short enough for nec2c.
    for (const double v : {w.X1(), w.Y1(), w.Z1() + lift, w.X2(), w.Y2(), w.Z2() + lift}) {
      out += ' ';
      AppendModelNumber(out, v);
    }
    AppendFields(out, w.Radius());
    out += '\n';
  }
  out += ground ? "GE 1\n" : "GE 0\n";
  if (env.G == 1) {
    out += "GN 1 0 0 0 0 0\n";
  } else if (env.G == 2) {
    out += "GN 2 0 0 0";
    AppendFields(out, options.soil.permittivity, options.soil.conductivity);
    out += '\n';
  }
  if (const auto sigma = MaterialConductivity(env.M)) {
    out += "LD 5 0 0 0";
    AppendFields(out, *sigma);
    out += '\n';
  }

  const auto countOf = [&](const TPointElement& e) {
    return segmentation.counts[static_cast<std::size_t>(e.WireIndex())];
  };
  for (const TSource& s : model.Sources()) {
    if (!model.IsValidWireIndex(s.WireIndex())) {
      continue;
    }
    const double phase = s.Phase() * std::numbers::pi / 180.0;
    out += "EX 0";
    AppendFields(out, static_cast<long long>(s.WireIndex() + 1),
                 static_cast<long long>(SegmentOf(s, countOf(s))), 0LL, s.Amplitude() * std::cos(phase),
                 s.Amplitude() * std::sin(phase));
    out += '\n';
  }
  for (const auto& load : model.Loads()) {
    if (!model.IsValidWireIndex(load->WireIndex())) {
      continue;
    }
    const auto tag = static_cast<long long>(load->WireIndex() + 1);
    const auto segment = static_cast<long long>(SegmentOf(*load, countOf(*load)));
    if (const auto* z = dynamic_cast<const TImpedance*>(load.get())) {
      out += "LD 4";
      AppendFields(out, tag, segment, segment, z->R(), z->X());
    } else if (const auto* lc = dynamic_cast<const TLCTank*>(load.get())) {
      const double l = lc->L() / 1e6;
      const double c = lc->C() / 1e12;
      // A Q gives the series resistance of the reactive part at the working frequency.
      double r = 0.0;
      if (lc->ThirdValue() > 0) {
        const double omega = 2 * std::numbers::pi * model.Frequency * 1e6;
        const double reactance = l > 0 ? omega * l : (c > 0 ? 1.0 / (omega * c) : 0.0);
        r = reactance / lc->ThirdValue();
      }
      out += "LD 0";
      AppendFields(out, tag, segment, segment, r, l, c);
    }
    out += '\n';
  }
  return out;
}

std::string NecCommandCards(const TMAAFile& model, const TDeckOptions& options) {
  const bool ground = HasGround(model.Environment);
  std::string out = "PT -1 0 0 0\n";
  out += "FR 0";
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
  const TModelParam& env = model.Environment;
  if (HasGround(env)) {
    const auto& wires = model.Wires();
    for (std::size_t i = 0; i < wires.size(); ++i) {
      const double z1 = wires[i].Z1() + env.H();
      const double z2 = wires[i].Z2() + env.H();
      // A wire may end on the ground (it then connects to its image), but none may go below it or lie
      // in it.
      if (z1 < -kGroundTolerance || z2 < -kGroundTolerance ||
          (z1 <= kGroundTolerance && z2 <= kGroundTolerance)) {
        std::string height;
        AppendNumber(height, env.H());
        return text::Arg(text::Tr("Analysis", "Провод %1 лежит на земле или под ней (с учётом высоты подвеса "
                                              "H = %2 м): такую модель над землёй рассчитать нельзя"),
                         {std::to_string(i + 1), height});
      }
    }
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
