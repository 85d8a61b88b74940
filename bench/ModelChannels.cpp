// Speed of the channel operations that run on every drag and redraw: a depth
// shift recomputes both unit copies of the index, curves read values at depths,
// and the filter command smooths whole channels.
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

std::shared_ptr<StorageDataChannel> Channel(std::size_t n)
{
  auto channel = std::make_shared<StorageDataChannel>("bench");
  channel->reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    channel->push_back(float(i % 97));
  channel->AddDepth(DepthChannel(Depths(n), true));
  return channel;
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

void BM_MovingAverage(benchmark::State& state)
{
  auto const channel = Channel(std::size_t(state.range(0)));
  for (auto _ : state)
    channel->MovingAverage(Depth(2.0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MovingAverage)->Arg(100000);

}  // namespace
