/*
 * Writes the column's tracks as a single-page PDF, all inside the constructor. The page height is
 * the header rows plus the depth interval at scale 1:N. The width is 8.5 inches, or the sum of the
 * print widths when that is larger. Track widths follow the on-screen proportions, raised to each
 * track's minimum print width. Each track draws its header into the top band and its body below,
 * with coloured gap columns between tracks and a line under the headers. The page goes to a
 * temporary file that is moved to the destination after a clean flush and close, and any failure
 * throws.
 */
#include "display/column/PdfGenerator.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/BaseScaleView.h"
#include "display/views/DepthAxisRenderer.h"
#include "model/TemporaryFile.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace
{
char const* const PAINT_DEVICE_NOT_ACTIVE =
    "Paint-device not active. Try to close the PDF-file being written to if it is already open in another "
    "application";

// The usable track width and the minimum page width both derive from this page width.
double constexpr PAGE_WIDTH_INCHES = 8.5;
double constexpr INCHES_PER_AXIS_LABEL = 2.5;

QColor SeparatorColour()
{
  return QColor(73, 116, 165, 255);
}
} // namespace

PdfGenerator::PdfGenerator(QString const& fileName, QList<BaseCombinedViewWidget*> frames, int dotsPerInch,
                           int scale, GenericInterval<Depth> const& interval)
{
  // All the work, and any exception, happens during construction.
  DrawPdf(fileName, frames, dotsPerInch, scale, interval);
}

std::pair<int, int> PdfGenerator::CalculateTotalWidthAndScaleCount(QList<BaseCombinedViewWidget*> const& frames)
{
  int totalWidth = 0;
  int scaleCount = 0;
  for (BaseCombinedViewWidget* frame : frames)
  {
    totalWidth += frame->width();
    // The header band must fit the frame with the most scale rows; a frame without a header adds
    // none.
    if (BaseScaleView* header = frame->GetBaseScaleView())
      scaleCount = std::max(scaleCount, header->GetScaleCount());
  }
  return {totalWidth, scaleCount};
}

int PdfGenerator::CalculateDataviewPixmapHeight(GenericInterval<Depth> const& interval, int dotsPerInch, int scale)
{
  // Working in feet, 12 inches per foot over scale N gives the inches of paper per foot. For
  // example, 100 ft at 1:240 and 300 dpi give 100 * 12 / 240 * 300 = 1500 rows.
  double const spanFeet = interval.bottom.GetValue_imperial() - interval.top.GetValue_imperial();
  double const height = spanFeet * 12.0 / scale * dotsPerInch;
  // A span stored in metres comes back in feet a hair short of the entered
  // value; that hair must not cost a whole dot row.
  double const rows = std::floor(height + 1e-6);
  // An empty or inverted interval gives fewer than one row and throws. So does a scale of 0 or
  // below, which makes the height infinite, NaN or negative.
  if (!std::isfinite(rows) || rows < 1.0 || rows > static_cast<double>(INT_MAX))
    throw std::out_of_range("PDF page height out of range for scale 1:" + std::to_string(scale));
  return static_cast<int>(rows);
}

int PdfGenerator::CalculateDataviewPixmapWidth(int dotsPerInch, double fraction, int gapCount, int gapWidth)
{
  // The usable width is the page in dots less the gaps. At 300 dpi with 2 gaps of 6 it is 2550 -
  // 12 = 2538, so fraction 0.25 gives 635 (634.5 rounded).
  int const usable = static_cast<int>(dotsPerInch * PAGE_WIDTH_INCHES - gapCount * gapWidth);
  return static_cast<int>(std::round(usable * fraction));
}

