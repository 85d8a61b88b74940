// The zone track: columns of blocks, hover, click and printing.
#include "display/views/ZoneView.h"

#include "display/column/BaseViewWidgetParameters.h"
#include "survey/DirectionalSurveyData.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"

#include "display/column/DisplayTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Builds a zone over the depth range top to bottom; red by default, which the printing test reads
// back as a pixel colour.
Zone MakeZone(double top, double bottom, QString const& name, QColor const& colour = Qt::red)
{
  return Zone(Range(top, bottom), name, colour);
}

void SendZoneMouse(QWidget& widget, QEvent::Type type, int x, int y)
{
  // A move carries no held buttons and a press holds the left button, while a release names the
  // left button as the one that changed but reports none still held.
  Qt::MouseButtons const buttons = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons, Qt::NoModifier);
  // sendEvent delivers the event at once, so hover and click state are already updated when the
  // next assertion runs.
  QApplication::sendEvent(&widget, &event);
}

class ZoneViewTest : public DisplayTest
{
protected:
  void SetUp() override
  {
    DisplayTest::SetUp();
    // With the default height of 101 rows over depths 0 to 100, the tests treat one row as one
    // depth unit; for example, zone A's bottom at depth 40 is row 40.
    parameters_.SetViewDepthInterval(Range(0, 100));
  }

  std::unique_ptr<ZoneView> MakeView(int width = 100, int height = 101)
  {
    // The view is given the member lists when it is built, so each test fills them before calling
    // this.
    auto view = std::make_unique<ZoneView>(nullptr, "Z", &parameters_, perforations_, zone_tracks_,
                                           interpretation_, survey_);
    view->resize(width, height);
    return view;
  }

  // Draws the screen picture (and so the screen's blocks).
  static QImage Paint(ZoneView& view) { return view.grab().toImage(); }

  // Only the row matters to these checks; x is fixed at 0, and the second half of the pair is the
  // message text.
  static QString Status(ZoneView const& view, int y) { return view.GetStatusMessage(0, y).second; }

  BaseViewWidgetParameters parameters_;
  QList<Zone> perforations_;
  QList<ZoneTrack> zone_tracks_;
  QList<Zone> interpretation_;
  DirectionalSurveyData survey_;
};

TEST_F(ZoneViewTest, NoZonesBackgroundOnly)
{
  SettingsSingleton::Instance()->SetBackgroundColor(QColor(10, 20, 30));
  auto view = MakeView();
  EXPECT_EQ(view->objectName(), "VIEW_WIDGET_ZONE_VIEW");
  EXPECT_EQ(view->GetDescription(), "Displays perfs and zones");
  // With no tracks or perforations there are no columns, so any x maps to column -1.
  EXPECT_EQ(view->CountNumberOfZoneColumns(), 0);
  EXPECT_EQ(view->FindZoneColumn(10), -1);
  QImage const image = Paint(*view);
  EXPECT_EQ(image.pixelColor(50, 50), QColor(10, 20, 30));
  SendZoneMouse(*view, QEvent::MouseMove, 50, 50);
  EXPECT_EQ(Status(*view, 50), "No zone");
}

TEST_F(ZoneViewTest, ColumnsAndTolerance)
{
  ZoneTrack first(QStringLiteral("Reservoir"));
  first.SetZones({MakeZone(20, 40, "A"), MakeZone(60, 70, "B")});
  ZoneTrack second(QStringLiteral("Seal"));
  second.SetZones({MakeZone(-50, 0, "Above", Qt::blue)});
  zone_tracks_ = {first, second};
  auto view = MakeView(100, 101);
  // One column per zone track; the depth interval has no effect on the count.
  EXPECT_EQ(view->CountNumberOfZoneColumns(), 2);
  Paint(*view);
  // Box lookup uses the blocks recorded by the last paint, so Paint must come first; at a width of
  // 100, two columns give x from 1 and from 50, each 48 wide.
  ZoneBoundingBox const* a = view->FineZoneBoundingBox(10, 30);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->rectangle.left(), 1);
  EXPECT_EQ(a->rectangle.width(), 48);
  EXPECT_EQ(a->zone_name, "A");
  // A zone ending exactly at the view's top row is drawn and can be hovered.
  ZoneBoundingBox const* above = view->FineZoneBoundingBox(60, 0);
  ASSERT_NE(above, nullptr);
  EXPECT_EQ(above->rectangle.left(), 50);
  EXPECT_EQ(above->rectangle.width(), 48);
  EXPECT_EQ(above->column_label, "Seal");

  // Zone A ends at row 40: 5 rows below hovers it, 10 rows do not.
  SendZoneMouse(*view, QEvent::MouseMove, 10, 45);
  ASSERT_NE(view->GetHoveredBox(), nullptr);
  EXPECT_EQ(view->GetHoveredBox()->zone_name, "A");
  EXPECT_TRUE(Status(*view, 45).startsWith("[Reservoir] - A     MD[20 - 40]m"));
  SendZoneMouse(*view, QEvent::MouseMove, 10, 50);
  EXPECT_EQ(view->GetHoveredBox(), nullptr);
  EXPECT_EQ(Status(*view, 50), "No zone");
}

