// DLIS-to-LAS conversion: the cost of writing LAS text against reading the
// DLIS file and against writing as many raw bytes.
//
// Generates its input (about 200 MB; --size_mb=N changes it): the frame of the
// reader benchmarks (an FDOUBL index, 50 FSINGL channels and one 64-element
// array) with the ORIGIN and index units a conversion needs.

#include "DlisBenchFile.h"
#include "DlisWriter.h"
#include "dlis/DLIS_File.h"
#include "dlis/convert/LasGenerator.h"
#include "model/ProgressCounter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace dlistest;
using namespace dlisbench;

// Default input size in megabytes; Initialize in main may replace it from --size_mb before
// GenerateInput reads it.
double g_size_mb = 200.0;
std::string g_path;
std::string g_folder;
// Actual size of the generated file, header records and the builder's final remainder included.
int64_t g_size = 0;
// Number of frame records written, counted by GenerateInput and used by Values for the throughput
// counters.
int64_t g_rows = 0;
// Size of the mode 0 output for the scalars, measured once in main before any benchmark runs;
// ReadWriteRaw writes this many bytes.
int64_t g_mode0_bytes = 0;
constexpr double kSpacing = 0.5;

// The set holds a template of three attributes, and each channel object gives its values in that
// template order: code, units, dimension.
std::string Channels() {
  std::string body = SetComponent("CHANNEL") + AttributeComponent(std::string("REPRESENTATION-CODE"), std::nullopt, 15u) +
                     AttributeComponent(std::string("UNITS"), std::nullopt, 27u) +
                     AttributeComponent(std::string("DIMENSION"), std::nullopt, 18u);
  auto object = [](std::string const& id, unsigned code, std::string const& units, unsigned dimension) {
    return ObjectComponent(0, 0, id) +
           AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().u8(code).str()) +
           AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().ident(units).str()) +
           AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().uvari(dimension).str());
  };
  // The index comes first, then kScalars scalar channels C0, C1, ..., then ARRAY with kArray
  // elements; Frame and the rows in GenerateInput must follow this same order.
  body += object("DEPT", 7, "m", 1);
  for (int i = 0; i < kScalars; ++i) body += object("C" + std::to_string(i), 2, "", 1);
  body += object("ARRAY", 2, "", kArray);
  return body;
}

std::string Frame() {
  Bytes channels;
  channels.obname(0, 0, "DEPT");
  for (int i = 0; i < kScalars; ++i) channels.obname(0, 0, "C" + std::to_string(i));
  channels.obname(0, 0, "ARRAY");
  // MAIN lists kScalars + 2 channels (the index, the scalars and ARRAY), and its spacing is
  // kSpacing in metres.
  return SetComponent("FRAME") + AttributeComponent(std::string("CHANNELS"), std::nullopt, 23u) +
         AttributeComponent(std::string("SPACING"), std::nullopt, 7u) + ObjectComponent(0, 0, "MAIN") +
         AttributeComponent(std::nullopt, uint32_t(kScalars + 2), std::nullopt, std::nullopt, channels.str()) +
         AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::string("m"), Bytes().fdoubl(kSpacing).str());
}

void GenerateInput() {
  // The folder name carries the process id, so runs started at the same time write to different
  // folders; main removes it at the end.
  g_folder = (std::filesystem::temp_directory_path() / ("cx-dlis-convert-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(g_folder);
  g_path = g_folder + "/input.dlis";
  std::ofstream out(g_path, std::ios::binary | std::ios::trunc);
  FileBuilder builder(8192);
  builder.AddRecord(true, 0, SetComponent("FILE-HEADER") + AttributeComponent(std::string("ID")) +
                                 ObjectComponent(0, 0, "0") +
                                 AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                    Bytes().ident("BENCH").str()));
  builder.AddRecord(true, 1, SetComponent("ORIGIN") + AttributeComponent(std::string("FILE-ID"), std::nullopt, 20u) +
                                 ObjectComponent(0, 0, "O") +
                                 AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                    Bytes().ascii("BENCH").str()));
  builder.AddRecord(true, 3, Channels());
  builder.AddRecord(true, 4, Frame());
  // With the default 200 MB the loop stops once 200,000,000 bytes have been flushed.
  const int64_t target = int64_t(g_size_mb * 1e6);
  int64_t written = 0;
  // written grows only when a batch of 1000 rows is flushed, so the file can pass the target by up
  // to one batch plus the Finish remainder; row n has index 1000 + 0.5 n, so row 1 gives 1000.5.
  for (uint32_t row = 1; written < target; ++row) {
    Bytes b;
    b.obname(0, 0, "MAIN").uvari(row).fdoubl(1000.0 + row * kSpacing);
    // Each row carries kScalars + kArray floats, value i being row * 0.25 + i.
    for (int i = 0; i < kScalars + kArray; ++i) b.fsingl(float(row) * 0.25f + float(i));
    builder.AddRecord(false, 0, b.str());
    ++g_rows;
    if (row % 1000 == 0) {
      const std::string part = builder.TakeCompleted();
      out.write(part.data(), std::streamsize(part.size()));
      written += int64_t(part.size());
    }
  }
  const std::string rest = builder.Finish();
  out.write(rest.data(), std::streamsize(rest.size()));
  out.close();
  g_size = int64_t(std::filesystem::file_size(g_path));
}

