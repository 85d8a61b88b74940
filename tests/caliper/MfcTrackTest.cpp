// Caliper tracks in a column window: import of finger passes, the view's
// layout, status text, cursor signals, rendering with the colour-map worker,
// the colour-scale statistics, the header and the track menu.
#include "CaliperTestSupport.h"

#include "display/column/ColumnTestSupport.h"

#include "caliper/MFC_3D_Window.h"
#include "caliper/MFC_ColorMapThread.h"
#include "caliper/MFC_CrossSectionWindow.h"
#include "caliper/MFCaliperDataView.h"
#include "caliper/MFCaliperItem.h"
#include "caliper/MFCaliperScale.h"
#include "caliper/MfcCombinedViewWidget.h"
#include "common/RecordingPaintDevice.h"
#include "display/column/BaseScaleView.h"
#include "display/views/AutomaticDataView.h"
#include "display/views/ScaleItemParameters.h"
#include "project/ViewRecords.h"
#include "well/PipeComponent.h"
#include "well/PipeString.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using calitest::FixtureCurve;

namespace {

// Reading used for missing values in the NULL-run test, which expects the view to treat it as
// absent so that status, percentiles and histogram stay finite.
double const kNull = -999.25;

// Closes every modal box that opens while it lives and counts them.
class ModalBoxCloser
{
public:
  // Polls every 5 ms. The timer fires inside the nested event loop of a modal exec(), so the box
  // is rejected and the blocking call returns. Declare the closer before the code that opens the
  // box.
  ModalBoxCloser()
  {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // qobject_cast yields null when no modal widget is active or it is not a QDialog, so other
      // modal widgets are neither counted nor closed.
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++count_;
        dialog->reject();
      }
    });
    timer_.start();
  }
  // The number of dialogs rejected since construction; the 23-finger case expects exactly 1, the
  // 24-finger case 0.
  int Count() const { return count_; }

private:
  QTimer timer_;
  int count_ = 0;
};

// Sets the two global caliper flags for a scope. The destructor restores the fixed values false
// and true, not the previous ones, so a nested scope resets an outer one's flags on exit.
class ScopedMfcModes
{
public:
  ScopedMfcModes(bool shared, bool colorMap)
  {
    Corevantis::MFC_MODE_SHARED_TRACKS = shared;
    Corevantis::MFC_COLOR_MAP = colorMap;
  }
  ~ScopedMfcModes()
  {
    Corevantis::MFC_MODE_SHARED_TRACKS = false;
    Corevantis::MFC_COLOR_MAP = true;
  }
};

class MfcTrackTest : public ColumnFixture
{
protected:
  // Saves and switches off the setting that opens the 3D and cross-section windows with a track,
  // so imported tracks keep those windows hidden unless a test turns it on.
  void SetUp() override
  {
    ColumnFixture::SetUp();
    // An ASSERT in SetUp ends the test when the temporary directory is unusable, because every
    // import writes its LAS file there.
    ASSERT_TRUE(dir_.isValid());
    previous_windows_ = SettingsSingleton::Instance()->GetDisplayMfcWindows();
    SettingsSingleton::Instance()->SetDisplayMfcWindows(false);
  }

  void TearDown() override
  {
    ColumnFixture::TearDown();
    // Restores the saved value after the base teardown so later tests see the setting as it was.
    SettingsSingleton::Instance()->SetDisplayMfcWindows(previous_windows_);
  }

  // Writes the curves as a LAS file of the rows (1000 m, 0.5 m step) and
  // imports it as the main window does.
  std::shared_ptr<DepthLogPass const> ImportCurves(QString const& fileName, std::vector<FixtureCurve> const& curves,
                                                   int rows = 400)
  {
    // Rows run from 1000 m in 0.5 m steps, so 400 rows cover 1000 to 1199.5 m and 200 rows cover
    // 1000 to 1099.5 m.
    return Import(calitest::WriteCaliperLas(dir_, fileName, curves, rows));
  }

  QList<MfcCombinedViewWidget*> CaliperFrames() const
  {
    QList<MfcCombinedViewWidget*> frames;
    // Keeps only caliper frames, in the order the column window lists them; the rename check
    // relies on that order.
    for (BaseCombinedViewWidget* frame : column_window_->FindAllCombinedViewWidgets())
      if (auto* caliper = dynamic_cast<MfcCombinedViewWidget*>(frame))
        frames.append(caliper);
    return frames;
  }

  MfcCombinedViewWidget* OnlyFrame() const
  {
    QList<MfcCombinedViewWidget*> const frames = CaliperFrames();
    // EXPECT rather than ASSERT so the test goes on. It returns null when there is no frame and
    // the first one when there are several; callers guard with ASSERT_NE.
    EXPECT_EQ(frames.size(), 1);
    return frames.isEmpty() ? nullptr : frames.front();
  }

