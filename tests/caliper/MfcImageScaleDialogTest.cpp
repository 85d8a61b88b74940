// The caliper track's colour-scale dialog on real caliper tracks of a column
// window: what it opens on, Apply / OK / Cancel, the two fits, and tracks that
// have no rows, no 3D window or missing readings.
#include "CaliperTestSupport.h"
#include "display/column/ColumnTestSupport.h"

#include "caliper/MFC_3D_Window.h"
#include "caliper/MFCaliperDataView.h"
#include "caliper/MfcCombinedViewWidget.h"
#include "caliper/MfcImageScaleDialog.h"
#include "display/column/MyAbstractScrollArea.h"
#include "display/column/ScrollAreaWrapper.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"
#include "viewconfig/StepChart.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

using namespace calitest;

namespace {

// The text of the box a track shows when its file has too few fingers for a 3D window; the
// 23-finger test expects exactly one such box.
QString const kInsufficient = QStringLiteral("Insufficient number of fingers in file. 3D-view not shown");

// Builds caliper tracks in the ColumnFixture's column window from LAS files written into dir_,
// then draws them and drives their scale dialog the way a user would.
class MfcImageScaleDialogTest : public ColumnFixture
{
protected:
  void SetUp() override
  {
    ColumnFixture::SetUp();
    ASSERT_TRUE(dir_.isValid());
    // A fixed screen size for code that sizes windows from it, so results do not follow the host
    // display.
    Corevantis::available_screen_size_pixels = QSize(1600, 1000);
  }

  void TearDown() override
  {
    // A colour-map worker stopped with its track deletes itself through the
    // event loop.
    column_window_.reset();
    // The reset comes before the wait, so those deletions run here rather than after ColumnFixture
    // has torn down.
    QTest::qWait(20);
    ColumnFixture::TearDown();
  }

  // A caliper track "FING" over the curves, made as a project restore makes
  // it (NaN: the track's initial colour scale). Message boxes the track shows
  // are counted and closed.
  MfcCombinedViewWidget* MakeTrack(std::vector<FixtureCurve> const& curves, int rows = 400)
  {
    // The counter gives each track a new file: fing1.las, fing2.las and so on.
    QString const path = WriteCaliperLas(dir_, QStringLiteral("fing%1.las").arg(++files_), curves, rows);
    // The container hands out a weak pointer; locking it into pass_ keeps the pass alive while the
    // track holds its raw pointer.
    pass_ = container_.GetDepthLogPass(Load(path)).lock();
    EXPECT_TRUE(pass_);
    if (!pass_)
      return nullptr;
    // Started before the track is made, because creation can raise a modal box that would
    // otherwise block CreateMFCView.
    CloseBoxesFor(2000);
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // A null result records a failure here, and the tests then stop at their own ASSERT_NE.
    auto* frame = dynamic_cast<MfcCombinedViewWidget*>(
      column_window_->CreateMFCView(QStringLiteral("FING[MFC]"), pass_.get(), QStringLiteral("FING"), well_.markersA,
                                    well_.markersB, well_.pipeStrings, nan, nan));
    EXPECT_NE(frame, nullptr);
    return frame;
  }