// Two stations with zero angles make a vertical well, so TVD equals MD and the status shows 30 -
// 50 for both.
TEST_F(ZoneViewTest, PerforationStatusAndClick)
{
  std::vector<DirectionalSurveyItem> stations{{Depth(0), 0.f, 0.f}, {Depth(2000), 0.f, 0.f}};
  survey_ = DirectionalSurveyData(stations, DirectionalSurveyTieInData{});
  perforations_ = {MakeZone(30, 50, "P1")};
  interpretation_ = {MakeZone(60, 80, "I1")};
  auto view = MakeView(100, 101);
  // The perforation list and the interpretation list each add a column, even with no zone tracks.
  EXPECT_EQ(view->CountNumberOfZoneColumns(), 2);
  Paint(*view);
  SendZoneMouse(*view, QEvent::MouseMove, 10, 40);
  EXPECT_EQ(Status(*view, 40), "[Perforation] - P1     MD[30 - 50]m  /  TVD[30 - 50]m");
  // The click is checked only after press and release at the same point; the signal carries the
  // depth interval and the label.
  QSignalSpy clicked(view.get(), &ZoneView::ZoneClicked_Signal);
  SendZoneMouse(*view, QEvent::MouseButtonPress, 10, 40);
  SendZoneMouse(*view, QEvent::MouseButtonRelease, 10, 40);
  ASSERT_EQ(clicked.count(), 1);
  auto const interval = clicked.at(0).at(0).value<GenericInterval<Depth>>();
  EXPECT_EQ(interval.top.GetValue_metric(), 30.0);
  EXPECT_EQ(interval.bottom.GetValue_metric(), 50.0);
  EXPECT_EQ(clicked.at(0).at(1).toString(), "[Perforation] - P1");

  SendZoneMouse(*view, QEvent::MouseMove, 60, 70);
  EXPECT_TRUE(Status(*view, 70).startsWith("[Interpretation] - I1"));
  // Leaving the widget clears the hover, so the status falls back to "No zone" at a row that was
  // inside I1.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view.get(), &leave);
  EXPECT_EQ(Status(*view, 70), "No zone");
}

TEST_F(ZoneViewTest, HoverSurvivesRedrawAndPrinting)
{
  perforations_ = {MakeZone(10, 30, "P1"), MakeZone(60, 90, "P2")};
  auto view = MakeView(100, 101);
  Paint(*view);
  SendZoneMouse(*view, QEvent::MouseMove, 50, 70);
  ASSERT_NE(view->GetHoveredBox(), nullptr);
  // A forced redraw rebuilds the screen blocks, but hover must still point at P2 afterwards.
  view->ForceRedraw();
  QImage const image = Paint(*view);
  ASSERT_NE(view->GetHoveredBox(), nullptr);
  EXPECT_EQ(view->GetHoveredBox()->zone_name, "P2");
  // The outline is drawn in translucent orange over the block's edge.
  EXPECT_NE(image.pixelColor(view->GetHoveredBox()->rectangle.left(), 75), QColor(Qt::red));
  // Moving one row within the same block keeps the same hovered zone.
  SendZoneMouse(*view, QEvent::MouseMove, 50, 71);
  EXPECT_EQ(view->GetHoveredBox()->zone_name, "P2");

  // A printed page of 2000 rows keeps its own blocks.
  QImage page(100, 2000, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    view->RenderToPainter(painter, Range(0, 100), 300);
  }
  // The test expects page row 1500 to fall inside P2's red block, which spans depths 60 to 90.
  EXPECT_EQ(page.pixelColor(50, 1500), QColor(Qt::red));
  // Hover after printing still uses the screen blocks: row 20 lies in P1 (10 to 30).
  SendZoneMouse(*view, QEvent::MouseMove, 50, 20);
  ASSERT_NE(view->GetHoveredBox(), nullptr);
  EXPECT_EQ(view->GetHoveredBox()->zone_name, "P1");
}

TEST_F(ZoneViewTest, NarrowTrackHasNoColumns)
{
  ZoneTrack one(QStringLiteral("One"));
  one.SetZones({MakeZone(0, 100, "A")});
  // A track with zones plus an empty track, squeezed to 1 pixel wide, yields no usable column, so
  // hover finds nothing.
  zone_tracks_ = {one, ZoneTrack(QStringLiteral("Two"))};
  auto view = MakeView(1, 101);
  Paint(*view);
  EXPECT_EQ(view->FindZoneColumn(0), -1);
  SendZoneMouse(*view, QEvent::MouseMove, 0, 50);
  EXPECT_EQ(view->GetHoveredBox(), nullptr);
  EXPECT_EQ(Status(*view, 50), "No zone");
}

}  // namespace
