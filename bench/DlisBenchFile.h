#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

// The generated input of the DLIS benchmarks: FILE-HEADER, CHANNEL and FRAME
// sets, then frame-data records of frame "MAIN" (an FDOUBL index TIME, 50
// FSINGL channels C0..C49 and one 64-element FSINGL array ARRAY) in 8,192-byte
// visible records, some records crossing them.
namespace dlisbench {

constexpr int kScalars = 50;
constexpr int kArray = 64;

struct GeneratedFile {
  std::string path;
  int64_t size = 0;
  int64_t records = 0;  // frame-data records
};

// Writes about size_mb megabytes into the temporary folder.
GeneratedFile Generate(double size_mb, std::string const& tag);
// Peak resident memory of the process (VmHWM) in MB.
double PeakMemoryMB();
// Sets the bytes processed per iteration, the rate of count items per second
// under the given counter name, and the peak memory.
void Report(benchmark::State& state, int64_t bytes, int64_t count, char const* counter);
// Reads the file in 1 MB blocks once per iteration, as the baseline of the
// reader cases.
void ReadPlain(benchmark::State& state, std::string const& path);
// Takes --size_mb=N out of the arguments into size_mb and initialises the
// benchmark library with the rest; false on an unrecognised argument.
bool Initialize(int argc, char** argv, double& size_mb);

}  // namespace dlisbench
