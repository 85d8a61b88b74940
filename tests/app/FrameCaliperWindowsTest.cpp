// The caliper track's 3D and cross-section windows on a real main window and a
// real OpenGL context: the windows follow the track's cursor, the 3D panel's
// presets recolour the track, switching survey hides the windows, a project
// round trip keeps the 3D window's scale, and deleting the pass ends both
// windows cleanly.
#include "FrameDataSupport.h"

#include "../caliper/Caliper3DTestSupport.h"
#include "../caliper/CaliperTestSupport.h"
#include "caliper/MFC_3DView.h"
#include "caliper/MFC_3D_Scale.h"
#include "caliper/MFC_3D_Window.h"
#include "caliper/MFC_CrossSection.h"
#include "caliper/MFC_CrossSectionWindow.h"
#include "caliper/MFCaliperDataView.h"
#include "common/GlTestSupport.h"
#include "common/RecordingPaintDevice.h"
#include "model/core/Corevantis.h"

#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QOpenGLFunctions_4_5_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace cxtest;

namespace {

class FrameCaliperWindows : public FrameDataTest
{
protected:
  void SetUp() override
  {
    CX_REQUIRE_GL_CORE();
    previousDpi_ = {Corevantis::DPI_X, Corevantis::DPI_Y};
    Corevantis::DPI_X = Corevantis::DPI_Y = 96;
    FrameDataTest::SetUp();
  }

  void TearDown() override
  {
    FrameDataTest::TearDown();
    // Workers stopped with their tracks are deleted through the event loop.
    QTest::qWait(50);
    Corevantis::DPI_X = previousDpi_.first;
    Corevantis::DPI_Y = previousDpi_.second;
  }

  // 40 fingers over 200 rows: fingers 1-30 read 2.0 in, fingers 31-40 read 3.0 in.
  void ImportFingers(QString const& name)
  {
    std::vector<calitest::FixtureCurve> curves;
    for (int n = 1; n <= 40; ++n)
      curves.push_back({QStringLiteral("FING%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("in"),
                        [n](int) { return n <= 30 ? 2.0 : 3.0; }});
    calitest::WriteCaliperLas(folder_, name, curves, 200);
    Import({name});
  }

  MFCaliperDataView* Caliper(int survey) const
  {
    MFCaliperDataView* found = nullptr;
    int count = 0;
    for (BaseCombinedViewWidget* frame : Window(survey)->FindAllCombinedViewWidgets())
      if (auto* view = qobject_cast<MFCaliperDataView*>(frame->GetBaseViewWidget()))
      {
        found = view;
        ++count;
      }
    EXPECT_EQ(count, 1);
    return found;
  }

  // Waits until the track has drawn its rows (a finished colour map).
  static bool WaitForRows(MFCaliperDataView* view)
  {
    return QTest::qWaitFor([&] {
      return view->GetColorMapThread() == nullptr && view->GetRowValues() && !view->GetRowValues()->empty() &&
             !view->GetRowValues()->front().empty();
    }, 30000);
  }

  static QPushButton* Button(QWidget* window, QString const& text)
  {
    for (QPushButton* button : window->findChildren<QPushButton*>())
      if (button->text() == text)
        return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }

  static void MoveOver(QWidget* view, QPoint const& at)
  {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  }

  void SaveAs(QString const& name)
  {
    frame_->SaveProjectAs(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  }

private:
  std::pair<int, int> previousDpi_;
};

TEST_F(FrameCaliperWindows, WindowsFollowTheTracksCursorAndThePresetsRecolourIt)
{
  int const survey = NewSurvey("S");
  ImportFingers("fing40.las");
  MFCaliperDataView* view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForRows(view));
  MFC_3D_Window* window = view->Get3DWindow();
  ASSERT_NE(window, nullptr);
  MFC_CrossSectionWindow* section = view->GetCrossSectionWindow();

  // The toggles show the real windows; the model the track sent while the
  // 3D window was hidden is drawn at once.
  Action("&Toggle MFC 3D Window")->trigger();
  Action("&Toggle MFC Cross Section Window")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(section));
  MFC_3DView* view3d = window->Get3DView();
  EXPECT_EQ(view3d->GetFingerCount(), 40u);
  EXPECT_GE(view3d->GetRowCount(), 2u);
  QImage image = view3d->grabFramebuffer();
  EXPECT_GT(image.width() * image.height() - CountPixels(image, 0, 0, 0, 10), 0) << "the tube is drawn";
  EXPECT_EQ(CountPixels(image, 0, 255, 255, 10), 0);

  // Moving over the track brings the cyan band and the fingers into the cross-section.
  MoveOver(view, QPoint(view->width() / 2, view->height() / 2));
  EXPECT_TRUE(view3d->IsCursorShown());
  image = view3d->grabFramebuffer();
  EXPECT_GT(CountPixels(image, 0, 255, 255, 10), 0);
  auto* plot = section->findChild<MFC_CrossSection*>();
  ASSERT_NE(plot, nullptr);
  EXPECT_TRUE(plot->GetDepthText().startsWith("Depth: ")) << plot->GetDepthText().toStdString();
  {
    RecordingPaintDevice device(plot->width(), plot->height());
    plot->render(&device);
    // Opposite fingers 11-20 / 31-40 read 2.0 + 3.0, fingers 1-10 / 21-30 read 2.0 + 2.0.
    EXPECT_NE(device.Find(QStringLiteral("Max Diameter: 5.00in")), nullptr);
    EXPECT_NE(device.Find(QStringLiteral("Min Diameter: 4.00in")), nullptr);
    EXPECT_NE(device.Find(QStringLiteral("Avg Diameter: 4.50in")), nullptr);
    EXPECT_NE(device.Find(QStringLiteral("39: 3.00")), nullptr);
  }
  // Leaving the track removes the band.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  EXPECT_FALSE(view3d->IsCursorShown());
  image = view3d->grabFramebuffer();
  EXPECT_EQ(CountPixels(image, 0, 255, 255, 10), 0);

  // The panel's presets run the track's: Max Contrast spans 2.0 to 3.0,
  // ID Centered sits on the median, 2.0. Each reaches the panel, the 3D view
  // and the track, which draws itself again.
  QSignalSpy models(view, &MFCaliperDataView::Update3DModel_Signal);
  Button(window, "Max Contrast")->click();
  EXPECT_NEAR(view->GetColorMapScales().first, 2.5, 0.02);
  EXPECT_NEAR(view->GetColorMapScales().second, 0.5, 0.02);
  EXPECT_NEAR(view3d->GetCenterScale(), 2.5, 0.02);
  EXPECT_NEAR(view3d->GetVariation(), 0.5, 0.02);
  ASSERT_TRUE(QTest::qWaitFor([&] { return models.size() >= 1; }, 30000));
  ASSERT_TRUE(WaitForRows(view));

  Button(window, "ID Centered")->click();
  EXPECT_NEAR(view->GetColorMapScales().first, 2.0, 0.02);
  EXPECT_NEAR(view->GetColorMapScales().second, 0.0, 0.02);
  EXPECT_NEAR(view3d->GetCenterScale(), 2.0, 0.02);
  int const before = static_cast<int>(models.size());
  ASSERT_TRUE(QTest::qWaitFor([&] { return models.size() > before; }, 30000));
  ASSERT_TRUE(WaitForRows(view));
  EXPECT_EQ(PendingGlError(*view3d), static_cast<GLenum>(GL_NO_ERROR));

  // Deleting the pass with both windows shown ends them cleanly.
  QPointer<MFC_3D_Window> const window3d = window;
  QPointer<MFC_CrossSectionWindow> const sectionWindow = section;
  frame_->DeleteLogPass(LogPassIdentifier(survey, view->GetLogPassIdentifierHash()));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window3d.isNull());
  EXPECT_TRUE(sectionWindow.isNull());
}

TEST_F(FrameCaliperWindows, SwitchingSurveyHidesBothWindows)
{
  int const survey = NewSurvey("S0");
  ImportFingers("fing40.las");
  MFCaliperDataView* view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  Action("&Toggle MFC 3D Window")->trigger();
  Action("&Toggle MFC Cross Section Window")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->Get3DWindow()));
  ASSERT_TRUE(view->GetCrossSectionWindow()->isVisible());

  NewSurvey("S1");
  Selector("Survey")->setCurrentIndex(Selector("Survey")->findText("S1"));
  QTest::qWait(50);
  EXPECT_FALSE(view->Get3DWindow()->isVisible());
  EXPECT_FALSE(view->GetCrossSectionWindow()->isVisible());

  // Back on the survey, the toggles bring them again.
  Selector("Survey")->setCurrentIndex(Selector("Survey")->findText("S0"));
  QTest::qWait(50);
  Action("&Toggle MFC 3D Window")->trigger();
  EXPECT_TRUE(view->Get3DWindow()->isVisible());
}

TEST_F(FrameCaliperWindows, ProjectRoundTripKeepsThe3DWindowsScale)
{
  int const survey = NewSurvey("S0");
  ImportFingers("fing40.las");
  MFCaliperDataView* view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForRows(view));
  Action("&Toggle MFC 3D Window")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->Get3DWindow()));
  view->SetColormapScales(2.2, 0.4);
  view->SetCrossSectionDiameterParameters(2.992, 3.5);
  ASSERT_TRUE(WaitForRows(view));
  SaveAs(Path("windows.cx1"));

  LoadFresh(Path("windows.cx1"));
  view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Get3DWindow(), nullptr);
  EXPECT_NEAR(view->Get3DWindow()->GetCenterScale(), 2.2, 1e-6);
  EXPECT_NEAR(view->Get3DWindow()->GetVariationScale(), 0.4, 1e-6);
  EXPECT_EQ(view->GetCrossSectionWindow()->GetDiameters(), std::make_pair(static_cast<double>(2.992f), 3.5));
  Action("&Toggle MFC 3D Window")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->Get3DWindow()));
  MFC_3DView* view3d = view->Get3DWindow()->Get3DView();
  EXPECT_NEAR(view3d->GetCenterScale(), 2.2, 1e-6);
  EXPECT_NEAR(view3d->GetVariation(), 0.4, 1e-6);
  QStringList texts;
  for (QDoubleSpinBox* spin : view->Get3DWindow()->GetScalePanel()->findChildren<QDoubleSpinBox*>())
    texts << spin->text();
  EXPECT_TRUE(texts.contains("2.20")) << texts.join(' ').toStdString();
  EXPECT_TRUE(texts.contains("0.40")) << texts.join(' ').toStdString();
}

}  // namespace