  // Closes every message box that appears within the time, noting its text.
  void CloseBoxesFor(int milliseconds)
  {
    // Parented to the column window, so it goes with it. Every 5 ms it accepts the active modal
    // message box, if any, and records its text, until deleteLater ends it after the given time.
    auto* timer = new QTimer(column_window_.get());
    QObject::connect(timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        boxes_ << box->text();
        box->accept();
      }
    });
    timer->start(5);
    QTimer::singleShot(milliseconds, timer, &QObject::deleteLater);
  }

  // Shows the column window and waits until the track has drawn its rows.
  void Draw(MfcCombinedViewWidget* frame)
  {
    QWidget* area = Wrapper()->GetScrollArea();
    area->resize(900, 500);
    area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    MFCaliperDataView* view = frame->GetMFCaliperDataView();
    view->ForceRedraw();
    view->repaint();
    // Waits up to 30 s for the first finger's rows, then for the colour-map thread to finish, so
    // later reads of rows and scales do not overlap the worker; processEvents then runs what is
    // pending.
    ASSERT_TRUE(QTest::qWaitFor(
      [view] { return !view->GetRowValues()->empty() && !view->GetRowValues()->front().empty(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->GetColorMapThread() == nullptr; }, 30000));
    QApplication::processEvents();
  }

  static void Type(QLineEdit* edit, QString const& text)
  {
    // Select-all then Delete empties the edit, and the new text goes in as key presses, as a user
    // types. Empty text leaves the edit blank, which is how a test enters a non-number.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty())
      QTest::keyClicks(edit, text);
  }

  // Finds a push button by its label among all the dialog's children; when none matches it records
  // a failure and returns null.
  static QPushButton* Button(QWidget* dialog, QString const& text)
  {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text)
        return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }

  static QPushButton* Box(MfcImageScaleDialog const& dialog, QDialogButtonBox::StandardButton which)
  {
    return dialog.GetButtonBox()->button(which);
  }

  // Makes count inch curves from FING01 upward. The callback gets the finger from zero and the
  // row, and is copied into each curve's lambda so it outlives this call.
  static std::vector<FixtureCurve> Fingers(int count, std::function<double(int finger, int row)> const& value)
  {
    std::vector<FixtureCurve> curves;
    for (int n = 1; n <= count; ++n)
      curves.push_back({QStringLiteral("FING%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("in"),
                        [value, n](int row) { return value(n - 1, row); }});
    return curves;
  }

  // Holds the written LAS files for the whole test.
  QTemporaryDir dir_;
  int files_ = 0;
  std::shared_ptr<DepthLogPass const> pass_;
  // Texts of the message boxes CloseBoxesFor accepted, in order.
  QStringList boxes_;
};

// Fingers 0-19 read 1.9 to 2.1, fingers 20-39 read 2.0 to 2.4 along the pass.
std::vector<FixtureCurve> SpreadFingers()
{
  std::vector<FixtureCurve> curves;
  for (int n = 1; n <= 40; ++n)
    curves.push_back({QStringLiteral("FING%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("in"),
                      [n](int row) { return n <= 20 ? 1.9 + 0.2 * (row % 11) / 10.0 : 2.0 + 0.4 * (row % 11) / 10.0; }});
  return curves;
}

TEST_F(MfcImageScaleDialogTest, OpensOnTheTrackScaleOverAHistogramOfTheRowsOnScreen)
{
  MfcCombinedViewWidget* frame = MakeTrack(SpreadFingers());
  ASSERT_NE(frame, nullptr);
  Draw(frame);
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  // Centre 2.0 and variation 0.5, which the dialog shows as the edges 1.5 and 2.5 and draws as the
  // chart's band.
  view->SetColormapScales(2.0, 0.5);

  MfcImageScaleDialog dialog(frame, frame, view);
  EXPECT_EQ(dialog.windowTitle(), "Scales Dialog");
  EXPECT_EQ(dialog.GetScaleWidget()->GetLeftEdit()->text(), "1.5");
  EXPECT_EQ(dialog.GetScaleWidget()->GetRightEdit()->text(), "2.5");
  EXPECT_FLOAT_EQ(dialog.GetChart()->GetOverlayLow(), 1.5f);
  EXPECT_FLOAT_EQ(dialog.GetChart()->GetOverlayHigh(), 2.5f);

  // 50 bins over the range of all fingers' rows, holding every row value.
  MfcHistogram const histogram = view->CalculateImageHistogram(50);
  ASSERT_EQ(histogram.centres.size(), 50u);
  std::size_t const rows = view->GetRowValues()->front().size();
  // All 40 fingers count, giving 40 times the rows on screen.
  EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), std::size_t{0}), 40 * rows);
  EXPECT_NEAR(histogram.range.min, 1.9, 0.02);
  EXPECT_NEAR(histogram.range.max, 2.4, 0.02);
}

