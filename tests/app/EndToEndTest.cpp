/*
 * Drives a real main window the way a user would: a new survey built from scripted dialogs, a LAS
 * file read on the loading thread, a rejected re-import, a second survey with zoom and undo, and
 * switching between surveys. Helpers from the FrameDataTest fixture find actions, selectors and
 * list items by their visible text. After the first import they read the survey's window and
 * tracks back. The one test runs as a single sequence because each step builds on the state left
 * by the one before it.
 */
#include "FrameDataSupport.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using cxtest::AnswerText;
using cxtest::CloseBox;
using cxtest::FrameDataTest;
using cxtest::ModalScript;
using cxtest::PickFiles;
using cxtest::ShownBox;

class EndToEnd : public FrameDataTest
{
};

// The program as a user meets it: a survey, a real LAS file read on the
// loading thread, the tracks it gives, a second survey, zoom and undo.
TEST_F(EndToEnd, SurveysPassesTracksZoomAndUndo)
{
  const QString file = Stage("las/1001178549.las");
  {
    ModalScript script;
    // The two scripted steps answer the dialogs that "&New Survey" opens, in order, and
    // Remaining() counts the steps that have not run yet.
    script.Then(AnswerText("Survey 1")).Then(PickFiles(folder_.path(), {file}));
    Action("&New Survey")->trigger();
    // The pass is read on the loading thread, so the test polls for up to 60 s until both steps
    // have run, the pass is listed and the frame is idle.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return script.Remaining() == 0 && Items("Passes") == QStringList{"1001178549.las"} && Idle(); },
        60000));
  }
  // The new survey is current right after creation, so its key is read here; it is needed again
  // after survey 2 is added.
  const int survey1 = *frame_->GetCurrentSurveyKey();
  EXPECT_EQ(Items("Survey"), QStringList{"Survey 1"});
  EXPECT_FALSE(Action("&Previous Pass")->isEnabled());
  EXPECT_FALSE(Action("&Next Pass")->isEnabled());
  // With no project file saved or loaded, the title is only the version string.
  EXPECT_EQ(frame_->windowTitle(), frame_->GenerateVersionString());
  EXPECT_FALSE(Action("Undo View Change")->isEnabled());

  const QStringList curves = {"GSGR", "GSTK", "GST",  "GSK",   "GSTH",  "GSUR", "NCNPL", "DLDPL", "DLDC", "DLPE",
                              "DLDN", "DLCL", "DLTN", "IDGR",  "ACCL1", "ACCL2", "ACTC", "ACAPL", "IDIM", "IDID",
                              "IDIDC", "IDL3", "IDTN", "IDSP", "MEL1",  "ME"};
  // Tracks returns a pair: every track name in order, then the names of the shown tracks.
  const auto [tracks, shown] = Tracks(survey1);
  EXPECT_EQ(tracks, QStringList({"Depth", "Z", "Deviation", "Well Sketch"}) + curves);
  EXPECT_EQ(shown, QStringList({"Depth", "Z", "Deviation", "Well Sketch", "GSGR"}));
  for (BaseCombinedViewWidget* track : Window(survey1)->FindAllCombinedViewWidgets())
  {
    if (!curves.contains(track->GetBaseViewWidgetName()))
      continue;
    auto* view = qobject_cast<BaseDataView*>(track->GetBaseViewWidget());
    ASSERT_NE(view, nullptr);
    // Each curve track carries exactly one scale; the streamed name shows which track failed.
    EXPECT_EQ(view->GetScales().size(), 1u) << track->GetBaseViewWidgetName().toStdString();
  }
  const GenericInterval<Depth> total = Window(survey1)->GetTotalDisplayedInterval();
  const GenericInterval<Depth> view = Window(survey1)->GetViewDepth();
  // Both the total displayed interval and the view are checked against the file's depth span, so
  // the whole pass fits the first view.
  for (GenericInterval<Depth> const& interval : {total, view})
  {
    EXPECT_NEAR(interval.top.GetValue_metric(), 543.6108067184687, 1e-9);
    EXPECT_NEAR(interval.bottom.GetValue_metric(), 543.9156067222357, 1e-9);
  }

  // The same file again adds nothing; a file the reader refuses shows why.
  const QString revised = Stage("las/sample_rev.las");
  ShownBox refused;
  Import({file});
  // The second import closes the message box through CloseBox and records its title, parent flag
  // and text in `refused`.
  Import({revised}, {CloseBox(&refused)});
  EXPECT_EQ(Items("Passes"), QStringList{"1001178549.las"});
  EXPECT_FALSE(Tracks(survey1).first.contains("GSGR_#1"));
  EXPECT_EQ(refused.title, "");
  EXPECT_FALSE(refused.hasParent);
  EXPECT_EQ(refused.text, "Exception cought while importing " + Path(revised) + ":<BR>Unknown Version: 1.2");

  // A second survey with its own file, zoom and undo.
  frame_->AddNewSurvey("Survey 2");
  const int survey2 = *frame_->GetCurrentSurveyKey();
  Import({Stage("las/column/gr_ccl_temp.las")});
  ColumnWindow* window = Window(survey2);
  // The view of the new survey starts on the file's full span of 1000 to 1100 m.
  EXPECT_NEAR(window->GetViewDepth().top.GetValue_metric(), 1000.0, 1e-9);
  EXPECT_NEAR(window->GetViewDepth().bottom.GetValue_metric(), 1100.0, 1e-9);
  Action("Zoom In")->trigger();
  Action("Zoom In")->trigger();
  // Each zoom halves the span about its centre: 100 m becomes 50 (1025–1075) and then 25
  // (1037.5–1062.5).
  EXPECT_NEAR(window->GetViewDepth().top.GetValue_metric(), 1037.5, 1e-9);
  EXPECT_NEAR(window->GetViewDepth().bottom.GetValue_metric(), 1062.5, 1e-9);
  EXPECT_TRUE(Action("Undo View Change")->isEnabled());
  Action("Undo View Change")->trigger();
  // Undo goes back one step only, to the 50 m view.
  EXPECT_NEAR(window->GetViewDepth().top.GetValue_metric(), 1025.0, 1e-9);
  EXPECT_NEAR(window->GetViewDepth().bottom.GetValue_metric(), 1075.0, 1e-9);

  QScrollBar* bar = window->GetScrollAreaWrapper()->GetScrollArea()->verticalScrollBar();
  bar->setValue(bar->maximum());
  // The view depth divided by the visible height in pixels is the depth of one pixel row; for
  // example, 50 m over 500 pixels gives 0.1 m. max(1, …) avoids a division by zero when the widget
  // has no height.
  const int rows = std::max(1, window->GetBaseViewWidgetParameters()->GetVisibleHeightPixels());
  const double row = (window->GetViewDepth().bottom.GetValue_metric() - window->GetViewDepth().top.GetValue_metric()) /
                     rows;
  // After scrolling to the end, the bottom of the view lands on the file's bottom to within one
  // row.
  EXPECT_NEAR(window->GetViewDepth().bottom.GetValue_metric(), 1100.0, row);

  EXPECT_TRUE(WindowShown(survey2));
  EXPECT_FALSE(WindowShown(survey1));
  // Choosing a survey in the selector shows only that survey's window, and the passes list follows
  // it.
  Selector("Survey")->setCurrentIndex(Selector("Survey")->findText("Survey 1"));
  EXPECT_TRUE(WindowShown(survey1));
  EXPECT_FALSE(WindowShown(survey2));
  EXPECT_EQ(Items("Passes"), QStringList{"1001178549.las"});
}

}  // namespace
