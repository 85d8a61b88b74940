// An image track's picture job must cost a small fraction of reading the
// samples once: each job (a 300 x 600 picture from construction to its signal)
// is timed against a plain pass that keeps every element's maximum, in the same
// run. "job_over_plain" should stay at or below 0.2 on one core in a Release
// build; a job that read every raw sample of the range, or rebuilt a pyramid,
// would measure above 1.
#include "display/views/DepthCurveVector.h"
#include "display/views/ImageThread.h"
#include "model/DepthLogPass.h"
#include "project/BASE_LOGPASS_STRUCT.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kElements = 64;
constexpr std::size_t kSamples = 1000000;
constexpr double kStep = 0.1524;
constexpr double kFirst = 1000.0;

struct Input
{
  std::shared_ptr<DepthLogPass> pass;
  DepthCurveVector curves;
};

// 64 element channels of 1,000,000 samples each, 2 % of them missing.
Input& TheInput()
{
  static Input input = [] {
    BASE_LOGPASS_STRUCT record;
    record.properties.identifier = LogPassIdentifier(0, "bench");
    record.well_information.push_back(HeaderRow("NULL", "", "-999.25", ""));
    record.curve.push_back(HeaderRow("DEPT", "m", "", ""));
    std::vector<double> depths(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i)
      depths[i] = kFirst + kStep * static_cast<double>(i);
    std::vector<std::shared_ptr<std::vector<float>>> columns{
      std::make_shared<std::vector<float>>(depths.begin(), depths.end())};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(0.0f, 100.0f);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    for (int e = 0; e < kElements; ++e) {
      record.curve.push_back(HeaderRow(QStringLiteral("IMG%1").arg(e + 1), "mV", "", ""));
      auto column = std::make_shared<std::vector<float>>(kSamples);
      for (float& v : *column)
        v = chance(random) < 0.02f ? std::numeric_limits<float>::quiet_NaN() : value(random);
      columns.push_back(column);
    }
    Input made;
    made.pass = std::make_shared<DepthLogPass>(columns, "/bench/image.las", std::list<std::string>{}, record, true,
                                               Depth(0), 1.0f, depths);
    for (int e = 1; e <= kElements; ++e)
      made.curves.AssignDataChannel(made.pass->GetDataChannel(e), QPen());
    made.curves.ProcessAllCurves();
    return made;
  }();
  return input;
}

double PlainMaximaSeconds(DepthLogPass const& pass)
{
  auto const start = std::chrono::steady_clock::now();
  for (int e = 1; e <= kElements; ++e) {
    auto const& channel = *pass.GetDataChannel(e);
    float high = -std::numeric_limits<float>::infinity();
    for (float const* p = channel.begin(); p != channel.end(); ++p)
      high = std::max(high, *p);
    benchmark::DoNotOptimize(high);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ImageJobAgainstPlainPass(benchmark::State& state, double samplesInView)
{
  Input& input = TheInput();
  double const top = samplesInView > 0 ? kFirst + 500000 * kStep : kFirst;
  double const bottom = samplesInView > 0 ? top + samplesInView * kStep : kFirst + kStep * (kSamples - 1);
  GenericInterval<Depth> const view{Depth(top), Depth(bottom)};
  double plain = 0.0;
  double job = 0.0;
  for (auto _ : state) {
    plain += PlainMaximaSeconds(*input.pass);
    auto const start = std::chrono::steady_clock::now();
    ImageThread thread(input.curves, QSize(300, 600), view, Interval(0, 100), "Blue-Green-Red");
    thread.start();
    thread.wait();
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    job += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["plain_ms"] = benchmark::Counter(plain * 1e3 / static_cast<double>(state.iterations()));
  state.counters["job_over_plain"] = benchmark::Counter(job / plain);
}
BENCHMARK_CAPTURE(BM_ImageJobAgainstPlainPass, whole_range_bins, 0.0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImageJobAgainstPlainPass, window_1200_raw, 1200.0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImageJobAgainstPlainPass, window_400_low_res, 400.0)
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond);

}  // namespace
