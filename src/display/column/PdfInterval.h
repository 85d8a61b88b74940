#pragma once

// Which depth interval a PDF page covers.
enum PdfInterval : int
{
  PDF_TOTAL_VIEWABLE_INTERVAL = 0,  // the column window's total displayed interval
  PDF_SCREEN_INTERVAL = 1,          // the depth window on screen
};
