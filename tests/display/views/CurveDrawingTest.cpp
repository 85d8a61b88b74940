#include "display/views/BaseDataView.h"

#include "CurveTestSupport.h"

#include <algorithm>
#include <random>

using namespace curvetest;

namespace {

class CurveDrawingTest : public CurveTest
{
protected:
  std::vector<QPointF> Buffer(int count) const
  {
    auto const& b = view_->GetPolylineBuffer();
    return std::vector<QPointF>(b.begin(), b.begin() + count);
  }

  DepthCurve const& Curve() const { return view_->GetDepthCurves().GetCurves().front(); }

  void Assign(std::shared_ptr<StorageDataChannel> const& channel, Interval const& scale)
  {
    channel_ = channel;
    view_->AssignDepthDataChannel(channel_);
    view_->SetScales(channel_->GetDataChannelIdentifier(), scale);
  }

  std::unique_ptr<TestView> view_ = MakeView(100, 1000);
  std::shared_ptr<StorageDataChannel> channel_;
};

std::vector<float> RandomValues(std::size_t n, unsigned seed)
{
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> distribution(0.0f, 100.0f);
  std::vector<float> values(n);
  for (float& v : values)
    v = distribution(generator);
  return values;
}

TEST_F(CurveDrawingTest, PathFollowsDepthPerRow)
{
  // Every 0.5 m over 2000 m; the finest bins are 1.5 m apart.
  Assign(MakeChannel(RandomValues(4001, 1), 0, 2000, DataChannelIdentifier(0, "p", 1)), Interval(0, 100));
  struct Case
  {
    GenericInterval<Depth> interval;
    int path;  // 0 raw, 1 raw as bins, 2 bins
  };
  for (Case const& c : {Case{Range(0, 100), 0}, Case{Range(0, 1000), 1}, Case{Range(0, 5000), 2}}) {
    int const n = view_->RenderCurve(Curve(), 100, 1000, c.interval);
    std::vector<QPointF> const chosen = Buffer(n);
    int const raw = view_->RenderRawCurve(Curve(), 100, 1000, c.interval);
    std::vector<QPointF> const rawPoints = Buffer(raw);
    int const merged = view_->RenderRawCurveAsBins(Curve(), 100, 1000, c.interval);
    std::vector<QPointF> const mergedPoints = Buffer(merged);
    int const bins = view_->RenderBinCurve(Curve(), 100, 1000, c.interval);
    std::vector<QPointF> const binPoints = Buffer(bins);
    std::vector<QPointF> const* expected[] = {&rawPoints, &mergedPoints, &binPoints};
    EXPECT_EQ(chosen, *expected[c.path]) << c.path;
    // Below one sample per row the merged rows hold the raw points; above
    // it the raw path would write one point per sample.
    if (c.path != 0) {
      EXPECT_NE(chosen, rawPoints);
    }
    if (c.path == 2) {
      EXPECT_NE(chosen, mergedPoints);
    }
  }
}

TEST_F(CurveDrawingTest, RangeOfSamplesAndViewsBesideTheCurve)
{
  Assign(MakeChannel(RandomValues(2001, 2), 100, 300, DataChannelIdentifier(0, "p", 1)), Interval(0, 100));
  for (auto const& interval : {Range(0, 50), Range(400, 500)}) {
    EXPECT_EQ(view_->RenderRawCurve(Curve(), 100, 1000, interval), 0);
    EXPECT_EQ(view_->RenderRawCurveAsBins(Curve(), 100, 1000, interval), 0);
    EXPECT_EQ(view_->RenderBinCurve(Curve(), 100, 1000, interval), 0);
    EXPECT_EQ(view_->RenderCurve(Curve(), 100, 1000, interval), 0);
  }
  // A view starting above the curve starts the bins at the curve's first row.
  int const n = view_->RenderBinCurve(Curve(), 100, 1000, Range(0, 10000));
  ASSERT_GT(n, 0);
  EXPECT_EQ(Buffer(n).front().y(), BaseViewWidget::ConvertDepthToYValue(Depth(100), 1000, Range(0, 10000)));

  // The sample below the bottom row is part of the raw path.
  int const raw = view_->RenderRawCurve(Curve(), 100, 1000, Range(150, 160.05));
  ASSERT_GT(raw, 0);
  EXPECT_GT(Buffer(raw).back().y(), 999);
  EXPECT_LE(Buffer(raw).front().y(), 0);
}

TEST_F(CurveDrawingTest, RawPathCoversTheViewOnAnIndexWithAGap)
{
  // Samples every 0.1 m, with a gap of 5 m after the 100th: 2000-2009.9 m and
  // 2015-2024.9 m.
  std::vector<double> depths;
  for (int k = 0; k < 200; ++k)
    depths.push_back(2000.0 + 0.1 * k + (k >= 100 ? 5.0 : 0.0));
  Assign(MakeChannelAt(RandomValues(200, 3), depths, DataChannelIdentifier(0, "p", 1)), Interval(0, 100));
  for (auto const& interval : {Range(2020, 2022), Range(2003, 2008), Range(2008, 2018)}) {
    SCOPED_TRACE(interval.top.GetValue_metric());
    // The line runs from the sample at or above the top row to the one below
    // the bottom row, each at its own depth.
    for (bool merged : {false, true}) {
      int const n = merged ? view_->RenderRawCurveAsBins(Curve(), 100, 1000, interval)
                           : view_->RenderRawCurve(Curve(), 100, 1000, interval);
      ASSERT_GT(n, 0);
      EXPECT_LE(Buffer(n).front().y(), 0) << merged;
      EXPECT_GE(Buffer(n).back().y(), 999) << merged;
    }
  }
}

TEST_F(CurveDrawingTest, RawAsBinsMergesEachRow)
{
  // Samples every 0.2 m from 0 to 2 m; rows 0, 1 and 2 at 0, 1 and 2 m.
  std::vector<float> const values{5, 5, 5, 3, 7, 5, 4, 6, 10, 10.1f, 10.2f};
  Assign(MakeChannel(values, 0, 2, DataChannelIdentifier(0, "p", 1)), Interval(0, 100));
  int const n = view_->RenderRawCurveAsBins(Curve(), 100, 3, Range(0, 2));
  EXPECT_EQ(Buffer(n), (std::vector<QPointF>{{5, 0}, {3, 1}, {7, 1}, {10, 2}}));
}

// Samples every 0.1 m, all 10 but one of 90 half-way: the spike shows in the
// picture at its row although a row holds 2000 samples.
TEST_F(CurveDrawingTest, OneSpikeAmongAMillionSamplesShows)
{
  std::size_t const n = 1000000;
  std::vector<float> values(n, 10.0f);
  values[n / 2] = 90.0f;
  double const last = 0.1 * (n - 1);
  auto view = MakeView(200, 500);
  auto channel = MakeChannel(std::move(values), 0, last, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(channel);
  view->SetScales(channel->GetDataChannelIdentifier(), Interval(0, 100));
  QImage const image = Render(*view, Range(0, last));
  int const spikeRow = BaseViewWidget::ConvertDepthToYValue(Depth(0.1 * (n / 2)), 500, Range(0, last));
  bool reached = false;
  for (int row = spikeRow - 1; row <= spikeRow + 1; ++row) {
    for (int x : ColumnsOf(image, row, Qt::red))
      reached = reached || std::abs(x - 180) <= 1;
  }
  EXPECT_TRUE(reached);
  for (int row = 0; row < 500; ++row) {
    if (std::abs(row - spikeRow) <= 2)
      continue;
    std::vector<int> const columns = ColumnsOf(image, row, Qt::red);
    ASSERT_FALSE(columns.empty()) << row;
    EXPECT_GE(columns.front(), 19) << row;
    EXPECT_LE(columns.back(), 21) << row;
  }
}

// Merged rows against a brute-force pass over the samples: each row's curve
// pixels reach the row's extreme columns and stay within the row's and its
// neighbours' span.
TEST_F(CurveDrawingTest, MergedRowsMatchBruteForce)
{
  std::size_t const n = 30000;
  double const last = 0.1 * (n - 1);
  std::vector<float> const values = RandomValues(n, 3);
  int const W = 200;
  int const H = 500;
  auto view = MakeView(W, H);
  auto channel = MakeChannel(values, 0, last, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(channel);
  view->SetScales(channel->GetDataChannelIdentifier(), Interval(0, 100));

  struct Zoom
  {
    GenericInterval<Depth> interval;
    bool bins;
  };
  for (Zoom const& zoom : {Zoom{Range(100, 225), false}, Zoom{Range(0, last), true}}) {
    QImage const image = Render(*view, zoom.interval);
    std::vector<int> low(H, INT_MAX);
    std::vector<int> high(H, INT_MIN);
    for (std::size_t i = 0; i < n; ++i) {
      int const row = BaseViewWidget::ConvertDepthToYValue(Depth(0.1 * i), H, zoom.interval);
      if (row < 0 || row >= H)
        continue;
      int const column = static_cast<int>(std::lround(values[i] / 100.0 * W));
      low[row] = std::min(low[row], column);
      high[row] = std::max(high[row], column);
    }
    for (int row = 1; row + 2 < H; ++row) {
      if (low[row] == INT_MAX)
        continue;
      int spanLow = INT_MAX;
      int spanHigh = INT_MIN;
      // A row of bins holds the bins that start in it, whose samples may reach
      // into the next row; its line to the next row's bins crosses it.
      for (int r = row - 1; r <= row + (zoom.bins ? 2 : 1); ++r) {
        spanLow = std::min(spanLow, low[r]);
        spanHigh = std::max(spanHigh, high[r]);
      }
      std::vector<int> near;
      for (int r = row - 1; r <= row + 1; ++r) {
        // Bins may straddle two rows: then a neighbour row draws the extreme.
        if (zoom.bins || r == row) {
          std::vector<int> const c = ColumnsOf(image, r, Qt::red);
          near.insert(near.end(), c.begin(), c.end());
        }
      }
      std::vector<int> const own = ColumnsOf(image, row, Qt::red);
      ASSERT_FALSE(own.empty()) << row;
      EXPECT_GE(own.front(), spanLow - 1) << row << " bins " << zoom.bins;
      EXPECT_LE(own.back(), spanHigh + 1) << row;
      auto reaches = [&](int column) {
        return std::any_of(near.begin(), near.end(), [&](int x) { return std::abs(x - column) <= 1; });
      };
      EXPECT_TRUE(reaches(low[row])) << row << " bins " << zoom.bins;
      EXPECT_TRUE(reaches(high[row])) << row << " bins " << zoom.bins;
    }
  }
}

TEST_F(CurveDrawingTest, ValuesBeyondTheScaleLeaveThePictureAndReversedScalesMirror)
{
  auto view = MakeView(100, 101);
  auto right = MakeChannel({150, 150, 1e30f}, 0, 100, DataChannelIdentifier(0, "p", 1));
  auto left = MakeChannel({-50, -50, -1e30f}, 0, 100, DataChannelIdentifier(0, "p", 3));
  view->AssignDepthDataChannel(right);
  view->AssignDepthDataChannel(left);
  view->SetScales(right->GetDataChannelIdentifier(), Interval(0, 100));
  view->SetScales(left->GetDataChannelIdentifier(), Interval(0, 100));
  QImage image = Render(*view, Range(0, 100));
  for (int row = 0; row < 101; row += 5)
    EXPECT_FALSE(RowHasNonBackground(image, row)) << row;

  view->DeleteDependencies(DataChannelIdentifier(0, "p", -1));
  auto inside = MakeChannel({25, 25}, 0, 100, DataChannelIdentifier(0, "p", 2));
  view->AssignDepthDataChannel(inside, QPen(Qt::green));
  view->SetScales(inside->GetDataChannelIdentifier(), Interval(100, 0));
  image = Render(*view, Range(0, 100));
  std::vector<int> const columns = ColumnsOf(image, 50, Qt::green);
  ASSERT_FALSE(columns.empty());
  EXPECT_NEAR(columns.front(), 75, 1);
  EXPECT_NEAR(columns.back(), 75, 1);
}

TEST_F(CurveDrawingTest, DegenerateChannelsDrawNothing)
{
  auto one = MakeChannel({5}, 10, 10, DataChannelIdentifier(0, "p", 1));
  auto flat = MakeChannel({5, 6, 7}, 10, 10, DataChannelIdentifier(0, "p", 2));
  auto empty = MakeChannel(std::vector<float>{}, 10, 10, DataChannelIdentifier(0, "p", 3));
  auto view = MakeView(100, 101);
  for (auto const& channel : {one, flat, empty})
    view->AssignDepthDataChannel(channel);
  for (DepthCurve const& curve : view->GetDepthCurves().GetCurves())
    EXPECT_EQ(view->RenderCurve(curve, 100, 101, Range(0, 100)), 0);
  view->show();
  EXPECT_FALSE(view->grab().isNull());

  // A curve whose channel is gone draws nothing either.
  auto gone = MakeChannel({1, 2, 3}, 0, 100, DataChannelIdentifier(0, "p", 4));
  view->AssignDepthDataChannel(gone);
  gone.reset();
  EXPECT_EQ(view->RenderCurve(view->GetDepthCurves().GetCurves().back(), 100, 101, Range(0, 100)), 0);
  EXPECT_EQ(view->RenderCurve(view->GetDepthCurves().GetCurves().back(), 100, 0, Range(0, 100)), 0);
}

TEST_F(CurveDrawingTest, MissingSamplesLeaveAGap)
{
  // Every 0.1 m over 1000 m, a run of NaN from 400 m to 600 m.
  std::size_t const n = 10001;
  std::vector<float> values = RandomValues(n, 4);
  for (std::size_t i = 4000; i <= 6000; ++i)
    values[i] = kNaN;
  int const H = 200;
  auto view = MakeView(100, H);
  auto channel = MakeChannel(values, 0, 1000, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(channel);
  view->SetScales(channel->GetDataChannelIdentifier(), Interval(0, 100));

  // Raw (0.05 m per row), raw as bins (0.25 m), bins (5 m).
  for (auto const& interval : {Range(395, 405), Range(375, 425), Range(0, 1000)}) {
    QImage const image = Render(*view, interval);
    double const top = interval.top.GetValue_metric();
    double const bottom = interval.bottom.GetValue_metric();
    for (int row = 0; row < H; ++row) {
      double const depth = top + (bottom - top) * row / (H - 1);
      double const rowHeight = (bottom - top) / (H - 1);
      if (depth > 400 + 1.5 * rowHeight && depth < 600 - 1.5 * rowHeight) {
        EXPECT_FALSE(RowHasNonBackground(image, row)) << row << " " << top;
      } else if (depth < 400 - 1.5 * rowHeight || depth > 600 + 1.5 * rowHeight) {
        EXPECT_TRUE(RowHasNonBackground(image, row)) << row << " " << top;
      }
    }
  }
}

// Drawing merges rows that one straight line meets within half a pixel and
// keeps every other turn of the curve.
TEST_F(CurveDrawingTest, StraightRunsDrawAsOneSegment)
{
  std::vector<QPointF> out;
  std::vector<QPointF> line;
  for (int row = 0; row < 100; ++row)
    line.emplace_back(10 + 0.3 * row, row);
  TestView::MergeStraightRuns(line.data(), static_cast<int>(line.size()), out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out.front().x(), 10, 0.5);
  EXPECT_NEAR(out.back().x(), 10 + 0.3 * 99, 0.5);
  EXPECT_EQ(out.back().y(), 99);

  // A spike row wider than a pixel keeps its points; rows beside it merge.
  std::vector<QPointF> spike{{10, 0}, {10, 1}, {10, 2}, {10, 3}, {90, 3}, {10, 4}, {10, 5}, {10, 6}};
  TestView::MergeStraightRuns(spike.data(), static_cast<int>(spike.size()), out);
  EXPECT_EQ(out, (std::vector<QPointF>{{10, 0}, {10, 2}, {10, 3}, {90, 3}, {10, 4}, {10, 6}}));

  // A zigzag of two pixels per row keeps every point.
  std::vector<QPointF> zigzag;
  for (int row = 0; row < 10; ++row)
    zigzag.emplace_back(row % 2 == 0 ? 10 : 12, row);
  TestView::MergeStraightRuns(zigzag.data(), static_cast<int>(zigzag.size()), out);
  EXPECT_EQ(out.size(), zigzag.size());
}

TEST_F(CurveDrawingTest, TinyTracksHoldEveryRawPoint)
{
  auto view = MakeView(100, 2);
  auto channel = MakeChannel(RandomValues(101, 5), 0, 100, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(channel);
  for (unsigned height : {1u, 2u}) {
    // 10 m spans, 1 m samples: the raw path, more points than 2 x height.
    int const n = view->RenderRawCurve(view->GetDepthCurves().GetCurves().front(), 100, static_cast<int>(height),
                                       Range(20, 30));
    EXPECT_GE(n, 10);
    EXPECT_LE(static_cast<std::size_t>(n), view->GetPolylineBuffer().size());
    QImage image(100, static_cast<int>(height), QImage::Format_RGB32);
    QPainter painter(&image);
    view->RenderToPainter(painter, Range(20, 30), 96, true);
  }
}

}  // namespace
