/*
 * Drives the frame's image-view commands over one loaded LAS pass: creating, renaming and deleting
 * views, refusing a missing pass or mnemonic, carrying a view's state through a saved record, and
 * deleting the pass under views that are drawing. Each test calls LoadPass first; it records the
 * survey key in survey_, which ImageViews then uses to find the views in that survey's column
 * window.
 */
#include "FrameDataSupport.h"

#include "display/column/ImageCombinedViewWidget.h"
#include "display/column/ImageScale.h"
#include "display/column/ImageScaleItem.h"
#include "display/views/ImageDataView.h"
#include "project/ViewRecords.h"

#include <gtest/gtest.h>

namespace {

using cxtest::FrameDataTest;

class FrameImageViews : public FrameDataTest
{
protected:
  // A survey with 1001178549.las loaded; its pass.
  LogPassIdentifier LoadPass()
  {
    // The key is stored so ImageViews searches this survey's window.
    survey_ = NewSurvey("S");
    Import({Stage("las/1001178549.las")});
    std::optional<LogPassIdentifier> const pass = frame_->GetCurrentLogPassIdentifier();
    EXPECT_TRUE(pass.has_value());
    // value_or gives a default identifier so a failed check above does not stop the test here.
    return pass.value_or(LogPassIdentifier());
  }

  QList<ImageDataView*> ImageViews() const { return Window(survey_)->FindAllImageDataViewWidgets(); }

  // -1 until LoadPass sets it.
  int survey_ = -1;
};

TEST_F(FrameImageViews, CreateRenameAndDelete)
{
  LogPassIdentifier const pass = LoadPass();
  // The returned name is the one the view got; the first request is free.
  EXPECT_EQ(frame_->CreateImageDataView(pass, "ACCL", "Blue-Green-Red", "New ImageView"), "New ImageView");
  ASSERT_EQ(ImageViews().size(), 1);
  ImageDataView* view = ImageViews().front();
  EXPECT_EQ(view->GetName(), "New ImageView");
  EXPECT_EQ(view->GetDepthCurves().size(), 2u);
  auto* track = qobject_cast<ImageCombinedViewWidget*>(view->parentWidget());
  ASSERT_NE(track, nullptr);
  EXPECT_FALSE(track->isHidden());
  // The header shows the array mnemonic in bold and the pass's file name.
  EXPECT_EQ(track->GetBaseScaleView()->GetName(), "<b>ACCL</b> (1001178549.las)");
  EXPECT_EQ(track->GetImageScale()->GetImageScaleItem()->GetUnit(), "INCHES");
  EXPECT_EQ(track->GetImageScale()->GetImageScaleItem()->GetScaleInterval(), view->GetScaleInterval());

  // The header bar follows a colour-scale change at once; the view keeps it.
  track->SetColorScaleName("Brown");
  EXPECT_EQ(track->GetImageScale()->GetImageScaleItem()->GetColorScaleName(), "Brown");
  EXPECT_EQ(view->GetColorScaleName(), "Brown");

  // The name is taken, so the suffix "_#1" is added.
  EXPECT_EQ(frame_->CreateImageDataView(pass, "ACCL", "Brown", "New ImageView"), "New ImageView_#1");
  ASSERT_EQ(ImageViews().size(), 2);

  // Renaming a view to its own name keeps that name.
  EXPECT_EQ(frame_->RenameImageDataView(survey_, "New ImageView_#1", "New ImageView_#1"), "New ImageView_#1");
  // Asking for the taken base name gives "_#2", not the view's current "_#1".
  EXPECT_EQ(frame_->RenameImageDataView(survey_, "New ImageView_#1", "New ImageView"), "New ImageView_#2");
  EXPECT_EQ(ImageViews().at(1)->GetName(), "New ImageView_#2");
  EXPECT_EQ(frame_->RenameImageDataView(survey_, "New ImageView_#2", "Calipers"), "Calipers");
  EXPECT_EQ(ImageViews().at(1)->GetName(), "Calipers");
  // The header keeps its array title.
  auto* second = qobject_cast<ImageCombinedViewWidget*>(ImageViews().at(1)->parentWidget());
  EXPECT_EQ(second->GetBaseScaleView()->GetName(), "<b>ACCL</b> (1001178549.las)");

  // Deleted by name within the survey; the other view stays.
  frame_->DeleteCustomDataView(survey_, "Calipers");
  ASSERT_EQ(ImageViews().size(), 1);
  EXPECT_EQ(ImageViews().front()->GetName(), "New ImageView");
}

TEST_F(FrameImageViews, MissingPassOrMnemonicCreatesNothing)
{
  LogPassIdentifier const pass = LoadPass();
  // Tracks counted before the failed calls, to show afterwards that none was added.
  int const tracks = static_cast<int>(Window(survey_)->FindAllCombinedViewWidgets().size());
  // An unknown pass or an absent mnemonic returns an empty name.
  EXPECT_EQ(frame_->CreateImageDataView(LogPassIdentifier(survey_, "no such pass"), "ACCL", "", "V"), "");
  EXPECT_EQ(frame_->CreateImageDataView(pass, "NOTHERE", "", "V"), "");
  // A survey key without a column window is the map's own error.
  EXPECT_THROW(frame_->CreateImageDataView(LogPassIdentifier(survey_ + 100, pass.hash), "ACCL", "", "V"),
               std::out_of_range);
  EXPECT_EQ(static_cast<int>(Window(survey_)->FindAllCombinedViewWidgets().size()), tracks);
  EXPECT_TRUE(ImageViews().isEmpty());
}

TEST_F(FrameImageViews, StateRoundTripAndPassDeletion)
{
  LogPassIdentifier const pass = LoadPass();
  QString const name = frame_->CreateImageDataView(pass, "ACCL", "Black&White", "New ImageView");
  ImageDataView* view = ImageViews().front();
  // Lets pending events run before the state is read.
  QTest::qWait(50);
  IMAGE_DATAVIEW_STRUCT record = view->WriteState_ImageDataView();
  EXPECT_EQ(record.view_name, name.toStdString());
  EXPECT_EQ(record.log_pass_identifier, pass);
  EXPECT_EQ(record.array_mnemonic, "ACCL");
  EXPECT_EQ(record.color_scale_name, "Black&White");
  // The record is edited before the restore so the test can see which values the restore takes
  // from it.
  record.color_interval = Interval(2, 20);
  record.show_markers_b = true;

  QString const copy = frame_->CreateImageDataView(pass, "ACCL", "", "Copy");
  ImageDataView* restored = ImageViews().at(1);
  // Restoring also renames the copy to the name in the record.
  restored->RestoreState_ImageDataView(record);
  EXPECT_EQ(restored->GetName(), name);
  EXPECT_EQ(restored->GetScaleInterval(), Interval(2, 20));
  EXPECT_EQ(restored->GetColorScaleName(), "Black&White");
  EXPECT_TRUE(restored->GetShowMarkersB());
  EXPECT_FALSE(copy.isEmpty());

  // Deleting the pass while pictures are being made removes its image tracks.
  for (ImageDataView* v : ImageViews()) {
    v->ForceRedraw();
    v->repaint();
  }
  frame_->DeleteLogPass(pass);
  EXPECT_TRUE(ImageViews().isEmpty());
  // Lets queued work run after the views are gone.
  QTest::qWait(50);
}

}  // namespace