TEST_F(MfcImageScaleDialogTest, ApplyOkAndCancelSetTheTrackScale)
{
  MfcCombinedViewWidget* frame = MakeTrack(SpreadFingers());
  ASSERT_NE(frame, nullptr);
  Draw(frame);
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  ASSERT_NE(view->Get3DWindow(), nullptr);
  view->SetColormapScales(2.0, 0.5);

  // The project file keeps the scale: OK on the scale as it is reports no
  // change of it, Apply of a new one reports it.
  QSignalSpy reported(view, &MFCaliperDataView::ColorScaleChanged_Signal);
  {
    MfcImageScaleDialog dialog(frame, frame, view);
    dialog.show();
    Box(dialog, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(reported.count(), 0);
  }
  {
    MfcImageScaleDialog dialog(frame, frame, view);
    dialog.show();
    BaseImageScaleWidget* panel = dialog.GetScaleWidget();
    Type(panel->GetLeftEdit(), "1.8");
    Type(panel->GetRightEdit(), "2.6");
    // The band follows the typed edges before any Apply.
    EXPECT_FLOAT_EQ(dialog.GetChart()->GetOverlayLow(), 1.8f);
    EXPECT_FLOAT_EQ(dialog.GetChart()->GetOverlayHigh(), 2.6f);
    // An entry that is not a number leaves the band where it was.
    Type(panel->GetRightEdit(), "");
    EXPECT_FLOAT_EQ(dialog.GetChart()->GetOverlayHigh(), 2.6f);
    Type(panel->GetRightEdit(), "2.6");

    int renders = 0;
    // Counts redraw requests; with the dialog as context, the connection ends when the dialog goes
    // at the end of the block.
    QObject::connect(view, &MFCaliperDataView::Update3DModel_Signal, &dialog, [&renders] { ++renders; });
    Box(dialog, QDialogButtonBox::Apply)->click();
    EXPECT_TRUE(dialog.isVisible());
    // The track draws itself again with the new scale.
    EXPECT_TRUE(QTest::qWaitFor([&renders] { return renders > 0; }, 5000));
    // Edges 1.8 and 2.6 give centre (1.8 + 2.6) / 2 = 2.2 and variation (2.6 - 1.8) / 2 = 0.4, on
    // the track and its 3D window alike.
    EXPECT_NEAR(view->GetColorMapScales().first, 2.2, 1e-6);
    EXPECT_NEAR(view->GetColorMapScales().second, 0.4, 1e-6);
    EXPECT_NEAR(view->Get3DWindow()->GetCenterScale(), 2.2, 1e-6);
    EXPECT_NEAR(view->Get3DWindow()->GetVariationScale(), 0.4, 1e-6);
    EXPECT_GT(reported.count(), 0);
  }

  // Through the track's command: Cancel after Apply keeps what was applied,
  // OK applies and closes.
  struct Case
  {
    char const* left;
    char const* right;
    QDialogButtonBox::StandardButton close;
    double center;
    double variation;
  };
  // Cancel after applying 1.0 to 2.0 keeps centre 1.5 and variation 0.5; OK on 1.6 to 2.2 gives
  // 1.9 and 0.3.
  for (Case const& c : {Case{"1.0", "2.0", QDialogButtonBox::Cancel, 1.5, 0.5},
                        Case{"1.6", "2.2", QDialogButtonBox::Ok, 1.9, 0.3}})
  {
    SCOPED_TRACE(c.left);
    bool seen = false;
    // OnShowScaleMenu runs the dialog modally and returns only once it closes, so the test acts
    // from a zero timer that fires inside that modal loop; seen proves it ran.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<MfcImageScaleDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      Type(dialog->GetScaleWidget()->GetLeftEdit(), c.left);
      Type(dialog->GetScaleWidget()->GetRightEdit(), c.right);
      Box(*dialog, QDialogButtonBox::Apply)->click();
      Box(*dialog, c.close)->click();
    });
    frame->OnShowScaleMenu();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NEAR(view->GetColorMapScales().first, c.center, 1e-6);
    EXPECT_NEAR(view->GetColorMapScales().second, c.variation, 1e-6);
  }
}

