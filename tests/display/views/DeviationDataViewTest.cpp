// The deviation track: curves generated from the directional survey.
#include "display/views/DeviationDataView.h"

#include "model/StorageDataChannel.h"
#include "well/DepthMarker.h"

#include "CurveTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using namespace curvetest;

// Each station is a measured depth, an inclination and an azimuth; the tie-in is left default.
DirectionalSurveyData Survey(std::vector<std::tuple<double, float, float>> const& stations)
{
  std::vector<DirectionalSurveyItem> items;
  for (auto const& [md, inc, azi] : stations)
    items.emplace_back(Depth(md), inc, azi);
  return DirectionalSurveyData(items, DirectionalSurveyTieInData{});
}

class DeviationDataViewTest : public CurveTest
{
protected:
  std::unique_ptr<DeviationDataView> MakeDeviation(int width = 151, int height = 101)
  {
    auto view =
      std::make_unique<DeviationDataView>(nullptr, "Deviation", &parameters_, markers_a_, markers_b_, survey_);
    view->resize(width, height);
    return view;
  }

  // Same drawing steps as CurveTest::Render, written for DeviationDataView, which is not a
  // TestView.
  static QImage Draw(DeviationDataView& view, GenericInterval<Depth> const& interval, bool screen = true)
  {
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    view.RenderToPainter(painter, interval, 96.0, screen);
    return image;
  }
};

TEST_F(DeviationDataViewTest, DeviationAndTvdCurvesInTheSettingsUnit)
{
  survey_ = Survey({{0, 0.f, 0.f}, {100, 10.f, 0.f}});
  for (bool const metric : {true, false}) {
    SCOPED_TRACE(metric);
    // The unit setting is read when the view is built, so it is set before MakeDeviation.
    SettingsSingleton::Instance()->SetMetricDepth(metric);
    auto view = MakeDeviation();
    EXPECT_EQ(view->objectName(), "VIEW_WIDGET_DEVIATION_DATAVIEW");
    EXPECT_EQ(view->GetDescription(), "Inclination Survey View");
    std::vector<DepthCurve> const& curves = view->GetDepthCurves().GetCurves();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].GetCurveInfo().mnemonic, "DEV");
    EXPECT_EQ(curves[0].GetDataChannelIdentifier(), DEVIATION_DCI);
    EXPECT_EQ(curves[0].GetCurvePen().color(), QColor(Qt::yellow));
    EXPECT_EQ(curves[1].GetCurveInfo().mnemonic, "TVD");
    EXPECT_EQ(curves[1].GetDataChannelIdentifier(), TVD_DCI);
    EXPECT_EQ(curves[1].GetCurvePen().color(), QColor(Qt::green));
    EXPECT_EQ(curves[1].GetCurveInfo().unit, metric ? "m" : "ft");

    // Every 50th TVD sample is compared with the survey's own TVD in metres; EXPECT_EQ is exact,
    // so the feet value is computed in double and narrowed to float.
    auto const channel = curves[1].GetRawCurve().lock();
    ASSERT_TRUE(channel);
    auto const [devChannel, tvdMetres] = survey_.GenerateWellSurveyStorageDataChannels(DEVIATION_DCI, TVD_DCI);
    ASSERT_EQ(channel->size(), tvdMetres->size());
    for (std::size_t i = 0; i < channel->size(); i += 50) {
      float const expected =
        metric ? tvdMetres->at(i) : static_cast<float>(static_cast<double>(tvdMetres->at(i)) * 3.280839895013123);
      EXPECT_EQ(channel->at(i), expected) << i;
    }
  }
}

TEST_F(DeviationDataViewTest, NoSurveyAndOneSample)
{
  auto empty = MakeDeviation();
  EXPECT_TRUE(empty->GetDepthCurves().empty());
  // With no survey there are no curves, and every row stays background.
  QImage const blank = Draw(*empty, Range(0, 100));
  for (int y = 0; y < blank.height(); ++y)
    EXPECT_FALSE(RowHasNonBackground(blank, y)) << y;

  // Stations 0.2 m apart give a channel of one sample, which must draw both over a wide interval
  // and over a tight one around it.
  survey_ = Survey({{50, 1.f, 0.f}, {50.2, 2.f, 0.f}});
  auto single = MakeDeviation();
  ASSERT_EQ(single->GetDepthCurves().size(), 2u);
  EXPECT_EQ(single->GetDepthCurves().GetCurves()[0].GetRawCurve().lock()->size(), 1u);
  EXPECT_NO_FATAL_FAILURE(Draw(*single, Range(0, 100)));
  EXPECT_NO_FATAL_FAILURE(Draw(*single, Range(49.9, 50.3)));
}

