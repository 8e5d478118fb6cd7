#include "app/ModelFile.h"
#include "model/MaaFile.h"
#include "model/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zentrel;

constexpr std::size_t kTableSize = 1 << 16;

std::vector<double> Coordinates(std::size_t count) {
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> dist(-50.0, 50.0);
  std::vector<double> values(count);
  for (double& v : values) {
    v = dist(rng);
  }
  return values;
}

// Magnitudes from 1e-7 to 1e5 of both signs: radii, coordinates, loads.
std::vector<double> MixedMagnitudes(std::size_t count) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> exponent(-7.0, 5.0);
  std::vector<double> values(count);
  for (double& v : values) {
    v = std::pow(10.0, exponent(rng)) * ((rng() & 1) != 0 ? -1.0 : 1.0);
  }
  return values;
}

// Values that lie exactly on a tie at the sixth decimal (k + 0.5) / 10^6 after scaling, the rare
// input the rendering hands to its exact path.
std::vector<double> TiesAtSixthDecimal(std::size_t count) {
  std::mt19937_64 rng(11);
  std::vector<double> values(count);
  for (double& v : values) {
    // An odd multiple of 2^-7 times 10^6 is an odd multiple of 15625 / 2.
    v = static_cast<double>(2 * (rng() % 100'000) + 1) * 0x1p-7;
  }
  return values;
}

void RenderNumbers(benchmark::State& state, const std::vector<double>& values, const FixedPattern& pattern) {
  char buf[kFixedBufferSize];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatFixed(values[i++ & (kTableSize - 1)], pattern, '.', buf));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_ModelNumberText(benchmark::State& state) {
  RenderNumbers(state, Coordinates(kTableSize), kModelPattern);
}
BENCHMARK(BM_ModelNumberText)->Repetitions(5)->ReportAggregatesOnly(true);

// The same through the model's own entry, where the pattern is a constant.
void BM_FormatModelNumber(benchmark::State& state) {
  const auto values = Coordinates(kTableSize);
  char buf[kFixedBufferSize];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatModelNumber(values[i++ & (kTableSize - 1)], buf));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_FormatModelNumber)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ModelNumberTextMixedMagnitudes(benchmark::State& state) {
  RenderNumbers(state, MixedMagnitudes(kTableSize), kModelPattern);
}
BENCHMARK(BM_ModelNumberTextMixedMagnitudes)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ModelNumberTextExactTies(benchmark::State& state) {
  RenderNumbers(state, TiesAtSixthDecimal(kTableSize), kModelPattern);
}
BENCHMARK(BM_ModelNumberTextExactTies)->Repetitions(5)->ReportAggregatesOnly(true);

// A number field's pattern with the locale's separator.
void BM_FieldNumberText(benchmark::State& state) {
  RenderNumbers(state, Coordinates(kTableSize), ParseFixedPattern("###0.0####"));
}
BENCHMARK(BM_FieldNumberText)->Repetitions(5)->ReportAggregatesOnly(true);

void FillModel(TMAAFile& model, std::size_t wires) {
  const auto values = Coordinates(kTableSize);
  model.ReserveWires(wires);
  for (std::size_t w = 0; w < wires; ++w) {
    const std::size_t k = (w * 6) & (kTableSize - 1);
    auto at = [&](std::size_t offset) { return values[(k + offset) & (kTableSize - 1)]; };
    model.AddWire(-1, at(0), at(1), at(2), at(3), at(4), at(5), 0.0008);
  }
  model.AddSource(0, plCentre, 1.0, 0.0, 0);
}

std::filesystem::path BenchFile(const char* name) {
  return std::filesystem::temp_directory_path() / name;
}

// Rendering the text of a model of a million wires, without writing it.
void BM_RenderMillionWireModel(benchmark::State& state) {
  TMAAFile model;
  model.ModelName = "Benchmark";
  FillModel(model, 1'000'000);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = app::ModelFileBytes(model);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_RenderMillionWireModel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Rendering and writing a model of a million wires, as the generate command does.
void BM_WriteMillionWireModel(benchmark::State& state) {
  TMAAFile model;
  model.ModelName = "Benchmark";
  FillModel(model, 1'000'000);
  const auto target = BenchFile("zentrel-bench-model.maa");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = app::ModelFileBytes(model);
    std::string error;
    if (!app::SaveFileAtomically(target, text, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    bytes = text.size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  std::filesystem::remove(target);
}
BENCHMARK(BM_WriteMillionWireModel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The chunked writer handing its chunks to a sink that only looks at them: rendering alone, with
// the memory of one chunk.
void BM_StreamMillionWireModelToNullSink(benchmark::State& state) {
  TMAAFile model;
  model.ModelName = "Benchmark";
  FillModel(model, 1'000'000);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    const app::WriteResult result = app::WriteModelFile(model, [&](std::string_view chunk) {
      bytes += chunk.size();
      benchmark::DoNotOptimize(chunk.data());
      return true;
    });
    if (result != app::WriteResult::Done) {
      state.SkipWithError("the write did not finish");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_StreamMillionWireModelToNullSink)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The chunked writer into a file, as the command line saves a model.
void BM_StreamMillionWireModelToFile(benchmark::State& state) {
  TMAAFile model;
  model.ModelName = "Benchmark";
  FillModel(model, 1'000'000);
  const auto target = BenchFile("zentrel-bench-streamed.maa");
  for (auto _ : state) {
    std::string error;
    if (app::SaveModelFile(target, model, {}, nullptr, error) != app::WriteResult::Done) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(target)));
  std::filesystem::remove(target);
}
BENCHMARK(BM_StreamMillionWireModelToFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor for the benchmark above: copying a file of the same size.
void BM_CopyFileOfSameSize(benchmark::State& state) {
  TMAAFile model;
  model.ModelName = "Benchmark";
  FillModel(model, 1'000'000);
  const auto source = BenchFile("zentrel-bench-source.maa");
  const auto target = BenchFile("zentrel-bench-copy.maa");
  { std::ofstream(source, std::ios::binary) << app::ModelFileBytes(model); }
  for (auto _ : state) {
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(source)));
  std::filesystem::remove(source);
  std::filesystem::remove(target);
}
BENCHMARK(BM_CopyFileOfSameSize)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
