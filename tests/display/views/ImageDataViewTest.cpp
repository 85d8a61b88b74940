/*
 * Tests ImageDataView, the track that draws as one colour image every channel of a pass whose
 * mnemonic begins with the array name, case ignored. It also tests ImageThread, the job that
 * reduces those channels to one value per element per pixel row and colours them. The cases run
 * from element selection, status text and scale records through saved state, percentiles and
 * histograms, to reduction from raw samples or pyramid bins at different zooms,
 * CalculateRenderParameters, and job lifetimes. Those lifetimes cover redraws that replace one
 * another, hide and show while a job runs, and tracks destroyed before their jobs end. The
 * generator functions give each element a known value at each depth, so expected colours follow
 * from the colour scale.
 */
#include "ImageTestSupport.h"

#include "display/views/ColorScaleFromName.h"
#include "project/ViewRecords.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace imagetest;

// Nine elements IMG1...IMG9 holding 0, 0, 0, 50, 50, 50, 100, 100, 100.
float Steps(int element, double)
{
  // Integer division makes three equal bands, so the picture shows three colour blocks across the
  // track.
  return static_cast<float>((element / 3) * 50);
}

// Nine elements holding 10, 20, ... 90, missing from 1020 to 1030 m.
float TensWithGap(int element, double depth)
{
  // Both ends are included, so samples at exactly 1020 and 1030 m are missing too.
  if (depth >= 1020.0 && depth <= 1030.0)
    return kNaN;
  return static_cast<float>(10 * (element + 1));
}

float Tens(int element, double)
{
  return static_cast<float>(10 * (element + 1));
}

class ImageView : public ImageTest
{
};

TEST_F(ImageView, ElementsDescriptionAndScaleRecords)
{
  QStringList names = Names("IMG[", 8);
  for (QString& name : names)
    name += "]";
  // IMGX and the lower-case img[9] also begin with the array name while GR does not, so 10 of the
  // 11 channels become curves, in pass order.
  names << "IMGX" << "GR" << "img[9]";
  auto pass = MakeImagePass(names, Tens, 1000, 1010);
  auto view = MakeView(pass, "IMG", 100, 200);
  EXPECT_EQ(view->objectName(), ImageDataView::OBJECT_NAME_);
  EXPECT_EQ(view->objectName(), "VIEW_WIDGET_IMAGE_DATA_VIEW");
  ASSERT_EQ(view->GetDepthCurves().size(), 10u);
  QStringList order;
  for (DepthCurve const& curve : view->GetDepthCurves().GetCurves())
    order << curve.GetCurveInfo().mnemonic;
  EXPECT_EQ(order, (QStringList{"IMG[1]", "IMG[2]", "IMG[3]", "IMG[4]", "IMG[5]", "IMG[6]", "IMG[7]", "IMG[8]",
                                "IMGX", "img[9]"}));
  EXPECT_EQ(view->GetDescription(), "IMG(Image DataView)");
  EXPECT_EQ(view->GetElementRowValues().size(), 10u);

  auto scales = view->GetScales();
  // One scale record stands for the whole image: named after the array, with curve index 0, a
  // white pen and the colour interval.
  ASSERT_EQ(scales.size(), 1u);
  EXPECT_EQ(scales[0]->header_row.mnemonic, "IMG");
  EXPECT_TRUE(scales[0]->header_row.unit.isEmpty());
  EXPECT_EQ(scales[0]->curve_index, 0);
  EXPECT_EQ(scales[0]->pen.color(), QColor(Qt::white));
  EXPECT_EQ(scales[0]->scale, view->GetScaleInterval());

  auto first = std::make_shared<ScaleItemParameters>();
  first->scale = Interval(1, 2);
  auto second = std::make_shared<ScaleItemParameters>();
  second->scale = Interval(3, 4);
  QSignalSpy header(view.get(), &BaseViewWidget::SetScale_Signal);
  // With several records the last one sets the interval; each call emits SetScale_Signal once, and
  // an empty list keeps the interval but still signals.
  view->SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>{first, second});
  EXPECT_EQ(view->GetScaleInterval(), Interval(3, 4));
  EXPECT_EQ(header.count(), 1);
  view->SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>{});
  EXPECT_EQ(view->GetScaleInterval(), Interval(3, 4));
  EXPECT_EQ(header.count(), 2);
  DepthCurve& curve = const_cast<DepthCurve&>(view->GetDepthCurves().GetCurves()[3]);
  // Setting the scale through any element changes the single interval, which reads back the same
  // through element 0; GetPen returns a default pen for an element.
  view->SetScales(curve, Interval(5, 6));
  EXPECT_EQ(view->GetScale(view->GetDepthCurves().GetCurves()[0]), Interval(5, 6));
  EXPECT_EQ(view->GetPen(curve), QPen());
}