TEST_F(MfcImageScaleDialogTest, TrackMenuEntryOpensTheDialogOnTheTrack)
{
  MfcCombinedViewWidget* frame = MakeTrack(SpreadFingers());
  ASSERT_NE(frame, nullptr);
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  view->SetColormapScales(2.0, 0.5);
  QString left;
  QString right;
  // The context menu runs its own loop. This timer finds the popup and its ColorMap Scales entry,
  // queues the next timer, closes the menu and triggers the entry, so the inner timer fires inside
  // the dialog's modal loop.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == "ColorMap Scales")
        entry = action;
    ASSERT_NE(entry, nullptr);
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<MfcImageScaleDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      left = dialog->GetScaleWidget()->GetLeftEdit()->text();
      right = dialog->GetScaleWidget()->GetRightEdit()->text();
      // A change of number format while the dialog is open reaches it through the track.
      SettingsSingleton::Instance()->SetSeparatorSelection(INTERNATIONAL);
      emit view->SeparatorChange_Signal();
      // INTERNATIONAL shows a comma as the decimal separator; US brings the point back.
      EXPECT_EQ(dialog->GetScaleWidget()->GetLeftEdit()->text(), "1,5");
      EXPECT_EQ(dialog->GetScaleWidget()->GetRightEdit()->text(), "2,5");
      SettingsSingleton::Instance()->SetSeparatorSelection(US);
      emit view->SeparatorChange_Signal();
      EXPECT_EQ(dialog->GetScaleWidget()->GetLeftEdit()->text(), "1.5");
      // Rejecting ends the modal loop, so the test goes on.
      dialog->reject();
    });
    menu->close();
    entry->trigger();
  });
  emit view->customContextMenuRequested(QPoint(10, 10));
  // The dialog opened on centre 2.0 and variation 0.5 as the edges 1.5 and 2.5, even though this
  // track was never drawn.
  EXPECT_EQ(left, "1.5");
  EXPECT_EQ(right, "2.5");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MfcImageScaleDialogTest, FitsTakeTheTwoAndNinetyEightPercentValues)
{
  // Fingers 0-19 at 1.5, 20-39 at 2.5 over the whole pass.
  MfcCombinedViewWidget* frame = MakeTrack(Fingers(40, [](int finger, int) { return finger < 20 ? 1.5 : 2.5; }));
  ASSERT_NE(frame, nullptr);
  Draw(frame);
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  // A scale unlike either fit's result, so the edges after each fit can only come from the fit.
  view->SetColormapScales(2.5, 0.1);

  // The rows on screen, set so that the 2 % and 98 % values are 1.9f and
  // 2.3f: 200 values, positions 4 and 196 once sorted.
  std::vector<float> values(4, 1.0f);
  values.push_back(1.9f);
  values.insert(values.end(), 191, 2.0f);
  values.push_back(2.3f);
  values.insert(values.end(), 3, 3.0f);
  // The rows are written through the view's own pointer, so the visible fit reads these values
  // rather than the file's.
  auto& rows = *view->GetRowValues();
  // Finger f takes sorted positions 5f to 5f + 4. Finger 0 holds four 1.0 and the 1.9, and finger
  // 39 holds 2.0, 2.3 and three 3.0.
  for (std::size_t finger = 0; finger < 40; ++finger)
    rows[finger].assign(values.begin() + static_cast<long>(finger * 5), values.begin() + static_cast<long>(finger * 5 + 5));

  MfcImageScaleDialog dialog(frame, frame, view);
  BaseImageScaleWidget* panel = dialog.GetScaleWidget();
  Button(&dialog, "Visible Interval")->click();
  // (1.9, 2.3) through the default-scale rounding of the interval.
  EXPECT_EQ(panel->GetLeftEdit()->text(), "1.8");
  EXPECT_EQ(panel->GetRightEdit()->text(), "2.3");
  EXPECT_FLOAT_EQ(dialog.GetChart()->GetOverlayLow(), 1.8f);
  EXPECT_FLOAT_EQ(dialog.GetChart()->GetOverlayHigh(), 2.3f);

  // The whole pass: half the fingers at 1.5, half at 2.5.
  Button(&dialog, "Entire Interval")->click();
  // The entire fit spans the pass's 1.5 to 2.5 through the same default-scale rounding; the
  // expected text is formatted with the settings locale, as the edits are.
  Interval const whole = BaseDataView::CalculateDefaultHorizontalScale(Interval(1.5, 2.5));
  EXPECT_EQ(panel->GetLeftEdit()->text(), SettingsSingleton::Instance()->GetLocale().toString(whole.min, 'g', 6));
  EXPECT_EQ(panel->GetRightEdit()->text(), SettingsSingleton::Instance()->GetLocale().toString(whole.max, 'g', 6));
  // The fits change the dialog only; the track's scale waits for Apply.
  EXPECT_NEAR(view->GetColorMapScales().first, 2.5, 1e-6);
}

TEST_F(MfcImageScaleDialogTest, TrackNeverDrawnOpensAnEmptyHistogramAndVisibleFitKeepsTheInterval)
{
  MfcCombinedViewWidget* frame = MakeTrack(SpreadFingers());
  ASSERT_NE(frame, nullptr);
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  ASSERT_TRUE(view->GetRowValues()->front().empty());
  view->SetColormapScales(2.0, 0.5);

  MfcImageScaleDialog dialog(frame, frame, view);
  dialog.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  BaseImageScaleWidget* panel = dialog.GetScaleWidget();
  Button(&dialog, "Visible Interval")->click();
  // With no rows, the visible fit keeps the edges 1.5 and 2.5 of the current scale.
  EXPECT_EQ(panel->GetLeftEdit()->text(), "1.5");
  EXPECT_EQ(panel->GetRightEdit()->text(), "2.5");
  dialog.GetChart()->repaint();
  Box(dialog, QDialogButtonBox::Ok)->click();
  // OK on unchanged edges leaves the scale as it was.
  EXPECT_NEAR(view->GetColorMapScales().first, 2.0, 1e-6);
  EXPECT_NEAR(view->GetColorMapScales().second, 0.5, 1e-6);
}

