/*
 * Checks the colour-bar scale header: how its end values are formatted, that its header holds one
 * bar taken from the first scale record, that bar colours come from the named colour scale, and
 * what gets drawn when there is no room or no interval. DisplayTest fixes 96 dpi, metres and the
 * US number format before each test. Cases that switch format rely on TearDown to restore US.
 */
#include "display/column/ImageScale.h"
#include "display/column/ImageScaleItem.h"
#include "display/views/ColorScaleFromName.h"
#include "display/views/ScaleItemParameters.h"

#include "DisplayTestSupport.h"
#include "common/RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>

#include <limits>

namespace {

class ImageScaleTest : public DisplayTest
{
};

TEST_F(ImageScaleTest, ScaleNumbersKeepFourSignificantDigits)
{
  struct Case
  {
    Separator_Selection format;
    float value;
    char const* expected;
  } const cases[] = {
    {US, 12.3456f, "12.35"},
    {US, 0.5f, "0.5"},
    {US, 150.0f, "150"},
    {US, 987.6f, "987.6"},
    {US, -0.125f, "-0.125"},
    {US, 0.02f, "0.02"},
    {US, 0.001f, "0.001"},
    {US, 12345.6f, "12,346"},
    {INTERNATIONAL, 12345.6f, "12.346"},
    {INTERNATIONAL, 0.25f, "0,25"},
    {US, std::numeric_limits<float>::infinity(), ""},
    {US, -std::numeric_limits<float>::infinity(), ""},
    {US, std::numeric_limits<float>::quiet_NaN(), ""},
    {US, 4294967296.0f, "4,294,967,296"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.expected);
    SettingsSingleton::Instance()->SetSeparatorSelection(c.format);
    // Four significant digits, except that whole parts keep all their digits with grouping
    // (12345.6 gives 12,346, and 4294967296 stays whole). Infinite or NaN values give an empty
    // string.
    EXPECT_EQ(ImageScaleItem::GenerateScaleNumber(c.value, 3), QString::fromUtf8(c.expected));
  }
}

TEST_F(ImageScaleTest, HeaderHoldsOneBarAndTakesTheFirstScale)
{
  ImageScale header(nullptr, Interval(0, 100), "us", "Blue-Green-Red");
  EXPECT_EQ(header.sizeHint(), QSize(50, 60));
  EXPECT_EQ(header.GetScaleCount(), 1);

  auto first = std::make_shared<ScaleItemParameters>();
  first->scale = Interval(0, 5);
  auto second = std::make_shared<ScaleItemParameters>();
  second->scale = Interval(10, 20);
  // Only the first of the two records feeds the bar.
  header.SetScale({first, second});
  EXPECT_EQ(header.GetImageScaleItem()->GetScaleInterval(), Interval(0, 5));
  // An empty list leaves the earlier interval in place rather than clearing it.
  header.SetScale({});
  EXPECT_EQ(header.GetImageScaleItem()->GetScaleInterval(), Interval(0, 5));
}

// Paints the bar of an item of the given width into an image on white.
QImage PaintBar(ImageScaleItem& item, int width)
{
  // The item is resized before painting because its bar and text layout depend on its width.
  item.resize(width, 40);
  QImage image(width, 40, QImage::Format_ARGB32);
  QPainter painter(&image);
  item.DrawScaleItem(painter, Qt::white);
  return image;
}

TEST_F(ImageScaleTest, BarColoursFollowTheColourScaleName)
{
  ImageScaleItem item(Interval(0, 1), "us", "Blue-Green-Red");
  int const width = 300;
  RecordingPaintDevice device(width, 40);
  item.resize(width, 40);
  {
    QPainter painter(&device);
    item.DrawScaleItem(painter, Qt::white);
  }
  ASSERT_NE(device.Find("0"), nullptr);
  ASSERT_NE(device.Find("1"), nullptr);
  ASSERT_NE(device.Find("[us]"), nullptr);
  // The bar's columns lie between the end texts; take the middle one.
  int columns = 0;
  // The bar is drawn as one-pixel-wide fills, so counting them gives the bar's length in columns;
  // wider fills are background.
  for (auto const& fill : device.Fills())
    columns += fill.rect.width() == 1 ? 1 : 0;
  // With the bar centred, each side's margin is half the width the columns leave free, so m is the
  // bar's left edge.
  int const m = (width - columns) / 2;
  ASSERT_GT(columns, 0);
  int const k = width / 2 - m;
  // k is the column under x = width / 2, counted from the bar's left edge. Dividing by the column
  // count turns it into the fraction of the 0–1 interval that this column shows.
  float const value = static_cast<float>(k * (1.0 / columns));
  // (20 − 14) / 2 + 2 = 5, a row inside the bar rather than on its texts.
  int const barRow = (20 - static_cast<int>(20 * 0.7)) / 2 + 2;

  QImage const blueGreenRed = PaintBar(item, width);
  EXPECT_EQ(blueGreenRed.pixelColor(width / 2, barRow), ColorScaleFromName("Blue-Green-Red", Interval(0, 1))(value));
  // Renaming the colour scale on the same item must change the colour at that same column.
  item.SetColorScaleName("Brown");
  QImage const brown = PaintBar(item, width);
  EXPECT_EQ(brown.pixelColor(width / 2, barRow), ColorScaleFromName("Brown", Interval(0, 1))(value));
}

TEST_F(ImageScaleTest, NarrowOrEmptyBarDrawsNoColumns)
{
  struct Case
  {
    char const* what;
    Interval interval;
    int width;
    std::vector<QString> texts;
  } const cases[] = {
    {"narrower than both end texts", Interval(0, 100), 20, {"0", "100", "[us]"}},
    {"empty colour interval", Interval(), 300, {"[us]"}},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    ImageScaleItem item(c.interval, "us", "Blue-Green-Red");
    item.resize(c.width, 40);
    RecordingPaintDevice device(c.width, 40);
    {
      QPainter painter(&device);
      item.DrawScaleItem(painter, Qt::white);
    }
    // Every fill must be the white background, meaning no coloured bar columns were drawn.
    for (auto const& fill : device.Fills())
      EXPECT_EQ(fill.colour, QColor(Qt::white));
    std::vector<QString> texts;
    // Empty texts are skipped, so only visible end values and the unit are compared.
    for (auto const& text : device.Texts())
      if (!text.text.isEmpty())
        texts.push_back(text.text);
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(ImageScaleTest, PrintedRowIsWhite)
{
  ImageScaleItem item(Interval(0, 1), "us", "Blue-Green-Red");
  QImage image(50, 20, QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  // The print variant ignores the given colour for its background: the whole 50×20 row, corners
  // included, comes out white over the magenta fill.
  item.DrawScaleItem_PDF(painter, Qt::blue);
  painter.end();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(49, 19), QColor(Qt::white));
}

}  // namespace
