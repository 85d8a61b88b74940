#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

class DepthLogPass;
class ProgressCounter;

// Writes one depth log pass as a LAS 2.0 text file: the stored header sections
// (version, well and parameter rows), a curve section led by the depth index,
// and one data line per depth sample. Depths are written in the settings depth
// unit, read once when the export starts. Missing samples (NaN, and the
// infinities that an out-of-range value gives) are written as the pass's NULL
// value, or -999.25 when that is not a number.
//
// The file is written into a temporary file and moved over the destination
// only once every byte has reached it; the destination keeps the old file
// otherwise. Every failure throws std::exception with a text for the user.
// All work happens inside the constructor.
class LasExporter
{
public:
  // Wraps the file's stream buffer; what the writer hands to the returned
  // buffer reaches the file only through it. Lets tests make a write fail.
  using OutputFilter = std::function<std::unique_ptr<std::streambuf>(std::streambuf& file)>;

  LasExporter(QString const& path, DepthLogPass const& pass, std::shared_ptr<ProgressCounter> counter);
  LasExporter(QString const& path, DepthLogPass const& pass, std::shared_ptr<ProgressCounter> counter,
              OutputFilter const& filter);
  LasExporter(LasExporter const&) = delete;
  LasExporter& operator=(LasExporter const&) = delete;

  // Four lines: a rule, "~" + title, the column caption and the column rule.
  static void PrintLasSectionSeparator(std::ostream& out, std::string const& title);
  // "MNEM .UNIT       DATA    : DESCRIPTION", the fields padded to 5, 10 and
  // 40 characters; longer texts push the rest to the right. Latin-1.
  static void PrintLasHeaderLine(std::ostream& out, QString const& mnemonic, QString const& unit,
                                 QString const& data, QString const& description);
  // The caption of the data block with the column names (UTF-8), each padded
  // to 15 characters, and the line "~ASCII DATA".
  static void PrintAsciiSectionHeader(std::ostream& out, QList<QString> const& columnNames);

  // Appends `value` as "%.6f" prints it, padded with blanks to 15 characters;
  // a longer text is followed by one blank so that values never run together.
  static void AppendDataValue(std::string& line, double value);
  static void AppendDataValue(std::string& line, float value);

private:
  void WriteFile(std::ostream& out);
  void WriteVersion(std::ostream& out);
  void WriteWellInformation(std::ostream& out);
  void WriteParameterInformation(std::ostream& out);
  void WriteCurveInformation(std::ostream& out);
  void WriteAsciiData(std::ostream& out);

  DepthLogPass const& pass_;
  std::shared_ptr<ProgressCounter> counter_;
  bool metric_;
};
