/*
 * Checks the PDF export in two layers. First, the pure geometry: how track widths, gaps, line
 * heights and body heights come from on-screen widths, print scale and resolution, and that
 * unusable scales or intervals throw. Second, through a shown feet-based column window, that
 * written files have the expected page size, separators, track widths and texts. Page tests read
 * files through the external pdftoppm, pdfinfo and pdftotext tools. When one of them fails, Run
 * yields empty output and the assertions fail rather than crash. All depths go through Feet so
 * they match the program's own conversion.
 */
#include "ColumnTestSupport.h"

#include "display/column/BaseScaleView.h"
#include "display/column/PdfGenerator.h"
#include "survey/DirectionalSurveyData.h"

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
  // Dividing by the imperial value of one unit length converts feet into the internal unit with
  // the program's own factor, so round feet values come back exactly.
  return Depth(feet / Length(1.0).GetValue_imperial());
}

// The separator colour between tracks and under the header band; pixel checks compare against it
// exactly.
QColor const SEPARATOR(73, 116, 165);

// The page's MediaBox in points, as the writer states it ("612" or "612.000000").
QSizeF MediaBox(QByteArray const& pdf)
{
  static QRegularExpression const box(
      QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
  QRegularExpressionMatch const match = box.match(QString::fromLatin1(pdf));
  // Without a MediaBox an empty size is returned, which no expected size matches.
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
  // At 100 dpi the page is 850 dots wide, with a 2-dot gap between adjacent tracks. Tracks of 100,
  // 200 and 100 share 850 − 4 = 846 dots in the ratio 1:2:1, giving 211.5, 423 and 211.5, which
  // are expected as 212, 423 and 212. Two tracks never laid out split 850 − 2 = 848 evenly into
  // 424 each. A single track takes all 850.
  WidthCase const widthCases[] = {
      {{100, 200, 100}, {212, 423, 212}},
      {{0, 0}, {424, 424}},
      {{50}, {850}},
  };
  for (WidthCase const& c : widthCases)
    EXPECT_EQ(PdfGenerator::CalculateTrackWidths(c.onScreen, 100), c.printed);
  // A track is never narrower than its texts need; the others give way, and
  // only minimums beyond the page make the tracks wider than it.
  struct MinimumCase
  {
    QList<int> onScreen;
    QList<int> minimum;
    QList<int> printed;
  };
  // Tracks held at their minimum drop out of the share, and the rest split what remains. With a
  // 300 minimum first, 846 − 300 = 546 goes 2:1 as 364 and 182. In a two-track row with 80 held,
  // 848 − 80 = 768 is left for the other track. Minimums of 500 and 500 exceed the page and are
  // kept as they are.
  MinimumCase const minimumCases[] = {
      {{100, 200, 100}, {0, 0, 0}, {212, 423, 212}},
      {{100, 200, 100}, {212, 423, 212}, {212, 423, 212}},
      {{100, 200, 100}, {300, 0, 0}, {300, 364, 182}},
      {{10, 1000}, {80, 0}, {80, 768}},
      {{10, 10, 1000}, {60, 70, 0}, {60, 70, 716}},
      {{0, 0}, {500, 0}, {500, 348}},
      {{100, 100}, {500, 500}, {500, 500}},
  };
  for (MinimumCase const& c : minimumCases)
    EXPECT_EQ(PdfGenerator::CalculateTrackWidths(c.onScreen, 100, c.minimum), c.printed);
  EXPECT_EQ(PdfGenerator::CalculateDataviewPixmapWidth(100, 0.5, 2, 2), 423);
  EXPECT_EQ(PdfGenerator::CalculateGapWidth(100), 2);
  // At 25 dots per line, a header of three scale lines plus one more line is 4 · 25 = 100 dots.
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
  // The height in dots is the interval's length on paper in inches times the resolution. 1000 ft
  // at 1:200 is 12000 in / 200 = 60 in, so 6000 dots; 500 ft gives 3000; 100 ft at 1:1000 is 1.2
  // in, so 120.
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
      // A zero or negative scale must throw out_of_range, with a message naming the scale as
      // 1:<scale>.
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
  // Equal ends give no height, and 10^12 ft at 1:1 is far beyond any page; both cases throw.
  EXPECT_THROW(PdfGenerator::CalculateDataviewPixmapHeight({Feet(0), Feet(1e12)}, 100, 1), std::out_of_range);
}

TEST(PdfGeometry, WriterPageSize)
{
  QTemporaryDir folder;
  QString const path = folder.filePath("page.pdf");
  {
    QPdfWriter writer(path);
    // The page comes out 850 dots wide and 50 + 6000 = 6050 dots tall.
    PdfGenerator::SetupPdfWriter(writer, 50, 6000, 100);
    QPainter painter(&writer);
    EXPECT_EQ(writer.width(), 850);
    EXPECT_EQ(writer.height(), 6050);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // At 72 points per inch, 850 / 100 · 72 = 612 and 6050 / 100 · 72 = 4356.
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
    // Imperial depth, so the axis, its labels and the imported feet fixture all read in feet.
    SettingsSingleton::Instance()->SetMetricDepth(false);
    Import(Fixture("gr_ccl_temp_ft.las"));
    column_window_->SetOverrideAutomaticDisplayedInterval(true);
    column_window_->SetTotalDisplayedInterval({Feet(0), Feet(1000)});
    auto* area = Wrapper()->GetScrollArea();
    area->resize(900, 500);
    area->show();
    // The scroll area must be exposed so that tracks get real on-screen widths, which the printed
    // widths are derived from.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    column_window_->SetVisibleDepthInterval({Feet(0), Feet(1000)});
    // Lets pending layout and resize events settle before any test reads widths or writes a PDF.
    QApplication::processEvents();
  }

  QString Write(QString const& name, int scale, PdfInterval interval)
  {
    QString const path = folder_.filePath(name);
    // GeneratePdf reports failures by throwing, so tests that expect an error wrap Write in try or
    // EXPECT_THROW.
    column_window_->GeneratePdf(path, scale, interval);
    return path;
  }

  static QByteArray Run(QString const& program, QStringList const& arguments)
  {
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. A timeout or a non-zero exit gives an empty result rather than
    // partial output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
      return {};
    return process.readAllStandardOutput();
  }

  QImage Rasterise(QString const& pdf)
  {
    QString const base = folder_.filePath("raster");
    // Rasterising at 100 dpi, the writer's resolution, makes one page dot one image pixel;
    // -singlefile writes base + ".png" with no page number.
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
  // The same 612 × 4356 pt as 850 × 6050 dots at 100 dpi: 1000 ft at 1:200 gives 6000 body dots,
  // plus the 50-dot header band.
  EXPECT_EQ(MediaBox(file.readAll()), QSizeF(612, 4356));
  EXPECT_TRUE(QString::fromUtf8(Run("pdfinfo", {pdf})).contains(QRegularExpression(R"(Pages:\s+1\n)")));

  QImage const page = Rasterise(pdf);
  // The rasteriser rounds 6050 rows down to 6049 at times.
  ASSERT_EQ(page.width(), 850);
  ASSERT_GE(page.height(), 6049);
  // Row 50, just below the 50-dot header band, must be separator colour across the whole width.
  for (int x = 0; x < page.width(); ++x)
    ASSERT_EQ(page.pixelColor(x, 50), SEPARATOR) << "column " << x;

  // Track widths follow the on-screen widths, none narrower than its texts;
  // 2-dot separators between them.
  QPdfWriter measure(folder_.filePath("measure.pdf"));
  measure.setResolution(100);
  QList<int> onScreen;
  QList<int> minimums;
  for (BaseCombinedViewWidget* frame : frames)
  {
    onScreen.append(frame->width());
    // Minimums are measured against a writer at the same 100 dpi, so text widths come out in page
    // dots.
    minimums.append(frame->MinimumPrintWidth(&measure, {Feet(0), Feet(1000)}, 6000, 100));
  }
  QList<int> const expected = PdfGenerator::CalculateTrackWidths(onScreen, 100, minimums);
  int x = 0;
  // Row 3000 lies well inside the 6000-dot body, away from the header.
  int const row = 3000;
  for (int i = 0; i < expected.size(); ++i)
  {
    x += expected[i];
    // Minimum widths can push later tracks past the page edge, so checking stops there.
    if (x >= page.width())
      break;
    // Each track boundary must be followed by two separator columns, clipped at the page edge.
    for (int dx = 0; dx < 2 && x + dx < page.width(); ++dx)
      EXPECT_EQ(page.pixelColor(x + dx, row), SEPARATOR) << "track " << i << " column " << x + dx;
    x += 2;
  }

  QString const text = QString::fromUtf8(Run("pdftotext", {"-layout", pdf, "-"}));
  for (const char* title : {"GR", "CCL", "TEMP"})
    EXPECT_TRUE(text.contains(title)) << title << "\n" << text.left(2000).toStdString();
  // Each header prints its scale ends around its name.
  for (const char* pattern : {R"(20\s+GR\[API\]\s+100)", R"(-1\s+CCL\[MV\]\s+1)", R"(140\s*TEMP\[DEGF\]\s*148)"})
    EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << pattern << "\n" << text.left(2000).toStdString();
}

namespace
{
// A word of `pdftotext -bbox` output: its text and its left and right edges in points.
struct PdfWord
{
  QString text;
  double left;
  double right;
};

// Takes every word element's xMin, xMax and text in document order; the y values are matched but
// discarded.
std::vector<PdfWord> Words(QByteArray const& bboxHtml)
{
  static QRegularExpression const word(
      QStringLiteral(R"re(<word xMin="([-0-9.]+)" yMin="[-0-9.]+" xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  for (QRegularExpressionMatch const& match : word.globalMatch(QString::fromUtf8(bboxHtml)))
    words.push_back({match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
  return words;
}
} // namespace

TEST_F(PdfPage, NarrowTracksKeepTheirTextsAndEveryScaleLine)
{
  // A wide screen makes the depth and deviation tracks narrow on paper; a
  // 4-digit depth axis with group separators, and a deviation track with both
  // of its scales.
  SettingsSingleton::Instance()->SetSeparatorSelection(INTERNATIONAL);
  // A two-station survey down to 3000 ft, so the deviation track has data across the 1000–2000 ft
  // interval shown below.
  well_.surveyData = DirectionalSurveyData(
      {DirectionalSurveyItem(Depth(0), 0.f, 0.f), DirectionalSurveyItem(Feet(3000), 30.f, 45.f)}, {});
  // Emitted so that the deviation track picks up the new survey before it is looked up and
  // checked.
  emit column_window_->UpdateDeviationDataView_Signal();
  column_window_->SetTotalDisplayedInterval({Feet(1000), Feet(2000)});
  Wrapper()->GetScrollArea()->resize(1900, 500);
  column_window_->SetVisibleDepthInterval({Feet(1000), Feet(2000)});
  QApplication::processEvents();
  BaseCombinedViewWidget* deviation = column_window_->FindCombinedViewWidget("Deviation");
  ASSERT_NE(deviation, nullptr);
  ASSERT_FALSE(deviation->isHidden());
  ASSERT_EQ(deviation->GetBaseScaleView()->GetScaleCount(), 2);
  QList<BaseCombinedViewWidget*> const frames = column_window_->FindAllVisibleCombinedViewWidgets();
  ASSERT_EQ(frames.front()->GetBaseViewWidgetName(), "Depth");

  QString const pdf = Write("narrow.pdf", 200, PDF_TOTAL_VIEWABLE_INTERVAL);
  QImage const page = Rasterise(pdf);
  ASSERT_GE(page.width(), 850);
  // The depth track ends at the first separator column of the body.
  int depthRight = 0;
  // The depth track comes first, so the first separator pixel in body row 3000 marks its right
  // edge in dots.
  while (depthRight < page.width() && page.pixelColor(depthRight, 3000) != SEPARATOR)
    ++depthRight;
  ASSERT_LT(depthRight, page.width());

  std::vector<PdfWord> const words = Words(Run("pdftotext", {"-bbox", pdf, "-"}));
  // pdftotext reports points, and one dot at 100 dpi is 72 / 100 = 0.72 pt, so the edge in dots is
  // converted before comparing.
  double const pointsPerDot = 72.0 / 100.0;
  auto inDepthTrack = [&](QString const& text) {
    for (PdfWord const& word : words)
      if (word.text == text && word.left >= 0.0 && word.right <= depthRight * pointsPerDot)
        return true;
    return false;
  };
  // Under INTERNATIONAL grouping, 1050 ft prints as 1.050. All three values lie inside the
  // 1000–2000 ft interval.
  for (QString const& text : {QString("Depth"), QString("[ft]"), QString("1.050"), QString("1.500"), QString("1.950")})
  {
    QString seen;
    // Collects every word sharing the first character, so a failure shows where the text ended up
    // or how it was split.
    for (PdfWord const& word : words)
      if (word.text.contains(text.left(1)))
        seen += QString(" %1[%2,%3]").arg(word.text).arg(word.left).arg(word.right);
    EXPECT_TRUE(inDepthTrack(text)) << text.toStdString() << " within " << depthRight << " dots:" << seen.toStdString();
  }

  // Both scale lines of the deviation track, with their names.
  QString const text = QString::fromUtf8(Run("pdftotext", {"-layout", pdf, "-"}));
  for (char const* name : {"DEV[deg]", "TVD[ft]"})
    EXPECT_TRUE(text.contains(name)) << name << "\n" << text.left(3000).toStdString();
}

TEST_F(PdfPage, ScreenIntervalPage)
{
  // Only the visible interval is printed for a screen-interval export: here 500 ft, half of the
  // total.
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
    // The message names both the file and the folder that is missing.
    EXPECT_EQ(QString(error.what()), "Could not write the PDF file " + folder_.filePath("missing/out.pdf") +
                                         ": the folder " + folder_.filePath("missing") + " does not exist");
  }

  try
  {
    // /dev/full can be opened but fails every write on Linux, so this error comes from writing and
    // not from a missing path.
    column_window_->GeneratePdf("/dev/full", 200, PDF_TOTAL_VIEWABLE_INTERVAL);
    ADD_FAILURE() << "no exception for a full device";
  }
  catch (std::runtime_error const& error)
  {
    EXPECT_TRUE(QString(error.what()).startsWith("Could not write the PDF file /dev/full: ")) << error.what();
  }

  // A zero scale is rejected with out_of_range, and no file is left behind.
  EXPECT_THROW(Write("zero.pdf", 0, PDF_TOTAL_VIEWABLE_INTERVAL), std::out_of_range);
  EXPECT_FALSE(QFile::exists(folder_.filePath("zero.pdf")));
}
