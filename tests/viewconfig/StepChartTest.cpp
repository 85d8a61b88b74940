/*
 * Checks histogram binning and bin centres first, then the StepChart widget: where it fills the
 * overlay band, where it draws its steps, and that degenerate series still paint. Make builds each
 * chart at a fixed size and shows it off screen so that ConvertValueToX and ConvertValueToY give
 * real pixel positions. A RecordingPaintDevice captures what render paints, and the test picks
 * fills and lines out by colour. It then compares their rectangles and lines with the converted
 * values.
 */
#include "viewconfig/CalculateHistogram.h"
#include "viewconfig/StepChart.h"

#include "common/RecordingPaintDevice.h"
#include "display/column/DisplayTestSupport.h"

#include <QImage>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// A NaN in the input stands for a missing value.
constexpr float kChartNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kChartInf = std::numeric_limits<float>::infinity();

TEST(Histogram, CountsIntoEqualBins)
{
  struct Case
  {
    char const* what;
    std::vector<float> values;
    Interval range;
    int bins;
    std::vector<int> counts;
  };
  // Worked case "ends and outside": range 0..10 with 5 bins gives width 2. The values 0, 1.99 and
  // the out-of-range -3 land in bin 0 (3). The value 2 lands in bin 1. The values 9.99, 10 and the
  // out-of-range 12 land in bin 4 (3). Values outside the range are clamped to the end bins rather
  // than dropped, and a zero-width range sends equal or smaller values to the first bin and larger
  // ones to the last.
  std::vector<Case> const cases = {
    {"ends and outside", {0, 1.99f, 2, 9.99f, 10, 12, -3}, {0, 10}, 5, {3, 1, 0, 0, 3}},
    {"missing values left out", {0, 1.99f, 2, 9.99f, 10, 12, -3, kChartNaN}, {0, 10}, 5, {3, 1, 0, 0, 3}},
    {"zero width: equal", {4}, {4, 4}, 3, {1, 0, 0}},
    {"zero width: larger", {5}, {4, 4}, 3, {0, 0, 1}},
    {"zero width: smaller", {3}, {4, 4}, 3, {1, 0, 0}},
    {"infinite values go to the ends", {kChartInf, -kChartInf}, {0, 10}, 5, {1, 0, 0, 0, 1}},
    {"zero bins, no values", {}, {0, 10}, 0, {}},
  };
  // Each case runs through both the vector overload and the pointer-plus-size overload, which must
  // give the same counts.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CalculateHistogram(c.values, c.range, c.bins), c.counts);
    EXPECT_EQ(CalculateHistogram(c.values.data(), c.values.size(), c.range, c.bins), c.counts);
  }
  // A negative bin count throws length_error. Zero bins with any value throws out_of_range, while
  // zero bins with no values returns an empty result.
  EXPECT_THROW(CalculateHistogram(std::vector<float>{1}, Interval(0, 10), -1), std::length_error);
  EXPECT_THROW(CalculateHistogram(std::vector<float>{1}, Interval(0, 10), 0), std::out_of_range);
  EXPECT_THROW(CalculateHistogram(std::vector<float>{20}, Interval(0, 10), 0), std::out_of_range);
}

TEST(Histogram, BinCentres)
{
  // The range 0..10 with 5 bins gives width 2, so the centres sit at 1, 3, 5, 7, 9.
  EXPECT_EQ(GenerateCenterValueVector(Interval(0, 10), 5), (std::vector<float>{1, 3, 5, 7, 9}));
  EXPECT_TRUE(GenerateCenterValueVector(Interval(0, 10), 0).empty());
  EXPECT_THROW(GenerateCenterValueVector(Interval(0, 10), -1), std::length_error);
}

class StepChartTest : public DisplayTest
{
protected:
  // Wraps the values in the shared, const vector that the chart takes as a series.
  static BaseChart::Series Values(std::vector<float> values)
  {
    return std::make_shared<std::vector<float> const>(std::move(values));
  }

  // The low and high arguments become the overlay band, as OverlayBand shows with 2 and 8. The
  // resize and off-screen show come before any coordinate query, so that the conversions work on a
  // laid-out widget.
  static std::unique_ptr<StepChart> Make(std::vector<float> x, std::vector<float> y, float low, float high)
  {
    auto chart = std::make_unique<StepChart>(nullptr, Values(std::move(x)), Values(std::move(y)),
                                             "Histogram in Visible Interval", "", "", "", "", false, low, high,
                                             Qt::WindowFlags());
    chart->resize(644, 387);
    chart->setAttribute(Qt::WA_DontShowOnScreen);
    chart->show();
    return chart;
  }

