/*
 * Opens TextEditorDialog modally and acts on it from inside its event loop to check the read-only
 * and editable modes. It checks which buttons are enabled, which result exec returns and what text
 * GetText holds afterwards. The fixture sets the global available screen size and restores it in
 * TearDown so that other tests keep their value.
 */
#include "model/core/Corevantis.h"
#include "model/widgets/TextEditorDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TextEditorDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    saved_ = Corevantis::available_screen_size_pixels;
    Corevantis::available_screen_size_pixels = QSize(1500, 1000);
  }
  void TearDown() override { Corevantis::available_screen_size_pixels = saved_; }

  // Runs the dialog modally; `act` works on it once it shows.
  static int Run(TextEditorDialog& dialog, std::function<void()> act)
  {
    // A zero-time single shot runs only once exec has started its loop, so act can click a button
    // that ends it; the ASSERT inside leaves only this lambda, not the test.
    QTimer::singleShot(0, &dialog, [&dialog, act] {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      act();
    });
    return dialog.exec();
  }

  QSize saved_;
};

TEST_F(TextEditorDialogTest, ReadOnlyOffersOnlyCancel)
{
  TextEditorDialog dialog("Report", "volume report", true, nullptr);
  auto* editor = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(editor->isReadOnly());
  EXPECT_FALSE(buttons->button(QDialogButtonBox::Save)->isEnabled());
  EXPECT_EQ(dialog.GetText(), "volume report");
  int const result = Run(dialog, [&] {
    // Keys typed into the read-only editor are ignored, so GetText still returns the initial text
    // after Cancel.
    QTest::keyClicks(editor, "typed");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(dialog.GetText(), "volume report");
}

TEST_F(TextEditorDialogTest, EditableReturnsTheTypedTextOnSave)
{
  TextEditorDialog dialog("Survey Notes", "", false, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Survey Notes");
  EXPECT_EQ(dialog.size(), QSize(900, 600));
  auto* editor = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  EXPECT_FALSE(editor->isReadOnly());
  int const result = Run(dialog, [&] {
    editor->setFocus();
    QTest::keyClicks(editor, "casing at 1200 m");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(dialog.GetText(), "casing at 1200 m");
}

}  // namespace