  // Moves the mouse to row y of the view.
  static void MoveMouse(MFCaliperDataView* view, int y, int x = 10)
  {
    QPointF const local(x, y);
    QMouseEvent event(QEvent::MouseMove, local, view->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent delivers synchronously, so signal spies have counted any emission by the time
    // MoveMouse returns. No button is held, so this is a plain hover.
    QApplication::sendEvent(view, &event);
  }

  static QImage RenderInto(MFCaliperDataView* view, bool screen, QSize const& size = QSize(400, 600))
  {
    // White traces on screen go on black, black traces on paper on white.
    QImage image(size, QImage::Format_ARGB32);
    // The background is the opposite of the trace colour, so the pixel scans can tell traces from
    // background.
    image.fill(screen ? Qt::black : Qt::white);
    QPainter painter(&image);
    // Renders the currently visible depth interval at 96 dpi; screen false selects the printed
    // path.
    view->RenderToPainter(painter, GenericInterval<Depth>(view->GetTopDepthVisible(), view->GetBottomDepthVisible()),
                          96.0, screen);
    return image;
  }

  QTemporaryDir dir_;
  // Caliper prefixes in force for every test of the fixture; a test can narrow them with its own
  // scoped list.
  calitest::ScopedMfcMnems mnems_{{QStringLiteral("FING"), QStringLiteral("RADI[")}};
  bool previous_windows_ = false;
};

// Builds count curves named with a 1-based two-digit suffix, while value gets a 0-based finger
// index. For example n = 1 gives FING01 and calls value(0, row). Counts above 99 get three digits.
std::vector<FixtureCurve> Fingers(int count, std::function<double(int finger, int row)> value,
                                  QString const& prefix = QStringLiteral("FING"))
{
  std::vector<FixtureCurve> curves;
  for (int n = 1; n <= count; ++n)
    curves.push_back({prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("in"),
                      [value, n](int row) { return value(n - 1, row); }});
  return curves;
}

std::vector<FixtureCurve> Constant(int count, double value)
{
  return Fingers(count, [value](int, int) { return value; });
}

}  // namespace

// ---------------------------------------------------------------- import

TEST_F(MfcTrackTest, ImportMakesOneShownCaliperTrackPerPassAndPrefix)
{
  // 40 curves FING01..FING40, each reading 2.0 in over 400 rows.
  std::shared_ptr<DepthLogPass const> const pass = ImportCurves("fing40.las", Constant(40, 2.0));
  ASSERT_TRUE(pass);
  MfcCombinedViewWidget* frame = OnlyFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetBaseViewWidgetName(), "FING[MFC]");
  EXPECT_FALSE(frame->isHidden());
  EXPECT_EQ(frame->GetBaseScaleView()->GetName(), "<b>FING</b> (fing40.las)");
  EXPECT_TRUE(column_window_->ContainsMfcDataViews());

  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  EXPECT_EQ(view->objectName(), MFCaliperDataView::OBJECT_NAME_);
  EXPECT_EQ(view->GetNumberOfFingers(), 40);
  EXPECT_EQ(view->GetMFCMnem(), "FING");
  EXPECT_EQ(view->GetLogpassName(), pass->GetFilePathAndName());
  EXPECT_EQ(view->GetDescription(), "Multifinger caliper view");
  EXPECT_EQ(frame->GetMFCaliperScale()->GetItem()->GetNumberOfFingers(), 40);
  // 40 fingers is at least 24, so a 3D window exists; it is hidden because SetUp turned the
  // windows setting off.
  ASSERT_NE(view->Get3DWindow(), nullptr);
  EXPECT_TRUE(view->Get3DWindow()->isHidden());
  EXPECT_EQ(view->Get3DWindow()->windowTitle(), "[FING] (fing40.las)   - 3D Viewer");
  ASSERT_NE(view->GetCrossSectionWindow(), nullptr);
  EXPECT_TRUE(view->GetCrossSectionWindow()->isHidden());
  EXPECT_EQ(view->GetCrossSectionWindow()->windowTitle(), "[FING] (fing40.las)   - Cross Section");

  // The caliper track stands for the first tracks: no automatic track is shown.
  for (BaseCombinedViewWidget* other : column_window_->FindAllCombinedViewWidgets()) {
    if (other->GetBaseViewWidgetObjectName() == AutomaticDataView::OBJECT_NAME_) {
      EXPECT_TRUE(other->isHidden()) << other->GetBaseViewWidgetName().toStdString();
    }
  }

  // Asking again for the same pass and prefix adds nothing.
  column_window_->UpdateMFCDataViews(pass.get(), {QStringLiteral("FING")}, well_.markersA, well_.markersB);
  EXPECT_EQ(CaliperFrames().size(), 1);

  // The same data under another path is another pass: a second, renamed track.
  QString const copy = dir_.filePath("copy/fing40.las");
  ASSERT_TRUE(QDir().mkpath(dir_.filePath("copy")));
  ASSERT_TRUE(QFile::copy(pass->GetFilePathAndName(), copy));
  Import(copy);
  QStringList names;
  for (MfcCombinedViewWidget* f : CaliperFrames())
    names << f->GetBaseViewWidgetName();
  EXPECT_EQ(names, QStringList({"FING[MFC]", "FING[MFC]_#1"}));
}

TEST_F(MfcTrackTest, PassesWithoutFingersInInchesGetNoCaliperTrack)
{
  // Thirty fingers in mm: only inch fingers qualify, so no track and no caliper view.
  std::vector<FixtureCurve> curves = calitest::FingerCurves("FING", calitest::Range(1, 30), "mm", 50.0);
  ImportCurves("mm.las", curves);
  EXPECT_TRUE(CaliperFrames().isEmpty());
  EXPECT_FALSE(column_window_->ContainsMfcDataViews());

  // Prefixes outside the setting make no track either.
  calitest::ScopedMfcMnems const only({QStringLiteral("CRAD[")});
  ImportCurves("fing.las", Constant(30, 2.0));
  EXPECT_TRUE(CaliperFrames().isEmpty());
}

