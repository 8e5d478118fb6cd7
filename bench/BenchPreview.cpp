#include "app/ModelPreview.h"
#include "app/ModelSummary.h"
#include "model/MaaFile.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace zentrel;
using namespace zentrel::app;

constexpr std::size_t kWires = 1'000'000;

// A million wires within ±50 m at 14.5 MHz, a tenth of them screen wires, with a source and a load
// every thousand wires.
const TMAAFile& MillionWireModel() {
  static const TMAAFile* model = [] {
    auto* m = new TMAAFile;
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> at(-50.0, 50.0);
    m->ReserveWires(kWires);
    for (std::size_t w = 0; w < kWires; ++w) {
      const double x = at(rng), y = at(rng), z = at(rng);
      m->AddWire(w % 10 == 0 ? 0 : -1, x, y, z, at(rng), at(rng), at(rng), 0.0008);
    }
    m->SetEqualizeSources(false);
    for (int w = 0; w < static_cast<int>(kWires); w += 1000) {
      m->AddSource(w, plCentre, 1.0, 0.0, 0);
      m->AddImpedanceLoad(w + 1, plEnd, 50.0, 0.0, 0);
    }
    return m;
  }();
  return *model;
}

// The floor: copying the model's wires, the least any pass over them must do.
void BM_CopyMillionWires(benchmark::State& state) {
  const TMAAFile& model = MillionWireModel();
  for (auto _ : state) {
    std::vector<TWire> copy = model.Wires();
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyMillionWires)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BuildPreviewSceneMillionWires(benchmark::State& state) {
  const TMAAFile& model = MillionWireModel();
  for (auto _ : state) {
    TPreviewScene scene = BuildPreviewScene(model);
    benchmark::DoNotOptimize(scene.wires.data());
  }
}
BENCHMARK(BM_BuildPreviewSceneMillionWires)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Projecting both ends of every wire: what drawing one frame of the preview costs before painting.
void BM_ProjectMillionWires(benchmark::State& state) {
  const TPreviewScene scene = BuildPreviewScene(MillionWireModel());
  const TFit fit = FitScene(scene, StandardViewAngles(TStandardView::Isometric), 1000, 800);
  const TProjection projection(StandardViewAngles(TStandardView::Isometric), fit.centre, fit.pixelsPerMetre,
                               1000, 800);
  std::vector<TScreenPoint> points(2 * scene.wires.size());
  for (auto _ : state) {
    std::size_t i = 0;
    for (const TPreviewWire& w : scene.wires) {
      points[i++] = projection.Project(w.a);
      points[i++] = projection.Project(w.b);
    }
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_ProjectMillionWires)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SummariseMillionWires(benchmark::State& state) {
  const TMAAFile& model = MillionWireModel();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SummariseModel(model));
  }
}
BENCHMARK(BM_SummariseMillionWires)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
