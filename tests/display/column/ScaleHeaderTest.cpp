/*
 * Checks the scale headers above the tracks: curve headers (DataViewScale), which hold one
 * ScaleItem per record, and the depth-axis header with its unit label. It covers size hints,
 * rebuilding items from a new record list and which record ends up selected, and when a height
 * change is reported. It also covers how one item fits its edge values, label and pen lines into
 * the width it has, and how headers and items are printed. Tests build records with Record and
 * Recordset, count selection reports with SelectionProbe, and list current items with Items.
 */
#include "display/column/DataViewScale.h"
#include "display/column/DepthAxisScale.h"
#include "display/column/DepthUnitLabel.h"
#include "display/column/ScaleItem.h"
#include "display/views/ScaleItemParameters.h"

#include "DisplayTestSupport.h"
#include "common/RecordingPaintDevice.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using Records = std::vector<std::shared_ptr<ScaleItemParameters>>;

// Each record has unit API, so an item's label reads the mnemonic followed by [API], as in
// GR[API]. The colour becomes the pen line drawn beside the label.
std::shared_ptr<ScaleItemParameters> Record(QString const& mnemonic, double left, double right,
                                             QColor const& colour = Qt::red)
{
  auto record = std::make_shared<ScaleItemParameters>();
  record->header_row = HeaderRow(mnemonic, "API", "", "");
  record->scale = Interval(left, right);
  record->pen = QPen(colour);
  return record;
}

Records Recordset(int count)
{
  Records records;
  // Names run C0, C1, …, and all share the 0–100 scale, so only their order tells them apart.
  for (int i = 0; i < count; ++i)
    records.push_back(Record(QString("C%1").arg(i), 0, 100));
  return records;
}

// Counts the header's selection reports and keeps the last record reported.
struct SelectionProbe
{
  explicit SelectionProbe(BaseScaleView& header)
  {
    // The lambda captures this, so the probe must outlive any emission. Each test keeps it on the
    // stack next to its header.
    QObject::connect(&header, &BaseScaleView::SetSelectedCurveInfo_Signal,
                     [this](std::shared_ptr<ScaleItemParameters> record) {
                       ++count;
                       last = record;
                     });
  }
  int count = 0;
  std::shared_ptr<ScaleItemParameters> last;
};

std::vector<ScaleItem*> Items(BaseScaleView& header)
{
  // Replaced items can stay children until their deferred deletion runs. Flushing those events
  // first keeps old items out of the list.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QList<ScaleItem*> const items = header.findChildren<ScaleItem*>();
  return std::vector<ScaleItem*>(items.begin(), items.end());
}

class ScaleHeaderTest : public DisplayTest
{
};

TEST_F(ScaleHeaderTest, SizeHintsFollowTheNumberOfLines)
{
  DataViewScale curves(nullptr);
  curves.SetScale(Recordset(3));
  // Three scale lines give a height of 80. The depth-axis header, with no records, gives 40.
  EXPECT_EQ(curves.sizeHint(), QSize(50, 80));
  DepthAxisScale axis(nullptr);
  EXPECT_EQ(axis.sizeHint(), QSize(50, 40));
}

TEST_F(ScaleHeaderTest, RebuildReplacesTheItemsAndOnlyNewItemsSelect)
{
  DataViewScale header(nullptr);
  SelectionProbe probe(header);
  header.SetScale(Recordset(4));
  Records const two = Recordset(2);
  // Rebuilding with two records must leave exactly two items, none left over from the earlier
  // four.
  header.SetScale(two);
  EXPECT_EQ(header.GetScaleCount(), 2);
  std::vector<ScaleItem*> items = Items(header);
  ASSERT_EQ(items.size(), 2u);

  // Reset because the rebuild itself may already have reported the first record as selected.
  probe.count = 0;
  QTest::mousePress(items[1], Qt::LeftButton);
  EXPECT_EQ(probe.count, 1);
  EXPECT_EQ(probe.last, two[1]);
  // Pressing selects only the pressed record and clears the flag on the others.
  EXPECT_FALSE(two[0]->selected);
  EXPECT_TRUE(two[1]->selected);
}

TEST_F(ScaleHeaderTest, RebuildKeepsTheMarkedRecordOrSelectsTheFirst)
{
  DataViewScale header(nullptr);
  SelectionProbe probe(header);

  Records marked = Recordset(3);
  marked[1]->selected = true;
  header.SetScale(marked);
  // A record already marked is kept as the selection and nothing is reported; the other flags stay
  // false.
  EXPECT_EQ(probe.count, 0);
  EXPECT_FALSE(marked[0]->selected);
  EXPECT_TRUE(marked[1]->selected);

  Records unmarked = Recordset(3);
  header.SetScale(unmarked);
  // With no record marked, the first one becomes selected and is reported once.
  EXPECT_EQ(probe.count, 1);
  EXPECT_EQ(probe.last, unmarked[0]);
  EXPECT_TRUE(unmarked[0]->selected);

  // An empty list removes every item without a further report.
  header.SetScale({});
  EXPECT_EQ(probe.count, 1);
  EXPECT_EQ(header.GetScaleCount(), 0);
}

