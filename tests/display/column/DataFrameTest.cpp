/*
 * Tests one automatic track frame on its own, built around a small three-sample pass shown in
 * green, outside any track layout. The frame starts hidden and empty until a channel is assigned.
 * Its context menu, opened from the view or the scale header, reads and flips the view's marker
 * and baseline flags. The scale dialog writes a new scale only on Ok or Apply. Rendering into an
 * image paints grid and curve pixels. Modal dialogs and popup menus are driven from a zero-delay
 * timer that fires inside their own event loop.
 */
#include "display/column/AutomaticCombinedViewWidget.h"
#include "display/column/BaseScaleView.h"
#include "display/views/AutomaticDataView.h"
#include "viewconfig/BaseScaleDialog.h"

#include "ColumnWindowFixture.h"
#include "display/views/ChannelFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class DataFrameTest : public ColumnWindowTest
{
protected:
  void SetUp() override
  {
    ColumnWindowTest::SetUp();
    // Samples 10, 30 and 20 spread over 0 to 100 m; channel 1 of this pass is the curve the tests
    // assign.
    pass_ = MakePass({10, 30, 20}, 0, 100, false, QPen(Qt::green));
    frame_ = std::make_unique<AutomaticCombinedViewWidget>(nullptr, column_window_.get(), "GR",
                                                           column_window_->GetBaseViewWidgetParameters(), pass_,
                                                           well_.markersA, well_.markersB, well_.surveyData);
  }

  AutomaticDataView& View() { return *frame_->GetAutomaticDataView(); }

  // Runs the action while the next modal dialog or popup menu is open.
  static void WhenOpen(std::function<void()> action)
  {
    // A zero-delay timer fires only once control is back in an event loop, which here is the loop
    // of the menu or dialog the caller opens next; the action is copied into the timer.
    QTimer::singleShot(0, [action] { action(); });
  }

  std::shared_ptr<DepthLogPass> pass_;
  std::unique_ptr<AutomaticCombinedViewWidget> frame_;
};

// Returns the first action whose text matches exactly, or null, so a missing entry fails on the
// caller's ASSERT or crashes on the dereference.
QAction* FindAction(QMenu* menu, QString const& text)
{
  for (QAction* action : menu->actions()) {
    if (action->text() == text)
      return action;
  }
  return nullptr;
}

TEST_F(DataFrameTest, FrameIsHiddenWithoutCurvesHasNoDepthInterval)
{
  EXPECT_TRUE(frame_->isHidden());
  EXPECT_EQ(frame_->objectName(), QString("COMBINED_VIEW_WIDGET_OBJECT_NAME"));
  EXPECT_EQ(frame_->GetBaseViewWidgetObjectName(), QString("VIEW_WIDGET_AUTOMATIC_DATAVIEW"));
  EXPECT_FALSE(frame_->GetDepthInterval().has_value());
  // The frame gains a depth interval only once a channel is assigned: bottom 100 from the pass,
  // and one scale in the header.
  View().AssignDepthDataChannel(pass_->GetDataChannel(1));
  ASSERT_TRUE(frame_->GetDepthInterval().has_value());
  EXPECT_EQ(frame_->GetDepthInterval()->bottom.GetValue_metric(), 100);
  EXPECT_EQ(frame_->GetBaseScaleView()->GetScaleCount(), 1);
}

TEST_F(DataFrameTest, MenuFromViewAndHeaderShowsAndSetsTheFlags)
{
  View().AssignDepthDataChannel(pass_->GetDataChannel(1));
  // The same checks run from the view and from the scale header; the end of each pass puts the
  // flags back, so both start alike.
  for (QWidget* origin : {static_cast<QWidget*>(&View()), static_cast<QWidget*>(frame_->GetBaseScaleView())}) {
    std::vector<QString> entries;
    // The initial values are the opposite of what is expected, so a menu that never opens makes
    // the checks fail.
    bool aChecked = true;
    bool bChecked = true;
    bool baselineChecked = false;
    WhenOpen([&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions())
        entries.push_back(action->text());
      QAction* markers = FindAction(menu, "Markers");
      ASSERT_NE(markers, nullptr);
      ASSERT_NE(markers->menu(), nullptr);
      aChecked = FindAction(markers->menu(), "A")->isChecked();
      bChecked = FindAction(markers->menu(), "B")->isChecked();
      baselineChecked = FindAction(menu, "Show Baseline")->isChecked();
      FindAction(markers->menu(), "A")->trigger();
      FindAction(menu, "Show Baseline")->trigger();
      menu->close();
    });
    // Emitting the signal opens the menu, and the call blocks until the timer's action closes it.
    emit origin->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(entries, (std::vector<QString>{"Horizontal Scales", "Markers", "Show Baseline"}));
    EXPECT_FALSE(aChecked);
    EXPECT_FALSE(bChecked);
    EXPECT_TRUE(baselineChecked);
    // Triggering the entries flipped both flags: markers A turned on and the baseline turned off.
    EXPECT_TRUE(View().GetShowMarkersA());
    EXPECT_FALSE(View().GetShowBaseline());
    View().SetShowMarkersA(false);
    View().SetShowBaseline(true);
  }
}

