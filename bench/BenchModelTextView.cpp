// The model-text page: building the line index of a model file, and showing a text in the view
// (set and paint), for a short model and for one of two million lines.

#include "app/ModelFile.h"
#include "app/ModelText.h"
#include "model/MaaFile.h"
#include "widgets/ModelTextView.h"

#include <QApplication>
#include <QScrollBar>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace zentrel;

// The bytes of a model file of exactly `lines` lines: 13 fixed lines, one source and the wires.
const std::string& ModelBytes(std::size_t lines) {
  static std::map<std::size_t, std::string> cache;
  auto& bytes = cache[lines];
  if (bytes.empty()) {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    TMAAFile model;
    model.ModelName = "Антенна СГД: Горизонтальная; L=0.5 wl";
    const std::size_t wires = lines - 14;
    model.ReserveWires(wires);
    for (std::size_t w = 0; w < wires; ++w) {
      model.AddWire(-1, coordinate(rng), coordinate(rng), coordinate(rng), coordinate(rng), coordinate(rng),
                    coordinate(rng), 0.0008);
    }
    model.AddSource(0, plCentre, 1.0, 0.0, 0);
    bytes = app::ModelFileBytes(model);
  }
  return bytes;
}

// A view shown on the screen: painting happens only once its window is exposed.
void ShowView(widgets::TModelTextView& view) {
  view.resize(640, 400);
  view.show();
  while (view.windowHandle() == nullptr || !view.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
}

// Fails the benchmark unless the last paint drew the lines in view.
bool PaintedPage(benchmark::State& state, const widgets::TModelTextView& view) {
  const std::size_t painted = view.PaintedLast() - view.PaintedFirst();
  state.counters["painted"] = static_cast<double>(painted);
  if (painted == 0 || painted > static_cast<std::size_t>(view.PageLines()) + 1) {
    state.SkipWithError("the view did not paint one page of lines");
    return false;
  }
  return true;
}

std::shared_ptr<const app::TModelText> ModelText(std::size_t lines) {
  static std::map<std::size_t, std::shared_ptr<const app::TModelText>> cache;
  auto& text = cache[lines];
  if (!text) {
    text = std::make_shared<const app::TModelText>(ModelBytes(lines));
  }
  return text;
}

// Indexing the bytes a generate command hands over (they are moved in; the copy made for each
// iteration and the release of the text are not timed).
void BM_IndexModelText(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  const std::string& bytes = ModelBytes(lines);
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = bytes;
    state.ResumeTiming();
    auto text = std::make_unique<app::TModelText>(std::move(copy));
    benchmark::DoNotOptimize(text->LineCount());
    state.PauseTiming();
    text.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["lines"] = static_cast<double>(ModelText(lines)->LineCount());
}
BENCHMARK(BM_IndexModelText)
    ->Arg(20)
    ->Arg(2'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Showing an indexed text: SetText and painting the view, as after a generate command.
void BM_ShowModelText(benchmark::State& state) {
  const auto text = ModelText(static_cast<std::size_t>(state.range(0)));
  const auto empty = std::make_shared<const app::TModelText>();
  widgets::TModelTextView view;
  ShowView(view);
  for (auto _ : state) {
    view.SetText(text);
    view.viewport()->repaint();
    state.PauseTiming();
    if (!PaintedPage(state, view)) {
      break;
    }
    view.SetText(empty);
    view.viewport()->repaint();
    state.ResumeTiming();
  }
}
// 2000 lines fill the page with wire lines as 2,000,000 do; 20 lines are mostly short ones.
BENCHMARK(BM_ShowModelText)
    ->Arg(20)
    ->Arg(2000)
    ->Arg(2'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// SetText alone, without painting: no work per line of the text.
void BM_SetModelText(benchmark::State& state) {
  const auto text = ModelText(static_cast<std::size_t>(state.range(0)));
  const auto empty = std::make_shared<const app::TModelText>();
  widgets::TModelTextView view;
  ShowView(view);
  for (auto _ : state) {
    view.SetText(text);
    view.SetText(empty);
  }
}
BENCHMARK(BM_SetModelText)
    ->Arg(20)
    ->Arg(2000)
    ->Arg(2'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Ctrl+End in a shown text and painting the last page.
void BM_JumpToEndAndPaint(benchmark::State& state) {
  const auto text = ModelText(static_cast<std::size_t>(state.range(0)));
  widgets::TModelTextView view;
  ShowView(view);
  view.SetText(text);
  for (auto _ : state) {
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    view.viewport()->repaint();
    state.PauseTiming();
    if (!PaintedPage(state, view) || view.PaintedLast() != text->LineCount()) {
      state.SkipWithError("the last line was not painted");
      break;
    }
    view.verticalScrollBar()->setValue(0);
    view.viewport()->repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JumpToEndAndPaint)
    ->Arg(20)
    ->Arg(2'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Finding a text that is not there: the whole text is searched once (case-sensitive: 1, any case: 0).
void BM_FindAbsentText(benchmark::State& state) {
  const auto text = ModelText(2'000'000);
  const bool caseSensitive = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text->Find("Ромб", 0, true, caseSensitive));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text->Bytes().size()));
}
BENCHMARK(BM_FindAbsentText)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
  // No display is needed; a caller may still pick another platform.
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
