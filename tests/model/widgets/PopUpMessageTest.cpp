#include "model/widgets/PopUpMessage.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class PopUpMessageTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    window_.setLayout(new QVBoxLayout);
    edit_ = new QLineEdit(&window_);
    window_.layout()->addWidget(edit_);
    window_.show();
    QApplication::setActiveWindow(&window_);
    edit_->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    ASSERT_EQ(QApplication::focusWidget(), edit_);
  }

  // The bottom-right pixel the message must reach: 36 px inside the
  // available screen area.
  static QPoint DesktopCorner(PopUpMessage const& message)
  {
    return message.screen()->availableGeometry().bottomRight() - QPoint(36, 36);
  }

  // The message must leave the active window and its focus widget alone. The
  // offscreen platform activates every window it shows, whatever the widget
  // asks; there only the request not to be activated can be checked.
  void ExpectFocusUnchanged(PopUpMessage const& message) const
  {
    EXPECT_TRUE(message.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(message.focusPolicy(), Qt::NoFocus);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
      return;
    EXPECT_EQ(QApplication::activeWindow(), &window_);
    EXPECT_EQ(QApplication::focusWidget(), edit_);
  }

  QWidget window_;
  QLineEdit* edit_ = nullptr;
};

TEST_F(PopUpMessageTest, FadesInStaysAndFadesOutWithoutTakingTheFocus)
{
  PopUpMessage message(800, "Numbers must match the number format", nullptr);
  EXPECT_FALSE(message.isVisible());
  const QSize size = message.size();

  message.ShowDesktopCorner();
  EXPECT_TRUE(message.isVisible());
  EXPECT_EQ(message.size(), size);
  EXPECT_EQ(message.geometry().bottomRight(), DesktopCorner(message));
  ExpectFocusUnchanged(message);

  // The fade-in ends fully opaque and leaves the message shown.
  ASSERT_TRUE(QTest::qWaitFor([&] { return message.windowOpacity() == 1.0; }, 5000));
  EXPECT_TRUE(message.isVisible());
  ExpectFocusUnchanged(message);

  // After the display time it fades out and hides.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isVisible(); }, 10000));
  EXPECT_EQ(message.windowOpacity(), 0.0);

  // Showing it again repeats the cycle, at the widget's top-right corner.
  window_.setGeometry(100, 120, 400, 300);
  message.ShowWindowCorner(&window_);
  EXPECT_TRUE(message.isVisible());
  EXPECT_EQ(message.geometry().topLeft(),
            QPoint(window_.geometry().right() - size.width(), window_.geometry().top()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isVisible(); }, 10000));
}

TEST_F(PopUpMessageTest, ALongerTextGivesALargerMessageInTheSameCorner)
{
  PopUpMessage shortMessage(100000, "Short", nullptr);
  PopUpMessage longMessage(100000, "A much longer reminder\nover two lines", nullptr);
  EXPECT_GT(longMessage.width(), shortMessage.width());
  EXPECT_GT(longMessage.height(), shortMessage.height());
  for (PopUpMessage* message : {&shortMessage, &longMessage})
  {
    message->ShowDesktopCorner();
    EXPECT_EQ(message->geometry().bottomRight(), DesktopCorner(*message));
  }
}

}  // namespace