QList<int> PdfGenerator::CalculateTrackWidths(QList<int> const& onScreenWidths, int dotsPerInch,
                                              QList<int> const& minimumWidths)
{
  QList<int> widths;
  int const count = static_cast<int>(onScreenWidths.size());
  if (count == 0)
    return widths;
  int const gap = CalculateGapWidth(dotsPerInch);
  int const usable = static_cast<int>(dotsPerInch * PAGE_WIDTH_INCHES - (count - 1) * gap);
  int total = 0;
  for (int width : onScreenWidths)
    total += width;
  // When there is no measurable screen width, every track gets an equal share.
  if (total <= 0)
  {
    for (int i = 0; i < count; ++i)
      widths.append(usable / count);
  }
  else
  {
    for (int width : onScreenWidths)
      widths.append(CalculateDataviewPixmapWidth(dotsPerInch, static_cast<double>(width) / total, count - 1, gap));
  }
  // Without exactly one minimum per track, the proportional widths are returned unchanged.
  if (minimumWidths.size() != count)
    return widths;

  // Tracks below their minimum keep it; the rest is shared again by the
  // others. Each round fixes at least one more track, so it ends.
  QList<bool> fixed(count, false);
  // For example, take usable 1000 and screen weights 1 and 3, which give 250 and 750. If the first
  // track's minimum is 400, it is fixed at 400, and the second track gets all 600 that remain.
  for (;;)
  {
    bool more = false;
    for (int i = 0; i < count; ++i)
    {
      if (!fixed[i] && widths[i] < minimumWidths[i])
      {
        fixed[i] = true;
        more = true;
      }
    }
    if (!more)
      return widths;
    // left is what remains for unfixed tracks once fixed tracks take their minimums. long long
    // keeps the sums from overflowing int.
    long long left = usable;
    long long weights = 0;
    for (int i = 0; i < count; ++i)
    {
      if (fixed[i])
        left -= minimumWidths[i];
      else
        weights += total > 0 ? onScreenWidths[i] : 1;
    }
    for (int i = 0; i < count; ++i)
    {
      long long const weight = total > 0 ? onScreenWidths[i] : 1;
      if (fixed[i])
        widths[i] = minimumWidths[i];
      else
        widths[i] = left > 0 && weights > 0
                      ? static_cast<int>(std::llround(static_cast<double>(left) * weight / weights))
                      : 0;
    }
  }
}

int PdfGenerator::CalculateGapWidth(int dotsPerInch)
{
  // The gap between tracks is 0.02 inch, which is 6 dots at 300 dpi.
  return static_cast<int>(std::round(0.02 * dotsPerInch));
}

int PdfGenerator::CalculateLineHeight(int dotsPerInch)
{
  // One header row is a quarter inch, truncated: 75 dots at 300 dpi.
  return static_cast<int>(0.25 * dotsPerInch);
}

