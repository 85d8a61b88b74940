// Record layer of the DLIS reader against plain reading of the same file.
//
// Generates a file of FILE-HEADER, CHANNEL and FRAME sets followed by FDATA
// records (an FDOUBL index, 50 FSINGL channels and one 64-element FSINGL
// array) in 8,192-byte visible records, some records crossing them. The size
// is about 200 MB; --size_mb=N changes it (8 for a quick check).
//
// Peak memory (VmHWM) is reported per case; it is meaningful when one case
// runs alone (--benchmark_filter=<case>).

#include "DlisBenchFile.h"
#include "dlis/DLIS_Parser.h"
#include "dlis/DLIS_Value.h"
#include "dlis/RepresentationCodes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace dlisbench;

double g_size_mb = 200.0;
std::string g_path;
int64_t g_file_size = 0;
int64_t g_records = 0;

void Generate() {
  const GeneratedFile g = dlisbench::Generate(g_size_mb, "records");
  g_path = g.path;
  g_file_size = g.size;
  g_records = g.records;
}

void Report(benchmark::State& state, int64_t records) {
  dlisbench::Report(state, g_file_size, records, "records/s");
}

void PlainRead(benchmark::State& state) {
  ReadPlain(state, g_path);
  Report(state, g_records);
}

void Memcpy(benchmark::State& state) {
  std::vector<char> file(static_cast<std::size_t>(g_file_size));
  std::ifstream(g_path, std::ios::binary).read(file.data(), std::streamsize(file.size()));
  std::vector<char> block(1 << 20);
  for (auto _ : state) {
    for (std::size_t at = 0; at < file.size(); at += block.size()) {
      std::memcpy(block.data(), file.data() + at, std::min(block.size(), file.size() - at));
      benchmark::ClobberMemory();
    }
  }
  Report(state, g_records);
}

void AssembleRecords(benchmark::State& state) {
  int64_t records = 0;
  for (auto _ : state) {
    DLIS_Parser parser(g_path);
    records = 0;
    while (!parser.eof()) {
      bool stop = false;
      const LogicalRecordData record = parser.ParseLogicalRecord(stop);
      benchmark::DoNotOptimize(record.data);
      ++records;
    }
  }
  Report(state, records);
}

void DecodeValues(benchmark::State& state) {
  // Frame-data bodies held in memory, each prefixed by its length.
  std::vector<char> bodies;
  {
    DLIS_Parser parser(g_path);
    while (!parser.eof()) {
      bool stop = false;
      const LogicalRecordData record = parser.ParseLogicalRecord(stop);
      if (record.segment_header.segment_attributes & 0x80) continue;
      const uint32_t n = record.length;
      const char* length = reinterpret_cast<const char*>(&n);
      bodies.insert(bodies.end(), length, length + 4);
      bodies.insert(bodies.end(), record.data, record.data + n);
    }
  }
  std::vector<DLIS_file::REPRESENTATION_CODES> codes(1, DLIS_file::FDOUBL);
  codes.resize(1 + kScalars + kArray, DLIS_file::FSINGL);
  for (auto _ : state) {
    double sum = 0;
    for (std::size_t at = 0; at < bodies.size();) {
      uint32_t n;
      std::memcpy(&n, bodies.data() + at, 4);
      const char* p = bodies.data() + at + 4;
      const char* end = p + n;
      benchmark::DoNotOptimize(DLIS_file::ReadOBNAME(p, end));
      benchmark::DoNotOptimize(DLIS_file::ReadUVARI(p, end));
      for (auto code : codes) {
        DLIS_Value value(code, 1);
        value.ReadValue(p, end);
        const char* q = nullptr;
        sum += value.ConvertToFloatingPoint(q);
      }
      at += 4 + n;
    }
    benchmark::DoNotOptimize(sum);
  }
  Report(state, g_records);
}

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AssembleRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecodeValues)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!Initialize(argc, argv, g_size_mb)) return 1;
  Generate();
  std::printf("input: %s, %.1f MB, %lld frame-data records\n", g_path.c_str(), double(g_file_size) / 1e6,
              static_cast<long long>(g_records));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(g_path);
  return 0;
}
