#pragma once

#include <QString>

#include <memory>

class DepthLogPass;
class ProgressCounter;

// Writes one depth log pass as an XLSX workbook with the single sheet
// "Logfile Export": a header row "MNEM [unit]" per column, then one row per
// depth sample with the depth (in the settings depth unit, read once at the
// start) and every channel's value as numbers. Missing samples are written as
// the pass's NULL value, or -999.25 when that is not a number.
//
// The workbook is built row by row in constant memory, written into a
// temporary file and moved over the destination only once it is complete.
// Every failure throws std::exception with a text for the user.
class ExcelExporter
{
public:
  // The largest pass a sheet holds below its header row.
  static constexpr unsigned long long kMaxSamples = 1048575;
  static constexpr unsigned long long kMaxChannels = 16383;

  static void Export(QString const& path, DepthLogPass const& pass, std::shared_ptr<ProgressCounter> counter);

  // The number a float cell holds: the float's shortest decimal text read as a
  // double, so that 0.1f is stored as 0.1.
  static double CellValue(float value);
};