void PdfGenerator::SetupPdfWriter(QPdfWriter& writer, int headerHeight, int bodyHeight, int dotsPerInch,
                                  int pageWidth)
{
  writer.setResolution(dotsPerInch);
  double const heightInches = static_cast<double>(headerHeight + bodyHeight) / dotsPerInch;
  double const widthInches = std::max(PAGE_WIDTH_INCHES, static_cast<double>(pageWidth) / dotsPerInch);
  // ExactMatch keeps the custom size instead of letting QPageSize snap it to a nearby standard
  // size.
  writer.setPageSize(QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch, QString(),
                               QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void PdfGenerator::DrawPdf(QString const& fileName, QList<BaseCombinedViewWidget*> const& frames, int dotsPerInch,
                           int scale, GenericInterval<Depth> const& interval)
{
  int const lineHeight = CalculateLineHeight(dotsPerInch);
  auto const [totalWidth, scaleCount] = CalculateTotalWidthAndScaleCount(frames);
  Q_UNUSED(totalWidth);
  int const bodyHeight = CalculateDataviewPixmapHeight(interval, dotsPerInch, scale);
  // For 3 scale rows at 300 dpi this gives (3 + 1) * 75 = 300 dots.
  int const headerHeight = (scaleCount + 1) * lineHeight;
  // Each part fits an int on its own, so their sum is checked in long long before it becomes the
  // page height.
  if (static_cast<long long>(headerHeight) + bodyHeight > INT_MAX)
    throw std::out_of_range("PDF page height out of range for scale 1:" + std::to_string(scale));

  // The page is written beside the destination, which is replaced only by a
  // complete file.
  QString const lead = QStringLiteral("Could not write the PDF file %1").arg(fileName);
  TemporaryFile temporary(fileName);
  QString const temporaryName = temporary.GetFullTemporaryFileName();
  if (temporaryName.isEmpty())
    throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
  QFile file(temporaryName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(temporary.FailureMessage(lead, file.errorString()).toStdString());

  {
    QPdfWriter writer(&file);
    // Text widths are measured on the writer at the page's resolution.
    writer.setResolution(dotsPerInch);
    int const gap = CalculateGapWidth(dotsPerInch);
    QList<int> onScreenWidths;
    QList<int> minimumWidths;
    for (BaseCombinedViewWidget* frame : frames)
    {
      onScreenWidths.append(frame->width());
      // Minimum print widths are measured with the writer as the paint device, which is why its
      // resolution is set first.
      minimumWidths.append(frame->MinimumPrintWidth(&writer, interval, bodyHeight, dotsPerInch));
    }
    QList<int> const widths = CalculateTrackWidths(onScreenWidths, dotsPerInch, minimumWidths);
    long long tracksWidth = 0;
    for (int w : widths)
      tracksWidth += w;
    // n tracks have n - 1 gaps between them.
    if (!widths.isEmpty())
      tracksWidth += static_cast<long long>(widths.size() - 1) * gap;
    int const pageWidth =
        static_cast<int>(std::max<long long>(static_cast<long long>(PAGE_WIDTH_INCHES * dotsPerInch), tracksWidth));

    SetupPdfWriter(writer, headerHeight, bodyHeight, dotsPerInch, pageWidth);
    QPainter painter;
    // A painter that cannot start on the writer ends the export with an exception.
    if (!painter.begin(&writer))
      throw std::runtime_error(PAINT_DEVICE_NOT_ACTIVE);

    int const pageHeight = headerHeight + bodyHeight;
    QColor const separator = SeparatorColour();
    painter.setPen(Qt::black);
    painter.fillRect(0, 0, pageWidth, pageHeight, Qt::white);

    DepthAxisRenderer axis;
    // Every track draws its grid from the same first tick and step, so the grid lines line up
    // across the page.
    axis.CalculateAxisScale(INCHES_PER_AXIS_LABEL, interval, bodyHeight, dotsPerInch);
    double const firstGridDepth = axis.GetFirstTick();
    double const gridStep = axis.GetTickStep();

    int x = 0;
    for (int i = 0; i < frames.size(); ++i)
    {
      BaseCombinedViewWidget* frame = frames[i];
      int const w = widths[i];
      // A zero-width track is not drawn, but a gap still follows it.
      if (w > 0)
      {
        // One header row as the painter's window (one logical pixel is one
        // dot); the header stacks its rows from there, clipped to the band.
        painter.save();
        painter.setViewport(x, 0, w, lineHeight);
        painter.setWindow(0, 0, w, lineHeight);
        painter.setClipRect(0, 0, w, headerHeight, Qt::ReplaceClip);
        frame->RenderScales(painter, headerHeight, separator);
        painter.restore();

        painter.save();
        painter.setViewport(x, headerHeight, w, bodyHeight);
        painter.setWindow(0, 0, w, bodyHeight);
        painter.setClipRect(0, 0, w, bodyHeight, Qt::ReplaceClip);
        // The body receives the same page resolution for both axes.
        frame->RenderDataview(painter, interval, dotsPerInch, dotsPerInch, firstGridDepth, gridStep);
        painter.restore();
      }

      // Coordinates go back to the whole page before the gap, because the gap lies outside the
      // track's viewport and clip.
      painter.setViewport(0, 0, pageWidth, pageHeight);
      painter.setWindow(0, 0, pageWidth, pageHeight);
      painter.setClipping(false);
      painter.fillRect(x + w, 0, gap, pageHeight, separator);
      x += w + gap;
    }

    QPen pen = painter.pen();
    pen.setColor(separator);
    painter.setPen(pen);
    // Drawn after every track, so this line lies over all the header bands.
    painter.drawLine(0, headerHeight, pageWidth, headerHeight);

    // end() finishes the PDF; the writer goes out of scope before the file is flushed.
    if (!painter.end())
      throw std::runtime_error(PAINT_DEVICE_NOT_ACTIVE);
  }

  bool flushed = file.flush();
  // A write cut short (the disk filled up) carries no cause; the next attempt
  // meets it and says which.
  if (!flushed)
    flushed = file.flush();
  if (!flushed || file.error() != QFileDevice::NoError)
    throw std::runtime_error(temporary.FailureMessage(lead, file.errorString()).toStdString());
  file.close();
  if (file.error() != QFileDevice::NoError)
    throw std::runtime_error(temporary.FailureMessage(lead, file.errorString()).toStdString());
  if (!temporary.MoveTemporaryFileToDestination())
    throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
}
