// Drawing a curve track must cost what its pixel rows cost, not what its
// samples cost: an automatic track 300 x 1000 pixels draws a curve of
// 10,000,000 samples and one of 10,000 over the same depths, bin pyramids built
// before timing, over the whole range and over 1 % of it. The counter
// "long_over_short" should stay below 3 for both views.
#include "display/column/BaseViewWidgetParameters.h"
#include "BenchApplication.h"
#include "display/views/AutomaticDataView.h"
#include "model/DataChannelIdentifier.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"
#include "survey/DirectionalSurveyData.h"
#include "well/DepthMarker.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kTop = 0.0;
constexpr double kBottom = 3000.0;
constexpr int kWidth = 300;
constexpr int kHeight = 1000;

// The same smooth log over 0-3000 m at both sample counts, so that both
// curves put about the same ink on the picture and the timing compares the
// drawing paths, not the amount of line drawn.
std::shared_ptr<StorageDataChannel> MakeChannel(std::size_t count, int index)
{
  auto samples = std::make_shared<std::vector<float>>(count);
  std::vector<double> depths(count);
  for (std::size_t i = 0; i < count; ++i) {
    double const depth = kTop + (kBottom - kTop) * static_cast<double>(i) / static_cast<double>(count - 1);
    depths[i] = depth;
    (*samples)[i] = static_cast<float>(100.0 * std::sin(depth * 0.05) + 20.0 * std::sin(depth * 0.7));
  }
  return std::make_shared<StorageDataChannel>(samples, DepthChannel(depths, true), "GR",
                                              HeaderRow("GR", "API", "", ""), DataChannelIdentifier(0, "bench", index));
}

struct Track
{
  explicit Track(std::shared_ptr<StorageDataChannel> channel_) : channel(std::move(channel_))
  {
    view = std::make_unique<AutomaticDataView>(nullptr, "GR", &parameters, std::weak_ptr<DepthLogPass const>(),
                                               markers, markers, survey);
    view->resize(kWidth, kHeight);
    // Without a frame the view builds the curve's pyramid on assignment.
    view->AssignDepthDataChannel(channel);
  }

  double RenderSeconds(GenericInterval<Depth> const& interval, int repetitions)
  {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    auto const start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) {
      image.fill(Qt::black);
      QPainter painter(&image);
      view->RenderToPainter(painter, interval, 96.0, false);
    }
    benchmark::DoNotOptimize(image.constBits());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
  }

  std::shared_ptr<StorageDataChannel> channel;
  BaseViewWidgetParameters parameters;
  QList<DepthMarker> markers;
  DirectionalSurveyData survey;
  std::unique_ptr<AutomaticDataView> view;
};

void BM_LongAgainstShortCurve(benchmark::State& state)
{
  EnsureBenchApplication();
  static Track longTrack(MakeChannel(10000000, 1));
  static Track shortTrack(MakeChannel(10000, 2));
  double const fraction = static_cast<double>(state.range(0)) / 100.0;
  GenericInterval<Depth> const interval(Depth(kTop), Depth(kTop + (kBottom - kTop) * fraction));
  double longSeconds = 0.0;
  double shortSeconds = 0.0;
  for (auto _ : state) {
    double const l = longTrack.RenderSeconds(interval, 5);
    shortSeconds += shortTrack.RenderSeconds(interval, 5);
    longSeconds += l;
    state.SetIterationTime(l);
  }
  state.counters["short_ms"] = benchmark::Counter(shortSeconds * 1e3 / static_cast<double>(state.iterations()));
  state.counters["long_over_short"] = benchmark::Counter(longSeconds / shortSeconds);
}
// The argument is the shown part of the depth range in per cent.
BENCHMARK(BM_LongAgainstShortCurve)->Arg(100)->Arg(1)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

}  // namespace
