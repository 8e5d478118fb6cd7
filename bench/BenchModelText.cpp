#include "app/ModelFile.h"
#include "model/MaaFile.h"
#include "model/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zentrel;

std::vector<double> Coordinates(std::size_t count) {
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> dist(-50.0, 50.0);
  std::vector<double> values(count);
  for (double& v : values) {
    v = dist(rng);
  }
  return values;
}

void BM_ModelNumberText(benchmark::State& state) {
  const auto values = Coordinates(1 << 16);
  char buf[kFixedBufferSize];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatFixed(values[i++ & 0xFFFF], kModelPattern, '.', buf));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ModelNumberText);

void FillModel(TMAAFile& model, std::size_t wires) {
  const auto values = Coordinates(1 << 16);
  model.ReserveWires(wires);
  for (std::size_t w = 0; w < wires; ++w) {
    const std::size_t k = (w * 6) & 0xFFFF;
    model.AddWire(-1, values[k], values[(k + 1) & 0xFFFF], values[(k + 2) & 0xFFFF], values[(k + 3) & 0xFFFF],
                  values[(k + 4) & 0xFFFF], values[(k + 5) & 0xFFFF], 0.0008);
  }
  model.AddSource(0, plCentre, 1.0, 0.0, 0);
}

std::filesystem::path BenchFile(const char* name) {
  return std::filesystem::temp_directory_path() / name;
}

// Rendering and writing a model of a million wires, as the generate command does.
void BM_WriteMillionWireModel(benchmark::State& state) {
  TMAAFile model;
  model.ModelName = "Benchmark";
  FillModel(model, 1'000'000);
  const auto target = BenchFile("zentrel-bench-model.maa");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = ModelFileBytes(model);
    std::string error;
    if (!SaveFileAtomically(target, text, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    bytes = text.size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  std::filesystem::remove(target);
}
BENCHMARK(BM_WriteMillionWireModel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor for the benchmark above: copying a file of the same size.
void BM_CopyFileOfSameSize(benchmark::State& state) {
  TMAAFile model;
  FillModel(model, 1'000'000);
  const auto source = BenchFile("zentrel-bench-source.maa");
  const auto target = BenchFile("zentrel-bench-copy.maa");
  {
    std::ofstream(source, std::ios::binary) << ModelFileBytes(model);
  }
  for (auto _ : state) {
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(source)));
  std::filesystem::remove(source);
  std::filesystem::remove(target);
}
BENCHMARK(BM_CopyFileOfSameSize)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
