#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QList>
#include <QString>

#include <utility>

class BaseCombinedViewWidget;
class QPdfWriter;

// Prints track frames onto one PDF page 8.5 in wide: their headers in a band on
// top, their bodies below at the depth scale 1:N, separated by 2-dot columns.
// A track is never printed narrower than its texts need; when the tracks'
// needs exceed 8.5 in together, the page grows wider.
// The constructor writes the whole file; it throws std::runtime_error when the
// file cannot be opened or written, and std::out_of_range when the scale gives
// no usable page height.
class PdfGenerator
{
public:
  PdfGenerator(QString const& fileName, QList<BaseCombinedViewWidget*> frames, int dotsPerInch, int scale,
               GenericInterval<Depth> const& interval);

  // Sum of the frames' on-screen widths, and the most scale items in a header.
  static std::pair<int, int> CalculateTotalWidthAndScaleCount(QList<BaseCombinedViewWidget*> const& frames);
  // The body height in dots for the interval at 1:N; out_of_range when it is
  // not finite, below 1 or beyond int.
  static int CalculateDataviewPixmapHeight(GenericInterval<Depth> const& interval, int dotsPerInch, int scale);
  // A track's share of the printable width left after the gaps.
  static int CalculateDataviewPixmapWidth(int dotsPerInch, double fraction, int gapCount, int gapWidth);
  // Each track's width in dots from its on-screen width. Tracks that report no
  // width at all (a window never laid out) share the printable width equally.
  // A track whose share is below its minimum (when minimums are given, one per
  // track) gets its minimum, and the others share what is left in proportion;
  // the sum exceeds the printable width only when the minimums do.
  static QList<int> CalculateTrackWidths(QList<int> const& onScreenWidths, int dotsPerInch,
                                         QList<int> const& minimumWidths = {});
  static int CalculateGapWidth(int dotsPerInch);
  static int CalculateLineHeight(int dotsPerInch);
  // Page of 8.5 in, or of pageWidth dots when that is wider.
  static void SetupPdfWriter(QPdfWriter& writer, int headerHeight, int bodyHeight, int dotsPerInch,
                             int pageWidth = 0);

private:
  static void DrawPdf(QString const& fileName, QList<BaseCombinedViewWidget*> const& frames, int dotsPerInch,
                      int scale, GenericInterval<Depth> const& interval);
};