TEST_F(MfcTrackTest, FewerThan24FingersShowOneBoxAndGetNo3DWindow)
{
  // fingers is the count imported, boxes the modal boxes expected during import, window whether a
  // 3D window is made.
  struct Case
  {
    int fingers;
    int boxes;
    bool window;
  };
  for (Case const c : {Case{23, 1, false}, Case{24, 0, true}}) {
    SCOPED_TRACE(c.fingers);
    // Each case gets a fresh column window so OnlyFrame sees just that case's track.
    column_window_ = well_.MakeColumnWindow();
    ModalBoxCloser const closer;
    ImportCurves(QStringLiteral("f%1.las").arg(c.fingers), Constant(c.fingers, 2.0));
    MfcCombinedViewWidget* frame = OnlyFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(closer.Count(), c.boxes);
    EXPECT_EQ(frame->GetMFCaliperDataView()->Get3DWindow() != nullptr, c.window);
    EXPECT_NE(frame->GetMFCaliperDataView()->GetCrossSectionWindow(), nullptr);
  }
}

TEST_F(MfcTrackTest, DeletingThePassRemovesTheTrackAndItsWindows)
{
  std::shared_ptr<DepthLogPass const> const pass = ImportCurves("fing40.las", Constant(40, 2.0));
  MfcCombinedViewWidget* frame = OnlyFrame();
  ASSERT_NE(frame, nullptr);
  // QPointer turns null when the object is deleted, so it shows whether the windows went with the
  // track.
  QPointer<MFC_CrossSectionWindow> const section = frame->GetMFCaliperDataView()->GetCrossSectionWindow();
  QPointer<MFC_3D_Window> const window = frame->GetMFCaliperDataView()->Get3DWindow();
  column_window_->DeleteDependencies(DataChannelIdentifier(pass->GetLogPassIdentifier(), -1));
  // Flushes deferred deletions; the checks below need objects removed through deleteLater to be
  // gone already.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(CaliperFrames().isEmpty());
  EXPECT_FALSE(column_window_->ContainsMfcDataViews());
  EXPECT_TRUE(section.isNull());
  EXPECT_TRUE(window.isNull());
}

// ---------------------------------------------------------------- view

TEST_F(MfcTrackTest, RelativeBearingPrefersTheListOrderAndMatchesExactly)
{
  std::vector<FixtureCurve> curves = Constant(24, 2.0);
  // Two bearing curves with different readings: the one kept is MITROT (20), not RB_PMCT.
  curves.push_back({"RB_PMCT", "deg", [](int) { return 10.0; }});
  curves.push_back({"MITROT", "deg", [](int) { return 20.0; }});
  ImportCurves("bearing.las", curves);
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  ASSERT_TRUE(view->HasRelativeBearing());
  auto const& list = view->GetDepthCurves().GetCurves();
  // 24 fingers plus the one bearing curve kept makes 25.
  ASSERT_EQ(list.size(), 25u);
  EXPECT_EQ(list.back().GetCurveInfo().mnemonic, "MITROT");
  EXPECT_EQ(list.back().GetCurvePen().color(), QColor(Qt::red));
  // The bearing scale runs from 360 down to 0. The bearing is drawn in red and the fingers in
  // white.
  EXPECT_EQ(list.back().GetScale().min, 360.0);
  EXPECT_EQ(list.back().GetScale().max, 0.0);
  EXPECT_EQ(list.front().GetCurvePen().color(), QColor(Qt::white));

  column_window_ = well_.MakeColumnWindow();
  std::vector<FixtureCurve> lower = Constant(24, 2.0);
  // Lower-case rb_pmit is not taken as a bearing, so only the 24 fingers remain.
  lower.push_back({"rb_pmit", "deg", [](int) { return 10.0; }});
  ImportCurves("lower.las", lower);
  MFCaliperDataView* other = OnlyFrame()->GetMFCaliperDataView();
  EXPECT_FALSE(other->HasRelativeBearing());
  EXPECT_EQ(other->GetDepthCurves().size(), 24u);
}

TEST_F(MfcTrackTest, FingerLayoutFollowsTheSharedTracksSwitchAtTheNextRender)
{
  // Finger ranges (1.8, 2.2): the rows alternate.
  ImportCurves("layout.las", Fingers(40, [](int, int row) { return row % 2 == 0 ? 1.8 : 2.2; }));
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  // Before any render the first finger's scale is 1.8 to 16.0.
  Interval scale = view->GetDepthCurves().GetCurves().front().GetScale();
  EXPECT_NEAR(scale.min, 1.8, 1e-4);
  EXPECT_NEAR(scale.max, 16.0, 1e-4);

  {
    // Shared layout with the colour map off, so the render runs without a worker and the scales
    // change at once.
    ScopedMfcModes const modes(true, false);
    RenderInto(view, true);
    EXPECT_TRUE(view->IsSharedTracksLayout());
    for (DepthCurve const& curve : view->GetDepthCurves().GetCurves()) {
      EXPECT_NEAR(curve.GetScale().min, 1.8, 1e-4);
      EXPECT_NEAR(curve.GetScale().max, 3.8, 1e-4);
    }
  }
  // The inner scope's destructor already reset the flags; this sets shared off for the second
  // render.
  ScopedMfcModes const modes(false, false);
  QImage const image = RenderInto(view, true);
  scale = view->GetDepthCurves().GetCurves().back().GetScale();
  EXPECT_NEAR(scale.max, 16.0, 1e-4);

  // The last trace ends within one pixel of the right edge.
  int rightmost = -1;
  // Scans rows 100-499 only, away from the top and bottom edges.
  for (int y = 100; y < 500; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::black))
        rightmost = std::max(rightmost, x);
  // The image is 400 px wide, so x 398 or 399 means the last trace reaches within one pixel of the
  // edge.
  EXPECT_GE(rightmost, 398);
}