TEST_F(ScaleHeaderTest, HeightChangeIsReportedOnlyFromAShownFrame)
{
  QWidget frame;
  auto* header = new DataViewScale(&frame);
  int adjustments = 0;
  QObject::connect(header, &BaseScaleView::AdjustHeight_Signal, [&] { ++adjustments; });

  // While the frame is hidden, nothing is reported, even though the header went from no lines to
  // two.
  header->SetScale(Recordset(2));  // the frame is hidden
  EXPECT_EQ(adjustments, 0);
  frame.show();
  // The frame is shown now, but two lines again leave the height unchanged, so there is still no
  // report.
  header->SetScale(Recordset(2));  // same height
  EXPECT_EQ(adjustments, 0);
  header->SetScale(Recordset(3));
  EXPECT_EQ(adjustments, 1);
  EXPECT_EQ(header->sizeHint(), QSize(50, 80));
}

TEST_F(ScaleHeaderTest, AnyMouseButtonSelectsAnItem)
{
  DataViewScale header(nullptr);
  SelectionProbe probe(header);
  Records records = Recordset(2);
  header.SetScale(records);
  // A right press selects just like a left one.
  QTest::mousePress(Items(header)[1], Qt::RightButton);
  EXPECT_EQ(probe.last, records[1]);
  EXPECT_FALSE(records[0]->selected);
  EXPECT_TRUE(records[1]->selected);
}

TEST_F(ScaleHeaderTest, ItemShowsEdgeValuesInTheNumberFormat)
{
  // Edge values keep six significant digits, so 1234567 becomes 1.23457e+06. Under INTERNATIONAL
  // the decimal point becomes a comma.
  struct Case
  {
    Separator_Selection format;
    double left, right;
    char const* leftText;
    char const* rightText;
  } const cases[] = {
    {US, 0, 150, "0", "150"},
    {INTERNATIONAL, 0, 0.25, "0", "0,25"},
    {US, 0, 1234567, "0", "1.23457e+06"},
    {INTERNATIONAL, -1234567, 0, "-1,23457e+06", "0"},
    {US, 100, 0, "100", "0"},  // a reversed scale is shown as it is
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.rightText);
    SettingsSingleton::Instance()->SetSeparatorSelection(c.format);
    ScaleItem item(Record("GR", c.left, c.right));
    RecordingPaintDevice device(400, 20);
    QPainter painter(&device);
    item.DrawScaleItem(painter, Qt::white);
    painter.end();
    RecordingPaintDevice::Text const* left = device.Find(c.leftText);
    RecordingPaintDevice::Text const* right = device.Find(c.rightText);
    ASSERT_TRUE(left && right);
    // The left value starts 5 pixels in, and the right one sits near the right edge of the
    // 400-pixel device.
    EXPECT_EQ(left->position.x(), 5);
    EXPECT_GT(right->position.x(), 300);
    EXPECT_NE(device.Find("GR[API]"), nullptr);
  }
}

TEST_F(ScaleHeaderTest, ItemLeavesOutWhatHasNoRoom)
{
  // Wide: values, label and a pen line on each side.
  {
    ScaleItem item(Record("GR", 0, 1));
    RecordingPaintDevice device(400, 20);
    QPainter painter(&device);
    item.DrawScaleItem(painter, Qt::white);
    painter.end();
    // The three texts are the left value, the right value and the label. The two red lines are the
    // record's pen, one on each side of the label.
    EXPECT_EQ(device.Texts().size(), 3u);
    int redLines = 0;
    for (auto const& line : device.Lines())
      redLines += line.colour == QColor(Qt::red) ? 1 : 0;
    EXPECT_EQ(redLines, 2);
  }
  // A label wider than the room between the values goes, and its pen lines too.
  {
    ScaleItem item(Record("AVERYLONGMNEMONICINDEED", 0, 1));
    RecordingPaintDevice device(80, 20);
    QPainter painter(&device);
    item.DrawScaleItem(painter, Qt::white);
    painter.end();
    // Only the two values remain when the label does not fit between them in 80 pixels.
    EXPECT_EQ(device.Texts().size(), 2u);
    EXPECT_TRUE(device.Lines().empty());
  }
  // Narrower than both values: background only.
  {
    ScaleItem item(Record("GR", 0, 150));
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // At 30 pixels not even 0 and 150 fit, so every pixel is the given background colour.
    item.DrawScaleItem(painter, QColor(10, 200, 30));
    painter.end();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(image.pixelColor(x, y), QColor(10, 200, 30)) << x << "," << y;
  }
}

TEST_F(ScaleHeaderTest, SelectedLabelIsBoldOnScreenAndInPrint)
{
  auto record = Record("GR", 0, 1);
  ScaleItem item(record);
  for (bool selected : {false, true}) {
    item.SetSelected(selected);
    RecordingPaintDevice screen(400, 20);
    QPainter screenPainter(&screen);
    item.DrawScaleItem(screenPainter, Qt::white);
    screenPainter.end();
    ASSERT_NE(screen.Find("GR[API]"), nullptr);
    // Only the label turns bold when selected; the values stay regular.
    EXPECT_EQ(screen.Find("GR[API]")->bold, selected);
    EXPECT_FALSE(screen.Find("0")->bold);

    RecordingPaintDevice print(400, 20);
    QPainter printPainter(&print);
    // Printing follows the same bold rule, with blue passed as the print colour.
    item.DrawScaleItem_PDF(printPainter, Qt::blue);
    printPainter.end();
    ASSERT_NE(print.Find("GR[API]"), nullptr);
    EXPECT_EQ(print.Find("GR[API]")->bold, selected);
  }
}

