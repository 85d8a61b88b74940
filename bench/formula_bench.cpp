// The formula evaluator against a hand-written loop over the same two channels
// of 10,000,000 samples on one depth index (0.1 m step).
#include "browser/MathParserWrapper.h"
#include "model/DataChannelIdentifier.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// Each float channel holds 40 MB and the shared depth index 80 MB.
constexpr std::size_t kSamples = 10'000'000;

struct Inputs
{
  std::shared_ptr<StorageDataChannel> a;
  std::shared_ptr<StorageDataChannel> b;
};

std::shared_ptr<StorageDataChannel> MakeChannel(QString const& name, std::vector<float> values,
                                                DepthChannel const& depth)
{
  auto samples = std::make_shared<std::vector<float>>(std::move(values));
  return std::make_shared<StorageDataChannel>(samples, depth, name, HeaderRow(name, "u", "", name),
                                              DataChannelIdentifier(0, "bench", 0));
}

Inputs const& GetInputs()
{
  // The lambda runs once, on first use, so both benchmarks share the same inputs; A and B draw
  // alternately from one seed-42 generator, giving the same values every run.
  static Inputs const inputs = [] {
    std::vector<double> depths(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i)
      depths[i] = 1000.0 + 0.1 * static_cast<double>(i);
    DepthChannel const depth(depths, true);
    std::mt19937 random(42);
    std::uniform_real_distribution<float> values(-100.0f, 100.0f);
    std::vector<float> a(kSamples);
    std::vector<float> b(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i)
    {
      a[i] = values(random);
      b[i] = values(random);
    }
    return Inputs{MakeChannel("A", std::move(a), depth), MakeChannel("B", std::move(b), depth)};
  }();
  return inputs;
}

void HandWrittenLoop(benchmark::State& state)
{
  Inputs const& inputs = GetInputs();
  for (auto _ : state)
  {
    // The vector is made and reserved inside each iteration, so every iteration pays for one fresh
    // 40 MB buffer.
    std::vector<float> result;
    result.reserve(kSamples);
    float const* a = inputs.a->begin();
    float const* b = inputs.b->begin();
    for (std::size_t i = 0; i < kSamples; ++i)
    {
      // The sum works in double and is narrowed to float at the end; x = -4, y = 2 gives (-2) *
      // 0.5 + sqrt(4) = 1.
      double const x = a[i];
      double const y = b[i];
      result.push_back(static_cast<float>((x + y) * 0.5 + std::sqrt(std::abs(x))));
    }
    // These two calls keep the stores to result from being optimised away.
    benchmark::DoNotOptimize(result.data());
    benchmark::ClobberMemory();
  }
}

void ChannelEvaluation(benchmark::State& state)
{
  Inputs const& inputs = GetInputs();
  for (auto _ : state)
  {
    // The wrapper is built inside the loop, so parsing the text and binding A and B are timed with
    // the evaluation; the formula matches the hand-written expression.
    MathParserWrapper wrapper(QStringLiteral("(A+B)*0.5+sqrt(abs(A))"));
    wrapper.AssignInput(QStringLiteral("A"), inputs.a);
    wrapper.AssignInput(QStringLiteral("B"), inputs.b);
    auto result = wrapper.execute_datachannel_evaluation("R", "R", "u", "result");
    benchmark::DoNotOptimize(result.get());
  }
}

}  // namespace

BENCHMARK(HandWrittenLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(ChannelEvaluation)->Unit(benchmark::kMillisecond);
