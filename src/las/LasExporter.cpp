/*
 * Writes one depth log pass as LAS 2.0 text. The constructor opens a temporary file, optionally
 * wraps its buffer in the filter, runs WriteFile, and checks both the stream state and the close
 * before ExportTarget moves the result over the destination. WriteFile emits the version, well,
 * parameter and curve sections through PrintLasSectionSeparator and PrintLasHeaderLine, then the
 * data block. Data lines are gathered in a string of about one megabyte per write, each value a
 * 15-character field from AppendDataValue. The depth unit comes from metric_, which is read from
 * the settings once in the constructor.
 */
#include "las/LasExporter.h"

#include "las/ExportTarget.h"
#include "model/DepthLogPass.h"
#include "model/ProgressCounter.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QFile>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// Width of every column caption and data field; a longer value is followed by a single blank
// instead.
constexpr std::size_t kValueField = 15;
// Written for missing samples, and as the NULL row's data, when the pass's NULL value is not
// finite or not a number.
constexpr float kNullWhenNan = -999.25f;
// Data lines collect until the string reaches this many bytes (1 MiB), then go out in one write.
constexpr std::size_t kChunk = 1 << 20;

// The text padded with blanks to `width` characters.
void AppendPadded(std::string& out, char const* text, std::size_t length, std::size_t width)
{
  // Texts longer than `width` are never cut, and width 0 appends the text alone.
  out.append(text, length);
  if (length < width)
    out.append(width - length, ' ');
}

void AppendLatin1Padded(std::string& out, QString const& text, std::size_t width)
{
  QByteArray const bytes = text.toLatin1();
  AppendPadded(out, bytes.constData(), static_cast<std::size_t>(bytes.size()), width);
}

// Fixed notation with `decimals` decimals, '.' as separator, no grouping.
std::string Fixed(double value, int decimals)
{
  // The fixed form of the largest double (309 integer digits) plus '.' and 7 decimals fits in 400
  // bytes.
  char buffer[400];
  auto const result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

void AppendField(std::string& line, char const* begin, char const* end)
{
  // Example: a 10-character value gets 5 blanks, giving 15; a 17-character value gets 1 blank,
  // giving 18, so neighbours never touch.
  std::size_t const length = static_cast<std::size_t>(end - begin);
  line.append(begin, length);
  line.append(length < kValueField ? kValueField - length : 1, ' ');
}

}  // namespace

LasExporter::LasExporter(QString const& path, DepthLogPass const& pass, std::shared_ptr<ProgressCounter> counter)
    : LasExporter(path, pass, std::move(counter), OutputFilter())
{
}

LasExporter::LasExporter(QString const& path, DepthLogPass const& pass, std::shared_ptr<ProgressCounter> counter,
                         OutputFilter const& filter)
    : pass_(pass), counter_(std::move(counter)), metric_(SettingsSingleton::Instance()->IsMetricDepth())
{
  if (counter_)
    counter_->SetDescription(QStringLiteral("Exporting Logfile to LAS"));

  // The check uses the metric vector whatever unit is exported; an empty pass throws before any
  // file is opened.
  std::shared_ptr<std::vector<double> const> const depths = pass_.GetDepth().GetDepthVector_metric().lock();
  if (!depths || depths->empty())
    throw std::runtime_error("The log pass holds no depth samples.");

  // Writing goes to the temporary name, so the destination stays unchanged until MoveIn.
  ExportTarget target(path);
  QString const temporaryName = target.TemporaryName();
  std::filebuf file;
  if (!file.open(QFile::encodeName(temporaryName).toStdString(),
                 std::ios::out | std::ios::binary | std::ios::trunc))
    target.ThrowWriteError();
  {
    // The inner block destroys the filter's buffer and the stream before file.close runs.
    std::unique_ptr<std::streambuf> const filtered = filter ? filter(file) : nullptr;
    std::ostream out(filtered ? filtered.get() : &file);
    // A failed write leaves its cause in errno.
    errno = 0;
    WriteFile(out);
    // Flushing pushes buffered bytes down so that the state check below covers them too.
    out.flush();
    if (!out)
      target.ThrowWriteError();
  }
  // close returns null when its final flush or the close itself fails, which catches errors after
  // the stream's last write.
  if (file.close() == nullptr)
    target.ThrowWriteError();
  // Reached only when every write, the flush and the close succeeded.
  target.MoveIn();
}

