// The well-sketch track in a real column window: its depth interval, hovering
// and the status text, clicks, the zoom mode, re-rendering and the PDF path.
#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/ColumnWindowFixture.h"
#include "display/column/ScrollAreaWrapper.h"
#include "display/column/MyAbstractScrollArea.h"
#include "well/ColorScheme.h"
#include "well/ComponentInfoOverlay.h"
#include "well/WellSketchView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

PipeComponent SketchJoint(double length, double od, double id, float weight, QString const& description)
{
  // One joint of the given length. The string depth passed alongside it decides where the joint
  // sits.
  return PipeComponent(Diameter(od), Diameter(id), weight, Length(length), description);
}

class WellSketchViewTest : public ColumnWindowTest
{
protected:
  void SetUp() override
  {
    // The string is stored before the base SetUp runs, so the column window built there starts
    // with this well data.
    well_.pipeStrings.SetPipeStringVector(
      {PipeString("Production", Depth(3000), false,
                  {SketchJoint(1000, 7, 6.184, 26.f, "7in casing"), SketchJoint(1000, 7, 6.184, 26.f, "lower")})});
    ColumnWindowTest::SetUp();
  }

  WellSketchView* View() const
  {
    // Returns null if there is no track with this title, or if its view widget is not a
    // WellSketchView.
    BaseCombinedViewWidget* frame = column_window_->FindCombinedViewWidget("Well Sketch");
    return frame ? qobject_cast<WellSketchView*>(frame->GetBaseViewWidget()) : nullptr;
  }

  void Show()
  {
    // The scroll area is sized, shown and waited on until it is exposed. The window then learns
    // the view's height and the 0..3000 interval, and a forced redraw plus an event pass fill the
    // boxes before any probe runs.
    QAbstractScrollArea* area = column_window_->GetScrollAreaWrapper()->GetScrollArea();
    area->resize(600, 500);
    area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    column_window_->FindCombinedViewWidget("Well Sketch")->show();
    column_window_->OnVisibleHeightChanged(View()->height());
    column_window_->SetVisibleDepthInterval(Range(0, 3000));
    View()->ForceRedraw();
    QApplication::processEvents();
    View()->repaint();
  }

  // The middle of the first box that holds the given depth interval.
  QPoint BoxCentre(double top, double bottom) const
  {
    // Matches the depth interval exactly and returns the first hit, which is the left box of the
    // pair.
    for (WellComponentBoundingBox const& box : View()->GetRectangleBoxes())
      if (box.depth == Range(top, bottom))
        return box.rect.center();
    // A missing box is recorded as a non-fatal failure, and the returned point is (0, 0).
    ADD_FAILURE() << "no box";
    return {};
  }
};

}  // namespace

TEST_F(WellSketchViewTest, TrackKindAndDepthInterval)
{
  WellSketchView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->objectName(), "VIEW_WIDGET_WELL_SKETCH_VIEW");
  EXPECT_EQ(view->GetDescription(), "Well Sketch");
  ASSERT_TRUE(view->GetDepthInterval().has_value());
  // The interval runs from the top of the stacked joints (3000 − 2000 = 1000) to the string depth.
  EXPECT_EQ(*view->GetDepthInterval(), Range(1000, 3000));
  EXPECT_EQ(*column_window_->FindCombinedViewWidget("Well Sketch")->GetDepthInterval(), Range(1000, 3000));

  WellData empty;
  auto window = empty.MakeColumnWindow(1);
  auto* frame = window->FindCombinedViewWidget("Well Sketch");
  // A well with no pipe strings gives the sketch track no depth interval.
  EXPECT_FALSE(frame->GetDepthInterval().has_value());
}

