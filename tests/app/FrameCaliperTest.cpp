// Caliper tracks on a real main window: LAS import of finger passes, the
// "Multifinger Caliper" toolbar, the finger prefixes and window settings, and
// deleting the pass.
#include "FrameDataSupport.h"

#include "caliper/CaliperTestSupport.h"
#include "caliper/MFC_3D_Window.h"
#include "caliper/MFC_CrossSectionWindow.h"
#include "caliper/MFCaliperDataView.h"
#include "caliper/MfcCombinedViewWidget.h"
#include "caliper/MfcSettingsWidget.h"
#include "model/widgets/SettingsDialog.h"

#include "ui_MfcSettingsWidget.h"
#include "ui_SettingsDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using cxtest::CloseBox;
using cxtest::FrameDataTest;
using cxtest::ModalScript;
using cxtest::ShownBox;

// Writes caliper LAS files into the staging folder and finds the caliper tracks and the
// "Multifinger Caliper" toolbar on the frame.
class FrameCaliper : public FrameDataTest
{
protected:
  // Writes FINGnn (or another prefix) in inches at 2.0 over 200 rows into the
  // staging folder; returns the file name.
  QString WriteFingers(QString const& name, int count, QString const& prefix = QStringLiteral("FING"))
  {
    std::vector<calitest::FixtureCurve> curves;
    for (int n = 1; n <= count; ++n)
      curves.push_back({prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("in"),
                        [](int) { return 2.0; }});
    calitest::WriteCaliperLas(folder_, name, curves, 200);
    return name;
  }

  QList<MFCaliperDataView*> CaliperViews(int survey) const
  {
    QList<MFCaliperDataView*> views;
    for (BaseCombinedViewWidget* frame : Window(survey)->FindAllCombinedViewWidgets())
      if (auto* view = qobject_cast<MFCaliperDataView*>(frame->GetBaseViewWidget()))
        views.append(view);
    return views;
  }

  QToolBar* CaliperToolBar() const
  {
    // Finds the toolbar by its window title and returns nullptr when no toolbar has that title.
    for (QToolBar* bar : frame_->findChildren<QToolBar*>())
      if (bar->windowTitle() == "Multifinger Caliper")
        return bar;
    return nullptr;
  }
};

TEST_F(FrameCaliper, FingerPassGetsAShownTrackAndEnablesTheToolbar)
{
  int const survey = NewSurvey("S");
  ASSERT_NE(CaliperToolBar(), nullptr);
  // Before any caliper pass is imported, the toolbar is disabled.
  EXPECT_FALSE(CaliperToolBar()->isEnabled());
  Import({WriteFingers("fing40.las", 40)});

  auto const [all, shown] = Tracks(survey);
  EXPECT_TRUE(shown.contains("FING[MFC]"));
  EXPECT_TRUE(CaliperToolBar()->isEnabled());
  QList<MFCaliperDataView*> const views = CaliperViews(survey);
  ASSERT_EQ(views.size(), 1);
  MFCaliperDataView* view = views.front();
  EXPECT_EQ(view->GetNumberOfFingers(), 40);
  ASSERT_NE(view->Get3DWindow(), nullptr);
  // After import, both windows exist but stay hidden by default.
  EXPECT_FALSE(view->Get3DWindow()->isVisible());
  EXPECT_FALSE(view->GetCrossSectionWindow()->isVisible());

  // The toolbar's toggles reach the track's windows.
  Action("&Toggle MFC Cross Section Window")->trigger();
  EXPECT_TRUE(view->GetCrossSectionWindow()->isVisible());
  Action("&Toggle MFC 3D Window")->trigger();
  EXPECT_TRUE(view->Get3DWindow()->isVisible());
  Action("&Toggle MFC 3D Window")->trigger();
  EXPECT_FALSE(view->Get3DWindow()->isVisible());

  // Deleting the pass removes the track and disables the toolbar.
  QPointer<MFC_CrossSectionWindow> const section = view->GetCrossSectionWindow();
  frame_->DeleteLogPass(LogPassIdentifier(survey, view->GetLogPassIdentifierHash()));
  // Runs pending deleteLater() deletions now, so the checks below see the objects already gone.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(CaliperViews(survey).isEmpty());
  EXPECT_TRUE(section.isNull());
  EXPECT_FALSE(CaliperToolBar()->isEnabled());
}

TEST_F(FrameCaliper, TwentyThreeFingersWarnOnceAndGetNo3DWindow)
{
  int const survey = NewSurvey("S");
  ShownBox box;
  // A 23-finger pass shows a message box and gets no 3D window, while a 24-finger pass gets one
  // (as the window-setting test shows).
  Import({WriteFingers("fing23.las", 23)}, {CloseBox(&box)});
  EXPECT_EQ(box.text, "Insufficient number of fingers in file. 3D-view not shown");
  QList<MFCaliperDataView*> const views = CaliperViews(survey);
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(views.front()->Get3DWindow(), nullptr);
}