TEST_F(ImageView, StatusTextNamesTheElementUnderThePointer)
{
  auto pass = MakeImagePass(Names("IMG", 8), Tens, 1000, 1100);
  auto view = MakeView(pass, "IMG", 100, 101);
  // 100 m over 101 rows puts row 50 at 1050 m.
  parameters_.SetViewDepthInterval(Range(1000, 1100));
  struct Case
  {
    int x;
    QString text;
  };
  // Columns left of the track or well past its width give no text, but still report a depth.
  std::vector<Case> const cases = {
    {0, "10.000 mV"}, {7, "10.000 mV"}, {8, "20.000 mV"}, {99, "80.000 mV"}, {-20, ""}, {108, ""}, {200, ""},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.x);
    auto const [depth, text] = view->GetStatusMessage(c.x, 50);
    EXPECT_NEAR(depth.GetValue_metric(), 1050.0, 1e-9);
    EXPECT_EQ(text, c.text);
  }
  // A channel that is gone: the depth alone.
  auto other = MakeImagePass(Names("IMG", 2), Tens, 1000, 1100, "gone");
  auto orphan = MakeView(other, "IMG", 100, 101);
  // Once the pass is released the view's channels are gone, and only the depth is reported.
  other.reset();
  auto const [depth, text] = orphan->GetStatusMessage(0, 50);
  EXPECT_NEAR(depth.GetValue_metric(), 1050.0, 1e-9);
  EXPECT_TRUE(text.isEmpty());
}

TEST_F(ImageView, ColoursEndToEnd)
{
  auto pass = MakeImagePass(Names("IMG", 9), Steps, 1000, 1100);
  // Viewing 990 to 1110 m leaves background margins above 1000 m and below 1100 m.
  parameters_.SetViewDepthInterval(Range(990, 1110));
  auto view = MakeView(pass, "IMG");
  // The colour interval is taken from the data, Steps' 0 to 100.
  EXPECT_EQ(view->GetScaleInterval(), Interval(0, 100));
  QImage const picture = Picture(*view);
  ASSERT_EQ(picture.size(), QSize(300, 600));
  int const top = BaseViewWidget::ConvertDepthToYValue(Depth(1000), 600, Range(990, 1110));
  int const bottom = BaseViewWidget::ConvertDepthToYValue(Depth(1099.9), 600, Range(990, 1110));
  // Columns 0, 150 and 299 fall in the 0, 50 and 100 bands, checked just inside the top, in the
  // middle and just inside the bottom.
  for (int row : {top + 5, 300, bottom - 5}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(Near(picture.pixelColor(0, row), QColor(0, 0, 255))) << picture.pixelColor(0, row).name().toStdString();
    EXPECT_TRUE(Near(picture.pixelColor(150, row), QColor(0, 255, 0)));
    EXPECT_TRUE(Near(picture.pixelColor(299, row), QColor(255, 255, 255)));
  }
  // The margin checks stop one row short of the top and start two rows past the bottom, leaving
  // room for rounding at the data edges.
  for (int row = 0; row < top - 1; ++row)
    ASSERT_TRUE(RowIs(picture, row, kBackground)) << row;
  for (int row = bottom + 2; row < 600; ++row)
    ASSERT_TRUE(RowIs(picture, row, kBackground)) << row;

  // A colour-scale name change shows only after the next redraw.
  view->SetColorScaleName("Brown");
  EXPECT_EQ(view->grab().toImage().pixelColor(0, 300), picture.pixelColor(0, 300));
  QImage const brown = Picture(*view);
  // The Brown scale shows 0 as black and 100 as white, and its middle is not the green of the
  // default scale.
  EXPECT_TRUE(Near(brown.pixelColor(0, 300), QColor(0, 0, 0)));
  EXPECT_TRUE(Near(brown.pixelColor(299, 300), QColor(255, 255, 255)));
  EXPECT_FALSE(Near(brown.pixelColor(150, 300), QColor(0, 255, 0)));

  // The printed page gets nothing and no job starts.
  QImage page(300, 600, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    // With screen false, nothing is drawn on the white page and no job is started.
    view->RenderToPainter(painter, Range(990, 1110), 300.0, false);
  }
  EXPECT_EQ(view->GetRenderJob(), nullptr);
  EXPECT_TRUE(RowIs(page, 300, Qt::white));
}

