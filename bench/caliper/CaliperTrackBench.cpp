// Caliper track: one on-screen picture of a 600 x 800 track over a whole pass
// of 60 fingers x 1,000,000 samples, plus the colour map built from its rows
// (run to its end), timed against a plain loop finding every finger's minimum
// and maximum over all 60 M samples, in the same run. The picture reads the
// bin pyramids (built before timing), so "track_over_plain" should stay at or
// below 0.5 in a Release build; a path touching the raw samples costs at least
// one plain loop.
#include "caliper/MFC_ColorMapThread.h"
#include "../BenchApplication.h"
#include "caliper/MFCaliperDataView.h"
#include "display/column/BaseViewWidgetParameters.h"
#include "model/DepthLogPass.h"
#include "model/core/Corevantis.h"
#include "project/BASE_LOGPASS_STRUCT.h"
#include "survey/DirectionalSurveyData.h"
#include "well/DepthMarker.h"
#include "well/PipeStringData.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kFingers = 60;
constexpr std::size_t kSamples = 1000000;
constexpr double kStep = 0.0254;
constexpr double kFirst = 1000.0;

void EnsureApplication()
{
  EnsureBenchApplication();
  Corevantis::DPI_X = 96.0;
  Corevantis::DPI_Y = 96.0;
}

struct Input
{
  std::shared_ptr<DepthLogPass> pass;
  BaseViewWidgetParameters parameters;
  QList<DepthMarker> markers;
  DirectionalSurveyData survey;
  PipeStringData pipes;
  std::unique_ptr<MFCaliperDataView> view;
};

// FING01 ... FING60 in inches: a sine around 2 in plus noise.
Input& TheInput()
{
  // Kept until the process ends, like the application: widgets must not be
  // destroyed after it.
  static Input& input = *new Input;
  static bool made = false;
  if (made)
    return input;
  made = true;
  EnsureApplication();
  BASE_LOGPASS_STRUCT record;
  record.properties.identifier = LogPassIdentifier(0, "bench");
  record.well_information.push_back(HeaderRow("NULL", "", "-999.25", ""));
  record.curve.push_back(HeaderRow("DEPT", "m", "", ""));
  std::vector<double> depths(kSamples);
  for (std::size_t i = 0; i < kSamples; ++i)
    depths[i] = kFirst + kStep * static_cast<double>(i);
  std::vector<std::shared_ptr<std::vector<float>>> columns{
    std::make_shared<std::vector<float>>(depths.begin(), depths.end())};
  std::mt19937 random(11);
  std::normal_distribution<float> noise(0.0f, 0.02f);
  for (int f = 0; f < kFingers; ++f) {
    record.curve.push_back(HeaderRow(QStringLiteral("FING%1").arg(f + 1, 2, 10, QLatin1Char('0')), "in", "", ""));
    auto column = std::make_shared<std::vector<float>>(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i)
      (*column)[i] = 2.0f + 0.1f * std::sin(static_cast<float>(i) * 0.001f + f) + noise(random);
    columns.push_back(column);
  }
  // The pass takes the depth vector over.
  GenericInterval<Depth> const whole(Depth(kFirst), Depth(kFirst + kStep * static_cast<double>(kSamples - 1)));
  input.pass = std::make_shared<DepthLogPass>(columns, "/bench/fing60.las", std::list<std::string>{}, record, true,
                                              Depth(0), 1.0f, depths);
  input.parameters.SetTotalDisplayedDepthInterval(whole);
  input.parameters.SetViewDepthInterval(whole);
  input.view = std::make_unique<MFCaliperDataView>(nullptr, "FING[MFC]", &input.parameters, input.pass.get(),
                                                   "FING", input.markers, input.markers, input.survey, input.pipes);
  input.view->resize(600, 800);
  // Showing the view builds the curves' bin pyramids.
  input.view->show();
  return input;
}

double PlainMinMaxSeconds(DepthLogPass const& pass)
{
  auto const start = std::chrono::steady_clock::now();
  for (int f = 1; f <= kFingers; ++f) {
    auto const& channel = *pass.GetDataChannel(f);
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    for (float const* p = channel.begin(); p != channel.end(); ++p) {
      low = std::min(low, *p);
      high = std::max(high, *p);
    }
    benchmark::DoNotOptimize(low);
    benchmark::DoNotOptimize(high);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CaliperTrackAgainstPlainPass(benchmark::State& state)
{
  Input& input = TheInput();
  MFCaliperDataView& view = *input.view;
  GenericInterval<Depth> const interval = input.parameters.GetViewDepthInterval();
  // The worker is run here, to its end, instead of from the picture.
  bool const colourMap = Corevantis::MFC_COLOR_MAP;
  Corevantis::MFC_COLOR_MAP = false;
  double plain = 0.0;
  double track = 0.0;
  QImage image(600, 800, QImage::Format_ARGB32);
  for (auto _ : state) {
    plain += PlainMinMaxSeconds(*input.pass);
    auto const start = std::chrono::steady_clock::now();
    {
      QPainter painter(&image);
      view.RenderToPainter(painter, interval, 96.0, true);
    }
    std::shared_ptr<std::vector<Depth>> const depths = view.GetRowDepths();
    int const topY = BaseViewWidget::ConvertDepthToYValue(depths->front(), 800, interval);
    int const bottomY = BaseViewWidget::ConvertDepthToYValue(depths->back(), 800, interval);
    MFC_ColorMapThread job(QSize(600, 800), view.GetRowValues(), kFingers, topY, bottomY, interval, 2.0f, 0.1f);
    job.start();
    job.wait();
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    track += seconds;
    state.SetIterationTime(seconds);
  }
  Corevantis::MFC_COLOR_MAP = colourMap;
  state.counters["plain_ms"] = benchmark::Counter(plain * 1e3 / static_cast<double>(state.iterations()));
  state.counters["track_over_plain"] = benchmark::Counter(track / plain);
}
BENCHMARK(BM_CaliperTrackAgainstPlainPass)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