TEST_F(MfcTrackTest, StatusReportsOppositeFingerDiametersAtTheCursor)
{
  // Fingers 0-19 at 2.0; 20-39 at 2.0 but finger 25 reads 3.0; finger 40 (a
  // 41st) at 9 takes no part.
  ImportCurves("status.las", Fingers(41, [](int finger, int) {
                 // Opposite fingers are 20 apart in the 40 used. Pair 5/25 sums to 2.0+3.0 = 5.00
                 // and the other 19 pairs to 4.00. The average is (19*4+5)/20 = 4.05. Finger 40 at
                 // 9.0 would raise the maximum, so 5.00 shows it is left out.
                 return finger == 25 ? 3.0 : finger == 40 ? 9.0 : 2.0;
               }));
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  // Moves the cursor first so the view holds values for row 300 before the status is read.
  MoveMouse(view, 300);
  EXPECT_EQ(view->GetStatusMessage(5, 300).second, "Min ID: 4.00  Average ID: 4.05  Max ID: 5.00");

  // Switches to comma decimals; the same numbers come back as 4,00, 4,05 and 5,00.
  SettingsSingleton::Instance()->SetSeparatorSelection(INTERNATIONAL);
  EXPECT_EQ(view->GetStatusMessage(5, 300).second, "Min ID: 4,00  Average ID: 4,05  Max ID: 5,00");
}

TEST_F(MfcTrackTest, MissingReadingsKeepStatusPresetsAndHistogramFinite)
{
  // 24 fingers with a NULL run in every finger (rows 200-219) and in half of
  // them (rows 100-149).
  ImportCurves("nulls.las", Fingers(24, [](int finger, int row) {
                 // Rows 200-219 are NULL in every finger.
                 if (row >= 200 && row < 220)
                   return kNull;
                 // Even fingers also lose rows 100-149, so those rows keep half their readings.
                 if (finger % 2 == 0 && row >= 100 && row < 150)
                   return kNull;
                 // Finger 0 reads 2.00 and finger 23 reads 2.23.
                 return 2.0 + 0.01 * finger;
               }));
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  {
    // With the colour map off the render fills the row values synchronously, with no worker to
    // wait for.
    ScopedMfcModes const modes(false, false);
    RenderInto(view, true);
  }
  ASSERT_FALSE(view->GetRowValues()->front().empty());

  // A row inside the all-NULL run.
  int const y = BaseViewWidget::ConvertDepthToYValue(Depth(1000.0 + 0.5 * 210), view->height(),
                                                     GenericInterval<Depth>(view->GetTopDepthVisible(),
                                                                            view->GetBottomDepthVisible()));
  MoveMouse(view, y);
  EXPECT_EQ(view->GetStatusMessage(0, y).second, "Min ID: N/A  Average ID: N/A  Max ID: N/A");

  // The 2%, 50% and 98% percentiles of the visible rows must exist and be finite despite the NULL
  // runs.
  auto const percentiles = view->GetVisibleMFCPercentiles(0.02f, 0.5f, 0.98f);
  ASSERT_TRUE(percentiles.has_value());
  EXPECT_TRUE(std::isfinite(std::get<0>(*percentiles)));
  EXPECT_TRUE(std::isfinite(std::get<2>(*percentiles)));
  // The max-contrast preset is built from the visible data, so NULLs must not turn the colour
  // scale into NaN or infinity.
  view->OnReset_MaxContrast();
  auto const scale = view->GetColorMapScales();
  EXPECT_TRUE(std::isfinite(scale.first));
  EXPECT_TRUE(std::isfinite(scale.second));

  MfcHistogram const histogram = view->CalculateImageHistogram(50);
  ASSERT_EQ(histogram.counts.size(), 50u);
  EXPECT_TRUE(std::isfinite(histogram.range.min));
  EXPECT_TRUE(std::isfinite(histogram.range.max));
}

