/*
 * Tests for the multi-series XY chart window. A helper builds a chart from one x vector and
 * several y series and shows it off screen. Each test then checks one of these: the window setup,
 * the data ranges, the legend labels, the series colours, the axis step, the axis title text, or
 * that degenerate data renders. Rendering goes to a RecordingPaintDevice, which keeps the drawn
 * lines and strings so the tests can inspect what was painted.
 */
#include "display/views/BaseChart_multi.h"

#include "common/RecordingPaintDevice.h"
#include "display/column/DisplayTestSupport.h"

#include <QImage>
#include <QLabel>

#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using SeriesSet = std::vector<std::vector<float>>;

// Wraps the x values in a shared pointer to const, the form the chart constructors take.
BaseChartArea::Series X(std::vector<float> x)
{
  return std::make_shared<std::vector<float> const>(std::move(x));
}

BaseChartArea::SeriesSet Y(SeriesSet y)
{
  return std::make_shared<SeriesSet const>(std::move(y));
}

class MultiChartTest : public DisplayTest
{
protected:
  // The title and axis names are fixed, and only the data, legend and units vary.
  // WA_DontShowOnScreen together with show() gives the widget real geometry and layout without
  // putting it on screen.
  static std::unique_ptr<XYChart_multi> Make(std::vector<float> x, SeriesSet y, ChartLegendEntries const& legend,
                                             QString const& xUnit = "bbls", QString const& yUnit = "bar")
  {
    auto chart = std::make_unique<XYChart_multi>(X(std::move(x)), Y(std::move(y)), "Circulation Calculations",
                                                 "Pumped Volume", "Wellhead Pressure", legend, xUnit, yUnit, false,
                                                 Qt::Window);
    chart->setAttribute(Qt::WA_DontShowOnScreen);
    chart->show();
    return chart;
  }
};

TEST_F(MultiChartTest, WindowAndPanels)
{
  auto chart = Make({0, 10, 20}, {{0, 40, 10}, {-5, 25, 0}},
                    {{"Pump-Side WHP", Qt::blue}, {"Return-Side WHP", Qt::red}});
  EXPECT_EQ(chart->size(), QSize(800, 600));
  EXPECT_EQ(chart->parent(), nullptr);
  EXPECT_TRUE(chart->windowTitle().isEmpty());
  EXPECT_FALSE(chart->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(chart->contentsMargins(), QMargins(0, 0, 0, 0));
  ASSERT_NE(chart->GetTopPanel(), nullptr);
  EXPECT_EQ(chart->GetTopPanel()->GetLabel()->styleSheet(),
            "QLabel {color: #ff0000;font-weight: bold;font-size: 20pt;}");
  EXPECT_EQ(chart->GetTopPanel()->GetLabel()->text(), "Circulation Calculations");
  ASSERT_NE(chart->GetChartArea(), nullptr);
  // The y range spans every series: the minimum -5 comes from the second series and the maximum 40
  // from the first.
  EXPECT_EQ(chart->GetChartArea()->GetYDataRange(), Interval(-5, 40));
  EXPECT_EQ(chart->GetChartArea()->GetXDataRange(), Interval(0, 20));
  EXPECT_EQ(chart->GetRightPanel()->parentWidget(), chart.get());
  QStringList labels;
  // The bottom panel's labels come out in legend order, one per legend entry.
  for (QLabel* label : chart->GetBottomPanel()->findChildren<QLabel*>())
    labels << label->text();
  EXPECT_EQ(labels, (QStringList{"Pump-Side WHP", "Return-Side WHP"}));
}

TEST_F(MultiChartTest, SeriesColoursBeyondTheLegendAreBlue)
{
  // The legend has one entry for three series, so series 1 and 2 have no legend colour and fall
  // back to blue.
  auto chart = Make({0, 10, 20}, {{0, 40, 10}, {-5, 25, 0}, {1, 2, 3}}, {{"Pump-Side WHP", Qt::green}});
  auto* area = static_cast<XYChartArea*>(chart->GetChartArea());
  EXPECT_EQ(area->SeriesColour(0), QColor(Qt::green));
  EXPECT_EQ(area->SeriesColour(1), QColor(Qt::blue));
  EXPECT_EQ(area->SeriesColour(2), QColor(Qt::blue));
  RecordingPaintDevice device(area->width(), area->height());
  area->render(&device);
  int green = 0;
  for (auto const& line : device.Lines())
    if (line.colour == QColor(Qt::green))
      ++green;
  // Only the first series is green, and its three points make two segments, so exactly two green
  // lines are recorded.
  EXPECT_EQ(green, 2);
}

TEST_F(MultiChartTest, StepOverTheWholeAreaHeight)
{
  // A 130-row area keeps 101 rows for its 0-100 range, and a step of 50 gives labels at 0, 50 and
  // 100. The test expects the "50" label to be drawn at x = 5.
  XYChartArea area(X({0, 1}), Y({{0, 100}}), {}, false);
  area.resize(400, 130);
  area.setAttribute(Qt::WA_DontShowOnScreen);
  area.show();
  EXPECT_EQ(area.GetChartHeight(), 101);
  EXPECT_DOUBLE_EQ(area.GetYStep(), 50.0);
  RecordingPaintDevice device(area.width(), area.height());
  area.render(&device);
  ASSERT_NE(device.Find("50"), nullptr);
  EXPECT_EQ(device.Find("50")->position.x(), 5.0);
}

TEST_F(MultiChartTest, AxisTitlesKeepEmptyBrackets)
{
  // Both units are empty, yet the axis titles still carry "[]" after the name.
  auto chart = Make({0, 1}, {{0, 1}}, {}, "", "");
  RecordingPaintDevice device(chart->width(), chart->height());
  chart->render(&device);
  int found = 0;
  for (QString const& text : device.Strings())
    if (text == "Pumped Volume []" || text == "Wellhead Pressure []")
      ++found;
  EXPECT_EQ(found, 2);
  EXPECT_EQ(XAxisTitle::Text("Pumped Volume", ""), "Pumped Volume []");
}

TEST_F(MultiChartTest, DegenerateSeriesPaint)
{
  // The cases are: no data at all, an empty series, series shorter than x, an all-NaN series, and
  // NaN in both x and y. Each case passes if rendering to an image completes.
  std::vector<std::pair<std::vector<float>, SeriesSet>> const cases = {
    {{}, {}},
    {{0, 1, 2}, {{}}},
    {{0, 1, 2}, {{}, {1}, {1, 2}}},
    {{0, 1, 2}, {{kNaN, kNaN, kNaN}}},
    {{0, kNaN, 2}, {{1, 2, kNaN}, {4, 5, 6}}},
  };
  for (auto const& [x, y] : cases) {
    auto chart = Make(x, y, {});
    QImage image(chart->size(), QImage::Format_ARGB32);
    chart->render(&image);
  }
}

}  // namespace
