/*
 * Reads a LAS well-log file into an index vector, float data columns and the version, well, curve,
 * parameter and other header sections. loadLASFile skips a UTF-8 byte-order mark and reads the
 * first section as the version header. By its VERS value it hands the stream to the 2.0 reader
 * (header sections, then a number scanner over ~A) or the 3.0 reader (typed header sections and
 * delimited data sections, later converted into the 2.0 members). Both readers turn NULL samples
 * into NaN, put the index in rising order and, when STEP is 0, resample onto even spacing; inch
 * and centimetre depth units are converted last. lineNumber_ counts the lines returned by
 * LasGetLine and is stepped back when a section line is pushed back, so messages can name lines.
 */
#include "las/LASFile.h"

#include "las/AsciiNumberScanner.h"
#include "las/LasNumberText.h"
#include "las/SectionLineMatcher.h"
#include "las/Trim.h"
#include "model/core/UndefinedMnem.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// Thrown when STRT, STOP or STEP cannot give a finite, non-negative row count, or when STEP is 0
// and STRT or STOP is not finite.
const char* const INCORRECT_HEADER_TEXT =
    "Incorrect LAS File header. Check STRT, STOP and STEP parameters to confirm that they are "
    "valid";
// Both readers append the row number 1 to this when a data section yields no row at all.
const char* const NO_DATA_ROWS_TEXT =
    "Reached end of LAS file before the depth/time(first) column at data-row number: ";

// 2^64: announced row counts must stay below it.
constexpr double ROW_COUNT_LIMIT = 18446744073709551616.0;

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool StartsWith(std::string const& text, const char* prefix)
{
  return text.rfind(prefix, 0) == 0;
}

// The number of rows that start, stop and step announce:
// (stop - start) / step + 1, rounded half away from zero.
std::uint64_t AnnouncedRows(double start, double stop, double step)
{
  // Example: STRT 100, STOP 110 and STEP 0.5 give (110 - 100) / 0.5 + 1 = 21. A step whose sign
  // opposes stop - start gives a negative count, and NaN fails rows >= 0, so both are rejected.
  // The upper limit keeps the cast below within the range of std::uint64_t.
  const double rows = (stop - start) / step + 1.0;
  if (!std::isfinite(start) || !std::isfinite(stop) || !std::isfinite(step) || !(rows >= 0.0) ||
      rows >= ROW_COUNT_LIMIT)
    throw std::invalid_argument(INCORRECT_HEADER_TEXT);
  // Rounding absorbs floating error: 0.3 / 0.1 + 1 evaluates to 3.9999999999999996, which becomes
  // 4.
  return static_cast<std::uint64_t>(std::round(rows));
}

