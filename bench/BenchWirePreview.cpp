#include "app/Generate.h"
#include "app/PreviewContent.h"
#include "design/Values.h"
#include "generators/Generators.h"
#include "widgets/PreviewPanel.h"
#include "widgets/WirePreview.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace zentrel;

// count wires of a wire-grid array in a 40 m cube: short random segments, every tenth one light.
std::shared_ptr<const app::TPreviewScene> GridScene(std::size_t count) {
  auto scene = std::make_shared<app::TPreviewScene>();
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> coordinate(-20.0, 20.0);
  std::uniform_real_distribution<double> step(-0.5, 0.5);
  scene->wires.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const app::TPoint3 a{coordinate(rng), coordinate(rng), coordinate(rng)};
    const app::TPoint3 b{a.x + step(rng), a.y + step(rng), a.z + step(rng)};
    scene->wires.push_back({a, b, i % 10 == 0});
  }
  for (std::size_t i = 0; i < count; i += 100) {
    scene->markers.push_back({scene->wires[i].a,
                              i % 200 == 0 ? app::TMarkerKind::Source : app::TMarkerKind::Load,
                              static_cast<int>(i)});
  }
  scene->low = {-20.5, -20.5, -20.5};
  scene->high = {20.5, 20.5, 20.5};
  scene->wavelength = 10;
  return scene;
}

// One frame of the preview, 800 x 600, fitted; range(0) wires, range(1) 1 while dragging.
void BM_PaintPreview(benchmark::State& state) {
  widgets::TWirePreview view;
  view.SetScene(GridScene(static_cast<std::size_t>(state.range(0))), true);
  const bool dragging = state.range(1) != 0;
  for (auto _ : state) {
    QImage image = view.Render(QSize(800, 600), dragging);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintPreview)
    ->Args({1'000, 0})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the worker does after a pause: build the model, its scene and its summary. A travelling-wave
// array of 12 x 20 antennas of 100 dipoles, 96,960 wires.
void BM_ComputePreview(benchmark::State& state) {
  design::TValues values;
  values.SetNumber("TWACountEdit", 100);
  values.SetNumber("TWAParallelCountEdit", 20);
  values.SetNumber("TWACascadeCountEdit", 12);
  values.SetNumber("TWACascadeDistanceEdit", 30);
  const std::uint64_t wires = *app::CountModelWires("TWA", values);
  for (auto _ : state) {
    app::TPreviewContent result = app::ComputePreview("TWA", values, '.', "");
    if (!result.scene || result.scene->wires.size() != wires) {
      state.SkipWithError("the model was not built");
      break;
    }
    benchmark::DoNotOptimize(result.scene.get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(wires));
}
BENCHMARK(BM_ComputePreview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  // Painting needs a GUI application, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