TEST_F(ScaleHeaderTest, PrintedTitleDropsMarkupAndIsBoldOnLightGrey)
{
  DataViewScale tagged(nullptr);
  tagged.SetName("<b>AMP</b> (run1.las)");
  DataViewScale plain(nullptr);
  plain.SetName("AMP (run1.las)");

  auto render = [](BaseScaleView const& header) {
    QImage image(200, 20, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    header.RenderScaleNameToPainter(painter);
    return image;
  };
  QImage const image = render(tagged);
  // Markup in the name is stripped before printing, so the tagged and plain names give identical
  // images.
  EXPECT_EQ(image, render(plain));
  // The title background fills the whole 200×20 area, corner to corner.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::lightGray));
  EXPECT_EQ(image.pixelColor(199, 19), QColor(Qt::lightGray));

  RecordingPaintDevice device(200, 20);
  QPainter painter(&device);
  tagged.RenderScaleNameToPainter(painter);
  painter.end();
  ASSERT_EQ(device.Texts().size(), 1u);
  EXPECT_EQ(device.Texts()[0].text, "AMP (run1.las)");
  EXPECT_TRUE(device.Texts()[0].bold);
}

TEST_F(ScaleHeaderTest, PrintedHeaderStacksItemsUpFromTheBottom)
{
  int const width = 200;
  int const row = 20;
  DataViewScale header(nullptr);
  header.SetName("GR");
  header.SetScale({Record("GR", 0, 150)});

  QImage image(width, 5 * row, QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  // Viewport and window cover one 20-row band of a 100-row image. The title takes the top band and
  // the single item the bottom band, rows 80–99, leaving rows 20–79 unpainted.
  painter.setViewport(0, 0, width, row);
  painter.setWindow(0, 0, width, row);
  header.RenderScalesToPainter(painter, 5 * row, Qt::blue);
  painter.end();

  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::lightGray));
  for (int y = row; y < 4 * row; ++y)
    ASSERT_EQ(image.pixelColor(40, y), QColor(Qt::magenta)) << y;
  int const itemTop = 4 * row;
  // Within the item's band, the top row is the given print colour, the inside is white, the red
  // pen line sits near the bottom, and the last row is left untouched.
  EXPECT_EQ(image.pixelColor(40, itemTop), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(40, itemTop + 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(40, itemTop + row - 5), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(40, itemTop + row - 1), QColor(Qt::magenta));
}

TEST_F(ScaleHeaderTest, PrintedItemKeepsItsLinesWithoutRoomForTexts)
{
  ScaleItem item(Record("GR", 0, 150));
  QImage image(20, 20, QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  item.DrawScaleItem_PDF(painter, Qt::blue);
  painter.end();
  // At 20 pixels there is no room for texts, yet the top line in print colour and the red pen line
  // still appear over white.
  EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(10, 15), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(10, 8), QColor(Qt::white));
}

TEST_F(ScaleHeaderTest, DepthAxisHeaderPrintsTheUnitInItsBottomRow)
{
  DepthAxisScale header(nullptr);
  header.SetName("Depth");
  int const row = 20;
  RecordingPaintDevice device(100, 4 * row);
  QPainter painter(&device);
  painter.setViewport(0, 0, 100, row);
  painter.setWindow(0, 0, 100, row);
  header.RenderScalesToPainter(painter, 4 * row, Qt::blue);
  painter.end();
  ASSERT_NE(device.Find("Depth"), nullptr);
  EXPECT_LT(device.Find("Depth")->position.y(), row);
  RecordingPaintDevice::Text const* unit = device.Find("[m]");
  ASSERT_NE(unit, nullptr);
  EXPECT_GT(unit->position.y(), 3 * row);
  EXPECT_LE(unit->position.y(), 4 * row);
  ASSERT_FALSE(device.Lines().empty());
  // The unit goes in the last 20-row band. The last line drawn, in print colour, is that band's
  // top border at y = 60.
  EXPECT_EQ(device.Lines().back().line.y1(), 3 * row);
  EXPECT_EQ(device.Lines().back().colour, QColor(Qt::blue));
}

TEST_F(ScaleHeaderTest, DepthUnitChangeRepaintsTheUnitLabel)
{
  DepthAxisScale header(nullptr);
  header.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));
  auto* label = header.findChild<DepthUnitLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "[m]"; }));

  SettingsSingleton::Instance()->SetMetricDepth(false);
  // The signal is emitted on the header itself here, with no column window, and the label must
  // still reread the setting.
  emit header.DepthUnitChanged_Signal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "[ft]"; }));
}

}  // namespace