TEST_F(DataFrameTest, ScaleDialogWritesOnOkAndApplyOnly)
{
  View().AssignDepthDataChannel(pass_->GetDataChannel(1));
  Interval const initial = View().GetSharedScale();
  struct Case
  {
    QDialogButtonBox::StandardButton button;
    Interval expected;
  };
  // Cancel must leave the scale that was there before; Ok must write the typed 10 to 20.
  for (Case const& c : {Case{QDialogButtonBox::Cancel, initial}, Case{QDialogButtonBox::Ok, Interval(10, 20)}}) {
    WhenOpen([&] {
      auto* dialog = qobject_cast<BaseScaleDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QString("Scales Dialog"));
      auto* left = dialog->findChild<QLineEdit*>("min_le");
      auto* right = dialog->findChild<QLineEdit*>("max_le");
      ASSERT_NE(left, nullptr);
      ASSERT_NE(right, nullptr);
      // Selecting all first makes the typed digits replace the dialog's current text instead of
      // adding to it.
      left->selectAll();
      QTest::keyClicks(left, "10");
      right->selectAll();
      QTest::keyClicks(right, "20");
      dialog->GetButtonBox()->button(c.button)->click();
    });
    // Opens the modal dialog and returns once the timer's action has clicked a button.
    frame_->OnShowScaleMenu();
    EXPECT_EQ(View().GetSharedScale(), c.expected);
  }
}

TEST_F(DataFrameTest, EqualLeftAndRightDisableOkAndApply)
{
  View().AssignDepthDataChannel(pass_->GetDataChannel(1));
  BaseScaleDialog dialog(frame_.get(), frame_.get());
  auto* left = dialog.findChild<QLineEdit*>("min_le");
  auto* right = dialog.findChild<QLineEdit*>("max_le");
  QPushButton* ok = dialog.GetButtonBox()->button(QDialogButtonBox::Ok);
  QPushButton* apply = dialog.GetButtonBox()->button(QDialogButtonBox::Apply);
  left->selectAll();
  QTest::keyClicks(left, "10");
  right->selectAll();
  QTest::keyClicks(right, "10");
  // A left value equal to the right one disables both Ok and Apply.
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_FALSE(apply->isEnabled());
  right->selectAll();
  QTest::keyClicks(right, "20");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_TRUE(apply->isEnabled());
  // Merely typing valid values writes nothing; only Apply writes them to the view.
  EXPECT_NE(View().GetSharedScale(), Interval(10, 20));
  apply->click();
  EXPECT_EQ(View().GetSharedScale(), Interval(10, 20));
}

TEST_F(DataFrameTest, PrintedBodyHasGridAndCurve)
{
  View().AssignDepthDataChannel(pass_->GetDataChannel(1));
  // A 0-40 scale keeps all three samples (10 to 30) inside the track width.
  View().SetScales(DataChannelIdentifier(), Interval(0, 40));
  // 101 rows for 0-100 m, so each metre gets about one row.
  QImage image(200, 101, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  frame_->RenderDataview(painter, GenericInterval<Depth>(Depth(0), Depth(100)), 96, 96, 0, 50);
  painter.end();
  int grid = 0;
  int curve = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QColor const c = image.pixelColor(x, y);
      grid += c == QColor(Qt::darkGray) ? 1 : 0;
      curve += c == QColor(Qt::green) ? 1 : 0;
    }
  }
  // Grid lines are dark grey and the curve is the pass's green, so counting those colours tells
  // whether each was drawn.
  EXPECT_GT(grid, 200);
  EXPECT_GT(curve, 100);
  // The minor lines are dash-dot-dot: a row of one shows gaps.
  int const minorRow = BaseViewWidget::ConvertDepthToYValue(Depth(5), 101, GenericInterval<Depth>(Depth(0), Depth(100)));
  int gaps = 0;
  // Only the first 30 pixels of the row are looked at; some white among them, but not all, means
  // the line is broken, not solid and not missing.
  for (int x = 0; x < 30; ++x)
    gaps += image.pixelColor(x, minorRow) == QColor(Qt::white) ? 1 : 0;
  EXPECT_GT(gaps, 0);
  EXPECT_LT(gaps, 30);
}

}  // namespace