  // Renders onto a white ARGB image. Callers only need painting to run, not the pixels.
  static QImage Draw(StepChart& chart)
  {
    QImage image(chart.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    chart.render(&image);
    return image;
  }
};

TEST_F(StepChartTest, OverlayBand)
{
  // The data spans 0..10, so the x axis is 0..10. The band 2..8 must fill the full height of the y
  // axis between x(2) and x(8).
  auto chart = Make({0, 2.5f, 5, 7.5f, 10}, {1, 3, 2, 5, 4}, 2, 8);
  ASSERT_EQ(chart->GetXAxis(), Interval(0, 10));
  int const left = chart->ConvertValueToX(2);
  int const right = chart->ConvertValueToX(8);
  int const top = chart->ConvertValueToY(static_cast<float>(chart->GetYAxis().max));
  int const bottom = chart->ConvertValueToY(static_cast<float>(chart->GetYAxis().min));
  RecordingPaintDevice device(chart->width(), chart->height());
  chart->render(&device);
  std::vector<QRectF> bands;
  for (auto const& fill : device.Fills())
    if (fill.colour == StepChart::OVERLAY_COLOR)
      bands.push_back(fill.rect);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].toRect(), QRect(left, top, right - left, bottom - top));

  // Beyond both ends: clipped to the axis.
  chart->AddOverlay(-50, 50);
  // The stored low keeps the unclipped -50. Only the drawn rectangle is clipped, to x(0)..x(10).
  EXPECT_EQ(chart->GetOverlayLow(), -50.0f);
  device.Clear();
  chart->render(&device);
  bands.clear();
  for (auto const& fill : device.Fills())
    if (fill.colour == StepChart::OVERLAY_COLOR)
      bands.push_back(fill.rect);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].toRect(), QRect(chart->ConvertValueToX(0), top, chart->ConvertValueToX(10) - chart->ConvertValueToX(0),
                                     bottom - top));

  // A band without finite bounds (an image without values) is not drawn.
  chart->AddOverlay(kChartInf, -kChartInf);
  device.Clear();
  chart->render(&device);
  // Every fill is checked, so no fill of any size may use the overlay colour.
  for (auto const& fill : device.Fills())
    EXPECT_NE(fill.colour, StepChart::OVERLAY_COLOR);
}

TEST_F(StepChartTest, StepsOfTwoBins)
{
  // Two bins centred at 2.5 and 7.5 have edges 0, 5 and 10. Their heights are 1 and 4, and low
  // equals high (0, 0).
  auto chart = Make({2.5f, 7.5f}, {1, 4}, 0, 0);
  QColor const ink = chart->palette().color(QPalette::WindowText);
  RecordingPaintDevice device(chart->width(), chart->height());
  chart->render(&device);
  std::vector<QLineF> steps;
  for (auto const& line : device.Lines())
    if (line.colour == ink)
      steps.push_back(line.line);
  // Only two lines use the window-text colour. The first runs from x(0) to x(5) at y(1); the
  // second rises at x(5) from y(1) to y(4).
  ASSERT_EQ(steps.size(), 2u);
  // The top of bin 0 and the riser to bin 1.
  EXPECT_EQ(steps[0].toLine(), QLine(chart->ConvertValueToX(0), chart->ConvertValueToY(1), chart->ConvertValueToX(5),
                                     chart->ConvertValueToY(1)));
  EXPECT_EQ(steps[1].toLine(), QLine(chart->ConvertValueToX(5), chart->ConvertValueToY(1), chart->ConvertValueToX(5),
                                     chart->ConvertValueToY(4)));
}

TEST_F(StepChartTest, DegenerateSeriesPaint)
{
  // The cases are empty series, a single point, an x series longer than y, a NaN inside the data,
  // and all NaN. The test only requires that rendering each one completes.
  std::vector<std::pair<std::vector<float>, std::vector<float>>> const cases = {
    {{}, {}},
    {{1}, {3}},
    {{1, 2, 3}, {3}},
    {{1, 2, 3, 4}, {3, kChartNaN, 2, 5}},
    {{kChartNaN, kChartNaN}, {kChartNaN, kChartNaN}},
  };
  for (auto const& [x, y] : cases) {
    auto chart = Make(x, y, 0, 1);
    Draw(*chart);
  }
}

}  // namespace