std::string ToLower(std::string text)
{
  // Only the ASCII letters A to Z change; every other byte, UTF-8 bytes included, is kept as is.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string ToUpper(std::string text)
{
  for (char& c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

QString Utf8(std::string const& text)
{
  return QString::fromStdString(text);
}

// Text from the file as an error message quotes it: in double quotes, cut at 256 characters.
std::string Quoted(std::string_view text)
{
  constexpr std::size_t MAX_QUOTED = 256;
  // substr clamps to the view's length, so shorter text is quoted whole.
  return "\"" + std::string(text.substr(0, MAX_QUOTED)) + "\"";
}

std::string AtLine(int line)
{
  return " (line " + std::to_string(line) + ")";
}

// The end of a message about a wrong index in the data: where to look, and the two indices.
std::string LookAtIndexHint(double previous, double index)
{
  return "Consider opening the file in a text editor, go to the previous index time/depth and look for "
         "errors. Previous index: " +
         LasNumberText::Fixed6(previous) + "   Current index: " + LasNumberText::Fixed6(index);
}

// WRAP YES in the version section: a row may run over several lines.
bool IsWrapped(LASHeaderSection const& version)
{
  // Only the first row named WRAP counts. Mnemonic and value are trimmed and compared without
  // case, so " wrap " with "Yes" means wrapped. A section without a WRAP row is read as unwrapped.
  for (HeaderRow const& row : version)
    if (row.mnemonic.trimmed().toUpper() == QLatin1String("WRAP"))
      return row.data.trimmed().toUpper() == QLatin1String("YES");
  return false;
}

// A line of an unwrapped file without a fixed STEP that does not hold one
// value per curve (the index counted).
std::string ValuesPerLineText(std::uint64_t line, std::uint64_t values, std::uint64_t curves)
{
  return "LAS file: line " + std::to_string(line) + " holds " + std::to_string(values) +
         (values == 1 ? " value" : " values") + ", the file has " + std::to_string(curves) +
         (curves == 1 ? " curve" : " curves") + ": a time, a date or a decimal comma may have split";
}

// The direction of an index without a fixed step: set by the first two
// values that differ, after which every value must keep it (equal neighbours
// allowed). A value that split into several numbers, or rows out of order,
// turn the index back.
class IndexDirection
{
public:
  // False when `index` turns back against the direction. `previous` is NaN
  // before the first value. One comparison per value while the index keeps
  // going the same way.
  bool Keeps(double previous, double index)
  {
    const double change = index - previous;
    // While sense_ is 0 the product is 0, so every value goes to Settle. Once sense_ is set, a
    // positive product means the step keeps the direction. When previous is NaN the product is
    // NaN, which is not above 0. Example: sense_ 1, previous 5, index 4 give -1, and Settle
    // returns false.
    return change * sense_ > 0.0 || Settle(change);
  }

private:
  bool Settle(double change)
  {
    // The first value (NaN change) and equal neighbours set nothing.
    if (change == 0.0 || std::isnan(change))
      return true;
    // The first nonzero change fixes the direction for good. Any later change against it returns
    // false.
    if (sense_ == 0.0)
    {
      sense_ = change > 0.0 ? 1.0 : -1.0;
      return true;
    }
    return false;
  }

  // +1 rising, -1 falling, 0 until two values differ.
  double sense_ = 0.0;
};

// A required line that the file does not have. Keeps the type that a missing
// optional value has always thrown, with a text that names the line.
class MissingLine : public std::bad_optional_access
{
public:
  explicit MissingLine(std::string text) : text_(std::move(text)) {}
  // The returned pointer points into text_ and stays valid as long as the exception object exists.
  const char* what() const noexcept override { return text_.c_str(); }

private:
  std::string text_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Construction, version check and accessors

LASFile::LASFile(std::string const& path, std::size_t bufferSize) : bufferSize_(bufferSize)
{
  fileInfo = QFileInfo(QString::fromStdString(path));
  // Loading runs inside the constructor, so any error in the file surfaces as an exception from
  // construction.
  loadLASFile(path);
}

LASFile::~LASFile() = default;

void LASFile::loadLASFile(std::string const& path)
{
  // Binary mode: carriage returns reach the reader, which handles them.
  std::ifstream stream(path, std::ios::binary);
  if (!stream.is_open())
  {
    // errno is copied at once, before the calls that build the message can overwrite it.
    const int error = errno;
    throw std::invalid_argument("Error Msg: " + std::string(std::strerror(error)) +
                                "\nFilepath: " + path);
  }

  // A UTF-8 byte-order mark would hide the first section line.
  char bom[3] = {};
  stream.read(bom, 3);
  // If fewer than three bytes were read, or they are not the mark, the failed read is cleared and
  // the stream rewinds to byte 0. Otherwise reading continues after the mark.
  if (stream.gcount() != 3 || static_cast<unsigned char>(bom[0]) != 0xEF ||
      static_cast<unsigned char>(bom[1]) != 0xBB || static_cast<unsigned char>(bom[2]) != 0xBF)
  {
    stream.clear();
    stream.seekg(0);
  }

  // The first section is the version section, whatever its letter.
  FindNextSection(stream);
  // FindNextSection has already consumed the first '~' line. LoadHeaderSectionV2 reads rows up to
  // the next '~' line and puts that line back.
  versionHeader = LoadHeaderSectionV2(stream);
  VerifyVersionSection(versionHeader);

  // VERS is matched by prefix, so "2.0", "2.00" or "3.0 extra" each pick a reader; any other value
  // throws.
  const QString version = versionHeader.GetData(QStringLiteral("VERS"));
  if (version.startsWith(QLatin1String("2.0")))
    LoadV2LasFile(stream);
  else if (version.startsWith(QLatin1String("3.0")))
    LoadV3LasFile(stream);
  else
    throw std::invalid_argument("Unknown Version: " + version.toStdString());
  // Runs after either reader on the finished index, so both formats get the same unit conversion.
  ConvertIndexUnit();
}

void LASFile::ConvertIndexUnit()
{
  // Time indices are never converted; the test is the mnemonic TIME, in any case.
  if (IsTimeLog())
    return;
  // A pass counts its depths in metres or feet; an index in inches or tenths of
  // an inch becomes feet, one in centimetres or millimetres metres. Any other
  // unit is read as it always was (metres for "m", feet otherwise).
  struct Conversion
  {
    char const* unit;
    double divisor;
    char const* target;
  };
  // The unit is trimmed, lowercased and compared whole, so "IN" matches "in" while ".1in" matches
  // only its own entry. Example: 1200 tenths of an inch divided by 120 give 10 ft.
  static Conversion const conversions[] = {
      {".1in", 120.0, "ft"}, {"in", 12.0, "ft"}, {"cm", 100.0, "m"}, {"mm", 1000.0, "m"}};
  QString const unit = indexCurveInfo.unit.trimmed().toLower();
  for (Conversion const& conversion : conversions)
  {
    if (unit != QLatin1String(conversion.unit))
      continue;
    // Only the index is scaled; the data columns keep their values.
    for (double& depth : depthVector)
      depth /= conversion.divisor;
    indexCurveInfo.unit = QString::fromLatin1(conversion.target);
    // Stopping at the first match converts the index only once.
    return;
  }
}

void LASFile::VerifyVersionSection(LASHeaderSection const& section) const
{
  // The comparisons are exact on the stored mnemonic and value, case and spacing included. A
  // version section without a DLM row passes.
  for (HeaderRow const& row : section)
    if (row.mnemonic == QLatin1String("DLM") && row.data != QLatin1String("SPACE"))
      throw std::invalid_argument(
          "\"DLM\" is not equal to \"SPACE\". Only LAS Files with \"SPACE\" delimiter are "
          "supported");
}

bool LASFile::IsTimeLog() const
{
  return indexCurveInfo.mnemonic.toUpper() == QLatin1String("TIME");
}

bool LASFile::IsMetric() const
{
  // Only the unit "m", in any case, counts as metric. A unit such as "meters" does not.
  return indexCurveInfo.unit.toLower() == QLatin1String("m");
}

double LASFile::GetStartDepth() const
{
  if (wellInfoHeader.size() == 0)
    throw std::invalid_argument(
        "double LASFile::GetStartDepth() Function called before loading Well Info header "
        "section has been loaded");
  return wellInfoHeader.GetData(QStringLiteral("STRT")).toDouble();
}

double LASFile::GetStopDepth() const
{
  if (wellInfoHeader.size() == 0)
    throw std::invalid_argument(
        "double LASFile::GetStopDepth() Function called before loading Well Info header "
        "section has been loaded");
  return wellInfoHeader.GetData(QStringLiteral("STOP")).toDouble();
}

double LASFile::GetDepthStep() const
{
  if (wellInfoHeader.size() == 0)
    throw std::invalid_argument(
        "double LASFile::GetDepthStep() Function called before loading Well Info header "
        "section has been loaded");
  return wellInfoHeader.GetData(QStringLiteral("STEP")).toDouble();
}

std::uint64_t LASFile::CalculateNumberOfRows() const
{
  const double step = GetDepthStep();
  const double start = GetStartDepth();
  const double stop = GetStopDepth();
  // Can throw std::invalid_argument from AnnouncedRows for a count that is non-finite, negative or
  // too large.
  return AnnouncedRows(start, stop, step);
}

int LASFile::CalculateNumberOfColumns() const
{
  // The index curve is removed from curveInfoHeader when the curves are stored, so this counts
  // data columns only.
  return static_cast<int>(curveInfoHeader.size());
}

int LASFile::GetIndexNumberFromString(std::string const& text)
{
  // Example: "DEPTH[12]" gives 12. Only the first '[' and the first ']' count. std::stoi throws
  // std::invalid_argument for text between them that does not start with a number, and
  // std::out_of_range beyond int.
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']');
  if (open == std::string::npos || close == std::string::npos || close < open)
    throw std::invalid_argument("No index value found in string: " + text);
  return std::stoi(text.substr(open + 1, close - open - 1));
}

unsigned LASFile::SkipToNextNonDelimiter(std::string const& text, unsigned start, char delimiter)
{
  // Returns text.size() when only delimiters follow start.
  while (start < text.size() && text[start] == delimiter)
    ++start;
  return start;
}

// ---------------------------------------------------------------------------
// Header lines and LAS 2.0 sections

bool LASFile::LasGetLine(std::istream& stream, std::string& line)
{
  // A line ends at a line feed, at a carriage return (old Mac files) or at
  // both together.
  line.clear();
  // With noskipws set to true the sentry skips no whitespace; it fails on a stream that is not
  // good, and this call then returns false.
  std::istream::sentry const ready(stream, true);
  if (!ready)
    return false;
  using Traits = std::istream::traits_type;
  // Characters are taken straight from the stream buffer, so a single loop handles "\n", "\r" and
  // "\r\n" alike.
  std::streambuf& buffer = *stream.rdbuf();
  bool read = false;
  for (;;)
  {
    Traits::int_type const c = buffer.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof()))
    {
      // Reaching end of file after some characters returns that last line with only eofbit set.
      // When nothing was read, failbit is also set and false is returned, which ends the callers'
      // loops.
      stream.setstate(read ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
      if (!read)
        return false;
      break;
    }
    read = true;
    if (c == '\n')
      break;
    if (c == '\r')
    {
      // Peeks without consuming. For "\r\n" the '\n' is swallowed, so it does not produce an extra
      // empty line.
      if (Traits::eq_int_type(buffer.sgetc(), Traits::to_int_type('\n')))
        buffer.sbumpc();
      break;
    }
    line.push_back(Traits::to_char_type(c));
  }
  // Counted once per line returned. Callers that put a line back decrement it, because the line is
  // counted again when it is re-read.
  ++lineNumber_;
  trim(line);
  return true;
}

std::string LASFile::FindNextSection(std::istream& stream)
{
  std::string line;
  // Lines before the next '~' line are discarded. At end of stream the empty string tells callers
  // that no sections remain.
  while (LasGetLine(stream, line))
    if (!line.empty() && line[0] == '~')
      return line;
  return std::string();
}

LASHeaderSection LASFile::LoadHeaderSectionV2(std::istream& stream)
{
  LASHeaderSection section;
  std::string line;
  for (;;)
  {
    // The position before the line is saved so a '~' line can be put back for FindNextSection.
    const std::streampos before = stream.tellg();
    if (!LasGetLine(stream, line))
      return section;
    if (!line.empty() && line[0] == '~')
    {
      // Leave the section line for the next section search.
      stream.clear();
      stream.seekg(before);
      --lineNumber_;
      return section;
    }
    // Blank lines and '#' comments are skipped. Every other line becomes one row, parsed by
    // HeaderRow.
    if (line.empty() || line[0] == '#')
      continue;
    section.push_back(HeaderRow(line));
  }
}

std::set<std::string> LASFile::FindArrayMnemsV2(LASHeaderSection const& curveSection)
{
  // Mnemonics are counted by their text before the first digit. "NMR[1]" and "NMR[2]" both count
  // under "NMR[". A prefix seen at least twice is an array; a trailing '[' is dropped, which gives
  // "NMR". "GR" has no digit and is never counted.
  std::map<std::string, int> prefixCounts;
  for (HeaderRow const& row : curveSection)
  {
    const std::string mnemonic = row.mnemonic.toStdString();
    const std::size_t digit = mnemonic.find_first_of("0123456789");
    if (digit != std::string::npos)
      ++prefixCounts[mnemonic.substr(0, digit)];
  }
  std::set<std::string> arrays;
  for (auto const& [prefix, count] : prefixCounts)
  {
    if (count < 2)
      continue;
    std::string name = prefix;
    if (!name.empty() && name.back() == '[')
      name.pop_back();
    arrays.insert(name);
  }
  return arrays;
}

void LASFile::LoadV2LasFile(std::istream& stream)
{
  // The second section is the well section, whatever its letter.
  FindNextSection(stream);
  // Read before the data, because LoadAsciiData takes STEP, STRT, STOP and NULL from this section.
  wellInfoHeader = LoadHeaderSectionV2(stream);

  bool dataRead = false;
  for (std::string section = FindNextSection(stream); !section.empty();
       section = FindNextSection(stream))
  {
    // Only the first two characters pick the section, compared with case, so "~Curve" and "~C"
    // both match. A lone "~" line is skipped. A section that is not recognised is passed over by
    // the next FindNextSection.
    if (section.size() < 2)
      continue;
    const std::string key = section.substr(0, 2);
    if (key == "~C")
    {
      // The '~' line's number is saved for the error message, because reading the section moves
      // lineNumber_ on.
      const int sectionLine = lineNumber_;
      LASHeaderSection curves = LoadHeaderSectionV2(stream);
      if (curves.size() == 0)
        throw std::out_of_range("LAS file: the ~C section has no curves" + AtLine(sectionLine));
      // The first curve is the index: it goes to indexCurveInfo, and the remaining curves become
      // the data columns.
      indexCurveInfo = curves.at(0);
      curves.delete_element(0);
      curveInfoHeader = curves;
      arrayMnems = FindArrayMnemsV2(curveInfoHeader);
    }
    else if (key == "~P")
    {
      parameterInfoHeader = LoadHeaderSectionV2(stream);
    }
    else if (key == "~O")
    {
      otherHeader = LoadHeaderSectionV2(stream);
    }
    else if (key == "~A")
    {
      LoadAsciiData(stream);
      dataRead = true;
    }
  }
  // A file whose sections end without ~A is rejected rather than loaded without data.
  if (!dataRead)
    throw std::logic_error("LAS file: no ~A section (the data section) after line " +
                           std::to_string(lineNumber_));
}

// Caps the reservation at what the rest of the file could hold. Example: 1,000,000 bytes left and
// 5 values per row give 1,000,000 / 10 + 1 = 100,001, so an announced count of 10^9 reserves
// 100,001 rows. When the stream cannot report its position nothing is reserved. After the seek to
// the end, the position and flags are put back.
std::uint64_t LASFile::RowsToReserve(std::istream& stream, std::uint64_t announced,
                                     std::uint64_t valuesPerRow)
{
  // Every value takes at least one byte and one separator.
  const std::streampos here = stream.tellg();
  if (here == std::streampos(-1))
    return 0;
  stream.seekg(0, std::ios::end);
  const std::streampos end = stream.tellg();
  stream.clear();
  stream.seekg(here);
  if (end == std::streampos(-1) || end < here)
    return 0;
  const auto bytesLeft = static_cast<std::uint64_t>(end - here);
  return std::min(announced, bytesLeft / (2 * std::max<std::uint64_t>(valuesPerRow, 1)) + 1);
}

// ---------------------------------------------------------------------------
// LAS 2.0 ASCII data

void LASFile::LoadAsciiData(std::istream& stream)
{
  // Can throw if the well section is empty. A STEP that does not parse reads as 0.0 and takes the
  // path without a fixed step.
  const double step = GetDepthStep();
  const int columnCount = CalculateNumberOfColumns();
  std::uint64_t announced = 0;
  if (step != 0.0)
    announced = CalculateNumberOfRows();
  else
  {
    // STRT and STOP are not needed for STEP 0, but must not be impossible numbers.
    for (HeaderRow const& row : wellInfoHeader)
      if ((row.mnemonic == QLatin1String("STRT") || row.mnemonic == QLatin1String("STOP")) &&
          !std::isfinite(row.data.toDouble()))
        throw std::invalid_argument(INCORRECT_HEADER_TEXT);
  }

  const std::uint64_t reserved =
      RowsToReserve(stream, announced, static_cast<std::uint64_t>(columnCount) + 1);
  depthVector.clear();
  depthVector.reserve(reserved);
  dataColumns.clear();
  // Raw pointers save a shared_ptr copy for each value. They stay valid as long as dataColumns
  // holds the vectors.
  std::vector<std::vector<float>*> columns;
  for (int c = 0; c < columnCount; ++c)
  {
    dataColumns.push_back(std::make_shared<std::vector<float>>());
    dataColumns.back()->reserve(reserved);
    columns.push_back(dataColumns.back().get());
  }

  // The scanner continues from the stream position just after the ~A line.
  AsciiNumberScanner scanner(stream, bufferSize_);
  std::uint64_t rowsRead = 0;
  // No previous index before the first row: NaN passes both index checks.
  double previous = std::numeric_limits<double>::quiet_NaN();
  // Without a fixed STEP nothing counts the rows: in an unwrapped file every
  // line must hold one value per curve, which catches a value that split into
  // several numbers (a time, a date, a decimal comma) on the line that holds
  // it; the direction of the index catches rows out of order.
  const bool rowPerLine = step == 0.0 && !IsWrapped(versionHeader);
  const std::uint64_t curves = static_cast<std::uint64_t>(columnCount) + 1;
  // The data begins on the line after the ~A line.
  const std::uint64_t firstDataLine = static_cast<std::uint64_t>(lineNumber_) + 1;
  // The line of the current row, counted as the scanner counts.
  std::uint64_t rowLine = 0;
  // The numbers from the reading position to the end of its line.
  auto numbersLeftOnLine = [&scanner]() {
    // Used only to build an error message. It parses the number at the reading position and every
    // later number on the same line, only to step past them; consuming them does no harm because
    // an exception follows.
    const std::uint64_t line = scanner.Line();
    std::uint64_t count = 0;
    do
    {
      scanner.ParseFloat();
      ++count;
    } while (scanner.FindNextNumber() && scanner.Line() == line);
    return count;
  };
  IndexDirection direction;
  bool found = scanner.FindFirstNumber();
  while (found)
  {
    if (rowPerLine)
    {
      // A row starting on the previous row's line means that line held too many values. Example: 3
      // columns (4 curves) and a line "100 1 2 3 4": after 100, 1, 2 and 3, the number 4 starts a
      // row on the same line, and the message reports 4 + 1 = 5 values.
      if (rowsRead > 0 && scanner.Line() == rowLine)
        throw std::logic_error(
            ValuesPerLineText(firstDataLine + rowLine, curves + numbersLeftOnLine(), curves));
      rowLine = scanner.Line();
    }
    // The first number of a row is the index; the following numbers fill the columns in order.
    const double index = scanner.ParseFloat();
    depthVector.push_back(index);
    if (step != 0.0)
    {
      // On the first row previous is NaN, so the difference is NaN and the test is false. Example:
      // with STEP 0.5 and previous 100, an index of 100.5 passes, while 101 is off by 0.5 and
      // throws.
      if (std::fabs(index - previous - step) > 0.001)
        throw std::logic_error(" Incorrect consecutive index in LAS-File. " + LookAtIndexHint(previous, index) +
                               "  Expected: " + LasNumberText::Fixed6(previous + step));
    }
    else if (!direction.Keeps(previous, index))
      throw std::logic_error("Index out of order in LAS-File at data-row: " + std::to_string(rowsRead + 1) +
                             ". With STEP 0 the index must rise throughout or fall throughout. A value may "
                             "have split into several numbers (for example a time, a date or a decimal "
                             "comma). " +
                             LookAtIndexHint(previous, index));
    found = scanner.FindNextNumber();
    for (int c = 0; c < columnCount; ++c)
    {
      // In a file with one row per line, each value must be on the index's line. Example: a
      // 4-curve line holding 3 values fails at c = 2, reported as c + 1 = 3 values.
      if (rowPerLine && (!found || scanner.Line() != rowLine))
        throw std::logic_error(
            ValuesPerLineText(firstDataLine + rowLine, static_cast<std::uint64_t>(c) + 1, curves));
      if (!found)
        throw std::logic_error(
            "Reached end of LAS file in the middle of data conversion in data-row: " +
            std::to_string(rowsRead + 1) + " out of " + std::to_string(announced) +
            " - at column: " + std::to_string(c + 1) + " out of " + std::to_string(columnCount));
      const double value = scanner.ParseFloat();
      // The next number is looked up at once, so the next column, and the end-of-row checks, know
      // whether a value follows and on which line.
      found = scanner.FindNextNumber();
      columns[static_cast<std::size_t>(c)]->push_back(static_cast<float>(value));
    }
    ++rowsRead;
    // previous changes only after a complete row, so both index checks compare consecutive rows.
    previous = index;
  }

  // A data section without rows fails the row count check below, unless no
  // rows are announced: an empty index is never read.
  if (rowsRead == 0 && (step == 0.0 || announced == 0))
    throw std::logic_error(NO_DATA_ROWS_TEXT + std::to_string(1));
  // With a fixed STEP and at least one row announced, zero rows read reports the expected count
  // instead.
  if (rowsRead == 0)
    throw std::logic_error("Expected number of data-rows: " + std::to_string(announced) +
                           "   Actual rows read: 0");
  // NULL samples become NaN before any reversal or resampling, so interpolation sees NaN rather
  // than the null number.
  MarkNullSamples();

  if (step != 0.0)
  {
    if (rowsRead != announced)
      throw std::logic_error("Expected number of data-rows: " + std::to_string(announced) +
                             "   Actual rows read: " + std::to_string(rowsRead));
    // A falling index, as with a negative STEP, is reversed so that it rises from its first to its
    // last value.
    if (depthVector.front() > depthVector.back())
      ReverseVectors();
  }
  else
  {
    // The direction check has made the index monotonic, so after this it rises, which
    // ResampleDataMatrix relies on when it walks the old index forward.
    if (depthVector.front() > depthVector.back())
      ReverseVectors();
    ResampleDataMatrix();
  }
}

// ---------------------------------------------------------------------------
// Final steps shared by both readers

void LASFile::MarkNullSamples()
{
  // Only the first NULL row counts. A value that does not parse, is not finite or lies outside
  // float range leaves the data untouched. Otherwise the value is narrowed to float to compare
  // with the float samples, so a value such as -999.25, which float holds exactly, marks every
  // equal sample.
  for (HeaderRow const& row : wellInfoHeader)
  {
    if (row.mnemonic != QLatin1String("NULL"))
      continue;
    bool ok = false;
    const double null = row.data.toDouble(&ok);
    if (!ok || !std::isfinite(null) || std::fabs(null) > FLT_MAX)
      return;
    const auto nullSample = static_cast<float>(null);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto const& column : dataColumns)
      std::replace(column->begin(), column->end(), nullSample, nan);
    return;
  }
}

void LASFile::ReverseVectors()
{
  // The index and every column are reversed together, so the rows stay aligned.
  std::reverse(depthVector.begin(), depthVector.end());
  for (auto const& column : dataColumns)
    std::reverse(column->begin(), column->end());
}

// Builds count values from start by repeated addition of (stop - start) / (count - 1). Example: 0
// to 10 with 5 values gives a spacing of 2.5: 0, 2.5, 5, 7.5, 10. The last value is the running
// sum rather than stop itself.
std::vector<double> LASFile::GenerateUniformDepthVector(double start, double stop,
                                                        std::uint64_t count)
{
  std::vector<double> values;
  if (count == 0)
    return values;
  values.reserve(count);
  values.push_back(start);
  if (count == 1)
    return values;
  const double spacing = (stop - start) / static_cast<double>(count - 1);
  for (std::uint64_t i = 1; i < count; ++i)
    values.push_back(values.back() + spacing);
  return values;
}

void LASFile::ResampleDataMatrix()
{
  // Keeps the row count n and replaces the index with n evenly spaced values between its first and
  // last. Each column is interpolated linearly between the old rows around each new index.
  // Example: old index 0, 1, 4 with samples 10, 20, 50 gives the new index 0, 2, 4. At 2, j is 1,
  // so the sample is 20 + (2 - 1) / (4 - 1) * 30 = 30.
  const std::size_t n = depthVector.size();
  if (n == 0)
    return;
  const std::vector<double> uniform =
      GenerateUniformDepthVector(depthVector.front(), depthVector.back(), n);
  std::vector<double> const& old = depthVector;
  const float nan = std::numeric_limits<float>::quiet_NaN();

  for (auto& column : dataColumns)
  {
    std::vector<float> const& s = *column;
    auto resampled = std::make_shared<std::vector<float>>();
    resampled->reserve(n);
    std::size_t j = 0;
    for (const double x : uniform)
    {
      // j only moves forward, so the old index must rise. j stops where old[j] <= x <= old[j + 1],
      // or at the last row.
      while (j + 1 < n && x > old[j + 1])
        ++j;
      float value;
      // j + 1 >= n happens only at or past the last old row. An exact hit copies the sample, so
      // values and NaN at existing depths are kept unchanged.
      if (j + 1 >= n || x == old[j])
        value = s[j];
      else if (x == old[j + 1])
        value = s[j + 1];
      else if (std::isnan(s[j]) || std::isnan(s[j + 1]))
        value = nan;
      else
      {
        const double lower = old[j];
        const double upper = old[j + 1];
        // Float arithmetic is used when both depths fit in float and their difference is not zero
        // in float. Otherwise the fraction is computed in double. Equal neighbouring depths, which
        // STEP 0 allows, copy the lower sample.
        if (std::fabs(lower) <= FLT_MAX && std::fabs(upper) <= FLT_MAX &&
            static_cast<float>(upper - lower) != 0.0f)
          value = s[j] + ((static_cast<float>(x) - static_cast<float>(lower)) /
                          static_cast<float>(upper - lower)) *
                             (s[j + 1] - s[j]);
        else if (upper != lower)
          value = s[j] + static_cast<float>((x - lower) / (upper - lower)) * (s[j + 1] - s[j]);
        else
          value = s[j];
      }
      resampled->push_back(value);
    }
    // The column pointer is replaced rather than the vector edited in place, because s still reads
    // the old samples.
    column = resampled;
  }
  // The index is replaced only after every column, since all columns read the old index through
  // old.
  depthVector = uniform;
}

// ---------------------------------------------------------------------------
// LAS 3.0 sections

HeaderSection LASFile::LoadHeaderSectionV3(std::istream& stream)
{
  // Puts back '~' lines and skips blank and '#' lines like the 2.0 reader. Each line is parsed by
  // ParameterDataLine and tagged with its file line for later messages.
  std::vector<ParameterDataLine> lines;
  std::string line;
  for (;;)
  {
    const std::streampos before = stream.tellg();
    if (!LasGetLine(stream, line))
      break;
    if (!line.empty() && line[0] == '~')
    {
      stream.clear();
      stream.seekg(before);
      --lineNumber_;
      break;
    }
    if (line.empty() || line[0] == '#')
      continue;
    try
    {
      lines.emplace_back(line);
    }
    catch (std::out_of_range const&)
    {
      throw std::out_of_range("LAS 3.0 file: header line ends after its period: " + Quoted(line) +
                              AtLine(lineNumber_));
    }
    lines.back().SetLineNumber(lineNumber_);
  }
  return HeaderSection(lines);
}

void LASFile::LoadV3LasFile(std::istream& stream)
{
  // The second section is the well section, whatever its name.
  FindNextSection(stream);
  {
    // The section is built only to parse the lines, which are copied into wellInfoV3; the data
    // reader searches there for STRT, STOP and STEP.
    const HeaderSection well = LoadHeaderSectionV3(stream);
    wellInfoV3.assign(well.begin(), well.end());
  }

  for (std::string section = FindNextSection(stream); !section.empty();
       section = FindNextSection(stream))
  {
    // The raw section line is tried against the parameter, definition, data-with-definition and
    // ASCII matchers in that order.
    if (auto name = SectionLineMatcher::MatchParameter(section))
    {
      const HeaderSection parameters = LoadHeaderSectionV3(stream);
      // RUNS is checked before the section is stored. A later parameter section with the same name
      // replaces the earlier one.
      ProcessParameterSection(parameters);
      parameterSectionsV3[*name] = parameters;
    }
    else if (auto definitionName = SectionLineMatcher::MatchDefinition(section))
    {
      StoreDefinitionSection(*definitionName, LoadHeaderSectionV3(stream));
    }
    else if (auto data = SectionLineMatcher::MatchDataWithDefinition(section))
    {
      // Name and line are stored before loading, so LoadDataSectionV3 can name the section in its
      // errors.
      dataSectionName_ = data->name;
      dataSectionLine_ = lineNumber_;
      // The definition must already be stored: data sections are read as they appear, so a
      // definition that comes after its data section is not found and the load throws.
      dataSectionsV3[data->name] = LoadDataSectionV3(stream, data->definition);
      dataAssociationsV3[data->name] = data->definition;
    }
    else if (auto ascii = SectionLineMatcher::MatchAscii(section))
    {
      dataSectionName_ = *ascii;
      dataSectionLine_ = lineNumber_;
      dataSectionsV3[*ascii] = LoadDataSectionV3(stream, LEGACY_CURVE_SECTION_NAME);
      dataAssociationsV3[*ascii] = LEGACY_CURVE_SECTION_NAME;
    }
    else
    {
      // Lines the matchers reject get lowercase prefix tests. "~parameter..." is keyed by
      // characters 1 to 9 as written, for example "Parameter". "~curve..." becomes the legacy
      // curve definition. Any other line is recorded with its number for the no-data message, and
      // its contents are skipped by the next FindNextSection.
      const std::string lower = ToLower(section);
      if (StartsWith(lower, "~parameter"))
        parameterSectionsV3[section.substr(1, 9)] = LoadHeaderSectionV3(stream);
      else if (StartsWith(lower, "~curve"))
        StoreDefinitionSection(LEGACY_CURVE_SECTION_NAME, LoadHeaderSectionV3(stream));
      else
        unknownSectionsV3_.emplace_back(section, lineNumber_);
    }
  }
  // Runs once, after all sections have been read, so the data section's definition is available by
  // then.
  ConvertV3toV2();
}

void LASFile::ProcessParameterSection(HeaderSection const& section) const
{
  for (ParameterDataLine const& line : section)
  {
    // The mnemonic RUNS is matched in any case.
    if (ToUpper(line.GetMnem()) != "RUNS")
      continue;
    const std::string value = line.GetValue();
    int runs = 0;
    try
    {
      // std::stoi reads a leading whole number, so "2.5" gives 2 and is rejected, while "1" and
      // "0" pass. Text with no leading number, or a value beyond int, is reported with its line.
      runs = std::stoi(value);
    }
    catch (std::invalid_argument const&)
    {
      throw std::invalid_argument("RUNS value is not a whole number: " + Quoted(value) +
                                  AtLine(line.GetLineNumber()));
    }
    catch (std::out_of_range const&)
    {
      throw std::out_of_range("RUNS value is out of range: " + Quoted(value) +
                              AtLine(line.GetLineNumber()));
    }
    if (runs > 1)
      throw std::invalid_argument(
          "Corevantis only supports LAS V.3 files containing one run. Actual runs in file: " +
          value);
  }
}

void LASFile::VerifyDefinitionSection(HeaderSection const& section) const
{
  for (ParameterDataLine const& line : section)
  {
    const std::string format = line.GetFormat();
    if (format.empty())
      continue;
    // The format's kind is its first letter, or the second letter for array formats starting with
    // 'A', so "AS" gives 'S'. 'S' marks string data, which the float columns cannot hold.
    const char kind = format[0] == 'A' ? format.at(1) : format[0];
    if (kind == 'S')
      throw std::invalid_argument("String format{S} for logging data-columns not supported");
  }
}

void LASFile::ProcessDefinitionSection(HeaderSection const& section)
{
  // The first line of each stored definition sets indexCurveInfo, so the last definition section
  // read decides it.
  ParameterDataLine const& index = section.at(0);
  indexCurveInfo = HeaderRow(Utf8(index.GetMnem()), Utf8(index.GetUnit()), Utf8(index.GetValue()),
                             Utf8(index.GetDescription()));
  for (ParameterDataLine const& line : section)
  {
    const std::string format = line.GetFormat();
    if (!format.empty() && format[0] == 'A')
    {
      const std::string mnemonic = line.GetMnem();
      // The mnemonic up to its '[' is added. Example: "NMR[1]" gives "NMR". A mnemonic without '['
      // is added whole.
      arrayMnems.insert(mnemonic.substr(0, mnemonic.find('[')));
    }
  }
}

void LASFile::StoreDefinitionSection(std::string const& name, HeaderSection const& section)
{
  // Empty sections are rejected before ProcessDefinitionSection calls at(0). Verification runs
  // before anything else, so a section with string data changes nothing.
  if (section.size() == 0)
    throw std::invalid_argument("Empty definition section in LAS v3 file: " + name);
  VerifyDefinitionSection(section);
  ProcessDefinitionSection(section);
  definitionSectionsV3[name] = section;
}

char LASFile::GetDelimiter() const
{
  // Only the exact values "COMMA" and "TAB" change the delimiter; any other value means a space.
  const QString delimiter = versionHeader.GetData(QStringLiteral("DLM"));
  if (delimiter == QLatin1String("COMMA"))
    return ',';
  if (delimiter == QLatin1String("TAB"))
    return '\t';
  return ' ';
}

// ---------------------------------------------------------------------------
// LAS 3.0 data and conversion

LASFile::DataSectionV3 LASFile::LoadDataSectionV3(std::istream& stream,
                                                  std::string const& definitionName)
{
  // The definition describes the data: its first line is the index and each further line one float
  // column.
  const char delimiter = GetDelimiter();
  const auto definition = definitionSectionsV3.find(definitionName);
  if (definition == definitionSectionsV3.end())
    throw std::invalid_argument("LAS 3.0 file: no ~" + definitionName + " section for ~" +
                                dataSectionName_ + AtLine(dataSectionLine_));

  // Searches the ~Well lines by exact mnemonic. A missing line throws MissingLine, and the
  // returned reference points into wellInfoV3.
  auto wellLine = [this](const char* mnemonic) -> ParameterDataLine const& {
    for (ParameterDataLine const& line : wellInfoV3)
      if (line.GetMnem() == mnemonic)
        return line;
    throw MissingLine(std::string("LAS 3.0 file: ") + mnemonic + " missing in ~Well");
  };
  auto wellNumber = [&](const char* mnemonic) {
    ParameterDataLine const& line = wellLine(mnemonic);
    try
    {
      return LasNumberText::ToDouble(line.GetValue(), "stod");
    }
    catch (std::invalid_argument const&)
    {
      throw std::invalid_argument(std::string("LAS 3.0 file: ") + mnemonic + " value is not a number: " +
                                  Quoted(line.GetValue()) + AtLine(line.GetLineNumber()));
    }
    catch (std::out_of_range const&)
    {
      throw std::out_of_range(std::string("LAS 3.0 file: ") + mnemonic + " value is out of range: " +
                              Quoted(line.GetValue()) + AtLine(line.GetLineNumber()));
    }
  };
  const double start = wellNumber("STRT");
  const double stop = wellNumber("STOP");
  const double step = wellNumber("STEP");
  // STEP's text as written is kept for the step error message.
  const std::string stepText = wellLine("STEP").GetValue();

  std::uint64_t announced = 0;
  // A nonzero STEP announces the row count as in the 2.0 reader. STEP 0 only needs STRT and STOP
  // to be finite.
  if (step != 0.0)
    announced = AnnouncedRows(start, stop, step);
  else if (!std::isfinite(start) || !std::isfinite(stop))
    throw std::invalid_argument(INCORRECT_HEADER_TEXT);

  // The line count includes the index, so columns are created for c = 1 to count - 1, and no +1 is
  // added when reserving.
  const int columnCount = definition->second.GetLineCount();
  const std::uint64_t reserved =
      RowsToReserve(stream, announced, static_cast<std::uint64_t>(columnCount));
  DataSectionV3 data;
  data.index.reserve(reserved);
  for (int c = 1; c < columnCount; ++c)
  {
    data.columns.push_back(std::make_shared<std::vector<float>>());
    data.columns.back()->reserve(reserved);
  }

  // The unit used in messages: "m" for a metric index and "ft" otherwise; indexCurveInfo was set
  // from a definition section.
  const std::string unit = IsMetric() ? "m" : "ft";
  std::uint64_t rowsRead = 0;
  double previous = std::numeric_limits<double>::quiet_NaN();
  IndexDirection direction;
  std::string line;
  // Every remaining line is one row. A '~' line here is not put back; if its first token fails to
  // parse, notANumber reports it as a section after the data.
  while (LasGetLine(stream, line))
  {
    // '#' starts a comment up to the end of its line; blank lines are skipped.
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos)
    {
      line.erase(hash);
      rtrim(line);
    }
    if (line.empty())
      continue;

    std::size_t pos = 0;
    for (int c = 0; c < columnCount; ++c)
    {
      // Tokens end at the delimiter. The runs of delimiters skipped below make two spaces, or two
      // commas, separate like one. Example: "100  1.5 2" with a space delimiter gives "100", "1.5"
      // and "2".
      std::size_t tokenEnd = line.find(delimiter, pos);
      if (tokenEnd == std::string::npos)
        tokenEnd = line.size();
      const std::string_view token(line.data() + pos, tokenEnd - pos);
      // A value that is not a number: say which, and where.
      auto notANumber = [&](bool outOfRange) -> std::string {
        if (!line.empty() && line[0] == '~')
          return "LAS 3.0 file: section line after the data section ~" + dataSectionName_ + ": " +
                 Quoted(line) + AtLine(lineNumber_) + "; the data section must be the last section";
        return std::string("LAS 3.0 file: value ") + (outOfRange ? "out of range" : "is not a number") +
               " in ~" + dataSectionName_ + ": " + Quoted(token) + AtLine(lineNumber_);
      };
      if (c == 0)
      {
        double value = 0.0;
        try
        {
          value = LasNumberText::DataDouble(token);
        }
        catch (std::invalid_argument const&)
        {
          throw std::invalid_argument(notANumber(false));
        }
        catch (std::out_of_range const&)
        {
          throw std::out_of_range(notANumber(true));
        }
        // With a nonzero STEP the first row is not compared with STRT; each later row must differ
        // from the previous one by STEP within 0.0001. A non-finite index fails here, and on the
        // first row its actual step shows as NaN. Example: STEP 0.1, previous 10.0, value 10.2:
        // the difference of 0.2 is off by 0.1 and throws.
        if (!std::isfinite(value) || (step != 0.0 && rowsRead > 0))
        {
          const double actualStep =
              rowsRead > 0 ? value - previous : std::numeric_limits<double>::quiet_NaN();
          if (!std::isfinite(value) || std::fabs(actualStep - step) > 0.0001)
            throw std::invalid_argument("At depth: " + LasNumberText::Fixed6(value) + unit +
                                        " - Expected STEP is: " + stepText +
                                        " Actual STEP is: " + LasNumberText::Fixed6(actualStep));
        }
        else if (step == 0.0 && !direction.Keeps(previous, value))
          throw std::invalid_argument(
              "LAS 3.0 file: index out of order in ~" + dataSectionName_ + ": previous index " +
              LasNumberText::Fixed6(previous) + ", current index " + LasNumberText::Fixed6(value) +
              AtLine(lineNumber_) + "; with STEP 0 the index must rise throughout or fall throughout");
        previous = value;
        data.index.push_back(value);
      }
      else
      {
        float value = 0.0f;
        try
        {
          value = LasNumberText::DataFloat(token);
        }
        catch (std::invalid_argument const&)
        {
          throw std::invalid_argument(notANumber(false));
        }
        catch (std::out_of_range const&)
        {
          throw std::out_of_range(notANumber(true));
        }
        data.columns[static_cast<std::size_t>(c - 1)]->push_back(value);
      }

      pos = tokenEnd;
      while (pos < line.size() && line[pos] == delimiter)
        ++pos;
      // A line that ends before the last column throws. Tokens after the last defined column are
      // not read.
      if (pos >= line.size() && c + 1 < columnCount)
        throw std::invalid_argument(
            "Expected number of columns are: " + std::to_string(columnCount) +
            " Actual number of columns are: " + std::to_string(c + 1));
    }
    ++rowsRead;
  }

  if (rowsRead == 0)
    throw std::logic_error(NO_DATA_ROWS_TEXT + std::to_string(1));
  // The row count is checked only for a positive STEP; a negative STEP or STEP 0 skips it.
  if (step > 0.0 && announced != rowsRead)
    throw std::invalid_argument(
        "Did not read expected number of rows: Expected: " + std::to_string(announced) +
        "    Actual: " + std::to_string(rowsRead));
  return data;
}

