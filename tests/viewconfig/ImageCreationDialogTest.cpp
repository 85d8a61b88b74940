// The image-track creation dialog on its own and through the main window.
#include "ViewConfigFixture.h"

#include "display/views/ImageDataView.h"
#include "viewconfig/ImageCreationDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace viewconfigtest;

// Collects the combo's item texts in index order, so the expected contents can be compared as one
// list.
QStringList Items(QComboBox const* combo)
{
  QStringList items;
  for (int i = 0; i < combo->count(); ++i)
    items << combo->itemText(i);
  return items;
}

TEST(ImageCreationDialog, ListsPassesByNameAndReturnsThePassKey)
{
  ImageCreationDialog::InputMap input;
  // Each entry maps a file name to a pair of a pass key and that pass's array names. The keys are
  // deliberately entered out of order to test the dialog's sorting.
  input["b.las"] = {"h2", {"AZ", "RB"}};
  input["a.las"] = {"h1", {"MFC"}};
  input["C.las"] = {"h3", {"X"}};
  ImageCreationDialog dialog(input, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Create Image DataView");
  EXPECT_EQ(dialog.size(), QSize(400, 300));
  auto* passes = dialog.findChild<QComboBox*>("log_pass_cb");
  auto* arrays = dialog.findChild<QComboBox*>("array_selection_cb");
  // Code-unit order: upper case before lower case.
  EXPECT_EQ(Items(passes), (QStringList{"C.las", "a.las", "b.las"}));
  // The first listed pass, "C.las", is current at start, so the array combo shows only its array
  // "X".
  EXPECT_EQ(Items(arrays), QStringList{"X"});
  EXPECT_EQ(Items(dialog.findChild<QComboBox*>("color_scale_cb")),
            (QStringList{"Blue-Green-Red", "Black&White", "Brown"}));
  EXPECT_EQ(dialog.GetColorScaleName(), "Blue-Green-Red");
  // Choosing another pass refills the array combo. GetSelectedArrayMnem then returns that pass's
  // key "h2" with the first array "AZ".
  passes->setCurrentText("b.las");
  EXPECT_EQ(Items(arrays), (QStringList{"AZ", "RB"}));
  EXPECT_EQ(dialog.GetSelectedArrayMnem(), std::make_pair(QString("h2"), QString("AZ")));
}

TEST(ImageCreationDialog, EmptyInputGivesEmptyTexts)
{
  // An empty map leaves both combos of passes and arrays empty, so both returned texts are empty.
  // The three colour scales are still offered.
  ImageCreationDialog dialog({}, nullptr);
  EXPECT_EQ(dialog.GetSelectedArrayMnem(), std::make_pair(QString(), QString()));
  EXPECT_EQ(dialog.findChild<QComboBox*>("color_scale_cb")->count(), 3);
}

class ImageCreationThroughTheFrame : public ViewConfigTest
{
protected:
  // Queues the script to act on the modal dialog once its loop runs. CreateImageDataViewFromDialog
  // blocks until the dialog closes and returns the created track's name, or an empty string. An
  // ASSERT inside the lambda ends only the lambda.
  QString RunDialog(std::function<void(ImageCreationDialog&)> const& script)
  {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<ImageCreationDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      script(*dialog);
    });
    return CreateImageDataViewFromDialog(*frame_, survey_);
  }
};

TEST_F(ImageCreationThroughTheFrame, NewImageViewFromAnArrayPass)
{
  survey_ = NewSurvey("S");
  Import({Stage("las/1001178549.las")});
  // One array-bearing LAS file gives exactly one entry, keyed by the file's name, whose array list
  // includes "ACCL".
  ImageCreationDialog::InputMap const input = BuildImageCreationInput(*frame_, survey_);
  ASSERT_EQ(input.size(), 1u);
  EXPECT_EQ(input.begin()->first, "1001178549.las");
  EXPECT_TRUE(input.begin()->second.second.contains("ACCL"));

  // Cancel creates nothing.
  EXPECT_EQ(RunDialog([](ImageCreationDialog& d) { d.reject(); }), "");
  EXPECT_TRUE(Window(survey_)->FindAllImageDataViewWidgets().isEmpty());

  // OK after choosing ACCL and Brown must create one image track named "New ImageView" that reads
  // back both choices.
  QString const name = RunDialog([](ImageCreationDialog& d) {
    d.findChild<QComboBox*>("array_selection_cb")->setCurrentText("ACCL");
    d.findChild<QComboBox*>("color_scale_cb")->setCurrentText("Brown");
    d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  });
  EXPECT_EQ(name, "New ImageView");
  QList<ImageDataView*> const views = Window(survey_)->FindAllImageDataViewWidgets();
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(views.front()->GetArrayMnemonic(), "ACCL");
  EXPECT_EQ(views.front()->GetColorScaleName(), "Brown");
}

TEST_F(ImageCreationThroughTheFrame, SurveyWithoutArraysCreatesNothing)
{
  // LoadCurves gives a survey whose import yields no array entries, so accepting the dialog
  // creates no image track and returns no name.
  LoadCurves();
  EXPECT_TRUE(BuildImageCreationInput(*frame_, survey_).empty());
  EXPECT_EQ(RunDialog([](ImageCreationDialog& d) { d.accept(); }), "");
  EXPECT_TRUE(Window(survey_)->FindAllImageDataViewWidgets().isEmpty());
}

}  // namespace
