/*
 * Tests the X–Y chart widget in two ways. A parameter table drives the static axis calculation:
 * step, axis bounds padded outward, and label decimals. Fixture charts are laid out offscreen,
 * rendered into a recording device or an image, and then queried for labels, titles, equal
 * scaling, drawability and data ranges. Every chart comes from Make, which sizes and shows it so
 * its plotting rectangle matches the requested pixels.
 */
#include "display/views/XYChart.h"

#include "common/RecordingPaintDevice.h"
#include "display/column/DisplayTestSupport.h"

#include <QImage>

#include <cmath>
#include <limits>

namespace {

using Series = BaseChart::Series;

// Wraps the values as the shared const series the chart takes; an empty vector still gives a
// non-null series.
Series Values(std::vector<float> values)
{
  return std::make_shared<std::vector<float> const>(std::move(values));
}

class ChartTest : public DisplayTest
{
protected:
  // A chart whose plotting rectangle is width x height pixels at 96 dpi
  // (margins 96 + 48 wide, 57.6 + 28.8 high).
  static std::unique_ptr<XYChart> Make(Series x, Series y, int width, int height, bool equal = false,
                                       QString const& yUnit = "psi")
  {
    auto chart = std::make_unique<XYChart>(nullptr, std::move(x), std::move(y), "Title", "X", "Y", "s", yUnit, equal,
                                           Qt::Window);
    // Adding the fixed margins (144 = 96 + 48, and 87 for 57.6 + 28.8 rounded up) leaves the
    // plotting rectangle at the requested size; for example, 500 x 300 resizes the widget to 644 x
    // 387.
    chart->resize(width + 144, height + 87);
    // Lets show() run layout without putting a window on screen.
    chart->setAttribute(Qt::WA_DontShowOnScreen);
    chart->show();
    return chart;
  }
};

// One row of the axis table: a data range and a pixel length go in, and the expected step, axis
// bounds and label decimals come out.
struct AxisCase
{
  Interval range;
  int pixels;
  double step;
  Interval axis;
  int decimals;
};

class ChartAxisTest : public ChartTest, public ::testing::WithParamInterface<AxisCase>
{
};

TEST_P(ChartAxisTest, RoundStepAboutEveryInch)
{
  AxisCase const& c = GetParam();
  auto const [step, axis] = BaseChart::CalculateAxis(c.range, c.pixels);
  EXPECT_NEAR(step, c.step, 1e-12);
  EXPECT_NEAR(axis.min, c.axis.min, 1e-9);
  EXPECT_NEAR(axis.max, c.axis.max, 1e-9);
  EXPECT_EQ(BaseChart::CalculateDecimals(step), c.decimals);
}

// Worked rows: 0..7.3 over 300 px gives step 2 and axis 0..8 with one decimal. The single-value
// range 3..3 is widened to 2..4 at step 0.5. The range -37.2..1250 is rounded outward to
// -200..1400 at step 200.
INSTANTIATE_TEST_SUITE_P(Table, ChartAxisTest,
                         ::testing::Values(AxisCase{{0, 100}, 400, 20, {0, 100}, 0},
                                           AxisCase{{0, 1}, 500, 0.2, {0, 1}, 1}, AxisCase{{3, 3}, 400, 0.5, {2, 4}, 1},
                                           AxisCase{{-37.2, 1250}, 480, 200, {-200, 1400}, 0},
                                           AxisCase{{0, 7.3}, 300, 2, {0, 8}, 1}));

TEST_F(ChartTest, LabelsTitlesAndEqualScale)
{
  auto chart = Make(Values({0, 1}), Values({0, 7.3f}), 500, 300);
  EXPECT_EQ(chart->GetChartHeight(), 300);
  RecordingPaintDevice device(chart->width(), chart->height());
  chart->render(&device);
  // The y data 0..7.3 over 300 px yields ticks 0.0 through 8.0 at step 2, each with one decimal.
  for (QString const label : {"0.0", "2.0", "4.0", "6.0", "8.0"})
    EXPECT_NE(device.FindContaining(label), nullptr) << label.toStdString();
  EXPECT_NE(device.FindContaining("X [s]"), nullptr);
  EXPECT_NE(device.FindContaining("Y [psi]"), nullptr);
  EXPECT_NE(device.FindContaining("Title"), nullptr);

  // An empty unit leaves its axis title out.
  auto noUnit = Make(Values({0, 1}), Values({0, 7.3f}), 500, 300, false, "");
  RecordingPaintDevice noUnitDevice(noUnit->width(), noUnit->height());
  noUnit->render(&noUnitDevice);
  EXPECT_EQ(noUnitDevice.FindContaining("Y ["), nullptr);
  EXPECT_NE(noUnitDevice.FindContaining("X [s]"), nullptr);

  // With equal scaling, x 0..1000 over 700 px fixes 1000/700 units per pixel. The y axis keeps its
  // minimum of -500 and spans 400 px times 1000/700, about 571.4 units, above it.
  auto equal = Make(Values({0, 1000}), Values({-500, 0}), 700, 400, true);
  EXPECT_EQ(equal->GetChartWidth(), 700);
  EXPECT_EQ(equal->GetChartHeight(), 400);
  EXPECT_DOUBLE_EQ(equal->GetXStep(), 100);
  EXPECT_DOUBLE_EQ(equal->GetYStep(), 100);
  EXPECT_EQ(equal->GetXAxis(), Interval(0, 1000));
  EXPECT_DOUBLE_EQ(equal->GetYAxis().min, -500);
  EXPECT_NEAR(equal->GetYAxis().max, -500 + 400 / 0.7, 1e-9);

  // Data away from the origin: the vertical axis lies left of the plot.
  auto away = Make(Values({500, 600}), Values({1, 2}), 500, 300);
  // 96 is the left margin, so x = 0 lands left of the plotting rectangle.
  EXPECT_LT(away->ConvertValueToX(0), 96);
}

TEST_F(ChartTest, EmptyMissingAndCrampedDataDrawWithoutFailing)
{
  float const nan = std::numeric_limits<float>::quiet_NaN();
  struct Case
  {
    std::vector<float> x;
    std::vector<float> y;
    int width;
    int height;
    bool drawable;
  };
  // Rows cover no data, all NaN, one NaN, y longer than x, and a size below the margins; the last
  // resizes to 100 x 100 and leaves a negative plotting width. Each row must render without
  // failing, whatever CanDraw reports.
  for (Case const& c : {Case{{}, {}, 500, 300, false}, Case{{nan, nan}, {nan, nan}, 500, 300, false},
                        Case{{0, 1, 2, 3}, {1, nan, 3, 4}, 500, 300, true}, Case{{0, 1}, {1, 2, 3}, 500, 300, true},
                        Case{{0, 1}, {1, 2}, 100 - 144, 100 - 87, false}}) {
    auto chart = Make(Values(c.x), Values(c.y), c.width, c.height);
    EXPECT_EQ(chart->CanDraw(), c.drawable);
    // Rendering into an image runs the paint path even when CanDraw is false.
    QImage image(chart->size(), QImage::Format_RGB32);
    chart->render(&image);
  }
  // One NaN: the data range covers the finite points only.
  auto chart = Make(Values({0, 1, 2, 3}), Values({1, nan, 3, 4}), 500, 300);
  EXPECT_EQ(chart->GetYDataRange(), Interval(1, 4));
  // A chart built with null series reports it cannot draw, yet grab still returns a non-null
  // image.
  auto null = std::make_unique<XYChart>(nullptr, nullptr, nullptr, "T", "X", "Y", "", "", false, Qt::Window);
  EXPECT_FALSE(null->CanDraw());
  EXPECT_FALSE(null->grab().isNull());
}

}  // namespace
