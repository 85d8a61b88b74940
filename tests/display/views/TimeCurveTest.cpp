/*
 * Tests for time-log curves shown as overlays in a depth track. They cover statistics over finite
 * samples and their tooltip, the list that holds each channel once, the overlay's painting and
 * hover colour, opening a time-log chart on click, and turning absolute times into chart times.
 */
#include "display/views/TimeCurve.h"
#include "display/views/TimeCurveOverlay.h"
#include "display/views/TimeCurveVector.h"
#include "display/views/XYChart.h"

#include "CurveTestSupport.h"
#include "common/RecordingPaintDevice.h"

#include <QApplication>
#include <QEnterEvent>

using namespace curvetest;

namespace {

class TimeCurveTest : public CurveTest
{
};

TEST_F(TimeCurveTest, StatisticsOverFiniteSamples)
{
  struct Case
  {
    std::vector<float> values;
    QString tooltip;
    Interval range;
  };
  // The standard deviation is the population one: for 1-4 the mean is 2.5 and sqrt(1.25) ≈ 1.12,
  // whereas the sample form would give 1.29. NaN samples are left out of both statistics and the
  // range.
  for (Case const& c : {Case{{1, 2, 3, 4}, "Average value: 2.50, Standard Deviation: 1.12", {1, 4}},
                        Case{{1, kNaN, 2, 3, 4}, "Average value: 2.50, Standard Deviation: 1.12", {1, 4}},
                        Case{{7, 7}, "Average value: 7.00, Standard Deviation: 0.00", {7, 7}}}) {
    // All times are zero and the log sits at depth 50. Only the values matter to the statistics.
    auto log = MakeTimeLog(c.values, std::vector<double>(c.values.size(), 0.0), 50);
    TimeCurveOverlay overlay(nullptr, TimeChannel(log));
    EXPECT_EQ(overlay.toolTip(), c.tooltip);
    EXPECT_EQ(overlay.GetTimeCurve().GetMinMax(), c.range);
  }
  {
    // The tip is written in the number format of the moment it is shown.
    auto log = MakeTimeLog({1, 2, 3, 4}, std::vector<double>(4, 0.0), 50);
    TimeCurveOverlay overlay(nullptr, TimeChannel(log));
    // The separator setting lives in a shared singleton. The enter event makes the overlay rewrite
    // its tip with commas, and the setting is put back to US so later tests see the usual format.
    SettingsSingleton::Instance()->SetSeparatorSelection(INTERNATIONAL);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&overlay, &enter);
    EXPECT_EQ(overlay.toolTip(), "Average value: 2,50, Standard Deviation: 1,12");
    SettingsSingleton::Instance()->SetSeparatorSelection(US);
  }
  // With no finite sample the average and deviation are NaN and the min-max is invalid.
  auto empty = MakeTimeLog({kNaN, kNaN}, {0, 1}, 50);
  TimeCurve curve(TimeChannel(empty));
  EXPECT_TRUE(std::isnan(curve.GetAverageValue()));
  EXPECT_TRUE(std::isnan(curve.GetStandardDeviation()));
  EXPECT_FALSE(curve.GetMinMax().IsValid());

  // A curve whose channel is gone answers as an empty channel.
  std::weak_ptr<TimeLogDataChannel const> channel = TimeChannel(empty);
  // Resetting the log's pointer lets the curve's channel expire. The curve then reports NaN depth,
  // an empty mnemonic and no dependency.
  empty.reset();
  EXPECT_TRUE(std::isnan(curve.GetLogDepth().GetValue_metric()));
  EXPECT_EQ(curve.GetCurveInfo().mnemonic, QString());
  EXPECT_FALSE(curve.IsDependentOn(DataChannelIdentifier()));
}

TEST_F(TimeCurveTest, ListHoldsAChannelOnceAndDropsDependents)
{
  auto view = MakeView();
  auto log = MakeTimeLog({1, 2, 3}, {0, 1, 2}, 50, "log1");
  auto other = MakeTimeLog({4, 5, 6}, {0, 1, 2}, 70, "log2");
  TimeCurveVector list;
  auto const first = list.AssignDataChannel(view.get(), TimeChannel(log));
  // The first member tells whether the channel was added. Assigning the same channel again returns
  // false together with the same second member as the first call.
  EXPECT_TRUE(first.first);
  auto const again = list.AssignDataChannel(view.get(), TimeChannel(log));
  EXPECT_FALSE(again.first);
  EXPECT_EQ(again.second, first.second);
  EXPECT_TRUE(list.AssignDataChannel(view.get(), TimeChannel(other)).first);
  EXPECT_EQ(view->findChildren<TimeCurveOverlay*>().size(), 2);
  // The list's range covers both logs' values (1-6), and its depth interval runs from log1's depth
  // 50 to log2's 70.
  EXPECT_EQ(list.GetMinMaxValue(), Interval(1, 6));
  ASSERT_TRUE(list.GetDepthInterval().has_value());
  EXPECT_EQ(list.GetDepthInterval()->top.GetValue_metric(), 50);
  EXPECT_EQ(list.GetDepthInterval()->bottom.GetValue_metric(), 70);

  // An identifier of a log the list does not hold removes nothing and returns false. log1 removes
  // one curve and destroys its overlay child.
  EXPECT_FALSE(list.DeleteDependencies(DataChannelIdentifier(LogPassIdentifier(0, "log3"), -1)));
  EXPECT_TRUE(list.DeleteDependencies(DataChannelIdentifier(LogPassIdentifier(0, "log1"), -1)));
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(view->findChildren<TimeCurveOverlay*>().size(), 1);
}