TEST_F(MfcImageScaleDialogTest, TrackWithoutA3DWindowKeepsItsOwnScale)
{
  // 23 fingers: one box, no 3D window; the dialog works on the track's own pair.
  MfcCombinedViewWidget* frame = MakeTrack(Fingers(23, [](int, int row) { return 1.0 + 0.01 * (row % 100); }));
  ASSERT_NE(frame, nullptr);
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  EXPECT_EQ(boxes_, QStringList{kInsufficient});
  ASSERT_EQ(view->Get3DWindow(), nullptr);
  Draw(frame);
  mfc::ColorScale const initial = view->GetInitialColorScale();
  // The NaN given at creation became a finite initial scale, which is also the current one.
  ASSERT_TRUE(std::isfinite(initial.first) && std::isfinite(initial.second));
  EXPECT_NEAR(view->GetColorMapScales().first, initial.first, 1e-6);
  EXPECT_NEAR(view->GetColorMapScales().second, initial.second, 1e-6);

  MfcImageScaleDialog dialog(frame, frame, view);
  BaseImageScaleWidget* panel = dialog.GetScaleWidget();
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  // The edges open at centre minus and plus variation, formatted by the settings locale.
  EXPECT_EQ(panel->GetLeftEdit()->text(), locale.toString(initial.first - initial.second, 'g', 6));
  EXPECT_EQ(panel->GetRightEdit()->text(), locale.toString(initial.first + initial.second, 'g', 6));
  Type(panel->GetLeftEdit(), "1.8");
  Type(panel->GetRightEdit(), "2.6");
  Box(dialog, QDialogButtonBox::Apply)->click();
  // 1.8 and 2.6 give centre 2.2 and variation 0.4 here too, held by the track alone.
  EXPECT_NEAR(view->GetColorMapScales().first, 2.2, 1e-6);
  EXPECT_NEAR(view->GetColorMapScales().second, 0.4, 1e-6);
  EXPECT_EQ(boxes_.size(), 1);
}

TEST_F(MfcImageScaleDialogTest, MissingReadingsStayOutOfTheHistogramAndTheFits)
{
  // 24 fingers at 2.0 with runs of NULL readings (some rows all missing).
  MfcCombinedViewWidget* frame = MakeTrack(Fingers(24, [](int finger, int row) {
    // Rows 20-39, 80-99 and so on are missing on every finger, and finger 0 also misses rows
    // 0-199. The rest read 1.8 plus 0.01 per finger, so 1.8 to 2.03.
    if ((row / 20) % 3 == 1 || (finger == 0 && row < 200))
      return -999.25;
    return 1.8 + 0.01 * finger;
  }));
  ASSERT_NE(frame, nullptr);
  Draw(frame);
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  view->SetColormapScales(2.0, 0.5);

  MfcImageScaleDialog dialog(frame, frame, view);
  BaseImageScaleWidget* panel = dialog.GetScaleWidget();
  MfcHistogram const histogram = view->CalculateImageHistogram(50);
  ASSERT_EQ(histogram.centres.size(), 50u);
  // Finite centres show that no missing reading reached the range.
  for (float centre : histogram.centres)
    EXPECT_TRUE(std::isfinite(centre));
  for (QString const& fit : QStringList{"Visible Interval", "Entire Interval"})
  {
    SCOPED_TRACE(fit.toStdString());
    Button(&dialog, fit)->click();
    bool left = false;
    bool right = false;
    double const min = SettingsSingleton::Instance()->GetLocale().toDouble(panel->GetLeftEdit()->text(), &left);
    double const max = SettingsSingleton::Instance()->GetLocale().toDouble(panel->GetRightEdit()->text(), &right);
    ASSERT_TRUE(left && right);
    // A missing reading taken as a value would pull the low edge far below 1.5.
    EXPECT_GE(min, 1.5);
    EXPECT_LE(max, 2.5);
    EXPECT_LT(min, max);
  }
}

}  // namespace
