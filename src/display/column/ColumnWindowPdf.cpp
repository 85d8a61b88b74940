// The column window's PDF command.
#include "display/column/ColumnWindow.h"

#include "display/column/PdfGenerator.h"

// Uses the whole displayed depth range only for PDF_TOTAL_VIEWABLE_INTERVAL; any other value takes
// the current view depth. Only visible tracks are printed, at 100 dots per inch.
void ColumnWindow::GeneratePdf(QString const& fileName, int scale, PdfInterval interval)
{
  GenericInterval<Depth> const depths =
      interval == PDF_TOTAL_VIEWABLE_INTERVAL ? GetTotalDisplayedInterval() : GetViewDepth();
  int constexpr DOTS_PER_INCH = 100;
  PdfGenerator(fileName, FindAllVisibleCombinedViewWidgets(), DOTS_PER_INCH, scale, depths);
}
