/*
 * Checks the undo history of a column window: each test drives zooms, shift and stretch commands,
 * batches and disable tokens through an UndoRedo built over the fixture's window, then compares
 * the view depth, undo and redo availability, and the signals the window emitted. The fixture
 * collects every undo/redo status pair and every applied shift in metres, in emission order, so
 * tests read the last status or the whole shift sequence.
 */
#include "display/column/UndoRedo.h"

#include "ColumnWindowFixture.h"

#include <thread>
#include <utility>
#include <vector>

namespace {

class UndoRedoTest : public ColumnWindowTest
{
protected:
  // The base SetUp must run first, since the history and the connections need the window it
  // creates.
  void SetUp() override
  {
    ColumnWindowTest::SetUp();
    history_ = std::make_unique<UndoRedo>(column_window_.get());
    QObject::connect(column_window_.get(), &ColumnWindow::UpdateUndoRedoStatus_Signal,
                     [this](bool undo, bool redo) { statuses_.emplace_back(undo, redo); });
    QObject::connect(column_window_.get(), &ColumnWindow::ApplyShift_Signal,
                     [this](DataChannelIdentifier const&, Depth const& shift) { shifts_.push_back(shift.GetValue_metric()); });
  }

  // A zoom as the column window makes it: change the view, then record it.
  void Zoom(double top, double bottom)
  {
    // The old interval must be read before the view changes, or the command would record the new
    // range as its undo target.
    GenericInterval<Depth> const old = column_window_->GetViewDepth();
    column_window_->SetVisibleDepthInterval(Range(top, bottom));
    history_->InsertVerticalZoomCommand(column_window_.get(), old, Range(top, bottom));
  }

  // Undoes everything, so afterwards the history sits at its start with all steps redoable.
  int CountUndoSteps()
  {
    int steps = 0;
    while (history_->UndoAvailable()) {
      history_->Undo();
      ++steps;
    }
    return steps;
  }

  std::unique_ptr<UndoRedo> history_;
  std::vector<std::pair<bool, bool>> statuses_;
  std::vector<double> shifts_;
  DataChannelIdentifier const channel_{0, "abc", 1};
};

TEST_F(UndoRedoTest, SeedStartsOverTheDefaultTotalRange)
{
  EXPECT_EQ(column_window_->GetTotalDisplayedInterval(), Range(0, 5000));
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));

  SettingsSingleton::Instance()->SetMetricDepth(false);
  auto feet = well_.MakeColumnWindow();
  // In feet the default bottom of 15000 becomes 15000 × 0.3048 ≈ 4572 m, and the view again covers
  // the whole range.
  EXPECT_NEAR(feet->GetTotalDisplayedInterval().bottom.GetValue_metric(), 15000 * 0.30480000376701355, 1e-9);
  EXPECT_EQ(feet->GetTotalDisplayedInterval(), feet->GetViewDepth());
}

TEST_F(UndoRedoTest, ZoomsAreUndoneAndRedoneInOrder)
{
  Zoom(1000, 2000);
  Zoom(1250, 1750);
  history_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1000, 2000));
  history_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
  // Both zooms undone: nothing left to undo, both redoable, as the last status reports.
  EXPECT_EQ(statuses_.back(), std::make_pair(false, true));

  history_->Redo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1000, 2000));
  history_->Redo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1250, 1750));
  EXPECT_EQ(statuses_.back(), std::make_pair(true, false));

  // A new change after an undo forgets what could be redone.
  history_->Undo();
  Zoom(1400, 1600);
  EXPECT_EQ(statuses_.back(), std::make_pair(true, false));
  EXPECT_FALSE(history_->RedoAvailable());
}

TEST_F(UndoRedoTest, NothingToUndoOrRedoEmitsNothing)
{
  history_->Undo();
  history_->Redo();
  column_window_->Undo();
  column_window_->Redo();
  EXPECT_TRUE(statuses_.empty());
}

TEST_F(UndoRedoTest, ShiftBatchIsOneStep)
{
  history_->StartBatch();
  for (double shift : {1.0, 2.0, -0.5})
    history_->InsertShiftCommand(column_window_.get(), channel_, Depth(shift));
  history_->StopBatch();

  history_->Undo();
  // One undo reverts the whole batch, emitting the shifts negated and in reverse order: 1, 2, -0.5
  // become 0.5, -2, -1.
  EXPECT_EQ(shifts_, (std::vector<double>{0.5, -2.0, -1.0}));
  EXPECT_FALSE(history_->UndoAvailable());
  shifts_.clear();
  history_->Redo();
  EXPECT_EQ(shifts_, (std::vector<double>{1.0, 2.0, -0.5}));
  EXPECT_FALSE(history_->RedoAvailable());
}

