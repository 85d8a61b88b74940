/*
 * Checks that LineProperties shows a pen in a headerless tree with a COLOR branch and a LINE
 * branch. It must build a pen back from its colour picker and its width and style combos, keeping
 * only colour, width and style. Further cases cover widths and styles that have no matching entry,
 * and the colour signal raised by UpdateSelections. The last two tests paint LineWidget and
 * LineStyleDelegate into images and compare the pixels against the pen stored in an item's data.
 */
#include "viewconfig/LineProperties.h"

#include "viewconfig/ColorPicker.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

TEST(LinePropertiesTest, ShowsAndReturnsAPen)
{
  QPen pen(QColor(255, 0, 0, 128));
  pen.setWidth(3);
  pen.setStyle(Qt::DotLine);
  pen.setCapStyle(Qt::FlatCap);
  LineProperties editor(nullptr, pen);

  EXPECT_TRUE(editor.isHeaderHidden());
  ASSERT_EQ(editor.topLevelItemCount(), 2);
  EXPECT_EQ(editor.topLevelItem(0)->text(0), "COLOR");
  EXPECT_EQ(editor.topLevelItem(0)->child(0)->text(0), "Color (#AARRGGBB)");
  EXPECT_EQ(editor.topLevelItem(1)->text(0), "LINE");
  EXPECT_EQ(editor.topLevelItem(1)->child(0)->text(0), "Line Width");
  EXPECT_EQ(editor.topLevelItem(1)->child(1)->text(0), "Line Style");
  EXPECT_TRUE(editor.topLevelItem(0)->isExpanded());
  EXPECT_TRUE(editor.topLevelItem(1)->isExpanded());

  // The colour text puts alpha first, so alpha 128 on pure red reads "#80ff0000". The style entry
  // for Qt::DotLine reads "3".
  EXPECT_EQ(editor.GetColorPicker()->findChild<QLineEdit*>()->text(), "#80ff0000");
  EXPECT_EQ(editor.GetWidthWidget()->currentText(), "3");
  EXPECT_EQ(editor.GetStyleWidget()->currentText(), "3");
  ASSERT_EQ(editor.GetWidthWidget()->count(), 5);
  ASSERT_EQ(editor.GetStyleWidget()->count(), 5);

  QPen const result = editor.GetPen();
  EXPECT_EQ(result.width(), 3);
  EXPECT_EQ(result.style(), Qt::DotLine);
  EXPECT_EQ(result.color(), QColor(255, 0, 0, 128));
  // Everything else is QPen's default.
  EXPECT_EQ(result.capStyle(), QPen().capStyle());
}

TEST(LinePropertiesTest, ValuesOutsideTheEntriesLeaveNoCurrentEntry)
{
  struct Case
  {
    const char* name;
    double width;
    Qt::PenStyle style;
    int widthIndex;
    int styleIndex;
    int penWidth;
    Qt::PenStyle penStyle;
  };
  // Fields: width and style given to the pen, the expected combo indexes, and the expected result.
  // Widths 7 and 0 match no entry, giving index -1 and a result width of 1. NoPen and
  // CustomDashLine match no entry and come back as SolidLine. A width of 1.5 selects the width-2
  // entry, index 1.
  Case const cases[] = {
      {"width 7", 7, Qt::DashLine, -1, 1, 1, Qt::DashLine},
      {"width 0", 0, Qt::DashDotDotLine, -1, 4, 1, Qt::DashDotDotLine},
      {"no pen", 2, Qt::NoPen, 1, -1, 2, Qt::SolidLine},
      {"custom dashes", 5, Qt::CustomDashLine, 4, -1, 5, Qt::SolidLine},
      {"fractional width", 1.5, Qt::SolidLine, 1, 0, 2, Qt::SolidLine},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    QPen pen(Qt::black);
    // setWidthF keeps the fractional width, so the editor sees 1.5 rather than an integer.
    pen.setWidthF(c.width);
    pen.setStyle(c.style);
    LineProperties editor(nullptr, pen);
    EXPECT_EQ(editor.GetWidthWidget()->currentIndex(), c.widthIndex);
    EXPECT_EQ(editor.GetStyleWidget()->currentIndex(), c.styleIndex);
    QPen const result = editor.GetPen();
    EXPECT_EQ(result.width(), c.penWidth);
    EXPECT_EQ(result.style(), c.penStyle);
  }
}

TEST(LinePropertiesTest, ShowingAPenAnnouncesItsColour)
{
  LineProperties editor(nullptr, QPen(Qt::black));
  QSignalSpy spy(editor.GetColorPicker(), &ColorPicker::ColorPicked_Signal);
  QPen pen(Qt::green);
  pen.setWidth(4);
  // Showing a new pen must emit the picker's colour signal exactly once. Width 4 must select index
  // 3.
  editor.UpdateSelections(pen);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(editor.GetWidthWidget()->currentIndex(), 3);
  EXPECT_EQ(editor.GetPen().color(), QColor(Qt::green));
}

TEST(LinePropertiesTest, ComboBoxDrawsTheCurrentPenOrNothing)
{
  LineWidget combo;
  QPen pen(QColor(255, 0, 0));
  pen.setWidth(3);
  // The pen rides in the item's data. The combo draws from that pen, not from the "3" text.
  combo.addItem(QIcon(), "3", QVariant::fromValue(pen));
  combo.resize(120, 24);

  auto countRed = [&combo] {
    QImage const picture = combo.grab().toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, y) == QColor(255, 0, 0))
          ++red;
    return red;
  };
  combo.setCurrentIndex(0);
  EXPECT_GT(countRed(), 60); // a line 3 dots thick across most of the box
  // Index -1 leaves no current item, and then no red may be drawn at all.
  combo.setCurrentIndex(-1);
  EXPECT_EQ(countRed(), 0);
}

TEST(LineStyleDelegateTest, PaintsOnlyTheLine)
{
  QStandardItemModel model(2, 1);
  QPen pen(QColor(0, 0, 255));
  pen.setWidth(1);
  model.setData(model.index(0, 0), QVariant::fromValue(pen), Qt::UserRole);
  model.setData(model.index(0, 0), "text never drawn", Qt::DisplayRole);
  model.setData(model.index(1, 0), 42, Qt::UserRole);

  LineStyleDelegate delegate;
  QStyleOptionViewItem option;
  option.rect = QRect(10, 10, 50, 20);
  // Selected and hover states are set on purpose. Every pixel off the line must stay white, so the
  // delegate may draw no highlight and no display text.
  option.state = QStyle::State_Selected | QStyle::State_MouseOver;
  // The size hint must equal the option rectangle's size, whatever the item holds.
  EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)), QSize(50, 20));

  QImage image(80, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
  }
  // The rectangle's rows are 10..29: the line lies on row 19, from 15 to 54.
  int const middle = (10 + 29) / 2;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
    {
      bool const onLine = y == middle && x >= 15 && x <= 54;
      QColor const expected = onLine ? QColor(0, 0, 255) : QColor(Qt::white);
      ASSERT_EQ(image.pixelColor(x, y), expected) << x << "," << y;
    }

  QImage untouched(80, 40, QImage::Format_RGB32);
  untouched.fill(Qt::white);
  QImage const before = untouched;
  {
    QPainter painter(&untouched);
    // Row 1 holds an int, not a pen, so painting it must leave the image unchanged.
    delegate.paint(&painter, option, model.index(1, 0));
  }
  EXPECT_EQ(untouched, before);
}
