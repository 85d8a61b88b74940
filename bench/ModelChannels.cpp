// Speed of the channel operations that run on every drag and redraw: a depth
// shift recomputes both unit copies of the index, curves read values and
// samples at depths, and the filter command smooths whole channels.
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<double> Depths(std::size_t n)
{
  std::vector<double> depths(n);
  for (std::size_t i = 0; i < n; ++i)
    depths[i] = 1000.0 + 0.1 * double(i);
  return depths;
}

// Steps of 0.1009 for the first half and 0.0991 for the second: even on
// average, but up to n / 200 samples away from where an even step puts a depth.
std::vector<double> DriftingDepths(std::size_t n)
{
  std::vector<double> depths(n);
  double depth = 1000.0;
  for (std::size_t i = 0; i < n; ++i) {
    depths[i] = depth;
    depth += i < n / 2 ? 0.1009 : 0.0991;
  }
  return depths;
}

std::shared_ptr<StorageDataChannel> Channel(std::size_t n, std::vector<double> const& depths)
{
  auto channel = std::make_shared<StorageDataChannel>("bench");
  channel->reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    channel->push_back(float(i % 97));
  channel->AddDepth(DepthChannel(depths, true));
  return channel;
}

std::shared_ptr<StorageDataChannel> Channel(std::size_t n)
{
  return Channel(n, Depths(n));
}

void BM_DepthShift(benchmark::State& state)
{
  DepthChannel depth(Depths(std::size_t(state.range(0))), false);
  for (auto _ : state) {
    depth.ApplyShift(Depth(0.01));
    benchmark::DoNotOptimize(depth.GetDepthVector_metric().lock()->data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DepthShift)->Arg(100000);

void BM_ValueAtDepth(benchmark::State& state)
{
  auto const channel = Channel(std::size_t(state.range(0)));
  double d = 1000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(channel->GetValueAtDepth(Depth(d)));
    d = d > 5000.0 ? 1000.0 : d + 0.37;
  }
}
BENCHMARK(BM_ValueAtDepth)->Arg(100000);

// The same lookups on an index whose spacing drifts: the search walks from the
// even-step estimate to the samples around the depth.
void BM_ValueAtDepthDrifting(benchmark::State& state)
{
  auto const n = std::size_t(state.range(0));
  auto const channel = Channel(n, DriftingDepths(n));
  double d = 1000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(channel->GetValueAtDepth(Depth(d)));
    d = d > 5000.0 ? 1000.0 : d + 0.37;
  }
}
BENCHMARK(BM_ValueAtDepthDrifting)->Arg(100000);

void BM_IndexAtDepth(benchmark::State& state)
{
  DepthChannel const depth(Depths(std::size_t(state.range(0))), true);
  double d = 1000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(depth.GetIndexAtDepth(Depth(d)));
    d = d > 5000.0 ? 1000.0 : d + 0.37;
  }
}
BENCHMARK(BM_IndexAtDepth)->Arg(100000);

void BM_MovingAverage(benchmark::State& state)
{
  auto const channel = Channel(std::size_t(state.range(0)));
  for (auto _ : state)
    channel->MovingAverage(Depth(2.0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MovingAverage)->Arg(100000);

}  // namespace