void LASFile::ConvertV3toV2()
{
  // The well rows are converted first, so the 2.0 getters such as GetDepthStep work for a 3.0
  // file.
  wellInfoHeader = HeaderSection(wellInfoV3).ConvertToV2();

  if (dataSectionsV3.empty())
  {
    std::string text = "LAS 3.0 file: no data section (such as ~Log_Data | Log_Definition or ~ASCII)";
    if (!unknownSectionsV3_.empty())
    {
      text += "; section names are read with their case as written, and these were not recognised:";
      for (std::size_t k = 0; k < unknownSectionsV3_.size() && k < 5; ++k)
        text += " " + Quoted(unknownSectionsV3_[k].first) + AtLine(unknownSectionsV3_[k].second);
    }
    throw std::out_of_range(text);
  }
  // Only the first entry of dataSectionsV3 becomes the 2.0 index and columns. dataColumns shares
  // the column vectors with that entry, so MarkNullSamples below changes both, while resampling
  // gives dataColumns new vectors.
  auto& [dataName, data] = *dataSectionsV3.begin();
  dataColumns = data.columns;
  depthVector = std::move(data.index);
  // Clearing leaves the moved-from index in a defined, empty state.
  data.index.clear();

  for (auto const& [name, section] : parameterSectionsV3)
  {
    // The first parameter section whose name starts with Log_Parameter, in the container's order,
    // becomes the 2.0 parameter header.
    if (name.size() >= 13 && StartsWith(name, "Log_Parameter"))
    {
      parameterInfoHeader = section.ConvertToV2();
      break;
    }
  }

  // The stored association links the data section to its definition.
  const auto association = dataAssociationsV3.find(dataName);
  const auto definition = association == dataAssociationsV3.end()
                              ? definitionSectionsV3.end()
                              : definitionSectionsV3.find(association->second);
  if (definition == definitionSectionsV3.end())
    throw std::out_of_range("LAS 3.0 file: no definition section for ~" + dataName);
  LASHeaderSection curves = definition->second.ConvertToV2();
  // The definition's first line is the index and is dropped, so curveInfoHeader lists data columns
  // only.
  curves.delete_element(0);
  curveInfoHeader = curves;

  MarkNullSamples();
  // depthVector is not empty here, because LoadDataSectionV3 throws when it reads no row.
  if (depthVector.front() > depthVector.back())
    ReverseVectors();

  // Only the first STEP line decides. A STEP of exactly 0 resamples, after the reversal above, as
  // in the 2.0 reader.
  for (ParameterDataLine const& line : wellInfoV3)
  {
    if (line.GetMnem() == "STEP")
    {
      if (LasNumberText::ToDouble(line.GetValue()) == 0.0)
        ResampleDataMatrix();
      break;
    }
  }
}
