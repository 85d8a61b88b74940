// Painting one zone into a column of the zone track.
#include "well/Zone.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 100;
QColor const kBackground(0, 0, 0);
QColor const kFill(0, 0, 200);

// Paints the zone on a black image and reports which rows of the column hold
// the fill colour, and whether any pixel shows neither fill nor background
// (the name, drawn in difference mode).
struct Painted
{
  int firstFilledRow = -1;
  int lastFilledRow = -1;
  bool textDrawn = false;
  int firstTextRow = -1;
  int lastTextRow = -1;
};

Painted Paint(QString const& name, int topRow, int bottomRow, QFont const& font = QFont())
{
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kBackground);
  {
    QPainter painter(&image);
    painter.setFont(font);
    Zone const zone(GenericInterval<Depth>(Depth(0), Depth(1)), name, Qt::red);
    zone.PaintMe(painter, 5, topRow, 30, bottomRow, kFill);
  }
  Painted result;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
    {
      QColor const pixel = image.pixelColor(x, y);
      if (pixel == kFill)
      {
        if (result.firstFilledRow < 0)
          result.firstFilledRow = y;
        result.lastFilledRow = y;
      }
      else if (pixel != kBackground)
      {
        result.textDrawn = true;
        if (result.firstTextRow < 0)
          result.firstTextRow = y;
        result.lastTextRow = y;
      }
    }
  return result;
}

}  // namespace

struct ZoneRowsCase
{
  int topRow, bottomRow;
  int firstFilled, lastFilled;

  friend void PrintTo(ZoneRowsCase const& c, std::ostream* os)
  {
    *os << "rows " << c.topRow << " to " << c.bottomRow;
  }
};

class ZonePaintRowsTest : public ::testing::TestWithParam<ZoneRowsCase>
{
};

TEST_P(ZonePaintRowsTest, FillIsClampedToTheWindowAndAtLeastOneRow)
{
  ZoneRowsCase const c = GetParam();
  Painted const painted = Paint(QString(), c.topRow, c.bottomRow);
  EXPECT_EQ(painted.firstFilledRow, c.firstFilled);
  EXPECT_EQ(painted.lastFilledRow, c.lastFilled);
  EXPECT_FALSE(painted.textDrawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZonePaintRowsTest,
                         ::testing::Values(ZoneRowsCase{10, 30, 10, 29},
                                           ZoneRowsCase{-50, 20, 0, 19},     // above the window
                                           ZoneRowsCase{80, 500, 80, 99},    // below the window
                                           ZoneRowsCase{40, 40, 40, 40},     // zero height
                                           ZoneRowsCase{40, 35, 40, 40},     // negative height
                                           ZoneRowsCase{-2000000000, 2000000000, 0, 99}));

TEST(ZonePaintTest, NameIsWrittenOnlyWhenNarrowerThanTheZone)
{
  QFont font;
  font.setPixelSize(12);
  QString const name = "Z1";
  int const textWidth = QFontMetrics(font).tightBoundingRect(name).width();
  ASSERT_GT(textWidth, 2);

  EXPECT_FALSE(Paint(name, 20, 20 + textWidth, font).textDrawn);
  EXPECT_TRUE(Paint(name, 20, 20 + textWidth + 1, font).textDrawn);
  // The name stays inside the zone's rows, about its middle.
  Painted const tall = Paint(name, 20, 80, font);
  EXPECT_TRUE(tall.textDrawn);
  EXPECT_GE(tall.firstTextRow, 20);
  EXPECT_LE(tall.lastTextRow, 79);
  EXPECT_NEAR((tall.firstTextRow + tall.lastTextRow) / 2.0, 50.0, 3.0);
}
