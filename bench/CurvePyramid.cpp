// Building the min/max bin pyramid of a long channel must cost about as much as
// reading the samples once: the build is timed against a plain min/max pass over
// the same samples in the same run; "build_over_plain" should stay at or below 3.
// The first build of a curve also pays for fresh memory; rebuilds reuse it.
#include "display/views/DepthCurve.h"
#include "model/DataChannelIdentifier.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kSamples = 10000000;

// A sine with noise and runs of missing (NaN) samples, over 0-3000 m.
std::shared_ptr<StorageDataChannel> const& Channel()
{
  static std::shared_ptr<StorageDataChannel> const channel = [] {
    auto samples = std::make_shared<std::vector<float>>(kSamples);
    std::mt19937 random(42);
    std::normal_distribution<float> noise(0.0f, 5.0f);
    for (std::size_t i = 0; i < kSamples; ++i) {
      bool const missing = (i / 5000) % 40 == 7;
      (*samples)[i] = missing ? std::numeric_limits<float>::quiet_NaN()
                              : 100.0f * static_cast<float>(std::sin(static_cast<double>(i) * 1e-4)) + noise(random);
    }
    std::vector<double> depths(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i)
      depths[i] = 3000.0 * static_cast<double>(i) / static_cast<double>(kSamples - 1);
    return std::make_shared<StorageDataChannel>(samples, DepthChannel(depths, true), "GR",
                                                HeaderRow("GR", "API", "", ""), DataChannelIdentifier(0, "bench", 1));
  }();
  return channel;
}

double PlainMinMaxSeconds(BaseDepthDataChannel const& channel)
{
  auto const start = std::chrono::steady_clock::now();
  float low = std::numeric_limits<float>::infinity();
  float high = -std::numeric_limits<float>::infinity();
  for (float const* p = channel.begin(); p != channel.end(); ++p) {
    low = *p < low ? *p : low;
    high = *p > high ? *p : high;
  }
  benchmark::DoNotOptimize(low);
  benchmark::DoNotOptimize(high);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PyramidAgainstPlainPass(benchmark::State& state)
{
  std::shared_ptr<StorageDataChannel> const& channel = Channel();
  DepthCurve curve(channel);
  double plain = 0.0;
  double build = 0.0;
  for (auto _ : state) {
    plain += PlainMinMaxSeconds(*channel);
    curve.ClearProcessedCurves();
    auto const start = std::chrono::steady_clock::now();
    curve.ProcessCurve();
    benchmark::ClobberMemory();
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    build += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["plain_ms"] = benchmark::Counter(plain * 1e3 / static_cast<double>(state.iterations()));
  state.counters["build_over_plain"] = benchmark::Counter(build / plain);
  state.counters["levels"] = benchmark::Counter(static_cast<double>(curve.GetLevels().size()));
}
BENCHMARK(BM_PyramidAgainstPlainPass)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace
