// Caliper tracks in project files, through a real main window: a track saved
// and loaded into a fresh window keeps its place, colour scale, cross-section
// diameters and markers; a track without a 3D window keeps its own scale; a
// record that no longer fits its pass does not stop the load.
#include "FrameDataSupport.h"

#include "../caliper/CaliperTestSupport.h"
#include "caliper/MFC_3D_Window.h"
#include "caliper/MFC_CrossSectionWindow.h"
#include "caliper/MFCaliperDataView.h"
#include "caliper/MfcCombinedViewWidget.h"
#include "caliper/MfcImageScaleDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QMessageBox>

#include <cmath>
#include <limits>

using namespace cxtest;

namespace {

QString const kInsufficient = QStringLiteral("Insufficient number of fingers in file. 3D-view not shown");

class FrameCaliperProject : public FrameDataTest
{
protected:
  void SaveAs(QString const& name)
  {
    frame_->SaveProjectAs(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  }

  // A caliper pass of `fingers` fingers at 2 in, written and imported.
  void ImportFingers(int fingers, std::vector<ModalScript::Step> then = {})
  {
    calitest::WriteCaliperLas(folder_, QStringLiteral("fing%1.las").arg(fingers),
                              calitest::FingerCurves(QStringLiteral("FING"), calitest::Range(1, fingers),
                                                     QStringLiteral("in"), 2.0),
                              200);
    Import({QStringLiteral("fing%1.las").arg(fingers)}, std::move(then));
  }

  std::vector<MFCaliperDataView*> Calipers(int survey) const
  {
    std::vector<MFCaliperDataView*> views;
    for (BaseCombinedViewWidget* frame : Window(survey)->FindAllCombinedViewWidgets())
      if (auto* view = qobject_cast<MFCaliperDataView*>(frame->GetBaseViewWidget()))
        views.push_back(view);
    return views;
  }

  MFCaliperDataView* Caliper(int survey) const
  {
    std::vector<MFCaliperDataView*> const views = Calipers(survey);
    EXPECT_EQ(views.size(), 1u);
    return views.empty() ? nullptr : views.front();
  }
};

TEST_F(FrameCaliperProject, TrackComesBackWithItsScaleDiametersAndMarkers)
{
  const int survey = NewSurvey("S0");
  ImportFingers(40);
  MFCaliperDataView* view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetName(), "FING[MFC]");
  view->SetColormapScales(2.2, 0.4);
  view->SetCrossSectionDiameterParameters(6.276, 7.0);
  view->SetShowMarkersA(true);
  const auto tracksBefore = Tracks(survey);
  ASSERT_TRUE(tracksBefore.second.contains("FING[MFC]"));
  SaveAs(Path("caliper.cx1"));

  LoadFresh(Path("caliper.cx1"));
  EXPECT_FALSE(frame_->IsProjectModified());
  // One caliper track (the restored one, none from the pass), in its place.
  EXPECT_EQ(Tracks(survey), tracksBefore);
  view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetName(), "FING[MFC]");
  EXPECT_EQ(view->GetMFCMnem(), "FING");
  EXPECT_NEAR(view->GetColorMapScales().first, 2.2, 1e-6);
  EXPECT_NEAR(view->GetColorMapScales().second, 0.4, 1e-6);
  ASSERT_NE(view->Get3DWindow(), nullptr);
  EXPECT_NEAR(view->Get3DWindow()->GetCenterScale(), 2.2, 1e-6);
  EXPECT_NEAR(view->Get3DWindow()->GetVariationScale(), 0.4, 1e-6);
  EXPECT_EQ(view->GetCrossSectionWindow()->GetDiameters(), std::make_pair(6.2760000228881836, 7.0));
  EXPECT_TRUE(view->GetShowMarkersA());
  EXPECT_FALSE(view->GetShowMarkersB());