TEST_F(ImageView, UnknownScaleNameDrawsAsBlueGreenRedAndIsKept)
{
  auto pass = MakeImagePass(Names("IMG", 9), Steps, 1000, 1100);
  parameters_.SetViewDepthInterval(Range(990, 1110));
  // An unknown name draws like the default, green at 50, but is written back exactly as given.
  auto view = MakeView(pass, "IMG", 300, 600, "Rainbow");
  QImage const picture = Picture(*view);
  EXPECT_TRUE(Near(picture.pixelColor(150, 300), QColor(0, 255, 0)));
  IMAGE_DATAVIEW_STRUCT const record = view->WriteState_ImageDataView();
  EXPECT_EQ(record.color_scale_name, "Rainbow");
}

TEST_F(ImageView, StateRoundTrip)
{
  auto pass = MakeImagePass(Names("IMG", 9), Steps, 1000, 1100);
  auto view = MakeView(pass, "IMG");
  view->SetShowMarkersA(true);
  view->SetShowBaseline(false);
  view->SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>{std::make_shared<ScaleItemParameters>()});
  // The written record is edited so that the restore must apply these values rather than defaults.
  auto record = view->WriteState_ImageDataView();
  record.view_name = "Saved";
  record.color_interval = Interval(-5, 7.5);
  record.color_scale_name = "Black&White";
  EXPECT_EQ(record.log_pass_identifier, LogPassIdentifier(0, "img"));
  EXPECT_EQ(record.array_mnemonic, "IMG");

  auto restored = MakeView(pass, "IMG");
  QSignalSpy header(restored.get(), &BaseViewWidget::SetScale_Signal);
  restored->RestoreState_ImageDataView(record);
  EXPECT_EQ(restored->GetName(), "Saved");
  EXPECT_TRUE(restored->GetShowMarkersA());
  EXPECT_FALSE(restored->GetShowMarkersB());
  EXPECT_FALSE(restored->GetShowBaseline());
  EXPECT_EQ(restored->GetScaleInterval(), Interval(-5, 7.5));
  EXPECT_EQ(restored->GetColorScaleName(), "Black&White");
  // Restoring emits SetScale_Signal exactly once.
  EXPECT_EQ(header.count(), 1);
  auto again = restored->WriteState_ImageDataView();
  EXPECT_EQ(again.view_name, "Saved");
  EXPECT_EQ(again.color_interval, Interval(-5, 7.5));
  EXPECT_EQ(again.color_scale_name, "Black&White");
  EXPECT_TRUE(again.show_markers_a);

  // An empty colour-scale name is restored as empty, not replaced by a default.
  record.color_scale_name.clear();
  restored->RestoreState_ImageDataView(record);
  EXPECT_TRUE(restored->GetColorScaleName().isEmpty());
}