TEST_F(DeviationDataViewTest, RebuildsOnSurveyAndUnitChange)
{
  auto view = MakeDeviation();
  EXPECT_TRUE(view->GetDepthCurves().empty());
  survey_ = Survey({{0, 0.f, 0.f}, {100, 10.f, 0.f}});
  // UpdateDeviation rereads survey_ and the unit setting and rebuilds both curves; an empty survey
  // removes them.
  view->UpdateDeviation();
  ASSERT_EQ(view->GetDepthCurves().size(), 2u);
  EXPECT_EQ(view->GetDepthCurves().GetCurves()[1].GetCurveInfo().unit, "m");
  SettingsSingleton::Instance()->SetMetricDepth(false);
  view->UpdateDeviation();
  ASSERT_EQ(view->GetDepthCurves().size(), 2u);
  EXPECT_EQ(view->GetDepthCurves().GetCurves()[1].GetCurveInfo().unit, "ft");
  EXPECT_EQ(view->GetDepthCurves().GetCurves()[0].GetCurveInfo().mnemonic, "DEV");
  survey_ = DirectionalSurveyData();
  view->UpdateDeviation();
  EXPECT_TRUE(view->GetDepthCurves().empty());
}

TEST_F(DeviationDataViewTest, BaselineAtNinetyDegrees)
{
  // Inclinations 80 to 95 straddle 90 degrees, and the curve's scale follows that data range.
  survey_ = Survey({{0, 80.f, 0.f}, {100, 95.f, 0.f}});
  auto view = MakeDeviation(151, 101);
  ASSERT_EQ(view->GetDepthCurves().size(), 2u);
  Interval const scale = view->GetScale(view->GetDepthCurves().GetCurves()[0]);
  EXPECT_EQ(scale, Interval(80, 95));
  // Hide the curves to see the baseline alone.
  QImage image(151, 101, QImage::Format_RGB32);
  image.fill(kBackground);
  {
    QPainter painter(&image);
    // Drawn alone, the 90-degree line on the 80 to 95 scale falls about (90 - 80) / 15 × 150 = 100
    // columns across, so column 100 holds white and blue while columns 97 and 103 stay background.
    view->RenderBaseline(painter);
  }
  std::set<QRgb> colours;
  for (int y = 0; y < 101; ++y)
    colours.insert(image.pixel(100, y));
  EXPECT_TRUE(colours.count(QColor(Qt::white).rgb()));
  EXPECT_TRUE(colours.count(QColor(Qt::blue).rgb()));
  for (int x : {97, 103}) {
    for (int y = 0; y < 101; ++y)
      EXPECT_EQ(image.pixelColor(x, y), kBackground) << x << "," << y;
  }
  QImage const drawn = Draw(*view, Range(0, 100));
  // The yellow deviation curve must cross the middle depth on row 49 or row 50.
  EXPECT_TRUE(ColumnsOf(drawn, 50, QColor(Qt::yellow)).size() > 0 || ColumnsOf(drawn, 49, QColor(Qt::yellow)).size() > 0);
}

TEST_F(DeviationDataViewTest, MarkersAndNoShiftDrag)
{
  survey_ = Survey({{0, 0.f, 0.f}, {100, 10.f, 0.f}});
  markers_a_.append(DepthMarker(Depth(50), QStringLiteral("M")));
  auto view = MakeDeviation();
  view->SetShowMarkersA(true);
  QColor const keptText = SettingsSingleton::Instance()->GetViewWidgetTextColor();
  SettingsSingleton::Instance()->SetViewWidgetTextColor(QColor(1, 200, 3));
  // The marker at depth 50 is drawn in the text colour on screen but in black on a printed page.
  QImage const screen = Draw(*view, Range(0, 100), true);
  QImage const print = Draw(*view, Range(0, 100), false);
  EXPECT_FALSE(ColumnsOf(screen, 50, QColor(1, 200, 3)).empty());
  EXPECT_TRUE(ColumnsOf(print, 50, QColor(1, 200, 3)).empty());
  EXPECT_FALSE(ColumnsOf(print, 50, QColor(Qt::black)).empty());
  // The settings singleton outlives this test, so the text colour is put back.
  SettingsSingleton::Instance()->SetViewWidgetTextColor(keptText);

  parameters_.SetShiftChecked(true);
  QSignalSpy shifts(view.get(), &BaseDataView::ApplyShift_Signal);
  QSignalSpy started(view.get(), &BaseDataView::ShiftStarted_Signal);
  // A left-button press at y = 10, a drag to y = 30 and a release, with shift mode on: a shift is
  // started once, but this track applies none.
  for (auto [type, y] : {std::pair{QEvent::MouseButtonPress, 10}, {QEvent::MouseMove, 30}, {QEvent::MouseButtonRelease, 30}}) {
    QMouseEvent event(type, QPointF(5, y), view->mapToGlobal(QPointF(5, y)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &event);
  }
  EXPECT_EQ(shifts.count(), 0);
  EXPECT_EQ(started.count(), 1);
  // Shift mode lives in the shared parameters, so it is switched off again.
  parameters_.SetShiftChecked(false);
}

}  // namespace
