// Reading a large LAS 2.0 file, against the cost of merely splitting it into lines.
// BM_LasRead reads it with its fixed STEP; BM_LasReadStepZero reads the same
// rows under STEP 0 (every line checked for one value per curve, then the
// columns resampled onto an even index).
//
// Counters of both:
//   MB/s             megabytes of file per second of LASFile construction
//   ratio            construction time / time to read the file into one buffer
//                    and split it into line views with memchr
//   peak_heap_ratio  peak live heap bytes during construction / (rows x 40 x 4),
//                    the bytes of the float columns alone
// Goals of BM_LasRead on one core, Release build: >= 150 MB/s, ratio <= 3, peak_heap_ratio <= 1.5.
#include "las/LASFile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Live heap bytes, counted by replacing the global allocation functions.

namespace {

std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void* CountedAlloc(std::size_t size)
{
  void* p = std::malloc(size ? size : 1);
  if (!p)
    throw std::bad_alloc();
  const auto now = liveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p))) +
                   static_cast<std::int64_t>(malloc_usable_size(p));
  std::int64_t peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now))
  {}
  return p;
}

void CountedFree(void* p) noexcept
{
  if (!p)
    return;
  liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size)
{
  return CountedAlloc(size);
}
void* operator new[](std::size_t size)
{
  return CountedAlloc(size);
}
void operator delete(void* p) noexcept
{
  CountedFree(p);
}
void operator delete[](void* p) noexcept
{
  CountedFree(p);
}
void operator delete(void* p, std::size_t) noexcept
{
  CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
  CountedFree(p);
}

// ---------------------------------------------------------------------------
// The test file: 100 MB, 40 curves, STEP 0.1 m, "%.4f" values in -500..5000,
// about 2 % NULL. A fixed generator and integer arithmetic make it the same
// on every machine.

namespace {

constexpr int CURVES = 40;
constexpr std::size_t TARGET_BYTES = 100'000'000;

struct TestFile
{
  QTemporaryDir dir;
  std::string path;
  // The same rows with STEP 0 in the well section.
  std::string stepZeroPath;
  std::uint64_t rows = 0;
  std::uint64_t bytes = 0;
};

// 64-bit linear congruential generator (Knuth's MMIX constants).
struct Lcg
{
  std::uint64_t state = 20261214;
  std::uint32_t Next()
  {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state >> 32);
  }
};

TestFile const& File()
{
  static TestFile file = [] {
    TestFile f;
    f.path = f.dir.filePath("bench.las").toStdString();
    Lcg random;
    std::string body;
    body.reserve(TARGET_BYTES + 4096);
    char number[32];
    while (body.size() < TARGET_BYTES)
    {
      std::snprintf(number, sizeof number, "%.4f", 1000.0 + static_cast<double>(f.rows) * 0.1);
      body += number;
      for (int c = 0; c < CURVES; ++c)
      {
        const std::uint32_t r = random.Next();
        // 0.0001 steps over -500..5000: 55,000,000 possible values.
        const std::int64_t tenThousandths =
            r % 50 == 0 ? -9992500 : -5000000 + static_cast<std::int64_t>(random.Next() % 55000001);
        std::snprintf(number, sizeof number, " %.4f", static_cast<double>(tenThousandths) / 1e4);
        body += number;
      }
      body += '\n';
      ++f.rows;
    }
    std::snprintf(number, sizeof number, "%.4f", 1000.0 + static_cast<double>(f.rows - 1) * 0.1);
    const std::string stop = number;
    auto header = [&](const char* step) {
      std::string text =
          "~Version information\n VERS. 2.0 : CWLS LAS version 2.0\n WRAP. NO : One line per step\n"
          "~Well information\n STRT.M 1000.0 : Start\n";
      text += " STOP.M " + stop + " : Stop\n STEP.M " + step + " : Step\n NULL. -999.25 : Null\n";
      text += "~Curve information\n DEPT.M : Depth\n";
      for (int c = 0; c < CURVES; ++c)
        text += " C" + std::to_string(c) + "_X.U : curve\n";
      return text + "~A\n";
    };
    const std::string stepHeader = header("0.1");
    std::ofstream(f.path, std::ios::binary) << stepHeader << body;
    f.stepZeroPath = f.dir.filePath("bench-step0.las").toStdString();
    std::ofstream(f.stepZeroPath, std::ios::binary) << header("0") << body;
    f.bytes = stepHeader.size() + body.size();
    return f;
  }();
  return file;
}

// The baseline: one read into memory and a split into line views.
std::size_t SplitLines(std::string const& path)
{
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::size_t>(in.tellg());
  in.seekg(0);
  std::vector<char> data(size);
  in.read(data.data(), static_cast<std::streamsize>(size));
  std::vector<std::string_view> lines;
  const char* p = data.data();
  const char* end = p + size;
  while (p < end)
  {
    const auto* lf =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* lineEnd = lf ? lf : end;
    lines.emplace_back(p, static_cast<std::size_t>(lineEnd - p));
    p = lineEnd + 1;
  }
  return lines.size();
}

void ReadFile(benchmark::State& state, bool stepZero)
{
  TestFile const& file = File();
  const std::string& path = stepZero ? file.stepZeroPath : file.path;
  double baselineSeconds = 0;
  double readSeconds = 0;
  double peakRatio = 0;
  for (auto _ : state)
  {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SplitLines(file.path));
    baselineSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const std::int64_t before = liveBytes.load();
    peakBytes.store(before);
    start = std::chrono::steady_clock::now();
    {
      LASFile las(path);
      benchmark::DoNotOptimize(las.dataColumns.data());
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      readSeconds += elapsed;
      state.SetIterationTime(elapsed);
    }
    const double columnBytes = static_cast<double>(file.rows) * CURVES * sizeof(float);
    peakRatio = std::max(peakRatio, static_cast<double>(peakBytes.load() - before) / columnBytes);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["MB/s"] = static_cast<double>(file.bytes) / 1e6 / (readSeconds / iterations);
  state.counters["ratio"] = readSeconds / baselineSeconds;
  state.counters["peak_heap_ratio"] = peakRatio;
  state.counters["rows"] = static_cast<double>(file.rows);
}

}  // namespace

void BM_LasRead(benchmark::State& state)
{
  ReadFile(state, false);
}

void BM_LasReadStepZero(benchmark::State& state)
{
  ReadFile(state, true);
}

BENCHMARK(BM_LasRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LasReadStepZero)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