TEST_F(ImageView, PercentilesAndHistogram)
{
  auto pass = MakeImagePass(Names("IMG", 9), Steps, 1000, 1100);
  parameters_.SetViewDepthInterval(Range(1000, 1010));
  auto view = MakeView(pass, "IMG");
  // Values 0, 50 and 100 in equal thirds give 2%, 50% and 98% percentiles of 0, 50 and 100, both
  // over all samples (true) and over the visible 1000 to 1010 m (false).
  auto all = view->GetPercentiles(0.02f, 0.5f, 0.98f, true);
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(*all, std::make_tuple(0.0f, 50.0f, 100.0f));
  auto visible = view->GetPercentiles(0.02f, 0.5f, 0.98f, false);
  ASSERT_TRUE(visible.has_value());
  EXPECT_EQ(*visible, std::make_tuple(0.0f, 50.0f, 100.0f));

  // No picture yet: no histogram.
  EXPECT_TRUE(view->CalculateImageHistogram(50).counts.empty());

  // Drawing fills the element row values that the histogram reads.
  Picture(*view);
  ImageRowValues const& values = view->GetElementRowValues();
  ASSERT_EQ(values.size(), 9u);
  std::size_t const rows = values[0].size();
  ASSERT_GT(rows, 0u);
  // 50 bins over 0 to 100 are 2 wide with centres 1, 3, …, 99; on every row each of 0, 50 and 100
  // comes from three elements, so bins 0, 25 and 49 each hold 3 × rows.
  ImageHistogram const histogram = view->CalculateImageHistogram(50);
  EXPECT_EQ(histogram.range, Interval(0, 100));
  ASSERT_EQ(histogram.counts.size(), 50u);
  ASSERT_EQ(histogram.centres.size(), 50u);
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    int const expected = (i == 0 || i == 25 || i == 49) ? static_cast<int>(3 * rows) : 0;
    EXPECT_EQ(histogram.counts[static_cast<std::size_t>(i)], expected);
    EXPECT_FLOAT_EQ(histogram.centres[static_cast<std::size_t>(i)], static_cast<float>(2 * i + 1));
  }

  // The view wholly below the data: no percentiles, the interval kept, no histogram.
  parameters_.SetViewDepthInterval(Range(2000, 2100));
  EXPECT_FALSE(view->GetPercentiles(0.02f, 0.5f, 0.98f, false).has_value());
  QImage const below = Picture(*view);
  for (int row : {0, 300, 599})
    EXPECT_TRUE(RowIs(below, row, kBackground)) << row;
  EXPECT_TRUE(view->CalculateImageHistogram(50).counts.empty());
  view->ResetHorizontalScale();
  EXPECT_EQ(view->GetScaleInterval(), Interval(0, 100));
}

TEST_F(ImageView, NoMatchingChannelsGiveAnEmptyTrack)
{
  // Neither GR channels nor a null pass yield curves; the interval and the percentiles are then
  // empty, and the picture is background.
  auto pass = MakeImagePass(Names("GR", 2), Tens, 1000, 1100);
  auto view = MakeView(pass, "IMG");
  EXPECT_TRUE(view->GetDepthCurves().empty());
  EXPECT_EQ(view->GetScaleInterval(), Interval());
  EXPECT_FALSE(view->GetPercentiles(0.02f, 0.5f, 0.98f, true).has_value());
  QImage const picture = Picture(*view);
  EXPECT_TRUE(RowIs(picture, 300, kBackground));
  auto null = MakeView(nullptr, "IMG");
  EXPECT_TRUE(null->GetDepthCurves().empty());
}

// ------------------------------------------------------------------ reductions

class ImageReduction : public ImageTest
{
};