void LasExporter::WriteFile(std::ostream& out)
{
  // Sections go out in LAS file order, with the data block last.
  WriteVersion(out);
  WriteWellInformation(out);
  WriteParameterInformation(out);
  WriteCurveInformation(out);
  WriteAsciiData(out);
}

void LasExporter::PrintLasSectionSeparator(std::ostream& out, std::string const& title)
{
  std::string text;
  text += '#';
  text.append(85, '-');
  text += "\n~" + title + "\n";
  text += "#MNEM.UNIT";
  text.append(26, ' ');
  text += "DATA";
  text.append(28, ' ');
  text += "DESCRIPTION\n#";
  text.append(4, '-');
  text += ' ';
  text.append(5, '-');
  text += ' ';
  text.append(44, '-');
  text += ' ';
  text.append(29, '-');
  text += '\n';
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void LasExporter::PrintLasHeaderLine(std::ostream& out, QString const& mnemonic, QString const& unit,
                                     QString const& data, QString const& description)
{
  std::string line;
  // Example: "GR", "API" and empty data give "GR   .API" plus 7 blanks, 40 blanks, then " : " and
  // the description; data starts at column 16.
  AppendLatin1Padded(line, mnemonic, 5);
  line += '.';
  AppendLatin1Padded(line, unit, 10);
  AppendLatin1Padded(line, data, 40);
  line += " : ";
  // Width 0 appends the description without padding.
  AppendLatin1Padded(line, description, 0);
  line += '\n';
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

void LasExporter::PrintAsciiSectionHeader(std::ostream& out, QList<QString> const& columnNames)
{
  std::string text;
  text += '#';
  text.append(77, '-');
  text += "\n#\n#";
  for (QString const& name : columnNames)
  {
    // Captions are UTF-8 while header lines are Latin-1; padding counts bytes, so a name with
    // multibyte characters shows narrower.
    QByteArray const bytes = name.toUtf8();
    AppendPadded(text, bytes.constData(), static_cast<std::size_t>(bytes.size()), kValueField);
  }
  text += "#\n~ASCII DATA\n";
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void LasExporter::AppendDataValue(std::string& line, double value)
{
  char buffer[400];
  auto const result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  AppendField(line, buffer, result.ptr);
}

void LasExporter::AppendDataValue(std::string& line, float value)
{
  // NaN fails the comparison, so it takes the double path along with magnitudes of 10^12 and
  // above.
  double const magnitude = std::fabs(static_cast<double>(value));
  // Below 10^12, value * 10^6 is exact in a double (24 + 14 significant bits)
  // and fits a long long, so rounding it to an integer (ties to even) gives
  // the digits that "%.6f" prints.
  if (!(magnitude < 1e12))
  {
    AppendDataValue(line, static_cast<double>(value));
    return;
  }
  // Example: 1.5f gives 1500000, printed as "1.500000"; -0.25f gives the sign then 250000,
  // "-0.250000". A negative value that rounds to 0 still prints "-0.000000", as "%.6f" does.
  long long const scaled = std::llrint(magnitude * 1e6);
  char buffer[32];
  char* p = buffer;
  if (std::signbit(value))
    *p++ = '-';
  // The integer part has at most 12 digits, so sign, digits, '.' and 6 decimals fit the 32 bytes.
  p = std::to_chars(p, buffer + sizeof buffer, scaled / 1000000).ptr;
  *p++ = '.';
  long long fraction = scaled % 1000000;
  // Digits are filled from the right so leading zeros stay: 50000 becomes "050000".
  for (int k = 5; k >= 0; --k)
  {
    p[k] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  p += 6;
  AppendField(line, buffer, p);
}

void LasExporter::WriteVersion(std::ostream& out)
{
  PrintLasSectionSeparator(out, "VERSION INFORMATION");
  // The file is written in the 2.0 layout, one line per depth step, whatever
  // the source was.
  LASHeaderSection const& section = pass_.GetVersionHeader();
  // A first pass finds out which of VERS and WRAP the stored section already holds.
  bool hasVersion = false;
  bool hasWrap = false;
  for (HeaderRow const& row : section)
  {
    hasVersion = hasVersion || row.mnemonic == QLatin1String("VERS");
    hasWrap = hasWrap || row.mnemonic == QLatin1String("WRAP");
  }
  // Example: with only VERS stored, nothing is printed here and WRAP NO is inserted after VERS
  // below; with neither, both lines lead the section; with WRAP but no VERS, only VERS is added
  // and the stored WRAP prints later as NO.
  if (!hasVersion)
    PrintLasHeaderLine(out, "VERS", "", "2.0", "CWLS LAS version 2.0");
  if (!hasVersion && !hasWrap)
    PrintLasHeaderLine(out, "WRAP", "", "NO", "One line per depth step");
  for (HeaderRow const& row : section)
  {
    if (row.mnemonic == QLatin1String("VERS"))
    {
      // VERS is forced to 2.0 and WRAP to NO because the data block is written unwrapped in the
      // 2.0 layout.
      PrintLasHeaderLine(out, row.mnemonic, row.unit, QStringLiteral("2.0"), row.description);
      if (!hasWrap)
      {
        PrintLasHeaderLine(out, "WRAP", "", "NO", "One line per depth step");
        hasWrap = true;
      }
    }
    else if (row.mnemonic == QLatin1String("WRAP"))
      PrintLasHeaderLine(out, row.mnemonic, row.unit, QStringLiteral("NO"), row.description);
    else
      PrintLasHeaderLine(out, row.mnemonic, row.unit, row.data, row.description);
  }
}

void LasExporter::WriteWellInformation(std::ostream& out)
{
  PrintLasSectionSeparator(out, "WELL INFORMATION");
  QString const unit = metric_ ? Corevantis::METRIC_UNIT_NAME : Corevantis::IMPERIAL_UNIT_NAME;
  auto const inUnit = [this](Depth const& depth) {
    return metric_ ? depth.GetValue_metric() : depth.GetValue_imperial();
  };
  // The sample count comes from the metric vector; rows absent from the stored section are not
  // added.
  std::shared_ptr<std::vector<double> const> const depths = pass_.GetDepth().GetDepthVector_metric().lock();
  std::size_t const count = depths ? depths->size() : 0;
  for (HeaderRow const& row : pass_.GetWellInfoHeader())
  {
    // STRT and STOP take the pass's minimum and maximum depth, not the stored text.
    if (row.mnemonic == QLatin1String("STRT"))
      PrintLasHeaderLine(out, row.mnemonic, unit, QString::fromStdString(Fixed(inUnit(pass_.GetMinDepth()), 5)),
                         row.description);
    else if (row.mnemonic == QLatin1String("STOP"))
      PrintLasHeaderLine(out, row.mnemonic, unit, QString::fromStdString(Fixed(inUnit(pass_.GetMaxDepth()), 5)),
                         row.description);
    else if (row.mnemonic == QLatin1String("STEP"))
    {
      // LAS 2.0 marks an index without a regular step by a step of 0.
      double step = 0.0;
      // Example: 1000 m to 1010 m over 101 samples gives a metric step of 0.1, then converted
      // through inUnit.
      if (count >= 2)
        step = inUnit(Depth((pass_.GetMaxDepth().GetValue_metric() - pass_.GetMinDepth().GetValue_metric()) /
                            static_cast<double>(count - 1)));
      PrintLasHeaderLine(out, row.mnemonic, unit, QString::fromStdString(Fixed(step, 7)), row.description);
    }
    else if (row.mnemonic == QLatin1String("NULL") && std::isnan(pass_.GetNullValue()))
      PrintLasHeaderLine(out, row.mnemonic, row.unit, QStringLiteral("-999.25"), row.description);
    else
      PrintLasHeaderLine(out, row.mnemonic, row.unit, row.data, row.description);
  }
}

void LasExporter::WriteParameterInformation(std::ostream& out)
{
  PrintLasSectionSeparator(out, "PAREMETER INFORMATION");
  // Parameter rows are copied as stored.
  for (HeaderRow const& row : pass_.GetParameterInfoHeader())
    PrintLasHeaderLine(out, row.mnemonic, row.unit, row.data, row.description);
}

void LasExporter::WriteCurveInformation(std::ostream& out)
{
  PrintLasSectionSeparator(out, "CURVE INFORMATION");
  // The DEPTH row leads the curve section because the first data column is the depth.
  PrintLasHeaderLine(out, QStringLiteral("DEPTH"),
                     metric_ ? Corevantis::METRIC_UNIT_NAME : Corevantis::IMPERIAL_UNIT_NAME, QString(),
                     QStringLiteral("Borehole Depth"));
  for (HeaderRow const& row : pass_.GetCurveInfoHeader())
    PrintLasHeaderLine(out, row.mnemonic, row.unit, row.data, row.description);
}

void LasExporter::WriteAsciiData(std::ostream& out)
{
  QList<QString> columnNames = pass_.GetDataChannelNames();
  columnNames.prepend(QStringLiteral("DEPTH"));
  PrintAsciiSectionHeader(out, columnNames);

  DepthChannel const& index = pass_.GetDepth();
  std::shared_ptr<std::vector<double> const> const depths =
      (metric_ ? index.GetDepthVector_metric() : index.GetDepthVector_imperial()).lock();
  if (!depths)
    throw std::runtime_error("Unable to lock weak-pointer in function: WriteAsciiData");
  std::size_t const count = depths->size();
  if (counter_)
    counter_->SetTotalNumberOfIterations(static_cast<unsigned int>(count));

  // Every channel is held for the whole loop.
  std::size_t const channelCount = static_cast<std::size_t>(columnNames.size() - 1);
  std::vector<std::shared_ptr<DepthLogDataChannel>> channels;
  std::vector<float const*> samples;
  channels.reserve(channelCount);
  for (std::size_t c = 0; c < channelCount; ++c)
  {
    std::shared_ptr<DepthLogDataChannel> const& channel = pass_.GetDataChannel(static_cast<int>(c));
    if (!channel)
      throw std::runtime_error("Unable to lock weak-pointer in function: WriteAsciiData");
    // A channel longer than the index is written only up to `count`; a shorter one throws before
    // any data line.
    if (channel->size() < count)
      throw std::out_of_range(("Channel " + columnNames.at(static_cast<int>(c) + 1) +
                               " holds fewer samples than the depth index.")
                                  .toStdString());
    channels.push_back(channel);
    // Raw pointers speed up the inner loop; the shared pointers in `channels` keep them valid.
    samples.push_back(channel->begin());
  }

  float nullValue = pass_.GetNullValue();
  if (!std::isfinite(nullValue))
    nullValue = kNullWhenNan;

  std::string chunk;
  // The extra room beyond kChunk holds the line that crosses the threshold.
  chunk.reserve(kChunk + 4096);
  for (std::size_t i = 0; i < count; ++i)
  {
    AppendDataValue(chunk, (*depths)[i]);
    for (float const* column : samples)
    {
      float const value = column[i];
      AppendDataValue(chunk, std::isfinite(value) ? value : nullValue);
    }
    chunk += '\n';
    // A chunk is written at the threshold or after the last row, so output goes out in writes of
    // about 1 MiB.
    if (chunk.size() >= kChunk || i + 1 == count)
    {
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      // The failed state stays on the stream, and the constructor's check throws.
      if (!out)
        return;  // the caller reports the failed write
      chunk.clear();
    }
    if (counter_)
      counter_->SetProgress(static_cast<unsigned int>(i));
  }
}
