/*
 * Checks how the main window reports a finished conversion: a failure shows its text in a box
 * without a parent, and a success opens no modal widget.
 */
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

namespace {

using cxtest::CloseBox;
using cxtest::FrameTest;
using cxtest::ModalScript;
using cxtest::ShownBox;

class FrameConversion : public FrameTest
{
};

TEST_F(FrameConversion, FailureShowsItsTextInAParentlessBoxAndSuccessShowsNothing)
{
  ShownBox shown;
  ModalScript script;
  script.Then(CloseBox(&shown));
  // Queued, so the box opens inside the wait below, where the script can close it, instead of
  // blocking this call.
  QMetaObject::invokeMethod(frame_.get(), "OnConversionFinished", Qt::QueuedConnection, Q_ARG(bool, false),
                            Q_ARG(QString, QStringLiteral("Unable to write file: x")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 5000));
  EXPECT_EQ(shown.text, "Unable to write file: x");
  EXPECT_FALSE(shown.hasParent);

  // A success: the call returns without any box (a box would block it).
  frame_->OnConversionFinished(true, QString());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
