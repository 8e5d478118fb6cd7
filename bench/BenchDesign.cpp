// The design of one point of a sweep or an optimisation: the window's values of a page with one
// number field changed, restored with every rule as the window restores its settings (plus, in
// BM_PointModel, its geometry). BM_Replay* build the same point by the settings road for comparison.
#include "app/Generate.h"
#include "app/MainFormModel.h"
#include "app/SettingsCodec.h"
#include "design/Design.h"
#include "design/Family.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zentrel;

struct PointCase {
  int page;
  const char* field;
  double from; // the points take from, from + 1/8, ... (40 of them)
};
constexpr PointCase kCases[] = {{2, "RPhiEdit", 40.0}, {8, "HXRadiusEdit", 0.1}, {9, "TWALengthEdit", 0.3}};

// The window's values with the case's page active.
design::TAssignments WindowValues(const PointCase& c) {
  app::TMainFormModel form;
  form.StartUp(nullptr);
  form.SetActivePage(c.page);
  return form.Design().Assignments();
}

double PointValue(const PointCase& c, std::int64_t k) {
  return c.from + static_cast<double>(k % 40) / 8.0;
}

// The design of a point: its values after every rule, its automatic name included, as the generators
// read them.
void BM_PointDesign(benchmark::State& state) {
  const PointCase& c = kCases[state.range(0)];
  const design::TAssignments window = WindowValues(c);
  const design::TControlId field = *design::TCatalog::Get().Find(c.field);
  std::int64_t k = 0;
  for (auto _ : state) {
    const design::TOverride point{field, PointValue(c, k++)};
    design::TDesign design;
    design.Restore(window, {&point, 1});
    benchmark::DoNotOptimize(design.Values());
  }
  state.SetLabel(c.field);
}
BENCHMARK(BM_PointDesign)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same design from the family of the points: what the points share is worked out once, so a
// point repeats only its page's part of the start-up and its name. The design is the one above.
void BM_FamilyPoint(benchmark::State& state) {
  const PointCase& c = kCases[state.range(0)];
  const design::TDesignFamily family(WindowValues(c), *design::TCatalog::Get().Find(c.field));
  std::int64_t k = 0;
  for (auto _ : state) {
    const design::TDesign design = family.Point(PointValue(c, k++));
    benchmark::DoNotOptimize(design.Values());
  }
  state.SetLabel(c.field);
}
BENCHMARK(BM_FamilyPoint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same point up to its model (the design and the geometry, not the file).
void BM_PointModel(benchmark::State& state) {
  const PointCase& c = kCases[state.range(0)];
  const design::TAssignments window = WindowValues(c);
  std::int64_t k = 0;
  for (auto _ : state) {
    std::string error;
    auto model = app::BuildPointModel(window, c.field, PointValue(c, k++), '.', error);
    if (!model) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(model.get());
  }
  state.SetLabel(c.field);
}
BENCHMARK(BM_PointModel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same point by the settings road, for comparison: the window's values as a settings store keeps
// them (doubles as 8 raw bytes), the point's value written over the field's, and the window's start-up
// replayed over that store; the design (model false) or also the model (true).
void Replay(benchmark::State& state, bool model) {
  const PointCase& c = kCases[state.range(0)];
  app::TMemorySettings window;
  window.SetExists(true);
  app::EncodeSettings(WindowValues(c), {}, window);
  std::int64_t k = 0;
  for (auto _ : state) {
    app::TMemorySettings store = window;
    store.Write(c.field, app::StoredDouble(PointValue(c, k++)));
    app::TMainFormModel form;
    form.StartUp(&store);
    form.AutoCaptionUpdate();
    if (model) {
      std::string error;
      auto built = app::GenerateModel(form.Design(), error);
      if (!built) {
        state.SkipWithError(error.c_str());
        break;
      }
      benchmark::DoNotOptimize(built.get());
    }
    benchmark::DoNotOptimize(form.Design().Values());
  }
  state.SetLabel(c.field);
}
void BM_ReplayDesign(benchmark::State& state) {
  Replay(state, false);
}
void BM_ReplayModel(benchmark::State& state) {
  Replay(state, true);
}
BENCHMARK(BM_ReplayDesign)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayModel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// An optimiser's step on a ready design: one number field set as the user's edit would set it, with
// its linked values and the name, on a copy of the design.
void BM_EditStep(benchmark::State& state) {
  const PointCase& c = kCases[state.range(0)];
  design::TDesign ready;
  ready.Restore(WindowValues(c));
  std::int64_t k = 0;
  for (auto _ : state) {
    design::TDesign design = ready;
    design.SetNumber(c.field, PointValue(c, k++));
    benchmark::DoNotOptimize(design.Values());
  }
  state.SetLabel(c.field);
}
BENCHMARK(BM_EditStep)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