TEST_F(MfcTrackTest, MouseInTheDataFeedsTheWindowsAndOutsideSendsNothing)
{
  // 200 rows: the pass spans 1000 to 1099.5 m.
  ImportCurves("cursor.las", Constant(40, 2.0), 200);
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  QSignalSpy section(view, &MFCaliperDataView::UpdateCrossSection_Signal);
  QSignalSpy cursor(view, &MFCaliperDataView::Update3DMouseCursor_Signal);

  MoveMouse(view, 300);
  ASSERT_EQ(section.size(), 1);
  ASSERT_EQ(cursor.size(), 1);
  Depth const depth = view->ConvertYValueToDepth(300);
  // Without a bearing channel the first argument is -1, and both diameters below are -1 with no
  // pipe strings.
  EXPECT_EQ(section.front().at(0).toFloat(), -1.0f);  // no bearing channel
  EXPECT_EQ(section.front().at(1).toString(),
            QStringLiteral("Depth: %1m")
              .arg(SettingsSingleton::Instance()->GetLocale().toString(std::lround(depth.GetValue_metric()))));
  EXPECT_EQ(section.front().at(2).value<Diameter>().GetInch(), -1.0);
  EXPECT_EQ(section.front().at(3).value<Diameter>().GetInch(), -1.0);
  EXPECT_EQ(cursor.front().at(0).value<Depth>(), depth);
  for (float value : *view->GetValuesAtCursor())
    EXPECT_EQ(value, 2.0f);

  // Below the data: a window showing more than the pass (1000-1099.5 m).
  column_window_->SetOverrideAutomaticDisplayedInterval(true);
  column_window_->SetTotalDisplayedInterval(GenericInterval<Depth>(Depth(900.0), Depth(1300.0)));
  column_window_->SetVisibleDepthInterval(GenericInterval<Depth>(Depth(900.0), Depth(1300.0)));
  // 1200 m lies below the pass end at 1099.5 m.
  int const below = BaseViewWidget::ConvertDepthToYValue(Depth(1200.0), view->height(),
                                                         GenericInterval<Depth>(view->GetTopDepthVisible(),
                                                                                view->GetBottomDepthVisible()));
  // Makes sure the target row is on the view, so the move lands in the widget and the spies'
  // unchanged counts below mean no emission.
  ASSERT_LT(below, view->height());
  MoveMouse(view, below);
  EXPECT_EQ(section.size(), 1);
  EXPECT_EQ(cursor.size(), 1);
}

TEST_F(MfcTrackTest, CursorSendsTheInnermostPipesEffectiveDiameters)
{
  // Tubing over the whole pass inside a casing.
  auto joint = [](double length, double od, double id) {
    // Each string below is one joint as long as the string, with outer and inner diameters in
    // inches.
    return PipeComponent(Diameter(od), Diameter(id), 0.f, Length(length), QStringLiteral("joint"));
  };
  // Casing 7.0/6.184 to 3000 m and tubing 3.5/2.992 to 2500 m both cover the pass. The innermost
  // pipe is the tubing, so the signal carries ID 2.992 and OD 3.5.
  well_.pipeStrings.SetPipeStringVector({PipeString("C", Depth(3000), false, {joint(3000, 7.0, 6.184)}),
                                         PipeString("T", Depth(2500), true, {joint(2500, 3.5, 2.992)})});
  ImportCurves("pipes.las", Constant(40, 2.0), 200);
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  QSignalSpy section(view, &MFCaliperDataView::UpdateCrossSection_Signal);
  // The well sketch widens the window beyond the pass: aim at its middle.
  MoveMouse(view, BaseViewWidget::ConvertDepthToYValue(Depth(1050.0), view->height(),
                                                       GenericInterval<Depth>(view->GetTopDepthVisible(),
                                                                              view->GetBottomDepthVisible())));
  ASSERT_EQ(section.size(), 1);
  EXPECT_DOUBLE_EQ(section.front().at(2).value<Diameter>().GetInch(), 2.992);
  EXPECT_DOUBLE_EQ(section.front().at(3).value<Diameter>().GetInch(), 3.5);
}

TEST_F(MfcTrackTest, TogglesFlipWindowsOnlyOfShownTracks)
{
  ImportCurves("toggle.las", Constant(40, 2.0));
  MfcCombinedViewWidget* frame = OnlyFrame();
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  // One toggle each makes both hidden windows visible; a second 3D toggle hides it again.
  emit column_window_->Toggle3dWindowVisible_Signal();
  emit column_window_->ToggleCrossSectionWindowVisible_Signal();
  EXPECT_TRUE(view->Get3DWindow()->isVisible());
  EXPECT_TRUE(view->GetCrossSectionWindow()->isVisible());
  emit column_window_->Toggle3dWindowVisible_Signal();
  EXPECT_FALSE(view->Get3DWindow()->isVisible());

  frame->hide();
  // With the frame hidden the 3D toggle leaves the window hidden.
  emit column_window_->Toggle3dWindowVisible_Signal();
  emit column_window_->ToggleCrossSectionWindowVisible_Signal();
  EXPECT_FALSE(view->Get3DWindow()->isVisible());
  EXPECT_TRUE(view->GetCrossSectionWindow()->isVisible());
  view->GetCrossSectionWindow()->hide();

  // Below 24 fingers the 3D toggle has nothing to flip.
  column_window_ = well_.MakeColumnWindow();
  ModalBoxCloser const closer;
  ImportCurves("few.las", Constant(23, 2.0));
  MFCaliperDataView* few = OnlyFrame()->GetMFCaliperDataView();
  // With no 3D window the toggle must do nothing and not crash.
  emit column_window_->Toggle3dWindowVisible_Signal();
  EXPECT_EQ(few->Get3DWindow(), nullptr);
}

// ---------------------------------------------------------------- rendering