TEST_F(ImageReduction, FormsByZoom)
{
  // 0.1524 m samples from 900 to 1100 m over 600 rows.
  auto value = [](int element, double depth) {
    // fmod keeps values between 0 and 17 and makes them change quickly from sample to sample, so a
    // wrong row or element shows up.
    return static_cast<float>(std::fmod(depth * 7.3 + element * 13.1, 17.0));
  };
  auto pass = MakeImagePass(Names("E", 3), value, 900, 1100);
  DepthCurveVector const curves = Curves(pass);
  std::size_t const n = SampleCount(900, 1100);
  auto const& depths = *pass->GetDepth().GetDepthVector_metric().lock();

  {
    SCOPED_TRACE("1 m: low resolution");
    auto const interval = Range(1000, 1001);
    // 1 m spread over 600 rows holds fewer samples than rows, so the raw samples are used as they
    // are: indices 656 to 663, 999.97 to 1001.04 m, one sample past each end.
    ImageThread job(curves, QSize(300, 600), interval, Interval(0, 17), "");
    job.ProcessImageData();
    ImageRowValues const& values = job.GetElementRowValues();
    ASSERT_EQ(values.size(), 3u);
    for (int e = 0; e < 3; ++e) {
      ASSERT_EQ(values[e].size(), 8u);
      for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(values[e][k], pass->GetDataChannel(e + 1)->at(656 + k));
    }
  }
  {
    SCOPED_TRACE("100 m: raw, one value per row");
    // 100 m over 600 rows is about 0.167 m per row, close to the sample spacing, so raw samples
    // are reduced to one value per row.
    auto const interval = Range(950, 1050);
    ImageThread job(curves, QSize(300, 600), interval, Interval(0, 17), "");
    job.ProcessImageData();
    ImageRowValues const& values = job.GetElementRowValues();
    for (int e = 0; e < 3; ++e) {
      // Brute force: the maximum of the samples of each row, rows in order.
      std::vector<float> expected;
      // Rows are filled in depth order; a sample on the same row as the previous one only raises
      // that row's maximum.
      int lastRow = std::numeric_limits<int>::min();
      for (std::size_t i = 0; i < n; ++i) {
        // Samples up to two steps outside the view may still feed the edge rows.
        if (depths[i] < 950 - 2 * kStep || depths[i] > 1050 + 2 * kStep)
          continue;
        int const row = BaseViewWidget::ConvertDepthToYValue(Depth(depths[i]), 600, interval);
        float const v = pass->GetDataChannel(e + 1)->at(i);
        if (row != lastRow)
          expected.push_back(v);
        else
          expected.back() = std::max(expected.back(), v);
        lastRow = row;
      }
      std::vector<float> const& got = values[e];
      // 600 rows, plus up to two edge rows.
      ASSERT_GE(got.size(), 600u);
      ASSERT_LE(got.size(), 602u);
      // The brute-force list may begin one row earlier or later.
      auto const start = std::search(expected.begin(), expected.end(), got.begin() + 1, got.end() - 1);
      EXPECT_NE(start, expected.end());
    }
  }
  {
    SCOPED_TRACE("5000 m: bins, the largest bin maximum of each row");
    // Each value equals its depth, so a row's value can be checked against the depths that row
    // covers.
    auto increasing = [](int, double depth) { return static_cast<float>(depth); };
    auto rising = MakeImagePass(Names("E", 2), increasing, 900, 1100);
    DepthCurveVector const bins = Curves(rising);
    // 5000 m over 600 rows is about 8.3 m per row, so bins are read instead of samples; values
    // rise with depth, so each element's list must be sorted and end at the deepest sample.
    auto const interval = Range(0, 5000);
    ImageThread job(bins, QSize(300, 600), interval, Interval(900, 1100), "");
    job.ProcessImageData();
    ImageRowValues const& values = job.GetElementRowValues();
    int const rows = job.GetLastRow() - job.GetFirstRow();
    for (std::vector<float> const& v : values) {
      EXPECT_NEAR(static_cast<int>(v.size()), rows, 2);
      EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
      ASSERT_FALSE(v.empty());
      EXPECT_FLOAT_EQ(v.back(), static_cast<float>(depths.back()));
      // Each row's value lies within that row's depth range (one bin of slack).
      for (std::size_t r = 0; r < v.size(); ++r) {
        // Row r covers about (first row + r) × 5000/599 m; the check allows one row above, 1.5
        // rows below and 1 m more on each side.
        double const rowTop = (job.GetFirstRow() + static_cast<double>(r) - 1.0) * 5000.0 / 599.0;
        double const rowBottom = (job.GetFirstRow() + static_cast<double>(r) + 1.5) * 5000.0 / 599.0;
        EXPECT_GE(v[r], rowTop - 1.0) << r;
        EXPECT_LE(v[r], rowBottom + 1.0) << r;
      }
    }
  }
}

TEST_F(ImageReduction, DataStartingBelowTheViewTopLeaveTheRowsAboveBackground)
{
  auto pass = MakeImagePass(Names("E", 3), Tens, 1000, 1100);
  DepthCurveVector const curves = Curves(pass);
  // The data top at 1000 m falls on a different row in each view; rows above it must be background
  // and the row just below it must not.
  for (auto const& interval : {Range(950, 1050), Range(500, 1500), Range(990, 1010)}) {
    int const dataTop = BaseViewWidget::ConvertDepthToYValue(Depth(1000), 600, interval);
    JobResult const result = RunJob(curves, QSize(60, 600), interval, Interval(0, 100));
    ASSERT_EQ(result.emissions, 1);
    for (int row = 0; row < dataTop - 1; ++row)
      ASSERT_TRUE(RowIs(result.picture, row, kBackground)) << row;
    EXPECT_FALSE(RowIs(result.picture, dataTop + 2, kBackground));
  }
}

