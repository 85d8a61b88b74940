// Frame data of the DLIS reader: header pass, data passes and resampling.
//
// Uses the generated input of the record benchmark (about 200 MB; --size_mb=N
// changes it) and an 8 MB file with the same sets for the header pass.
// Peak memory (VmHWM) is meaningful when one case runs alone
// (--benchmark_filter=<case>).

#include "DlisBenchFile.h"
#include "dlis/DLIS_File.h"
#include "dlis/DlisResampling.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace dlisbench;

// Default input size, replaced by --size_mb in main.
double g_size_mb = 200.0;
// Filled by main before any benchmark runs; the cases only read them.
GeneratedFile g_big;
GeneratedFile g_small;

void Report(benchmark::State& state, int64_t bytes, int64_t rows) {
  dlisbench::Report(state, bytes, rows, "rows/s");
}

void PlainRead(benchmark::State& state) {
  ReadPlain(state, g_big.path);
  Report(state, g_big.size, g_big.records);
}

void HeaderPass(benchmark::State& state) {
  // Argument 0 selects the 8 MB file. Each iteration constructs a fresh DLIS_File, so opening is
  // timed along with GetFrameNames.
  GeneratedFile const& file = state.range(0) == 0 ? g_small : g_big;
  for (auto _ : state) {
    DLIS_File dlis(file.path);
    benchmark::DoNotOptimize(dlis.GetFrameNames());
  }
  state.SetLabel(state.range(0) == 0 ? "8 MB" : "large");
}

void DataPass(benchmark::State& state) {
  const int selected = int(state.range(0));
  for (auto _ : state) {
    DLIS_File dlis(g_big.path);
    auto channels = dlis.GetChannelOBNAMEs("MAIN");
    // 0 keeps every channel; a count smaller than the list keeps the first that many OBNAMEs.
    if (selected > 0 && std::size_t(selected) < channels.size()) channels.resize(std::size_t(selected));
    dlis.ReadData({{"MAIN", channels}});
    benchmark::DoNotOptimize(dlis.GetLogData().at("MAIN")[0].size());
  }
  Report(state, g_big.size, g_big.records);
}

void Resample(benchmark::State& state) {
  const std::size_t old_rows = std::size_t(state.range(0));
  // Column 0 is the index 0..old_rows-1; the other 50 hold i*c % 97.
  std::vector<std::vector<double>> columns(51, std::vector<double>(old_rows));
  for (std::size_t i = 0; i < old_rows; ++i) {
    columns[0][i] = double(i);
    for (std::size_t c = 1; c < columns.size(); ++c) columns[c][i] = double(i * c % 97);
  }
  // Half steps give twice the rows over the same span: 250000 old rows make 500000 new points, the
  // last at 249999.5.
  std::vector<double> new_index(old_rows * 2);
  for (std::size_t i = 0; i < new_index.size(); ++i) new_index[i] = double(i) * 0.5;
  for (auto _ : state) {
    // Copied each iteration, so every call gets the same input; the copy is timed too.
    std::vector<std::vector<double>> copy = columns;
    DLIS_File::UpSampleDlisFile(new_index, copy);
    benchmark::DoNotOptimize(copy.back().back());
  }
  state.counters["points/s"] =
      benchmark::Counter(double(new_index.size() * 50) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Real time, since the cases wait on file input.
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HeaderPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataPass)->Name("DataPass5")->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataPass)->Name("DataPassAll")->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Resample)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // An unrecognised argument ends the run before any file is generated.
  if (!Initialize(argc, argv, g_size_mb)) return 1;
  g_big = Generate(g_size_mb, "frames");
  g_small = Generate(8, "frames-small");
  std::printf("input: %.1f MB (%lld rows) and %.1f MB\n", double(g_big.size) / 1e6,
              static_cast<long long>(g_big.records), double(g_small.size) / 1e6);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Both generated files are removed once all cases have run.
  std::filesystem::remove(g_big.path);
  std::filesystem::remove(g_small.path);
  return 0;
}
