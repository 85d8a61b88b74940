#pragma once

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

}  // namespace dlisbench