// Missing samples are background and count nowhere, in the raw and the bin form.
TEST_F(ImageReduction, MissingSamplesAreBackground)
{
  auto gap = MakeImagePass(Names("IMG", 9), TensWithGap, 1000, 1100);
  auto full = MakeImagePass(Names("IMG", 9), Tens, 1000, 1100, "full");
  struct Case
  {
    char const* form;
    GenericInterval<Depth> view;
  };
  // 100 m over 600 rows stays raw, while 300 m over 600 rows is read from bins.
  for (Case const& c : {Case{"raw", Range(990, 1090)}, Case{"bins", Range(950, 1250)}}) {
    SCOPED_TRACE(c.form);
    parameters_.SetViewDepthInterval(c.view);
    auto view = MakeView(gap, "IMG");
    auto reference = MakeView(full, "IMG");
    EXPECT_EQ(view->GetScaleInterval(), reference->GetScaleInterval());
    // The 10 m gap removes no element entirely, so the interval found from the data is the full
    // pass's, 10 to 90.
    EXPECT_EQ(view->GetScaleInterval(), Interval(10, 90));
    QImage const picture = Picture(*view);
    int const runTop = BaseViewWidget::ConvertDepthToYValue(Depth(1020), 600, c.view);
    int const runBottom = BaseViewWidget::ConvertDepthToYValue(Depth(1030), 600, c.view);
    // Two rows are left unchecked at each edge of the gap for rounding.
    for (int row = runTop + 2; row <= runBottom - 2; ++row)
      ASSERT_TRUE(RowIs(picture, row, kBackground)) << row;
    BaseColorScale const scale = ColorScaleFromName("Blue-Green-Red", Interval(10, 90));
    for (int row : {runTop - 4, runBottom + 4}) {
      for (int e = 0; e < 9; ++e) {
        // The middle column of element e's strip, with nine equal strips over 300 columns.
        int const x = static_cast<int>((e + 0.5) * 300 / 9);
        QColor const expected = scale(static_cast<float>(10 * (e + 1)));
        EXPECT_TRUE(Near(picture.pixelColor(x, row), expected))
          << row << " " << e << " " << picture.pixelColor(x, row).name().toStdString();
      }
    }
    std::size_t finite = 0;
    for (auto const& values : view->GetElementRowValues())
      finite += static_cast<std::size_t>(std::count_if(values.begin(), values.end(), [](float v) {
        return std::isfinite(v);
      }));
    ImageHistogram const histogram = view->CalculateImageHistogram(50);
    EXPECT_EQ(histogram.range, Interval(10, 90));
    // Missing samples are counted nowhere: the histogram total equals the number of finite row
    // values, fewer than nine per row.
    EXPECT_EQ(static_cast<std::size_t>(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0)), finite);
    EXPECT_LT(finite, 9 * view->GetElementRowValues()[0].size());
  }
}

TEST_F(ImageReduction, AnElementEndingEarlyIsReadOnlyAsFarAsItGoes)
{
  // Element 2 is missing over its bottom third.
  auto value = [](int element, double depth) {
    // The second element is missing below 1066 m, so its list may be shorter, and its middle strip
    // is background at 1090 m while the outer strips are drawn.
    return (element == 1 && depth > 1066.0) ? kNaN : static_cast<float>(element * 10);
  };
  auto pass = MakeImagePass(Names("E", 3), value, 1000, 1100);
  DepthCurveVector const curves = Curves(pass);
  JobResult const result = RunJob(curves, QSize(300, 600), Range(950, 1250), Interval(0, 20));
  ASSERT_EQ(result.emissions, 1);
  ASSERT_EQ(result.values.size(), 3u);
  EXPECT_LE(result.values[1].size(), result.values[0].size());
  int const row = BaseViewWidget::ConvertDepthToYValue(Depth(1090), 600, Range(950, 1250));
  EXPECT_TRUE(Near(result.picture.pixelColor(150, row), kBackground));
  EXPECT_FALSE(Near(result.picture.pixelColor(5, row), kBackground));
  EXPECT_FALSE(Near(result.picture.pixelColor(295, row), kBackground));
}

