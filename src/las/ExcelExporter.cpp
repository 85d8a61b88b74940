/*
 * Exports a pass to an XLSX file with libxlsxwriter. It first checks the sheet limits, and that
 * every channel exists and covers the depth index, before any file is made. It then writes into
 * the ExportTarget's temporary file, which is moved over the destination only after workbook_close
 * succeeds. A library failure becomes an exception through target.ThrowWriteError, which reads
 * errno, so errno is cleared before the first library call. The channels vector keeps every
 * channel alive while raw sample pointers into it are read row by row.
 */
#include "las/ExcelExporter.h"

#include "las/ExportTarget.h"
#include "model/DepthLogPass.h"
#include "model/ProgressCounter.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Used as the sheet's null cell when the pass's own null value is not finite.
constexpr float kSheetNullWhenNan = -999.25f;
// About 40 bytes of sheet XML per numeric cell: above this count the sheet
// part may pass 4 GB.
constexpr std::size_t kZip64Cells = 50'000'000;

// Lets a unique_ptr free the workbook when an exception leaves before workbook_close.
struct WorkbookFree
{
  void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

}  // namespace

// to_chars without a format gives the shortest text that reads back as the same float. Example:
// 0.1f becomes "0.1", which parses to the double 0.1 instead of 0.100000001490116. If parsing
// fails, the widened float stays in result.
double ExcelExporter::CellValue(float value)
{
  char buffer[64];
  auto const written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = static_cast<double>(value);
  std::from_chars(buffer, written.ptr, result);
  return result;
}

void ExcelExporter::Export(QString const& path, DepthLogPass const& pass, std::shared_ptr<ProgressCounter> counter)
{
  // Read once, so the depth column and its header use the same unit even if the setting changes
  // during the export.
  bool const metric = SettingsSingleton::Instance()->IsMetricDepth();
  if (counter)
    counter->SetDescription(QStringLiteral("Exporting Logfile to Excel"));

  QList<QString> const names = pass.GetDataChannelNames();
  DepthChannel const& index = pass.GetDepth();
  std::shared_ptr<std::vector<double> const> const depths =
      (metric ? index.GetDepthVector_metric() : index.GetDepthVector_imperial()).lock();
  if (!depths)
    throw std::runtime_error("Unable to lock weak-pointer in function: Export");
  std::size_t const count = depths->size();
  std::size_t const channelCount = static_cast<std::size_t>(names.size());

  // A sheet holds 1,048,576 rows and 16,384 columns; refuse before writing
  // anything rather than drop cells.
  if (count > kMaxSamples)
    throw std::runtime_error(QStringLiteral("Too many depth samples for an XLSX sheet: %1 (at most %2). "
                                            "Export to LAS instead.")
                                 .arg(count)
                                 .arg(kMaxSamples)
                                 .toStdString());
  if (channelCount > kMaxChannels)
    throw std::runtime_error(QStringLiteral("Too many channels for an XLSX sheet: %1 (at most %2). "
                                            "Export to LAS instead.")
                                 .arg(channelCount)
                                 .arg(kMaxChannels)
                                 .toStdString());

  // Every channel is held until the end of the export.
  std::vector<std::shared_ptr<DepthLogDataChannel>> channels;
  std::vector<float const*> samples;
  for (std::size_t c = 0; c < channelCount; ++c)
  {
    std::shared_ptr<DepthLogDataChannel> const& channel = pass.GetDataChannel(static_cast<int>(c));
    if (!channel)
      throw std::runtime_error("Unable to lock weak-pointer in function: Export");
    // Guarantees that samples[c][i] below stays inside the channel for every i < count.
    if (channel->size() < count)
      throw std::out_of_range(
          ("Channel " + names.at(static_cast<int>(c)) + " holds fewer samples than the depth index.")
              .toStdString());
    channels.push_back(channel);
    // The raw pointer stays valid because channels keeps the channel alive until the function
    // returns.
    samples.push_back(channel->begin());
  }

  ExportTarget target(path);
  QString const temporaryName = target.TemporaryName();
  QByteArray const fileName = QFile::encodeName(temporaryName);
  // The library's own scratch files go beside the new file too; it removes them.
  QByteArray const scratchFolder = QFile::encodeName(QFileInfo(temporaryName).absolutePath());

  // A failed write leaves its cause in errno.
  errno = 0;
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = const_cast<char*>(scratchFolder.constData());
  // A worksheet part beyond 4 GB needs the ZIP64 extensions; smaller ones
  // stay in the plain format that every reader takes.
  options.use_zip64 = count * (channelCount + 1) > kZip64Cells ? LXW_TRUE : LXW_FALSE;
  std::unique_ptr<lxw_workbook, WorkbookFree> workbook(workbook_new_opt(fileName.constData(), &options));
  if (!workbook)
    target.ThrowWriteError();

  lxw_doc_properties properties{};
  // A writable array, because the properties field is a non-const char pointer.
  char author[] = "Corevantis Export";
  properties.author = author;
  if (workbook_set_properties(workbook.get(), &properties) != LXW_NO_ERROR)
    target.ThrowWriteError();
  lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), "Logfile Export");
  if (sheet == nullptr)
    target.ThrowWriteError();

  // Turns any library error into the user-facing exception, with the cause taken from errno.
  auto const check = [&target](lxw_error error) {
    if (error != LXW_NO_ERROR)
      target.ThrowWriteError();
  };
  // Header cells all go to row 0; the text is passed as UTF-8.
  auto const writeText = [&](lxw_col_t column, QString const& text) {
    QByteArray const bytes = text.toUtf8();
    check(worksheet_write_string(sheet, 0, column, bytes.constData(), nullptr));
  };

  if (counter)
    counter->SetTotalNumberOfIterations(static_cast<unsigned int>(count));
  writeText(0, QStringLiteral("DEPTH [%1]").arg(metric ? Corevantis::METRIC_UNIT_NAME
                                                       : Corevantis::IMPERIAL_UNIT_NAME));
  for (std::size_t c = 0; c < channelCount; ++c)
    writeText(static_cast<lxw_col_t>(c + 1),
              QStringLiteral("%1 [%2]").arg(names.at(static_cast<int>(c)), channels[c]->GetCurveInfo().unit));
  if (counter)
    counter->SetTotalNumberOfIterations(static_cast<unsigned int>(count));

  // CellValue of the null value is computed once and reused for every missing sample.
  float nullValue = pass.GetNullValue();
  if (!std::isfinite(nullValue))
    nullValue = kSheetNullWhenNan;
  double const nullCell = CellValue(nullValue);
  for (std::size_t i = 0; i < count; ++i)
  {
    // Row 0 holds the headers, so sample i goes to row i + 1.
    lxw_row_t const row = static_cast<lxw_row_t>(i + 1);
    check(worksheet_write_number(sheet, row, 0, (*depths)[i], nullptr));
    for (std::size_t c = 0; c < channelCount; ++c)
    {
      float const value = samples[c][i];
      check(worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c + 1),
                                   std::isfinite(value) ? CellValue(value) : nullCell, nullptr));
    }
    if (counter)
      counter->SetProgress(static_cast<unsigned int>(i));
  }

  if (counter)
    counter->SetDescription(QStringLiteral("Saving generated XLS document.\nThis may take a while"));
  // workbook_close frees the workbook whatever its result.
  lxw_error const closed = workbook_close(workbook.release());
  if (closed != LXW_NO_ERROR)
    target.ThrowWriteError();
  // Runs only after a successful close, so a failed export never replaces the destination.
  target.MoveIn();
}
