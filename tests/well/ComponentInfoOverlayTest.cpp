// The component info overlay: its texts, closing, copying and centring.
#include "well/ComponentInfoOverlay.h"

#include "model/core/CoreTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each test parents its overlay to a shown 300 by 200 area, which owns and deletes it.
class ComponentInfoOverlayTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    // Fixing unit and format makes the expected texts, such as "1,000.00", independent of the
    // machine's settings.
    UseUnitAndFormat(true, US);
    area.resize(300, 200);
    area.show();
    // Waiting for exposure makes sure the mouse and key events below reach visible widgets.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  }

  QWidget area;
};

TEST_F(ComponentInfoOverlayTest, ShowsBothIntervalsAndLeavesUnknownEndsEmpty)
{
  // An infinite depth marks an unknown end; its field must come out empty.
  double const inf = std::numeric_limits<double>::infinity();
  auto* overlay = new ComponentInfoOverlay(&area, GenericInterval<Depth>(Depth(1000.0), Depth(1010.0)),
                                           GenericInterval<Depth>(Depth(inf), Depth(990.5)), "Nipple");
  EXPECT_EQ(overlay->findChild<QLineEdit*>("le_min_depth_md")->text(), "1,000.00");
  EXPECT_EQ(overlay->findChild<QLineEdit*>("le_max_depth_md")->text(), "1,010.00");
  EXPECT_TRUE(overlay->findChild<QLineEdit*>("le_min_depth_tvd")->text().isEmpty());
  EXPECT_EQ(overlay->findChild<QLineEdit*>("le_max_depth_tvd")->text(), "990.50");
  EXPECT_EQ(overlay->findChild<QPlainTextEdit*>("te_description")->toPlainText(), "Nipple");
  // Centred with integer halves, even when the panel is larger than the area.
  EXPECT_EQ(overlay->size(), QSize(300, 200));
  // Integer halves: a panel 101 wide would sit at 150 - 50 = 100.
  WellComponentInfo const* info = overlay->GetInfoWidget();
  EXPECT_EQ(info->pos(), QPoint(300 / 2 - info->width() / 2, 200 / 2 - info->height() / 2));
}

TEST_F(ComponentInfoOverlayTest, AReleaseOnTheDimmedAreaClosesItButNotOnThePanel)
{
  QPointer<ComponentInfoOverlay> overlay = new ComponentInfoOverlay(
      &area, GenericInterval<Depth>(Depth(1.0), Depth(2.0)), GenericInterval<Depth>(Depth(1.0), Depth(2.0)), "x");
  // A release inside the panel must leave the overlay open.
  QTest::mouseRelease(overlay->GetInfoWidget(), Qt::LeftButton, {}, QPoint(2, 2));
  // Lets any deferred deletion run before the check, so a wrong close would show up here.
  QApplication::processEvents();
  ASSERT_FALSE(overlay.isNull());
  // A release on the overlay itself, outside the panel, is the closing gesture.
  QTest::mouseRelease(overlay.data(), Qt::LeftButton, {}, QPoint(1, 1));
  // QPointer turns null once the overlay is deleted; the wait allows for a deferred deletion, up
  // to 2 s.
  EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.isNull(); }, 2000));
}

TEST_F(ComponentInfoOverlayTest, CtrlCCopiesOnlyTheSelectedDescription)
{
  auto* overlay = new ComponentInfoOverlay(&area, GenericInterval<Depth>(Depth(1.0), Depth(2.0)),
                                           GenericInterval<Depth>(Depth(1.0), Depth(2.0)), "Safety valve 4.5in");
  auto* text = overlay->findChild<QPlainTextEdit*>("te_description");
  QTextCursor cursor = text->textCursor();
  // Selects characters 0 to 6, i.e. "Safety".
  cursor.setPosition(0);
  cursor.setPosition(6, QTextCursor::KeepAnchor);
  text->setTextCursor(cursor);
  // Priming the clipboard proves that the key press wrote the new text.
  QApplication::clipboard()->setText("stale");
  QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Safety");
}

}  // namespace