  // The colour scale set again as it is changes nothing.
  view->SetColormapScales(2.2, 0.4);
  EXPECT_FALSE(frame_->IsProjectModified());
  // OK in "ColorMap Scales" without an edit changes nothing to save.
  {
    ModalScript script;
    script.Then([](QWidget* dialog) {
      auto* scales = qobject_cast<MfcImageScaleDialog*>(dialog);
      ASSERT_NE(scales, nullptr) << dialog->metaObject()->className();
      scales->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    });
    auto* track = dynamic_cast<MfcCombinedViewWidget*>(Window(survey)->FindCombinedViewWidget("FING[MFC]"));
    ASSERT_NE(track, nullptr);
    track->OnShowScaleMenu();
    EXPECT_EQ(script.Remaining(), 0u);
  }
  EXPECT_FALSE(frame_->IsProjectModified());
  EXPECT_NEAR(view->GetColorMapScales().first, 2.2, 1e-6);

  // A new colour scale is kept by the file: the project is modified.
  view->SetColormapScales(1.5, 0.3);
  EXPECT_TRUE(frame_->IsProjectModified());
}

TEST_F(FrameCaliperProject, TrackWithoutA3DWindowKeepsItsOwnScale)
{
  const int survey = NewSurvey("S0");
  ShownBox box;
  ImportFingers(23, {CloseBox(&box)});
  EXPECT_EQ(box.text, kInsufficient);
  MFCaliperDataView* view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Get3DWindow(), nullptr);
  view->SetColormapScales(2.2, 0.4);
  SaveAs(Path("c23.cx1"));

  ShownBox again;
  LoadFresh(Path("c23.cx1"), {CloseBox(&again)});
  EXPECT_EQ(again.text, kInsufficient);
  view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->GetColorMapScales().first, 2.2, 1e-6);
  EXPECT_NEAR(view->GetColorMapScales().second, 0.4, 1e-6);
}

TEST_F(FrameCaliperProject, RecordWhosePassLacksTheFingerSetIsReportedAndTheLoadGoesOn)
{
  const int survey = NewSurvey("S0");
  ImportFingers(40);
  ASSERT_NE(Caliper(survey), nullptr);
  auto tracksBefore = Tracks(survey);
  SaveAs(Path("fing.cx1"));

  // The saved finger set becomes one the pass does not hold.
  QFile file(Path("fing.cx1"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  qsizetype const section = bytes.indexOf("MFC_DATAVIEW_DATA");
  ASSERT_GE(section, 0);
  QByteArray const saved("\x04\x00" "FING", 6);
  qsizetype const at = bytes.indexOf(saved, section);
  ASSERT_GE(at, 0);
  bytes.replace(at + 2, 4, "CRAD");
  QString const edited = Path("crad.cx1");
  QFile out(edited);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();

  ShownBox box;
  LoadFresh(edited, {CloseBox(&box)});
  EXPECT_TRUE(box.text.startsWith("Unable to restore DataView named: FING[MFC]. ")) << box.text.toStdString();
  EXPECT_EQ(box.title, "Warning");
  EXPECT_TRUE(Calipers(survey).empty());
  // Every other track is back as it was.
  tracksBefore.first.removeAll("FING[MFC]");
  tracksBefore.second.removeAll("FING[MFC]");
  EXPECT_EQ(Tracks(survey), tracksBefore);
}

TEST_F(FrameCaliperProject, SavedScaleThatIsNotANumberMeansTheInitialScale)
{
  const int survey = NewSurvey("S0");
  ImportFingers(40);
  MFCaliperDataView* view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  mfc::ColorScale const initial = view->GetColorMapScales();
  view->SetColormapScales(2.2, 0.4);
  SaveAs(Path("scale.cx1"));

  // The saved centre and variation become NaN, as a missing section reads.
  QFile file(Path("scale.cx1"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  qsizetype const section = bytes.indexOf("MFC_DATAVIEW_3D_SCALES");
  ASSERT_GE(section, 0);
  float const saved[2] = {2.2f, 0.4f};
  float const nan[2] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
  qsizetype const at = bytes.indexOf(QByteArray(reinterpret_cast<char const*>(saved), sizeof saved), section);
  ASSERT_GE(at, 0);
  bytes.replace(at, sizeof nan, QByteArray(reinterpret_cast<char const*>(nan), sizeof nan));
  QFile out(Path("nan.cx1"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();

  LoadFresh(Path("nan.cx1"));
  view = Caliper(survey);
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->GetColorMapScales().first, initial.first, 1e-6);
  EXPECT_NEAR(view->GetColorMapScales().second, initial.second, 1e-6);
  EXPECT_TRUE(std::isfinite(view->Get3DWindow()->GetCenterScale()));
}

}  // namespace