TEST_F(WellSketchViewTest, HoverNamesTheItemAndAClickReportsIt)
{
  Show();
  WellSketchView* view = View();
  ASSERT_FALSE(view->GetRectangleBoxes().empty());
  QSignalSpy status(column_window_.get(), &ColumnWindow::UpdateStatusBar_Signal);
  QSignalSpy clicked(view, &WellSketchView::WellComponentClicked_Signal);

  QPoint const item = BoxCentre(1000, 2000);
  // The left edge of the first box, on the item's row, is sampled before and after hovering to
  // detect the outline.
  QPoint const edge(view->GetRectangleBoxes().front().rect.left(), item.y());
  QColor const plain = view->grab().toImage().pixelColor(edge);
  QTest::mouseMove(view, item);
  // The hovered item is outlined over the cached picture.
  EXPECT_NE(view->grab().toImage().pixelColor(edge), plain);
  ASSERT_FALSE(status.isEmpty());
  // The second signal argument is the status text, which is the component description followed by
  // its MD range.
  EXPECT_EQ(status.last().at(1).toString(), "7in casing     MD[1000 - 2000]m");

  // A right-button release over a box emits one click. The click carries the component's depth
  // interval and its full details text.
  QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, item);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).value<GenericInterval<Depth>>(), Range(1000, 2000));
  EXPECT_EQ(clicked.at(0).at(1).toString(),
            "[Production] - 7in casing  OD: 7.000in,  ID: 6.184in (3.092in radius),  26.0ppf, Wall Thickness: 0.408in");
  // The click put the component overlay over the tracks; it takes the mouse
  // until it is closed.
  int overlays = 0;
  // The overlay is searched for among the scroll area's children and closed, so that later mouse
  // events reach the view again.
  for (QWidget* child : column_window_->GetScrollAreaWrapper()->GetScrollArea()->findChildren<QWidget*>())
    if (auto* overlay = dynamic_cast<ComponentInfoOverlay*>(child))
    {
      ++overlays;
      overlay->close();
    }
  EXPECT_EQ(overlays, 1);
  QApplication::processEvents();

  // Over the axis there is nothing.
  QTest::mouseMove(view, QPoint(view->width() / 2, item.y()));
  // At the view's centre no box is hit, so the status falls back to the track's name and a release
  // there emits no click.
  EXPECT_EQ(status.last().at(1).toString(), "Well Sketch");
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() / 2, item.y()));
  EXPECT_EQ(clicked.count(), 1);

  // In vertical-zoom mode the hover is not followed.
  column_window_->ZoomVerticalIntervalToggled(true);
  QTest::mouseMove(view, item);
  EXPECT_EQ(status.last().at(1).toString(), "Well Sketch");
  column_window_->ZoomVerticalIntervalToggled(false);
}

TEST_F(WellSketchViewTest, ResizeRerendersAndThePdfPathKeepsTheScreenBoxes)
{
  Show();
  WellSketchView* view = View();
  QPoint const item = BoxCentre(1000, 2000);
  QRect const before = view->GetRectangleBoxes().front().rect;

  QTest::mouseMove(view, item);
  view->repaint();
  // Hovering and repainting keep the cached box geometry unchanged.
  EXPECT_EQ(view->GetRectangleBoxes().front().rect, before);

  QImage page(1000, 3000, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    ColorScheme scheme;
    // Rendering to a 300-dpi page must not replace the boxes that were computed for the screen.
    view->RenderToPainter(painter, Range(0, 3000), 300, 300, scheme);
  }
  EXPECT_EQ(view->GetRectangleBoxes().front().rect, before);
  QSignalSpy status(column_window_.get(), &ColumnWindow::UpdateStatusBar_Signal);
  // The point is one pixel away from the earlier hover, so the move arrives at a new position
  // while still inside the same box.
  QTest::mouseMove(view, item + QPoint(0, 1));
  ASSERT_FALSE(status.isEmpty());
  EXPECT_EQ(status.last().at(1).toString(), "7in casing     MD[1000 - 2000]m");

  column_window_->GetScrollAreaWrapper()->GetScrollArea()->resize(900, 500);
  QApplication::processEvents();
  view->repaint();
  // A wider scroll area changes the geometry of the rendered boxes.
  EXPECT_NE(view->GetRectangleBoxes().front().rect, before);
}