TEST_F(UndoRedoTest, StretchUndoSwapsFromAndTo)
{
  std::vector<std::vector<double>> stretches;
  QObject::connect(column_window_.get(), &ColumnWindow::ApplyStretch_Signal,
                   [&](DataChannelIdentifier const& channel, Depth const& from, Depth const& to, Depth const& anchor) {
                     EXPECT_EQ(channel, channel_);
                     stretches.push_back({from.GetValue_metric(), to.GetValue_metric(), anchor.GetValue_metric()});
                   });
  history_->InsertStretchCommand(column_window_.get(), channel_, Depth(1000), Depth(1010), Depth(900));
  history_->Undo();
  history_->Redo();
  // Undo emits the stretch with from and to swapped and the anchor kept; redo emits the original
  // order.
  EXPECT_EQ(stretches, (std::vector<std::vector<double>>{{1010, 1000, 900}, {1000, 1010, 900}}));
}

TEST_F(UndoRedoTest, TokenCopySuspendsRecording)
{
  Zoom(1000, 2000);
  {
    DisableToken job = history_->GetDisableToken();
    Zoom(1200, 1800);
    history_->StartBatch();
    history_->InsertShiftCommand(column_window_.get(), channel_, Depth(1.0));
    history_->StopBatch();
    // Undo still works while suspended: the zoom to 1000-2000, recorded before the token, is
    // undone, while the zoom and batch made under the token left no step.
    history_->Undo();
    EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
    EXPECT_TRUE(history_->RedoAvailable());
  }
  history_->Redo();
  Zoom(1300, 1700);
  EXPECT_EQ(CountUndoSteps(), 2);

  // While a copy lives nothing is recorded; destroyed on another thread, it
  // gives recording back.
  auto job = std::make_unique<DisableToken>(history_->GetDisableToken());
  Zoom(1200, 1800);
  EXPECT_FALSE(history_->UndoAvailable());
  // The token is moved into the thread's lambda and destroyed there, so recording is given back
  // from off the test thread.
  std::thread worker([moved = std::move(job)]() mutable { moved.reset(); });
  worker.join();
  // Recording is back: only this zoom is a step, since the zoom to 1200-1800 was made while
  // suspended.
  Zoom(1000, 1100);
  EXPECT_EQ(CountUndoSteps(), 1);
}

TEST_F(UndoRedoTest, BatchOpenedWhileSuspendedIsNotRecordedLater)
{
  Zoom(1000, 4000);
  Zoom(1100, 3900);
  Zoom(1200, 3800);
  auto job = std::make_unique<DisableToken>(history_->GetDisableToken());
  history_->StartBatch();
  job.reset();
  Zoom(1300, 3700);
  Zoom(1400, 3600);
  history_->StopBatch();

  history_->Undo();
  // The batch opened while suspended grouped nothing: one undo reverts only the last zoom, and
  // five steps exist, the three earlier zooms plus the two later ones.
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1300, 3700));
  EXPECT_EQ(CountUndoSteps() + 1, 5);
}

TEST_F(UndoRedoTest, BatchClosedWhileSuspendedIsDropped)
{
  Zoom(1000, 4000);
  history_->StartBatch();
  auto job = std::make_unique<DisableToken>(history_->GetDisableToken());
  history_->StopBatch();
  job.reset();
  history_->StopBatch();
  // Neither StopBatch leaves a step, so the single undo reverts the only zoom.
  history_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
  EXPECT_FALSE(history_->UndoAvailable());
}

TEST_F(UndoRedoTest, EmptyBatchIsAStepThatChangesNothing)
{
  Zoom(1000, 4000);
  history_->StartBatch();
  history_->StopBatch();
  history_->Undo();
  // The empty batch is undone without changing the view, and the zoom behind it is still undoable.
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1000, 4000));
  EXPECT_TRUE(history_->UndoAvailable());
}

TEST_F(UndoRedoTest, SeedRelaysCursorAndHeight)
{
  std::vector<std::pair<double, QString>> reports;
  QObject::connect(column_window_.get(), &ColumnWindow::UpdateStatusBar_Signal,
                   [&](Depth const& depth, QString const& text) { reports.emplace_back(depth.GetValue_metric(), text); });
  column_window_->MoveCursors(12, Depth(1234.5), "GR 10");
  column_window_->RemoveCursors();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], std::make_pair(1234.5, QString("GR 10")));
  // RemoveCursors reports a NaN depth with empty text.
  EXPECT_TRUE(std::isnan(reports[1].first));
  EXPECT_TRUE(reports[1].second.isEmpty());

  column_window_->OnVisibleHeightChanged(480);
  EXPECT_EQ(column_window_->GetBaseViewWidgetParameters()->GetVisibleHeightPixels(), 480);
}

}  // namespace