TEST_F(MfcTrackTest, ShownTrackRendersOnceWithOneColourMapAndNoLoop)
{
  std::vector<FixtureCurve> curves = Constant(40, 2.0);
  // Bearing readings cycle 0..359 degrees, one per row.
  curves.push_back({"RB_PMIT", "deg", [](int row) { return row % 360; }});
  ImportCurves("render.las", curves);
  MfcCombinedViewWidget* frame = OnlyFrame();
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  QSignalSpy model(view, &MFCaliperDataView::Update3DModel_Signal);
  // Centre 2.0 with variation 0.5 puts the fingers' 2.0 at the centre of the map.
  view->SetColormapScales(2.0, 0.5);

  // With the setting on, exposing the track opens both its windows.
  SettingsSingleton::Instance()->SetDisplayMfcWindows(true);
  QWidget* area = Wrapper()->GetScrollArea();
  area->resize(900, 600);
  area->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
  EXPECT_TRUE(view->Get3DWindow()->isVisible());
  EXPECT_TRUE(view->GetCrossSectionWindow()->isVisible());

  // Waits up to 30 s for the worker's first model.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.size() >= 1; }, 30000));
  // The worker may already be gone under a busy event loop; the map below
  // shows that it delivered.
  QPointer<MFC_ColorMapThread> const thread = view->GetColorMapThread();
  ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isNull(); }, 30000));
  // A further 500 ms lets a second emission show up; exactly one proves the render does not loop.
  QTest::qWait(500);
  EXPECT_EQ(model.size(), 1);
  EXPECT_EQ(view->GetColorMapThread(), nullptr);

  auto const rows = model.front().at(0).value<std::shared_ptr<std::vector<std::vector<float>>>>();
  auto const depths = model.front().at(1).value<std::shared_ptr<std::vector<Depth>>>();
  EXPECT_TRUE(model.front().at(2).toBool());
  ASSERT_TRUE(rows && depths);
  // 41 rows: 40 fingers plus the bearing. Every row has one value per depth, and depths rise
  // strictly.
  ASSERT_EQ(rows->size(), 41u);
  for (std::vector<float> const& row : *rows)
    EXPECT_EQ(row.size(), depths->size());
  for (std::size_t i = 1; i < depths->size(); ++i)
    EXPECT_LT((*depths)[i - 1].GetValue_metric(), (*depths)[i].GetValue_metric());

  // The map (2.0 is the centre: green) lies under the white traces.
  QImage const picture = view->grab().toImage();
  int green = 0;
  int white = 0;
  // Counts exact pixels of the centre colour and of white in the middle half of the rows.
  for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y)
    for (int x = 0; x < picture.width(); ++x) {
      QColor const c = picture.pixelColor(x, y);
      green += c == QColor(0, 174, 0) ? 1 : 0;
      white += c == QColor(Qt::white) ? 1 : 0;
    }
  EXPECT_GT(green, 0);
  EXPECT_GT(white, 0);

  // A shown track has its bin levels: the whole-pass percentiles exist.
  auto const total = view->GetTotalMFCPercentiles(0.02f, 0.5f, 0.98f);
  ASSERT_TRUE(total.has_value());
  EXPECT_EQ(std::get<1>(*total), 2.0f);

  // Hiding the track hides both windows, whatever the setting.
  frame->hide();
  EXPECT_FALSE(view->Get3DWindow()->isVisible());
  EXPECT_FALSE(view->GetCrossSectionWindow()->isVisible());
  // With the setting off, showing the track again leaves the 3D window hidden.
  SettingsSingleton::Instance()->SetDisplayMfcWindows(false);
  frame->show();
  EXPECT_FALSE(view->Get3DWindow()->isVisible());
  // Hides the area so no shown window outlives the test.
  area->hide();
}

TEST_F(MfcTrackTest, ColourMapOffOrFewFingersStartNoWorker)
{
  ImportCurves("nomap.las", Constant(40, 2.0));
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  {
    // Colour map off: the render starts no worker.
    ScopedMfcModes const modes(false, false);
    RenderInto(view, true);
    EXPECT_EQ(view->GetColorMapThread(), nullptr);
  }

  column_window_ = well_.MakeColumnWindow();
  // 23 fingers: the closer rejects the import box.
  ModalBoxCloser const closer;
  ImportCurves("few.las", Constant(23, 2.0));
  MFCaliperDataView* few = OnlyFrame()->GetMFCaliperDataView();
  few->resize(400, 600);
  QSignalSpy model(few, &MFCaliperDataView::Update3DModel_Signal);
  RenderInto(few, true);
  EXPECT_EQ(few->GetColorMapThread(), nullptr);
  // No worker, yet one model is emitted during the render.
  EXPECT_EQ(model.size(), 1);
}

TEST_F(MfcTrackTest, PrintedTrackIsBlackWithRedBearingAndNoWorker)
{
  // Fingers read 1.50 (finger 0) to 1.89 (finger 39); bearing (row*7) % 360 stays in 0..359.
  std::vector<FixtureCurve> curves = Fingers(40, [](int finger, int) { return 1.5 + 0.01 * finger; });
  curves.push_back({"RB_PMIT", "deg", [](int row) { return (row * 7) % 360; }});
  ImportCurves("print.las", curves);
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  QSignalSpy model(view, &MFCaliperDataView::Update3DModel_Signal);
  // The printed render starts no worker and emits no model; it draws black traces and a red
  // bearing on white.
  QImage const image = RenderInto(view, false);
  EXPECT_EQ(view->GetColorMapThread(), nullptr);
  EXPECT_EQ(model.size(), 0);
  bool black = false;
  bool red = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QColor const c = image.pixelColor(x, y);
      black = black || c == QColor(Qt::black);
      red = red || c == QColor(Qt::red);
    }
  EXPECT_TRUE(black);
  EXPECT_TRUE(red);
}