TEST_F(FrameCaliper, PrefixesOfTheSettingDecideWhichPassesGetATrack)
{
  int const survey = NewSurvey("S");
  // For this scope, "CRAD[" is the only caliper prefix, so FING curves no longer make a track.
  calitest::ScopedMfcMnems const only({QStringLiteral("CRAD[")});
  Import({WriteFingers("fing.las", 30)});
  EXPECT_TRUE(CaliperViews(survey).isEmpty());
  EXPECT_FALSE(CaliperToolBar()->isEnabled());

  Import({WriteFingers("crad.las", 30, QStringLiteral("CRAD["))});
  QList<MFCaliperDataView*> const views = CaliperViews(survey);
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(static_cast<BaseViewWidget*>(views.front())->GetName(), "CRAD[MFC]");
  // The 3D window title joins the prefix without its bracket and the file name.
  EXPECT_EQ(views.front()->Get3DWindow()->windowTitle(), "[CRAD] (crad.las)   - 3D Viewer");
}

TEST_F(FrameCaliper, WindowsOpenWithTheTrackOnlyWhenTheSettingSaysSo)
{
  SettingsSingleton::Instance()->SetDisplayMfcWindows(true);
  int const survey = NewSurvey("S");
  Import({WriteFingers("auto.las", 24)});
  QList<MFCaliperDataView*> const views = CaliperViews(survey);
  ASSERT_EQ(views.size(), 1);
  EXPECT_TRUE(views.front()->Get3DWindow()->isVisible());
  EXPECT_TRUE(views.front()->GetCrossSectionWindow()->isVisible());
  // The windows are hidden so that the second import's windows can be checked on their own.
  views.front()->Get3DWindow()->hide();
  views.front()->GetCrossSectionWindow()->hide();

  SettingsSingleton::Instance()->SetDisplayMfcWindows(false);
  Import({WriteFingers("manual.las", 24)});
  QList<MFCaliperDataView*> const both = CaliperViews(survey);
  ASSERT_EQ(both.size(), 2);
  // back() is the track from the second import, made while the setting was off.
  EXPECT_FALSE(both.back()->Get3DWindow()->isVisible());
  EXPECT_FALSE(both.back()->GetCrossSectionWindow()->isVisible());
}

TEST_F(FrameCaliper, SettingsDialogPrefixesAndWindowSwitchTakeEffect)
{
  int const survey = NewSurvey("S");
  ModalScript script;
  // In the settings dialog, the script removes FING, inserts "CRAD[", turns on the window switch
  // and confirms with OK.
  script.Then([](QWidget* widget) {
    auto* dialog = qobject_cast<SettingsDialog*>(widget);
    ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
    Ui_MfcSettingsWidget* page = dialog->GetMfcSettingsWidget()->GetUi();
    QList<QListWidgetItem*> const fing = page->list_mfc_mnems->findItems("FING", Qt::MatchExactly);
    ASSERT_EQ(fing.size(), 1);
    page->list_mfc_mnems->setCurrentItem(fing.front());
    page->pb_delete->click();
    page->le_mfc_mnem->setText("CRAD[");
    page->pb_insert->click();
    page->cb_display_mfc_windows->setChecked(true);
    dialog->GetUi()->buttonBox->button(QDialogButtonBox::Ok)->click();
  });
  Action("&Settings")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 20000));
  // The test waits for both the script and the dialog to finish, so the settings are stored before
  // the check.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 20000));
  ASSERT_FALSE(SettingsSingleton::Instance()->GetMfcMnems().contains("FING"));

  Import({WriteFingers("fing.las", 30)});
  EXPECT_TRUE(CaliperViews(survey).isEmpty());
  Import({WriteFingers("crad.las", 30, QStringLiteral("CRAD["))});
  QList<MFCaliperDataView*> const views = CaliperViews(survey);
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(static_cast<BaseViewWidget*>(views.front())->GetName(), "CRAD[MFC]");
  EXPECT_TRUE(views.front()->Get3DWindow()->isVisible());
  EXPECT_TRUE(views.front()->GetCrossSectionWindow()->isVisible());
}

TEST_F(FrameCaliper, AccelerometerCalipersOfARealFileMakeATwoFingerTrack)
{
  int const survey = NewSurvey("S");
  // With "ACCL" as the prefix, the ACCL1 and ACCL2 curves of the real file make one two-finger
  // track.
  calitest::ScopedMfcMnems const accl({QStringLiteral("ACCL")});
  ShownBox box;
  Import({Stage("las/1001178549.las")}, {CloseBox(&box)});
  QList<MFCaliperDataView*> const views = CaliperViews(survey);
  ASSERT_EQ(views.size(), 1);
  MFCaliperDataView* view = views.front();
  EXPECT_EQ(static_cast<BaseViewWidget*>(view)->GetName(), "ACCL[MFC]");
  EXPECT_EQ(view->GetNumberOfFingers(), 2);

  // The first row (1783.5 ft).
  QPointF const top(5, 0);
  // A mouse move at y = 0 puts the cursor on the first row; the status message is then read for
  // that same point.
  QMouseEvent move(QEvent::MouseMove, top, view->mapToGlobal(top), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  EXPECT_EQ(view->GetStatusMessage(5, 0).second, "Min ID: 16.83  Average ID: 16.83  Max ID: 16.83");
}

}  // namespace
