#include "analysis/Analysis.h"
#include "analysis/CardText.h"
#include "text/Translate.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <limits>

namespace zentrel::analysis {

namespace {

bool SameFrequency(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

std::string IncompleteMessage(const std::string& what) {
  return text::Arg(text::Tr("Analysis", "Результат nec2c неполон (%1): расчёт не удался, цифр нет"), {what});
}

// Names the sources of one frequency as the model does and adds their SWR; every planned source must
// be there.
bool NameSources(const TAnalysisPlan& plan, TFrequencyResult& f, std::string& error) {
  if (f.sources.size() != plan.sources.size()) {
    error = IncompleteMessage(text::Tr("Analysis", "не все источники"));
    return false;
  }
  for (TSourceResult& s : f.sources) {
    for (const TSourcePlace& place : plan.sources) {
      if (place.tag == s.tag && place.segment == s.segment) {
        s.position = place.position;
        break;
      }
    }
    s.swr = StandingWaveRatio(s.r, s.x, plan.referenceR, plan.referenceX);
  }
  return true;
}

// The word of --ground for a placement.
std::string PlacementName(const TPlacement& placement) {
  if (placement.g != 2) {
    return std::string(NamedGroundCode(placement.g == 1 ? TGroundKind::Perfect : TGroundKind::Free));
  }
  for (const TNamedGround& g : NamedGrounds()) {
    if (IsRealGround(g.kind) && g.permittivity == placement.soil.permittivity &&
        g.conductivity == placement.soil.conductivity) {
      return g.code;
    }
  }
  return "real";
}

// Where the options put the model: the named ground or the environment line's, and the height of its
// lowest point or the environment line's lift.
bool PlaceModel(const TMAAFile& model, const TAnalysisOptions& options, TAnalysisPlan& plan,
                std::string& error) {
  TPlacement place = EnvironmentPlacement(model.Environment, options.soil);
  if (options.ground) {
    const TNamedGround& named = NamedGround(*options.ground);
    place.g = *options.ground == TGroundKind::Free ? 0 : *options.ground == TGroundKind::Perfect ? 1 : 2;
    place.soil =
        IsRealGround(*options.ground) ? TGroundSoil{named.permittivity, named.conductivity} : options.soil;
    // Without a height the model keeps its own lift (none when its own environment is free space).
    place.lift = place.Ground() ? EnvironmentPlacement(model.Environment).lift : 0.0;
  }
  const auto range = WireZRange(model);
  if (options.height) {
    if (!place.Ground()) {
      error = text::Tr("Analysis", "Высота над землёй задаётся только над землёй: укажите и --ground");
      return false;
    }
    if (!HeightShift(model, *options.height, place.lift, error)) {
      return false;
    }
  }
  plan.placement = place;
  plan.groundName = PlacementName(place);
  plan.groundCode = place.g == 1 ? "perfect" : place.g == 2 ? "real" : "free";
  if (place.Ground() && range) {
    plan.height = range->lowest + place.lift;
  }
  return true;
}

// The ground the user chose, and where the model's lowest point is over it.
std::string ChosenGroundDescription(const TAnalysisOptions& options, const TAnalysisPlan& plan) {
  std::string unused;
  const TGroundKind kind =
      options.ground.value_or(ParseGroundName(plan.groundName, unused).value_or(TGroundKind::Average));
  const std::string description = NamedGroundDescription(kind);
  if (!plan.height) {
    return description;
  }
  return text::Arg(text::Tr("Analysis", "%1, нижняя точка модели на высоте %2 м"),
                   {description, card::General(*plan.height)});
}

} // namespace

TBand DefaultBand(double frequency, double spanPercent, int points) {
  const double half = frequency * spanPercent / 100.0;
  return {frequency - half, frequency + half, points};
}

std::vector<TFrequencyList> SplitBand(const TBand& band, int parts) {
  const int points = std::max(band.points, 1);
  parts = std::clamp(parts, 1, points);
  const double step = points > 1 ? (band.to - band.from) / (points - 1) : 0.0;
  std::vector<TFrequencyList> lists;
  int start = 0;
  for (int i = 0; i < parts; ++i) {
    const int count = points / parts + (i < points % parts ? 1 : 0);
    lists.push_back({band.from + step * start, step, count});
    start += count;
  }
  return lists;
}

std::vector<TFrequencyResult> MergeResults(std::vector<std::vector<TFrequencyResult>> parts) {
  std::vector<TFrequencyResult> merged;
  for (auto& part : parts) {
    std::move(part.begin(), part.end(), std::back_inserter(merged));
  }
  std::stable_sort(merged.begin(), merged.end(), [](const TFrequencyResult& a, const TFrequencyResult& b) {
    return a.frequency < b.frequency;
  });
  return merged;
}

bool PrepareAnalysis(const TMAAFile& model, const TAnalysisOptions& options, TAnalysisPlan& plan,
                     std::string& error) {
  plan = {};
  const double f0 = model.Frequency;
  plan.workingFrequency = f0;
  plan.jobs = std::max(options.jobs, 1);

  std::vector<TFrequencyList> lists;
  if (options.band) {
    lists = SplitBand(*options.band, plan.jobs);
    bool covered = false;
    for (const TFrequencyList& list : lists) {
      for (int i = 0; i < list.count; ++i) {
        covered = covered || SameFrequency(list.At(i), f0);
      }
    }
    if (!covered) {
      lists.push_back({f0, 0.0, 1});
    }
  } else {
    lists.push_back({f0, 0.0, 1});
  }
  double highest = f0;
  for (const TFrequencyList& list : lists) {
    highest = std::max(highest, list.Last());
  }

  if (!PlaceModel(model, options, plan, error)) {
    return false;
  }
  plan.segmentation = SegmentModel(model, highest, options.density, plan.placement);
  if (const auto refusal = CheckForAnalysis(model, plan.segmentation, plan.placement)) {
    error = *refusal;
    return false;
  }

  TDeckOptions deck;
  deck.patternStep = options.patternStep;
  deck.soil = options.soil;
  deck.placement = plan.placement;
  plan.structure = NecStructureCards(model, plan.segmentation, deck);
  plan.pattern.ground = plan.placement.Ground();
  plan.elevations = options.elevations;
  plan.pattern.step = options.patternStep > 0 ? options.patternStep : 5.0;
  plan.pattern.rearAzimuth = model.Environment.Az();
  plan.pattern.rearElevation = model.Environment.El();
  plan.pattern.cuts = options.cuts;
  plan.lists = std::move(lists);

  const auto& sources = model.Sources();
  for (std::size_t i = 0; i < sources.size() && i < plan.segmentation.sources.size(); ++i) {
    const TSegmentPlace& at = plan.segmentation.sources[i];
    if (at.tag == 0) {
      continue;
    }
    char position[TPointElement::kPositionSize];
    const char* end = sources[i].WritePosition(position);
    plan.sources.push_back({at.tag, static_cast<int>(at.absolute),
                            std::string(position, static_cast<std::size_t>(end - position))});
  }
  plan.referenceR = model.Environment.R();
  plan.referenceX = model.Environment.X;
  plan.ground = options.ground || options.height ? ChosenGroundDescription(options, plan)
                                                 : GroundDescription(model.Environment, options.soil);
  return true;
}

bool CollectResults(const TAnalysisPlan& plan, std::vector<std::vector<TFrequencyResult>> parts,
                    TAnalysisResult& result, std::string& error) {
  result = {};
  result.workingFrequency = plan.workingFrequency;
  result.segments = plan.segmentation.total;
  result.ground = plan.ground;
  result.groundCode = plan.groundCode;
  result.groundName = plan.groundName;
  result.height = plan.height;
  result.elevations = plan.elevations;
  result.referenceR = plan.referenceR;
  result.referenceX = plan.referenceX;
  result.rearAzimuth = plan.pattern.rearAzimuth;
  result.rearElevation = plan.pattern.rearElevation;

  for (std::size_t i = 0; i < plan.lists.size(); ++i) {
    const TFrequencyList& list = plan.lists[i];
    if (i >= parts.size() || parts[i].size() != static_cast<std::size_t>(list.count)) {
      error = IncompleteMessage(text::Tr("Analysis", "не все частоты"));
      return false;
    }
    for (std::size_t k = 0; k < parts[i].size(); ++k) {
      TFrequencyResult& f = parts[i][k];
      // nec2c prints frequencies with five digits; the plan's own list is exact.
      const double planned = list.At(static_cast<int>(k));
      if (std::fabs(f.frequency - planned) > 1e-4 * planned) {
        error = IncompleteMessage(text::Tr("Analysis", "не все частоты"));
        return false;
      }
      f.frequency = planned;
      if (!NameSources(plan, f, error)) {
        return false;
      }
      if (const auto impossible = ImpossibleResult(f)) {
        error = *impossible;
        return false;
      }
      // Real ground absorbs a part of the power: the pattern above it cannot balance the input.
      if (plan.groundCode == "real") {
        f.agt.reset();
      }
    }
  }
  result.frequencies = MergeResults(std::move(parts));
  if (result.frequencies.empty()) {
    error = text::Tr("Analysis", "В выводе nec2c нет результатов расчёта");
    return false;
  }
  result.working = 0;
  double nearest = std::fabs(result.frequencies[0].frequency - plan.workingFrequency);
  for (std::size_t i = 1; i < result.frequencies.size(); ++i) {
    const double d = std::fabs(result.frequencies[i].frequency - plan.workingFrequency);
    if (d < nearest) {
      nearest = d;
      result.working = i;
    }
  }
  return true;
}

TAnalysisOptions DenseOptions(const TAnalysisOptions& options) {
  TAnalysisOptions dense = options;
  dense.density = 2.0 * options.density;
  dense.band.reset();
  dense.cuts = false;
  return dense;
}

TConvergence CompareConvergence(const TAnalysisResult& normal, const TAnalysisResult& dense) {
  TConvergence c;
  const TFrequencyResult& a = normal.Working();
  const TFrequencyResult& b = dense.Working();
  c.segments = normal.segments;
  c.denseSegments = dense.segments;
  if (!a.sources.empty() && !b.sources.empty()) {
    c.r = a.sources[0].r;
    c.x = a.sources[0].x;
    c.denseR = b.sources[0].r;
    c.denseX = b.sources[0].x;
  }
  for (std::size_t i = 0; i < a.sources.size() && i < b.sources.size(); ++i) {
    const std::complex<double> za(a.sources[i].r, a.sources[i].x);
    const std::complex<double> zb(b.sources[i].r, b.sources[i].x);
    const double change =
        std::abs(za) > 0 ? 100.0 * std::abs(zb - za) / std::abs(za) : std::numeric_limits<double>::infinity();
    c.impedanceChange = std::max(c.impedanceChange, change);
  }
  c.gain = a.maxGain;
  c.denseGain = b.maxGain;
  c.gainChange = b.maxGain - a.maxGain;
  c.agt = a.agt;
  c.denseAgt = b.agt;
  c.converged = a.sources.size() == b.sources.size() && c.impedanceChange <= kConvergedImpedance &&
                std::fabs(c.gainChange) <= kConvergedGain;
  return c;
}

std::string ExportDeckText(const TMAAFile& model) {
  TDeckOptions options;
  options.frequencies = {model.Frequency, 0.0, 1};
  return NecDeckText(model, SegmentModel(model, model.Frequency), options);
}

} // namespace zentrel::analysis