TEST_F(MfcTrackTest, DestroyingATrackWhileItsWorkerRunsEndsCleanly)
{
  // 80 fingers over 2000 rows, rendered at 800x2000, keep the worker busy long enough to still run
  // when the frame is deleted.
  ImportCurves("destroy.las", Constant(80, 2.0), 2000);
  MfcCombinedViewWidget* frame = OnlyFrame();
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  view->resize(800, 2000);
  RenderInto(view, true, QSize(800, 2000));
  QPointer<MFC_ColorMapThread> const thread = view->GetColorMapThread();
  ASSERT_FALSE(thread.isNull());
  // Deleting the frame must end and delete the worker at once: the pointer is null with no event
  // processing in between.
  delete frame;
  EXPECT_TRUE(thread.isNull());
}

// ---------------------------------------------------------------- colour scale

TEST_F(MfcTrackTest, InitialColourScaleComesFromFingerZero)
{
  // Over 100 rows finger 0 reads 1..100 and the rest 2.0. The expected 51 and 48 are the middle
  // and half-width of 3..99: (3+99)/2 and (99-3)/2.
  ImportCurves("initial.las", Fingers(24, [](int finger, int row) { return finger == 0 ? row + 1.0 : 2.0; }), 100);
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  auto const scale = view->GetColorMapScales();
  EXPECT_DOUBLE_EQ(scale.first, 51.0);
  EXPECT_DOUBLE_EQ(scale.second, 48.0);
  EXPECT_DOUBLE_EQ(view->Get3DWindow()->GetCenterScale(), 51.0);

  // Before the first picture there are no rows: presets change nothing.
  ASSERT_FALSE(view->GetVisibleMFCPercentiles(0.02f, 0.5f, 0.98f).has_value());
  view->OnReset_MaxContrast();
  view->OnReset_IdCentered();
  EXPECT_DOUBLE_EQ(view->GetColorMapScales().first, 51.0);
  EXPECT_TRUE(view->CalculateImageHistogram(50).counts.empty() ||
              view->CalculateImageHistogram(50).counts == std::vector<int>(50, 0));
}

TEST_F(MfcTrackTest, PresetsAndTheWholePassPercentilesReachThe3DWindow)
{
  // Fingers 0-11 at 1.8, 12-23 at 2.6: ID Centered sits on one of them.
  ImportCurves("presets.las", Fingers(24, [](int finger, int) { return finger < 12 ? 1.8 : 2.6; }));
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  view->resize(400, 600);
  {
    // Synchronous render so the visible rows exist before the presets run.
    ScopedMfcModes const modes(false, false);
    RenderInto(view, true);
  }
  QSignalSpy centre(view, &MFCaliperDataView::CenterChanged_Signal);
  QSignalSpy variation(view, &MFCaliperDataView::VariationChanged_Signal);
  // One preset call emits each signal once and pushes centre 2.2 and variation 0.4 to the 3D
  // window.
  view->OnReset_MaxContrast();
  ASSERT_EQ(centre.size(), 1);
  ASSERT_EQ(variation.size(), 1);
  EXPECT_NEAR(view->Get3DWindow()->GetCenterScale(), 2.2, 0.02);
  EXPECT_NEAR(view->Get3DWindow()->GetVariationScale(), 0.4, 0.02);

  // The 3D window's own preset buttons reach the view.
  emit view->Get3DWindow()->Reset_IdCentered_Signal();
  EXPECT_EQ(centre.size(), 2);
  EXPECT_NEAR(view->Get3DWindow()->GetVariationScale(), 0.0, 0.02);

  // Whole pass: bins exist only once the curves were processed (a shown track).
  EXPECT_FALSE(view->GetTotalMFCPercentiles(0.02f, 0.5f, 0.98f).has_value());
}

TEST_F(MfcTrackTest, ViewWithout3DWindowKeepsItsOwnColourScale)
{
  ModalBoxCloser const closer;
  // 23 fingers: no 3D window, so the view keeps its own colour scale.
  ImportCurves("own.las", Constant(23, 2.0));
  MFCaliperDataView* view = OnlyFrame()->GetMFCaliperDataView();
  ASSERT_EQ(view->Get3DWindow(), nullptr);
  auto const initial = view->GetColorMapScales();
  EXPECT_TRUE(std::isfinite(initial.first));
  view->SetColormapScales(2.2, 0.4);
  EXPECT_DOUBLE_EQ(view->GetColorMapScales().first, 2.2);
  EXPECT_DOUBLE_EQ(view->GetColorMapScales().second, 0.4);
  MFC_DATAVIEW_STRUCT const record = view->WriteState_MFCaliperDataView();
  EXPECT_DOUBLE_EQ(record.color_scale_center, 2.2);
  EXPECT_DOUBLE_EQ(record.color_scale_variation, 0.4);
  EXPECT_EQ(record.mnemonic_pattern, "FING");
  EXPECT_EQ(QString::fromStdString(record.pass_key), view->GetLogPassIdentifierHash());
  // The default nominal ID is a float widened to double, hence the cast in the comparison.
  EXPECT_DOUBLE_EQ(record.nominal_id, static_cast<double>(3.958f));
  view->SetCrossSectionDiameterParameters(6.276, 7.0);
  MFC_DATAVIEW_STRUCT const again = view->WriteState_MFCaliperDataView();
  // Diameters given to the cross-section window are saved as given.
  EXPECT_EQ(again.nominal_id, 6.276);
  EXPECT_DOUBLE_EQ(again.nominal_od, 7.0);
}