TEST_F(ImageReduction, JobsThatReduceNothingEmitTheBackground)
{
  auto pass = MakeImagePass(Names("E", 3), Tens, 1000, 1100);
  DepthCurveVector const curves = Curves(pass);
  // First and last depth are equal, which gives one sample per channel.
  auto single = MakeImagePass(Names("E", 3), Tens, 1000, 1000, "single");
  ASSERT_EQ(single->GetDataChannel(1)->size(), 1u);
  DepthCurveVector const one = Curves(single);
  struct Case
  {
    char const* what;
    DepthCurveVector const* curves;
    GenericInterval<Depth> view;
  };
  // Nothing falls to reduce: the view lies wholly below or above the data, there is a single
  // sample, or the view has zero height; each job still emits one background picture with empty
  // value lists.
  for (Case const& c : {Case{"below the data", &curves, Range(2000, 2100)},
                        Case{"above the data", &curves, Range(0, 100)},
                        Case{"one sample", &one, Range(990, 1010)},
                        Case{"zero-height view", &curves, Range(1050, 1050)}}) {
    SCOPED_TRACE(c.what);
    JobResult const result = RunJob(*c.curves, QSize(60, 600), c.view, Interval(0, 100));
    ASSERT_EQ(result.emissions, 1);
    // Every seventh row is checked.
    for (int row = 0; row < 600; row += 7)
      ASSERT_TRUE(RowIs(result.picture, row, kBackground)) << row;
    for (auto const& v : result.values)
      EXPECT_TRUE(v.empty());
  }
}

TEST(ImageRenderParameters, RangesAndAbsence)
{
  // 1313 samples 0.1524 m apart from 900 m; the 1000 to 1001 m view gives indices 656 to 663, the
  // same as in FormsByZoom.
  auto const p = CalculateRenderParameters(1313, Depth(900), Depth(900 + 1312 * kStep), 600, Range(1000, 1001));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->first_index, 656);
  EXPECT_EQ(p->last_index, 663);
  // No overlap, above or below, a zero depth span, zero samples or an infinite end each give no
  // parameters.
  EXPECT_FALSE(CalculateRenderParameters(100, Depth(0), Depth(10), 600, Range(20, 30)).has_value());
  EXPECT_FALSE(CalculateRenderParameters(100, Depth(0), Depth(10), 600, Range(-30, -20)).has_value());
  EXPECT_FALSE(CalculateRenderParameters(100, Depth(5), Depth(5), 600, Range(0, 10)).has_value());
  EXPECT_FALSE(CalculateRenderParameters(0, Depth(0), Depth(10), 600, Range(0, 10)).has_value());
  double const inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(CalculateRenderParameters(100, Depth(0), Depth(inf), 600, Range(0, 10)).has_value());
  // A view of ±1e300 covers the whole channel and clamps to indices 0 to 99 instead of
  // overflowing.
  auto const wide = CalculateRenderParameters(100, Depth(0), Depth(10), 600, Range(-1e300, 1e300));
  ASSERT_TRUE(wide.has_value());
  EXPECT_EQ(wide->first_index, 0);
  EXPECT_EQ(wide->last_index, 99);
}

// ------------------------------------------------------------------ job life

class ImageJobs : public ImageTest
{
};

TEST_F(ImageJobs, ManyRedrawsShowTheLastState)
{
  auto pass = MakeImagePass(Names("IMG", 9), Steps, 1000, 1100);
  parameters_.SetViewDepthInterval(Range(990, 1110));
  auto view = MakeView(pass, "IMG");
  Picture(*view);
  for (int i = 0; i < 50; ++i) {
    // Alternate the colour interval; the last state is (0, 100).
    auto record = std::make_shared<ScaleItemParameters>();
    // At 1000 to 2000 every value lies below the scale; the last pass, i = 49, is odd, so 0 to 100
    // is the final state.
    record->scale = i % 2 == 0 ? Interval(1000, 2000) : Interval(0, 100);
    view->SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>{record});
    view->ForceRedraw();
    view->repaint();
    QCoreApplication::processEvents();
  }
  // Waits up to 30 s for the last job to finish and be dropped, then lets the final repaint run.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->GetRenderJob() == nullptr; }, 30000));
  QCoreApplication::processEvents();
  QImage const picture = view->grab().toImage();
  EXPECT_TRUE(Near(picture.pixelColor(150, 300), QColor(0, 255, 0)));
  EXPECT_TRUE(Near(picture.pixelColor(299, 300), QColor(255, 255, 255)));
}