QImage Paint(TimeCurveOverlay& overlay)
{
  QImage image(overlay.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  // Rendering onto black lets the tests pick out the red curve pixels.
  overlay.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

TEST_F(TimeCurveTest, OverlayMarksAverageAndHoverShowsComplementaryHue)
{
  auto log = MakeTimeLog({1, 2, 3, 4}, {0, 1, 2, 3}, 50, "log", "PRES", QPen(Qt::red));
  TimeCurveOverlay overlay(nullptr, TimeChannel(log));
  overlay.resize(100, 12);
  QImage image = Paint(overlay);
  // Average 2.5 of 1-4: the mark at 50 - 3.
  EXPECT_EQ(image.pixelColor(47, 0), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(50, 6), QColor(Qt::red));

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&overlay, &enter);
  EXPECT_TRUE(overlay.IsHovered());
  image = Paint(overlay);
  // While hovered the curve is drawn in cyan, the complement of its red pen.
  EXPECT_EQ(image.pixelColor(50, 6), QColor(Qt::cyan));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&overlay, &leave);
  EXPECT_FALSE(overlay.IsHovered());

  // A constant log has equal min and max. Only the end circles may reach the top row, so columns
  // 15-84 stay clear of red.
  auto flat = MakeTimeLog({3, 3, 3}, {0, 1, 2}, 50, "flat", "PRES", QPen(Qt::red));
  TimeCurveOverlay flatOverlay(nullptr, TimeChannel(flat));
  flatOverlay.resize(100, 12);
  image = Paint(flatOverlay);
  // Between the end circles the top row stays clear.
  for (int x = 15; x < 85; ++x)
    EXPECT_NE(image.pixelColor(x, 0), QColor(Qt::red)) << x;
}

TEST_F(TimeCurveTest, ClickOpensTimeLogChart)
{
  auto log = MakeTimeLog({1, 2, 3}, {0, 60, 120}, 50, "log", "PRES");
  TimeCurveOverlay overlay(nullptr, TimeChannel(log));
  // Each click opens a new chart as a child of the overlay, so two clicks give two charts.
  overlay.click();
  overlay.click();
  QList<XYChart*> const charts = overlay.findChildren<XYChart*>();
  ASSERT_EQ(charts.size(), 2);
  XYChart* chart = charts.front();
  EXPECT_EQ(chart->windowTitle(), QString("Time Log"));
  EXPECT_TRUE(chart->windowFlags() & Qt::Window);
  // The times 0, 60 and 120 become the x range and the values 1-3 the y range.
  EXPECT_EQ(chart->GetXDataRange(), Interval(0, 120));
  EXPECT_EQ(chart->GetYDataRange(), Interval(1, 3));
  RecordingPaintDevice device(chart->width(), chart->height());
  chart->render(&device);
  EXPECT_NE(device.FindContaining("Time [sec]"), nullptr);
  EXPECT_NE(device.FindContaining("PRES [psi]"), nullptr);
  EXPECT_NE(device.FindContaining("Time Log"), nullptr);

  // An overlay of a channel without finite samples opens a chart that draws
  // nothing.
  auto empty = MakeTimeLog({kNaN}, {0}, 50, "empty");
  TimeCurveOverlay emptyOverlay(nullptr, TimeChannel(empty));
  emptyOverlay.click();
  XYChart* emptyChart = emptyOverlay.findChild<XYChart*>();
  ASSERT_NE(emptyChart, nullptr);
  EXPECT_FALSE(emptyChart->grab().isNull());
}

TEST_F(TimeCurveTest, ChartTimesKeepMillisecondsOfAbsoluteTimes)
{
  // A float has 24 mantissa bits, so near 1.7e9 it cannot hold half seconds. Subtracting the first
  // time before converting keeps 0.5 exact. Relative times are unchanged, and an empty input gives
  // an empty result.
  EXPECT_EQ(TimeCurveOverlay::ChartTimes({1.7e9, 1.7e9 + 0.5, 1.7e9 + 1.0}), (std::vector<float>{0, 0.5f, 1.0f}));
  EXPECT_EQ(TimeCurveOverlay::ChartTimes({0, 300, 600}), (std::vector<float>{0, 300, 600}));
  EXPECT_TRUE(TimeCurveOverlay::ChartTimes({}).empty());
}

}  // namespace