TEST_F(MfcTrackTest, RestoredTrackTakesItsSavedColourScale)
{
  std::shared_ptr<DepthLogPass const> const pass = ImportCurves("restore.las", Constant(24, 2.0));
  struct Case
  {
    double centre;
    double variation;
    double expectedCentre;
  };
  // A NaN saved centre gives the centre 2.0 instead of NaN.
  double const nan = std::numeric_limits<double>::quiet_NaN();
  for (Case const c : {Case{2.2, 0.4, 2.2}, Case{nan, 0.4, 2.0}}) {
    // Each case adds a restored track named _#1 over the same pass and prefix.
    BaseCombinedViewWidget* frame = column_window_->CreateMFCView("FING[MFC]_#1", pass.get(), "FING", well_.markersA,
                                                                  well_.markersB, well_.pipeStrings, c.centre,
                                                                  c.variation);
    auto* view = static_cast<MFCaliperDataView*>(frame->GetBaseViewWidget());
    EXPECT_FALSE(frame->isHidden());
    EXPECT_NEAR(view->GetColorMapScales().first, c.expectedCentre, 1e-6);
  }
  // A prefix that matches none of the pass's curves throws std::logic_error.
  EXPECT_THROW(column_window_->CreateMFCView("X", pass.get(), "CRAD[", well_.markersA, well_.markersB,
                                             well_.pipeStrings, 2.0, 0.5),
               std::logic_error);
}

// ---------------------------------------------------------------- header and menu

TEST(MfcHeaderTest, FingerNumbersStandAcrossTheTrackAndNotOnPaper)
{
  MFCaliperItem item;
  item.SetNumberOfFingers(40);
  // 40 fingers across 400 px give 10 px each, so label i is drawn at x = 5 + 10i and y = 15 in the
  // 20 px header.
  RecordingPaintDevice device(400, 20);
  {
    QPainter painter(&device);
    item.DrawScaleItem(painter, Qt::black);
  }
  std::vector<RecordingPaintDevice::Text> const& texts = device.Texts();
  ASSERT_EQ(texts.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(texts[static_cast<std::size_t>(i)].text, QString::number(i));
    EXPECT_DOUBLE_EQ(texts[static_cast<std::size_t>(i)].position.x(), 5.0 + 10.0 * i);
    EXPECT_DOUBLE_EQ(texts[static_cast<std::size_t>(i)].position.y(), 15.0);
  }

  RecordingPaintDevice paper(400, 20);
  {
    QPainter painter(&paper);
    // The printed header draws no numbers and starts with a white fill.
    item.DrawScaleItem_PDF(painter, Qt::black);
  }
  EXPECT_TRUE(paper.Texts().empty());
  ASSERT_FALSE(paper.Fills().empty());
  EXPECT_EQ(paper.Fills().front().colour, QColor(Qt::white));

  // An item with no finger count set draws no labels.
  MFCaliperItem none;
  RecordingPaintDevice empty(400, 20);
  {
    QPainter painter(&empty);
    none.DrawScaleItem(painter, Qt::black);
  }
  EXPECT_TRUE(empty.Texts().empty());
}

TEST_F(MfcTrackTest, TrackMenuOffersScalesAndTheMarkerSwitches)
{
  ImportCurves("menu.las", Constant(24, 2.0));
  MfcCombinedViewWidget* frame = OnlyFrame();
  MFCaliperDataView* view = frame->GetMFCaliperDataView();
  view->SetShowMarkersA(true);

  QStringList entries;
  bool aChecked = false;
  // Both flags start opposite to the expected results, so the checks prove the lambda read them.
  bool bChecked = true;
  // ShowContextMenu blocks in the menu's own loop. The timer fires inside it, reads the entries,
  // unchecks marker A and closes the menu so the call returns.
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
      if (QMenu* sub = action->menu()) {
        for (QAction* marker : sub->actions()) {
          entries << QStringLiteral("  ") + marker->text();
          if (marker->text() == "A") {
            aChecked = marker->isChecked();
            // Unchecking A in the menu switches off the view's marker A flag, which is checked
            // last.
            marker->setChecked(false);
          } else if (marker->text() == "B") {
            bChecked = marker->isChecked();
          }
        }
      }
    }
    menu->close();
  });
  frame->ShowContextMenu(QPoint(5, 5));
  EXPECT_EQ(entries, QStringList({"ColorMap Scales", "-", "Markers", "  A", "  B"}));
  EXPECT_TRUE(aChecked);
  EXPECT_FALSE(bChecked);
  EXPECT_FALSE(view->GetShowMarkersA());
}