TEST_F(ImageJobs, HideShowAndChangesWhileAJobRuns)
{
  // A long pass so that jobs take a while.
  auto pass = MakeImagePass(Names("IMG", 16), Tens, 0, 30000);
  // The whole 30000 m pass is in view, so each job has much to reduce.
  parameters_.SetViewDepthInterval(Range(0, 30000));
  auto view = MakeView(pass, "IMG");
  Picture(*view);
  for (int i = 0; i < 5; ++i) {
    view->ForceRedraw();
    view->repaint();
    // Hiding drops the pyramids and showing builds them again, even right after a job was started.
    view->hide();
    for (DepthCurve const& curve : view->GetDepthCurves().GetCurves())
      EXPECT_TRUE(curve.GetLevels().empty());
    view->show();
    for (DepthCurve const& curve : view->GetDepthCurves().GetCurves())
      EXPECT_FALSE(curve.GetLevels().empty());
  }
  // Shifting the pass while a job runs: the next picture is shifted.
  parameters_.SetViewDepthInterval(Range(-100, 200));
  QImage const before = Picture(*view);
  int const top = BaseViewWidget::ConvertDepthToYValue(Depth(0), 600, Range(-100, 200));
  EXPECT_TRUE(RowIs(before, top - 3, kBackground));
  view->ForceRedraw();
  view->repaint();
  // Moving the pass down 50 m moves its top edge from about a third of the way down the image to
  // about half way in the next picture.
  pass->ApplyShift(Depth(50));
  QImage const after = Picture(*view);
  int const shifted = BaseViewWidget::ConvertDepthToYValue(Depth(50), 600, Range(-100, 200));
  EXPECT_TRUE(RowIs(after, shifted - 3, kBackground));
  EXPECT_FALSE(RowIs(after, shifted + 3, kBackground));

  // Removing the elements while a job runs.
  parameters_.SetViewDepthInterval(Range(0, 30000));
  view->ForceRedraw();
  view->repaint();
  // An index of -1 covers every channel of the pass; the call returns 0.
  EXPECT_EQ(view->DeleteDependencies(DataChannelIdentifier(pass->GetLogPassIdentifier(), -1)), 0);
  // The job was waited for before the curves went; its object goes later.
  EXPECT_TRUE(view->GetRenderJob() == nullptr || view->GetRenderJob()->isFinished());
  QPointer<ImageThread> job = view->GetRenderJob();
  // The QPointer turns null once deleteLater has destroyed the job object.
  ASSERT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }, 10000));
  view.reset();
}

TEST_F(ImageJobs, AStoppedJobEmitsNothingAndTheTrackWaitsForItsJob)
{
  auto pass = MakeImagePass(Names("IMG", 64), Tens, 0, 20000);
  DepthCurveVector const curves = Curves(pass);
  for (int i = 0; i < 5; ++i) {
    // Nothing owns these jobs except the deleteLater connected to finished; RequestTerminate
    // returns only after the thread has finished.
    auto* job = new ImageThread(curves, QSize(300, 600), Range(0, 20000), Interval(0, 100), "");
    QSignalSpy ready(job, &ImageThread::ImageReady_Signal);
    QSignalSpy destroyed(job, &QObject::destroyed);
    QObject::connect(job, &QThread::finished, job, &QObject::deleteLater);
    job->start();
    job->RequestTerminate();
    EXPECT_TRUE(job->isFinished());
    // Stopped before it could finish its picture: nothing; otherwise once.
    EXPECT_LE(ready.count(), 1);
    // destroyed fires when the deferred delete runs, inside the event loop that wait spins.
    EXPECT_TRUE(destroyed.wait(10000));
  }
  // A track destroyed while its job runs waits for it.
  parameters_.SetViewDepthInterval(Range(0, 20000));
  auto view = MakeView(pass, "IMG");
  view->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  view->repaint();
  // The job is captured before the view goes; it must still be deleted within 10 s after the view
  // is destroyed.
  QPointer<ImageThread> job = view->GetRenderJob();
  view.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }, 10000));
}

}  // namespace