// Dropping the last name removes ARRAY only because Frame lists it last.
LasGenerator::SelectionMap Selection(DLIS_File const& file, bool all) {
  auto channels = file.GetChannelOBNAMEs("MAIN");
  if (!all) channels.pop_back();  // without the array
  return {{"MAIN", channels}};
}

// Mode 0 writes a per-frame file named base.MAIN.las; any other mode writes base.las resampled at
// kSpacing between the file's minimum and maximum index. Each call overwrites the same output and
// returns its size in bytes.
int64_t Convert(int mode, bool all) {
  DLIS_File file(g_path);
  const auto selection = Selection(file, all);
  file.ReadData(selection);
  LasGenerator generator(file, std::make_shared<ProgressCounter>());
  const std::string base = g_folder + "/out";
  if (mode == 0) {
    generator.ExportToLAS(selection, base, IntervalSelection_Struct{});
    return int64_t(std::filesystem::file_size(base + ".MAIN.las"));
  }
  const double top = file.GetMinIndex_PreferredUnit();
  const double bottom = file.GetMaxIndex_PreferredUnit();
  generator.ExportToLAS(selection, base, kSpacing, IntervalSelection_Struct{top, bottom, false, false});
  return int64_t(std::filesystem::file_size(base + ".las"));
}

// per_row is the number of values counted per frame row, so Mode0All counts kScalars + kArray + 1
// and the plain read and raw copy count none.
void Values(benchmark::State& state, int64_t per_row) {
  Report(state, g_size, g_rows * per_row, "values/s");
}

void PlainRead(benchmark::State& state) {
  ReadPlain(state, g_path);
  Values(state, 0);
}

// Reads the DLIS bytes and writes as many bytes as mode 0 writes for the scalars.
void ReadWriteRaw(benchmark::State& state) {
  // One 1 MiB block serves both reading and writing; the write sends whatever bytes the last read
  // left in it, since only the amount matters.
  std::vector<char> block(1 << 20);
  for (auto _ : state) {
    std::ifstream in(g_path, std::ios::binary);
    while (in.read(block.data(), std::streamsize(block.size())) || in.gcount() > 0) benchmark::DoNotOptimize(block[0]);
    std::ofstream out(g_folder + "/raw.bin", std::ios::binary | std::ios::trunc);
    // The final write is clamped; 150,000,000 bytes, for example, become 143 full blocks and one
    // block of 2,052,032 bytes.
    for (int64_t left = g_mode0_bytes; left > 0; left -= int64_t(block.size()))
      out.write(block.data(), std::streamsize(std::min<int64_t>(left, int64_t(block.size()))));
  }
  Values(state, 0);
}

// The reader's share of Mode0Scalars: header pass and data pass only.
void ReadScalars(benchmark::State& state) {
  for (auto _ : state) {
    DLIS_File file(g_path);
    file.ReadData(Selection(file, false));
    benchmark::DoNotOptimize(file.GetLogData().at("MAIN")[0].size());
  }
  Values(state, kScalars + 1);
}

void Mode0Scalars(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Convert(0, false));
  Values(state, kScalars + 1);
}

void Mode0All(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Convert(0, true));
  Values(state, kScalars + kArray + 1);
}

void Mode2(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Convert(2, false));
  Values(state, kScalars + 1);
}

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadWriteRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
// Each heavy run is timed over a single iteration.
BENCHMARK(ReadScalars)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Mode0Scalars)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Mode0All)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Mode2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Initialize failing ends the program with status 1 before any file is made.
  if (!Initialize(argc, argv, g_size_mb)) return 1;
  GenerateInput();
  // This first conversion must come before RunSpecifiedBenchmarks, because ReadWriteRaw needs
  // g_mode0_bytes.
  g_mode0_bytes = Convert(0, false);
  std::printf("input: %.1f MB (%lld rows); mode 0 output of the scalars: %.1f MB\n", double(g_size) / 1e6,
              static_cast<long long>(g_rows), double(g_mode0_bytes) / 1e6);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(g_folder);
  return 0;
}
