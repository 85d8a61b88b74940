#include "ColumnTestSupport.h"

#include "display/column/PdfGenerator.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace
{
// Feet as the program converts them.
Depth Feet(double feet)
{
  return Depth(feet / Length(1.0).GetValue_imperial());
}

QColor const SEPARATOR(73, 116, 165);

// The page's MediaBox in points, as the writer states it ("612" or "612.000000").
QSizeF MediaBox(QByteArray const& pdf)
{
  static QRegularExpression const box(
      QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
  QRegularExpressionMatch const match = box.match(QString::fromLatin1(pdf));
  if (!match.hasMatch())
    return {};
  return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}
} // namespace

TEST(PdfGeometry, PageSizes)
{
  // Widths of tracks shown 100, 200 and 100 pixels wide, and two tracks that
  // were never laid out.
  struct WidthCase
  {
    QList<int> onScreen;
    QList<int> printed;
  };
  WidthCase const widthCases[] = {
      {{100, 200, 100}, {212, 423, 212}},
      {{0, 0}, {424, 424}},
      {{50}, {850}},
  };
  for (WidthCase const& c : widthCases)
    EXPECT_EQ(PdfGenerator::CalculateTrackWidths(c.onScreen, 100), c.printed);
  EXPECT_EQ(PdfGenerator::CalculateDataviewPixmapWidth(100, 0.5, 2, 2), 423);
  EXPECT_EQ(PdfGenerator::CalculateGapWidth(100), 2);
  EXPECT_EQ(PdfGenerator::CalculateLineHeight(100), 25);
  // Header band of a header with three scale lines: (3 + 1) lines.
  EXPECT_EQ((3 + 1) * PdfGenerator::CalculateLineHeight(100), 100);

  struct HeightCase
  {
    double topFeet;
    double bottomFeet;
    int scale;
    int dots;
  };
  HeightCase const heightCases[] = {{0, 1000, 200, 6000}, {0, 500, 200, 3000}, {100, 200, 1000, 120}};
  for (HeightCase const& c : heightCases)
    EXPECT_EQ(PdfGenerator::CalculateDataviewPixmapHeight({Feet(c.topFeet), Feet(c.bottomFeet)}, 100, c.scale),
              c.dots);
}

TEST(PdfGeometry, UnusableScalesThrow)
{
  GenericInterval<Depth> const interval(Feet(0), Feet(1000));
  for (int scale : {0, -5})
  {
    try
    {
      PdfGenerator::CalculateDataviewPixmapHeight(interval, 100, scale);
      ADD_FAILURE() << "no exception for scale " << scale;
    }
    catch (std::out_of_range const& error)
    {
      EXPECT_EQ(std::string(error.what()), "PDF page height out of range for scale 1:" + std::to_string(scale));
    }
  }
  // An interval of no height, and one too tall for any page.
  EXPECT_THROW(PdfGenerator::CalculateDataviewPixmapHeight({Feet(5), Feet(5)}, 100, 200), std::out_of_range);
  EXPECT_THROW(PdfGenerator::CalculateDataviewPixmapHeight({Feet(0), Feet(1e12)}, 100, 1), std::out_of_range);
}

TEST(PdfGeometry, WriterPageSize)
{
  QTemporaryDir folder;
  QString const path = folder.filePath("page.pdf");
  {
    QPdfWriter writer(path);
    PdfGenerator::SetupPdfWriter(writer, 50, 6000, 100);
    QPainter painter(&writer);
    EXPECT_EQ(writer.width(), 850);
    EXPECT_EQ(writer.height(), 6050);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(MediaBox(file.readAll()), QSizeF(612, 4356));
}

namespace
{
// A column window in feet over a small feet fixture, shown at a fixed size,
// with the display interval fixed to 0-1000 ft.
class PdfPage : public ColumnFixture
{
protected:
  void SetUp() override
  {
    ColumnFixture::SetUp();
    SettingsSingleton::Instance()->SetMetricDepth(false);
    Import(Fixture("gr_ccl_temp_ft.las"));
    column_window_->SetOverrideAutomaticDisplayedInterval(true);
    column_window_->SetTotalDisplayedInterval({Feet(0), Feet(1000)});
    auto* area = Wrapper()->GetScrollArea();
    area->resize(900, 500);
    area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    column_window_->SetVisibleDepthInterval({Feet(0), Feet(1000)});
    QApplication::processEvents();
  }

  QString Write(QString const& name, int scale, PdfInterval interval)
  {
    QString const path = folder_.filePath(name);
    column_window_->GeneratePdf(path, scale, interval);
    return path;
  }

  static QByteArray Run(QString const& program, QStringList const& arguments)
  {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
      return {};
    return process.readAllStandardOutput();
  }

  QImage Rasterise(QString const& pdf)
  {
    QString const base = folder_.filePath("raster");
    Run("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, base});
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir folder_;
};
} // namespace

TEST_F(PdfPage, TotalIntervalPage)
{
  QList<BaseCombinedViewWidget*> const frames = column_window_->FindAllVisibleCombinedViewWidgets();
  ASSERT_GE(frames.size(), 3);
  QString const pdf = Write("total.pdf", 200, PDF_TOTAL_VIEWABLE_INTERVAL);

  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(MediaBox(file.readAll()), QSizeF(612, 4356));
  EXPECT_TRUE(QString::fromUtf8(Run("pdfinfo", {pdf})).contains(QRegularExpression(R"(Pages:\s+1\n)")));

  QImage const page = Rasterise(pdf);
  // The rasteriser rounds 6050 rows down to 6049 at times.
  ASSERT_EQ(page.width(), 850);
  ASSERT_GE(page.height(), 6049);
  for (int x = 0; x < page.width(); ++x)
    ASSERT_EQ(page.pixelColor(x, 50), SEPARATOR) << "column " << x;

  // Track widths follow the on-screen widths; 2-dot separators between them.
  QList<int> onScreen;
  for (BaseCombinedViewWidget* frame : frames)
    onScreen.append(frame->width());
  QList<int> const expected = PdfGenerator::CalculateTrackWidths(onScreen, 100);
  int x = 0;
  int const row = 3000;
  for (int i = 0; i < expected.size(); ++i)
  {
    x += expected[i];
    if (x >= page.width())
      break;
    for (int dx = 0; dx < 2 && x + dx < page.width(); ++dx)
      EXPECT_EQ(page.pixelColor(x + dx, row), SEPARATOR) << "track " << i << " column " << x + dx;
    x += 2;
  }

  QString const text = QString::fromUtf8(Run("pdftotext", {"-layout", pdf, "-"}));
  for (const char* title : {"GR", "CCL", "TEMP"})
    EXPECT_TRUE(text.contains(title)) << title << "\n" << text.left(2000).toStdString();
  // Each header prints its scale ends around its title.
  for (const char* pattern : {R"(20\s+GR\[API\]\s+100)", R"(-1\s+CCL\[MV\]\s+1)", R"(140\s+148)"})
    EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << pattern;
}

TEST_F(PdfPage, ScreenIntervalPage)
{
  column_window_->SetVisibleDepthInterval({Feet(0), Feet(500)});
  QString const pdf = Write("screen.pdf", 200, PDF_SCREEN_INTERVAL);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // (50 + 3000) dots at 100 dpi = 30.5 in = 2196 pt.
  EXPECT_EQ(MediaBox(file.readAll()), QSizeF(612, 2196));
}

TEST_F(PdfPage, FailuresAreReportedAndWriteNothing)
{
  try
  {
    Write("missing/out.pdf", 200, PDF_TOTAL_VIEWABLE_INTERVAL);
    ADD_FAILURE() << "no exception for a missing folder";
  }
  catch (std::runtime_error const& error)
  {
    EXPECT_EQ(QString(error.what()), "Could not write the PDF file " + folder_.filePath("missing/out.pdf") +
                                         ": the folder " + folder_.filePath("missing") + " does not exist");
  }

  try
  {
    column_window_->GeneratePdf("/dev/full", 200, PDF_TOTAL_VIEWABLE_INTERVAL);
    ADD_FAILURE() << "no exception for a full device";
  }
  catch (std::runtime_error const& error)
  {
    EXPECT_TRUE(QString(error.what()).startsWith("Could not write the PDF file /dev/full: ")) << error.what();
  }

  EXPECT_THROW(Write("zero.pdf", 0, PDF_TOTAL_VIEWABLE_INTERVAL), std::out_of_range);
  EXPECT_FALSE(QFile::exists(folder_.filePath("zero.pdf")));
}
