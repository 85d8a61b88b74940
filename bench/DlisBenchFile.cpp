/*
 * Builds a DLIS test file and provides the helpers the DLIS benchmarks share. The file holds a
 * FILE-HEADER set, a CHANNEL set and a FRAME set, then frame-data records added through
 * FileBuilder until about the requested size has been flushed. The helpers cover peak memory,
 * counter reporting, a plain block-read baseline and argument handling. ChannelSet, FrameSet and
 * FrameData must agree on one channel order: TIME, C0..C(kScalars-1), ARRAY.
 */
#include "DlisBenchFile.h"

#include "DlisWriter.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace dlisbench {

using namespace dlistest;

namespace {


// Each object gives its representation code: 7 for TIME and 2 for the scalars and ARRAY, matching
// the fdoubl and fsingl values FrameData writes. Only ARRAY also sets a dimension, kArray.
std::string ChannelSet() {
  std::string body = SetComponent("CHANNEL", std::string("0")) +
                     AttributeComponent(std::string("REPRESENTATION-CODE"), std::nullopt, 15u) +
                     AttributeComponent(std::string("DIMENSION"), std::nullopt, 18u, std::nullopt,
                                        Bytes().uvari(1).str());
  body += ObjectComponent(0, 0, "TIME") +
          AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().u8(7).str());
  for (int i = 0; i < kScalars; ++i)
    body += ObjectComponent(0, 0, "C" + std::to_string(i)) +
            AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().u8(2).str());
  body += ObjectComponent(0, 0, "ARRAY") +
          AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().u8(2).str()) +
          AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().uvari(kArray).str());
  return body;
}

std::string FrameSet() {
  Bytes channels;
  channels.obname(0, 0, "TIME");
  for (int i = 0; i < kScalars; ++i) channels.obname(0, 0, "C" + std::to_string(i));
  channels.obname(0, 0, "ARRAY");
  // The CHANNELS count is kScalars + 2 (52): TIME, the scalars and ARRAY, as listed in channels.
  return SetComponent("FRAME", std::string("0")) +
         AttributeComponent(std::string("CHANNELS"), std::nullopt, 23u) + ObjectComponent(0, 0, "MAIN") +
         AttributeComponent(std::nullopt, uint32_t(kScalars + 2), std::nullopt, std::nullopt, channels.str());
}

// For row 3: frame number 3, TIME 1.5, then kScalars + kArray (114) floats 3, 4, ..., 116.
std::string FrameData(uint32_t row) {
  Bytes b;
  b.obname(0, 0, "MAIN").uvari(row).fdoubl(row * 0.5);
  for (int i = 0; i < kScalars + kArray; ++i) b.fsingl(float(row + i));
  return b.str();
}

}  // namespace

GeneratedFile Generate(double size_mb, std::string const& tag) {
  GeneratedFile g;
  // The tag and the process id keep the two files of one run, and files of concurrent runs, apart.
  g.path = (std::filesystem::temp_directory_path() /
            ("cx-dlis-bench-" + tag + "-" + std::to_string(getpid()) + ".dlis")).string();
  std::ofstream out(g.path, std::ios::binary | std::ios::trunc);
  FileBuilder builder(8192);
  builder.AddRecord(true, 0, SetComponent("FILE-HEADER") + AttributeComponent(std::string("ID")) +
                                 ObjectComponent(0, 0, "0") +
                                 AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                    Bytes().ident("BENCH").str()));
  builder.AddRecord(true, 3, ChannelSet());
  builder.AddRecord(true, 4, FrameSet());
  // written counts only bytes flushed every 1000 rows, so the file overshoots the target by up to
  // 1000 rows plus what Finish returns. A size_mb of 0 gives no frame-data records.
  const int64_t target = int64_t(size_mb * 1e6);
  int64_t written = 0;
  for (uint32_t row = 1; written < target; ++row) {
    builder.AddRecord(false, 0, FrameData(row));
    ++g.records;
    if (row % 1000 == 0) {
      const std::string part = builder.TakeCompleted();
      out.write(part.data(), std::streamsize(part.size()));
      written += int64_t(part.size());
    }
  }
  const std::string rest = builder.Finish();
  out.write(rest.data(), std::streamsize(rest.size()));
  out.close();
  // Taken from the file after closing, so it includes the sets and the final part.
  g.size = int64_t(std::filesystem::file_size(g.path));
  return g;
}

double PeakMemoryMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

void Report(benchmark::State& state, int64_t bytes, int64_t count, char const* counter) {
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
  // kIsRate divides count × iterations by the elapsed time, giving items per second.
  state.counters[counter] = benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMemoryMB();
}

void ReadPlain(benchmark::State& state, std::string const& path) {
  std::vector<char> block(1 << 20);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    while (in.read(block.data(), std::streamsize(block.size())) || in.gcount() > 0) benchmark::DoNotOptimize(block[0]);
  }
}

bool Initialize(int argc, char** argv, double& size_mb) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    // --size_mb= is removed before benchmark::Initialize, which would otherwise report it as
    // unrecognised.
    if (std::strncmp(argv[i], "--size_mb=", 10) == 0) size_mb = std::stod(argv[i] + 10);
    else args.push_back(argv[i]);
  }
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

}  // namespace dlisbench
