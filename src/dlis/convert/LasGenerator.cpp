/*
 * Writes LAS 2.0 text files from the log data that a DLIS_File holds. Each ExportToLAS mode first
 * cuts the frames to the chosen interval with Trim. Mode 0 then writes one file per frame. The
 * merged modes bring every frame onto a single index (a reference frame's or a regular grid)
 * through AlignIndexUnits and the Resample methods, then write one file. Every file passes through
 * WriteReplacing and CombinedGenerate, which emit the version, well, parameter and curve sections
 * and then the data rows, in that order. The exports change the DLIS_File's log data in place, so
 * one generator runs one export.
 */
#include "dlis/convert/LasGenerator.h"

#include "dlis/DLIS_File.h"
#include "dlis/DLIS_IndexUnit.h"
#include "model/ProgressCounter.h"
#include "model/TemporaryFile.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

// Widths of the header-line fields; a text is padded to them and never cut.
constexpr std::size_t kMnemonicWidth = 5;
constexpr std::size_t kUnitWidth = 10;
constexpr std::size_t kDataWidth = 40;
// A data row gives an index value at least 18 characters and every other value at least 15, with a
// single blank after a longer one.
constexpr std::size_t kIndexWidth = 18;
constexpr std::size_t kValueWidth = 15;
// Largest gap, in output units, between a row spacing and the declared step for CheckedStep to
// keep the step.
constexpr double kStepTolerance = 0.000999;

// Only lengthens: a longer text stays whole, so the columns shift rather than lose characters.
void Pad(std::string& text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}

std::string Padded(std::string text, std::size_t width) {
  Pad(text, width);
  return text;
}

// Fixed notation with the given decimals; Fixed(2.5, 3) gives "2.500".
std::string Fixed(double value, int decimals) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// Appends the value in fixed notation, padded to the field and followed by at
// least one blank.
void AppendField(std::string& row, double value, int decimals, std::size_t width) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  const std::size_t length = std::size_t(result.ptr - buffer);
  row.append(buffer, length);
  // 12.5 with 6 decimals is "12.500000" (9 characters), followed by 6 blanks to make 15.
  row.append(length < width ? width - length : 1, ' ');
}

// ASCII controls and DEL only; bytes above 0x7F, such as parts of UTF-8 characters, are kept.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Each character found in characters becomes by; the others stay.
std::string Replaced(std::string text, std::string const& characters, char by) {
  for (char& c : text)
    if (characters.find(c) != std::string::npos) c = by;
  return text;
}

std::string MonthName(int month) {
  static const char* const kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // month must lie in 1..12; the one caller checks this range first.
  return kNames[month - 1];
}

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// u8path reads the path as UTF-8, the form the callers build from QString; trunc empties an
// existing file.
std::ofstream OpenOutput(std::string const& path) {
  std::ofstream out(std::filesystem::u8path(path), std::ios::out | std::ios::trunc);
  return out;
}

// WriteReplacing looks for this leading text to tell write failures from data errors.
std::runtime_error WriteError(std::string const& path) {
  return std::runtime_error("Unable to write LAS file: " + path);
}

}  // namespace

LasGenerator::LasGenerator(DLIS_File& file, std::shared_ptr<ProgressCounter> progress)
    : file_(file), progress_(std::move(progress)) {
  // A missing counter is replaced, so progress_ is never null in the methods below.
  if (!progress_) progress_ = std::make_shared<ProgressCounter>();
}

// ---------------------------------------------------------------- text rules

std::string LasGenerator::CleanText(std::string const& text) {
  // Controls become blanks, then the outer blanks are cut: "\tGR \n" gives "GR", and a text of
  // blanks gives "".
  std::string result = text;
  for (char& c : result)
    if (IsControl(static_cast<unsigned char>(c))) c = ' ';
  const std::size_t first = result.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const std::size_t last = result.find_last_not_of(' ');
  return result.substr(first, last - first + 1);
}

// Dots, colons and blanks would break the MNEM.UNIT DATA : DESCRIPTION layout, so they become
// underscores: "GR.1 A" gives "GR_1_A".
std::string LasGenerator::CleanMnemonic(std::string const& text) { return Replaced(CleanText(text), ".: ", '_'); }

// The unit field ends at its first blank, so blanks become underscores: "g cm3" gives "g_cm3".
std::string LasGenerator::CleanUnit(std::string const& text) { return Replaced(CleanText(text), " ", '_'); }

// A colon would end the data field early, so colons in the description become underscores.
std::string LasGenerator::CleanDescription(std::string const& text) { return Replaced(CleanText(text), ":", '_'); }

// Controls and characters that file systems reject become '-': "A/B:1" gives "A-B-1". The text is
// not trimmed.
std::string LasGenerator::CleanFileNamePart(std::string const& text) {
  std::string result = text;
  for (char& c : result)
    if (IsControl(static_cast<unsigned char>(c)) || std::string("/\\:*?\"<>|").find(c) != std::string::npos) c = '-';
  return result;
}

// Drops trailing zeros and at most one point: "1.2500" gives "1.25" and "3.000" gives "3". It
// expects text with a point, as Fixed with decimals produces.
std::string LasGenerator::TrimTrailingZeros(std::string const& number) {
  std::string text = number;
  while (!text.empty() && (text.back() == '0' || text.back() == '.')) {
    const bool point = text.back() == '.';
    text.pop_back();
    if (point) break;
  }
  return text;
}

// Takes either slash as a separator; a path that ends in a slash gives "".
std::string LasGenerator::GetFilenameFromPath(std::string const& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The value is scaled, printed with 10 decimals and trimmed: 1234.5 at factor 1 prints "1234.5"
// and 12 blanks. A non-finite result prints the LAS null text.
void LasGenerator::PrintIndexNumber(std::string& row, double factor, double value) {
  const double scaled = value * factor;
  std::string text = std::isfinite(scaled) ? TrimTrailingZeros(Fixed(scaled, 10)) : std::string("-999.25");
  row += text;
  row.append(text.size() < kIndexWidth ? kIndexWidth - text.size() : 1, ' ');
}

// Non-finite values, such as the gaps that resampling leaves, print kNullValue instead.
void LasGenerator::PrintDataNumber(std::string& row, double value) {
  AppendField(row, std::isfinite(value) ? value : kNullValue, 6, kValueWidth);
}

// Returns step only if every scaled spacing of the index lies within kStepTolerance of it and
// (last - first) * factor / step + 1 rounds to the row count; otherwise 0, which the header prints
// as STEP 0. With index 0, 0.5, 1.0, factor 1 and step 0.5 the count is 3, the size, so 0.5 is
// kept.
double LasGenerator::CheckedStep(std::vector<double> const& index, double factor, double step) {
  if (step == 0.0 || !std::isfinite(step) || index.empty()) return 0.0;
  for (std::size_t i = 1; i < index.size(); ++i)
    if (!(std::fabs((index[i] - index[i - 1]) * factor - step) <= kStepTolerance)) return 0.0;
  const double rows = (index.back() - index.front()) * factor / step + 1.0;
  if (!std::isfinite(rows) || std::llround(rows) != static_cast<long long>(index.size())) return 0.0;
  return step;
}

// ---------------------------------------------------------------- header lines

void LasGenerator::PrintLasHeaderLine(std::ostream& out, std::string const& mnemonic, std::string const& unit,
                                      std::string const& data, std::string const& description) {
  // "GR" with unit "GAPI" starts "GR   .GAPI      ", then the data padded to 40, " : " and the
  // description.
  std::string line = Padded(CleanMnemonic(mnemonic), kMnemonicWidth);
  line += '.';
  line += Padded(CleanUnit(unit), kUnitWidth);
  line += Padded(CleanText(data), kDataWidth);
  line += " : ";
  line += CleanDescription(description);
  line += '\n';
  out << line;
}

void LasGenerator::PrintDepthLasHeaderLine(std::ostream& out, std::string const& mnemonic, std::string const& unit,
                                           double const& value, std::string const& description) {
  // A non-finite start, stop or step gets the same null text as the data rows.
  const std::string text = std::isfinite(value) ? TrimTrailingZeros(Fixed(value, 10)) : std::string("-999.25");
  PrintLasHeaderLine(out, mnemonic, unit, text, description);
}

void LasGenerator::PrintLasSectionSeparator(std::ostream& out, std::string const& section) {
  // A rule of 86 characters, the ~ section line, and the column captions under it.
  std::string block = "#" + std::string(85, '-') + "\n";
  block += "~" + section + "\n";
  std::string columns = "#MNEM.UNIT";
  columns += std::string(30 - 4, ' ') + "DATA";
  columns += std::string(40 - 11, ' ') + "DESCRIPTION";
  block += columns + "\n";
  block += "#---- ----- " + std::string(44, '-') + " " + std::string(29, '-') + "\n";
  out << block;
}

void LasGenerator::PrintLasParameter(std::ostream& out, std::string const& parameter, std::string const& mnemonic,
                                     std::string const& description) {
  // The parameter is looked up by identifier under the defining origin and copy 0.
  const uint32_t origin = file_.GetDefiningOrigin().name.origin;
  std::string unit;
  std::string data;
  // A missing parameter, or one without values, still prints the line with an empty unit and empty
  // data.
  if (file_.ParameterExist(origin, 0, parameter)) {
    ParameterObject const& p = file_.GetParameter(origin, 0, parameter);
    if (p.VALUES.GetCount() > 0 && p.VALUES.HasData()) {
      unit = p.VALUES_units;
      data = p.VALUES.ConvertToString();
    }
  }
  PrintLasHeaderLine(out, mnemonic, unit, data, description);
}

void LasGenerator::PrintLasParameterHeaderLine(std::ostream& out, std::string const& parameter) {
  const uint32_t origin = file_.GetDefiningOrigin().name.origin;
  // Unlike PrintLasParameter, a missing parameter prints nothing, and the line takes the
  // parameter's own identifier and long name.
  if (!file_.ParameterExist(origin, 0, parameter)) return;
  ParameterObject const& p = file_.GetParameter(origin, 0, parameter);
  std::string unit;
  std::string data;
  if (p.VALUES.GetCount() > 0 && p.VALUES.HasData()) {
    unit = p.VALUES_units;
    // Only IDENT (19), ASCII (20) and FSINGL (2) values are printed; any other code throws and
    // ends the export.
    switch (p.VALUES_representation_code) {
      case 19:
      case 20:
        data = p.VALUES.ConvertToString();
        break;
      // Six significant digits in general form, so 25.4 prints "25.4" and 1234567 prints
      // "1.23457e+06".
      case 2: {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(p.VALUES.ConvertToFloatingPoint()),
                                          std::chars_format::general, 6);
        data.assign(buffer, result.ptr);
        break;
      }
      default:
        throw std::invalid_argument("Unknown representation code in PrintLasHeaderLine");
    }
  }
  PrintLasHeaderLine(out, p.name.identifier, unit, data, p.LONG_NAME);
}

void LasGenerator::PrintLasCurveHeaderLine(std::ostream& out, DLIS_Types::OBNAME const& channel, bool is_index,
                                           std::string const& unit_frame) {
  ChannelObject const& object = file_.GetChannel(channel);
  if (is_index) {
    // The index is written in the units of the frame that gives it.
    const std::string frame = unit_frame.empty() ? file_.GetFrameNames().at(0) : unit_frame;
    // A depth unit gives DEPTH in the frame's nominal unit; any other unit gives TIME in seconds.
    if (file_.GetActualIndexUnit(frame).IsDepthUnit())
      PrintLasHeaderLine(out, "DEPTH", file_.GetNominalIndexUnit(frame).ToString(), "", object.LONG_NAME);
    else
      PrintLasHeaderLine(out, "TIME", "S", "", object.LONG_NAME);
    return;
  }
  // A channel gives one line per name from GenerateChannelNames, one for each of its data columns.
  for (std::string const& name : object.GenerateChannelNames())
    PrintLasHeaderLine(out, name, object.UNITS, "", object.LONG_NAME);
}

// ---------------------------------------------------------------- header sections

void LasGenerator::GenerateLasVersionInfo(std::ostream& out) {
  OriginObject const& origin = file_.GetDefiningOrigin();
  PrintLasSectionSeparator(out, "VERSION INFORMATION");
  PrintLasHeaderLine(out, "VERS", "", "2.0", "CWLS Log ASCII Standard - VERSION 2.0");
  PrintLasHeaderLine(out, "WRAP", "", "NO", "One Line per depth step");
  PrintLasHeaderLine(out, "PROD", "", origin.PRODUCER_NAME, "LAS Producer");
  PrintLasHeaderLine(out, "PROG", "", "Corevantis v0", "LAS Program name and version");
  // Local time at conversion; localtime_r is the POSIX reentrant form.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char created[64];
  std::strftime(created, sizeof created, "%Y/%m/%d %H-%M", &local);
  PrintLasHeaderLine(out, "CREA", "", created, "LAS Creation date {YYYY/MM/DD hh-mm}");
  DLIS_Types::DTIME const& t = origin.CREATION_TIME;
  std::string dlis_created;
  // DTIME years count from 1900, so 98 prints 1998; a month outside 1..12 leaves the field empty
  // and keeps MonthName in range.
  if (t.month >= 1 && t.month <= 12)
    dlis_created = std::to_string(int(t.year) + 1900) + "-" + MonthName(t.month) + "-" + TwoDigits(t.day) + " " +
                   TwoDigits(t.hour) + "-" + TwoDigits(t.minute);
  PrintLasHeaderLine(out, "DLIS_CREA", "", dlis_created, "DLIS Creation date and time {YYYY-MMM-DD hh-mm}");
  PrintLasHeaderLine(out, "SOURCE", "", GetFilenameFromPath(file_.GetFileName()), "DLIS File Name");
  PrintLasHeaderLine(out, "FILE-ID", "", origin.FILE_ID, "File Identification Number");
  PrintLasParameterHeaderLine(out, "ENGI");
  PrintLasParameterHeaderLine(out, "WITN");
}

void LasGenerator::GenerateLasWellInfo(std::ostream& out, double step, std::string const& frame) {
  PrintLasSectionSeparator(out, "WELL INFORMATION");
  // STRT and STOP come from the first and last values of column 0; at throws for an unknown frame,
  // and an empty index throws kNoDataText.
  std::vector<double> const& index = file_.GetLogData().at(frame).at(0);
  if (index.empty()) throw std::invalid_argument(kNoDataText);
  // Start and stop are converted from the frame's actual unit to the preferred unit, which also
  // labels the three lines.
  const DLIS_IndexUnit actual = file_.GetActualIndexUnit(UnitFrame(frame));
  const DLIS_IndexUnit preferred = file_.GetPreferredIndexUnit(UnitFrame(frame));
  const std::string unit = preferred.ToString();
  const double start = actual.ConvertTo(preferred, index.front());
  const double stop = actual.ConvertTo(preferred, index.back());
  const bool depth = file_.IsDepthIndex(frame);
  PrintDepthLasHeaderLine(out, "STRT", unit, start, depth ? "START DEPTH" : "START TIME");
  PrintDepthLasHeaderLine(out, "STOP", unit, stop, depth ? "STOP DEPTH" : "STOP TIME");
  PrintDepthLasHeaderLine(out, "STEP", unit, step, "STEP");
  PrintLasHeaderLine(out, "NULL", "", "-999.25", "NULL VALUE");
  OriginObject const& origin = file_.GetDefiningOrigin();
  PrintLasHeaderLine(out, "COMP", "", origin.COMPANY, "COMPANY");
  PrintLasHeaderLine(out, "WELL", "", origin.WELL_NAME, "WELL");
  PrintLasHeaderLine(out, "FIELD", "", origin.FIELD_NAME, "FIELD");
  // Each row holds the parameter identifier to look up, the LAS mnemonic, and the description.
  static const char* const kParameters[][3] = {
      {"FL1", "LOC", "LOCATION"},         {"CLAB", "CNTY", "COUNTY"},          {"STAT", "STAT", "STATE"},
      {"NATI", "NATI", "COUNTRY"},        {"APIN", "API", "API NUMBER"},       {"UWID", "UWI", "UNIQUE WELL ID"},
      {"LCC1", "SRVC", "SERVICE COMPANY"}, {"LATI", "LATI", "LATITUDE"},       {"LONG", "LONG", "LONGITUDE"},
      {"PDAT", "GDAT", "GeoDetic Datum"}};
  for (auto const& p : kParameters) PrintLasParameter(out, p[0], p[1], p[2]);
}

void LasGenerator::GenerateLasParameterInfo(std::ostream& out) {
  PrintLasSectionSeparator(out, "PARAMETER INFORMATION");
  // Each of these appears only when the file has the parameter.
  for (const char* name : {"RUN", "PDAT", "EPD", "LMF", "APD"}) PrintLasParameterHeaderLine(out, name);
}

void LasGenerator::GenerateLasCurveInfo(std::ostream& out, std::string const& frame,
                                        std::vector<DLIS_Types::OBNAME> const& channels) {
  PrintLasSectionSeparator(out, "CURVE INFORMATION");
  // The frame's channel order keeps the curve lines in step with the data columns; position 0 is
  // the index.
  std::vector<DLIS_Types::OBNAME> const& all = file_.GetFrame(frame).CHANNELS;
  for (std::size_t p = 0; p < all.size(); ++p)
    if (std::find(channels.begin(), channels.end(), all[p]) != channels.end())
      PrintLasCurveHeaderLine(out, all[p], p == 0, UnitFrame(frame));
}

void LasGenerator::GenerateLasCurveInfo(std::ostream& out, SelectionMap const& selection) {
  PrintLasSectionSeparator(out, "CURVE INFORMATION");
  bool first_frame = true;
  for (auto const& [frame, channels] : selection) {
    std::vector<DLIS_Types::OBNAME> const& all = file_.GetFrame(frame).CHANNELS;
    // Later frames skip position 0, so a merged file has a single index curve, the first frame's,
    // just as GenerateLasAsciiLogData skips it.
    for (std::size_t p = first_frame ? 0 : 1; p < all.size(); ++p)
      if (std::find(channels.begin(), channels.end(), all[p]) != channels.end())
        PrintLasCurveHeaderLine(out, all[p], p == 0, UnitFrame(frame));
    first_frame = false;
  }
}

// ---------------------------------------------------------------- data section

std::vector<std::size_t> LasGenerator::ChosenColumns(std::string const& frame,
                                                     std::vector<DLIS_Types::OBNAME> const& channels) const {
  // MapFrameChannels names the channel of each data column, so every column of a chosen channel is
  // taken, in order.
  const std::vector<DLIS_Types::OBNAME> owners = file_.MapFrameChannels(frame);
  std::vector<std::size_t> columns;
  for (std::size_t n = 0; n < owners.size(); ++n)
    if (std::find(channels.begin(), channels.end(), owners[n]) != channels.end()) columns.push_back(n);
  return columns;
}

void LasGenerator::PrintLasAsciiSeparatorLine(std::ostream& out, std::string const& frame,
                                              std::vector<DLIS_Types::OBNAME> const& channels) {
  std::vector<DLIS_Types::OBNAME> const& all = file_.GetFrame(frame).CHANNELS;
  std::size_t chosen = 0;
  for (DLIS_Types::OBNAME const& c : all)
    if (std::find(channels.begin(), channels.end(), c) != channels.end()) ++chosen;
  // 15 characters per chosen channel, and at least 1 so that width - 1 cannot wrap.
  const std::size_t width = std::max<std::size_t>(15 * chosen, 1);
  const std::vector<std::string> names = file_.GenerateChannelNames(frame);
  std::string block = "#" + std::string(width - 1, '-') + "\n#";
  for (std::size_t n : ChosenColumns(frame, channels)) block += Padded(CleanMnemonic(names.at(n)), kValueWidth);
  block += "\n#" + std::string(width - 1, '-') + "\n~ASCII Log Data\n";
  out << block;
}

void LasGenerator::PrintLasAsciiSeparatorLine(std::ostream& out, SelectionMap const& selection) {
  // Counts the values of all chosen channels, then removes one index for each frame after the
  // first; two frames with an index and two single-value channels each give 6 - 1 = 5.
  long long values = 0;
  for (auto const& [frame, channels] : selection)
    for (DLIS_Types::OBNAME const& c : channels) values += file_.GetChannel(c).CalculateNumberOfSeparateValues();
  if (!selection.empty()) values -= static_cast<long long>(selection.size()) - 1;
  const std::size_t width = selection.empty() ? 15 : std::size_t(std::max<long long>(15 * values, 1));
  std::string block = "#" + std::string(width - 1, '-') + "\n#";
  bool first_frame = true;
  for (auto const& [frame, channels] : selection) {
    const std::vector<std::string> names = file_.GenerateChannelNames(frame);
    for (std::size_t n : ChosenColumns(frame, channels)) {
      if (n == 0 && !first_frame) continue;
      block += Padded(CleanMnemonic(names.at(n)), kValueWidth);
    }
    first_frame = false;
  }
  block += "\n#" + std::string(width - 1, '-') + "\n~ASCII Log Data\n";
  out << block;
}

void LasGenerator::GenerateLasAsciiLogData(std::ostream& out, std::string const& frame,
                                           std::vector<DLIS_Types::OBNAME> const& channels) {
  PrintLasAsciiSeparatorLine(out, frame, channels);
  const double factor = file_.GetIndexConversionFactor(UnitFrame(frame));
  std::vector<std::vector<double>> const& data = file_.GetLogData().at(frame);
  const std::vector<std::size_t> columns = ChosenColumns(frame, channels);
  // Every chosen column must hold at least as many values as the index; at() on the last needed
  // row makes a short column throw before any row is written.
  const std::size_t rows = data.at(0).size();
  std::vector<std::vector<double> const*> sources;
  for (std::size_t n : columns) {
    std::vector<double> const& column = data.at(n);
    if (column.size() < rows) (void)column.at(rows - 1);
    sources.push_back(&column);
  }
  // The counter moves once per row, from 0 to rows - 1.
  progress_->SetTotalNumberOfIterations(static_cast<unsigned>(rows));
  std::string row;
  for (std::size_t i = 0; i < rows; ++i) {
    row.clear();
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (columns[k] == 0)
        PrintIndexNumber(row, factor, (*sources[k])[i]);
      else
        PrintDataNumber(row, (*sources[k])[i]);
    }
    row += '\n';
    out.write(row.data(), std::streamsize(row.size()));
    progress_->SetProgress(static_cast<unsigned>(i));
  }
}

void LasGenerator::GenerateLasAsciiLogData(std::ostream& out, SelectionMap const& selection) {
  PrintLasAsciiSeparatorLine(out, selection);
  auto const& log_data = file_.GetLogData();
  if (log_data.empty()) return;
  // After resampling every frame shares the first frame's index, so its length sets the rows and
  // its factor scales the single index column.
  const double factor = file_.GetIndexConversionFactor(UnitFrame(log_data.begin()->first));
  const std::size_t rows = log_data.begin()->second.at(0).size();
  struct Source {
    std::vector<double> const* column;
    bool index;
  };
  std::vector<Source> sources;
  bool first_frame = true;
  for (auto const& [frame, data] : log_data) {
    // Every frame in the log data must appear in selection, or at throws.
    for (std::size_t n : ChosenColumns(frame, selection.at(frame))) {
      if (n == 0 && !first_frame) continue;
      std::vector<double> const& column = data.at(n);
      if (column.size() < rows) (void)column.at(rows - 1);
      sources.push_back({&column, n == 0});
    }
    first_frame = false;
  }
  progress_->SetTotalNumberOfIterations(static_cast<unsigned>(rows));
  std::string row;
  for (std::size_t i = 0; i < rows; ++i) {
    row.clear();
    for (Source const& s : sources) {
      if (s.index)
        PrintIndexNumber(row, factor, (*s.column)[i]);
      else
        PrintDataNumber(row, (*s.column)[i]);
    }
    row += '\n';
    out.write(row.data(), std::streamsize(row.size()));
    progress_->SetProgress(static_cast<unsigned>(i));
  }
}

// ---------------------------------------------------------------- files

void LasGenerator::CombinedGenerate(std::string const& path, std::string const& frame,
                                    std::vector<DLIS_Types::OBNAME> const& channels, double step) {
  std::ofstream out = OpenOutput(path);
  if (!out) throw WriteError(path);
  // Classic locale, so any number formatted through the stream uses '.'.
  out.imbue(std::locale::classic());
  GenerateLasVersionInfo(out);
  GenerateLasWellInfo(out, step, frame);
  GenerateLasParameterInfo(out);
  GenerateLasCurveInfo(out, frame, channels);
  GenerateLasAsciiLogData(out, frame, channels);
  // Closing flushes the buffer; fail() afterwards catches an error during that final write.
  out.close();
  if (out.fail()) throw WriteError(path);
}

void LasGenerator::CombinedGenerate(std::string const& path, SelectionMap const& selection, double step) {
  auto const& log_data = file_.GetLogData();
  // The header's STRT and STOP come from the first frame, which after resampling holds the merged
  // index.
  if (log_data.empty()) throw std::invalid_argument(kNoDataText);
  std::ofstream out = OpenOutput(path);
  if (!out) throw WriteError(path);
  out.imbue(std::locale::classic());
  GenerateLasVersionInfo(out);
  GenerateLasWellInfo(out, step, log_data.begin()->first);
  GenerateLasParameterInfo(out);
  GenerateLasCurveInfo(out, selection);
  GenerateLasAsciiLogData(out, selection);
  out.close();
  if (out.fail()) throw WriteError(path);
}

template <typename Writer>
void LasGenerator::WriteReplacing(std::string const& destination, Writer&& writer) {
  // The file is written beside the destination, which is replaced only by a
  // complete file; a failure leaves the previous file and no temporary one.
  const QString lead = QString::fromStdString("Unable to write LAS file: " + destination);
  TemporaryFile temporary(QString::fromStdString(destination));
  const QString temporary_name = temporary.GetFullTemporaryFileName();
  if (temporary_name.isEmpty()) throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
  try {
    // errno is cleared so that the value read after a failed write comes from this write.
    errno = 0;
    writer(temporary_name.toStdString());
  } catch (std::runtime_error const& e) {
    // A failed write names its cause; errors of the data pass unchanged.
    const int error = errno;
    // rfind at position 0 tests the prefix; only WriteError messages are reworded with the
    // temporary file's failure text.
    if (std::string(e.what()).rfind("Unable to write LAS file: ", 0) != 0) throw;
    throw std::runtime_error(temporary.FailureMessage(lead, TemporaryFile::SystemErrorText(error)).toStdString());
  }
  if (!temporary.MoveTemporaryFileToDestination()) throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
  // Lists only files fully moved into place; run reports this list through resultReady.
  written_files_.push_back(destination);
}

void LasGenerator::MergedExport(std::string const& path, SelectionMap const& selection, double step) {
  WriteReplacing(path, [&](std::string const& target) { CombinedGenerate(target, selection, step); });
}

std::string LasGenerator::CheckedOutputPath(std::string const& output_base, std::string const& file_name) {
  namespace fs = std::filesystem;
  // The name must stay directly in the folder of output_base after normalising: "../x.las" and
  // "a/b.las" throw.
  const fs::path base = fs::u8path(output_base);
  const fs::path folder = base.parent_path().lexically_normal();
  const fs::path path = (base.parent_path() / fs::u8path(file_name)).lexically_normal();
  if (path.parent_path() != folder || path.filename().empty() || file_name == "." || file_name == "..")
    throw std::runtime_error("Unsafe output file name: " + file_name);
  // The result keeps output_base's own folder text, not the normalised form.
  const std::string folder_text = output_base.substr(0, output_base.size() - GetFilenameFromPath(output_base).size());
  return folder_text + file_name;
}

std::string LasGenerator::FrameFilePath(std::string const& output_base, std::string const& frame) {
  return CheckedOutputPath(output_base, GetFilenameFromPath(output_base) + "." + CleanFileNamePart(frame) + ".las");
}

std::string LasGenerator::MergedFilePath(std::string const& output_base) {
  return CheckedOutputPath(output_base, GetFilenameFromPath(output_base) + ".las");
}

std::map<std::string, std::string> LasGenerator::FrameFilePaths(SelectionMap const& selection,
                                                                std::string const& output_base) {
  std::map<std::string, std::string> paths;
  std::set<std::string> taken;
  for (auto const& [frame, channels] : selection) {
    if (channels.size() <= 1) continue;  // an index alone gives no file
    const std::string base_name = GetFilenameFromPath(output_base) + "." + CleanFileNamePart(frame);
    std::string path = CheckedOutputPath(output_base, base_name + ".las");
    // Frames whose cleaned names match get _2, _3 and so on: "A/B" and "A:B" both clean to "A-B",
    // giving base.A-B.las and base.A-B_2.las.
    for (int k = 2; taken.count(path) > 0; ++k)
      path = CheckedOutputPath(output_base, base_name + "_" + std::to_string(k) + ".las");
    taken.insert(path);
    paths[frame] = path;
  }
  return paths;
}

// ---------------------------------------------------------------- modes

void LasGenerator::Trim(IntervalSelection_Struct const& interval, bool resampled, std::string const& reference) {
  // Without either limit nothing is cut.
  if (!interval.use_top && !interval.use_bottom) return;
  // The limits are in the file's preferred unit; each frame is cut in its own.
  const DLIS_IndexUnit preferred = file_.GetPreferredIndexUnit();
  for (auto const& [frame, columns] : file_.GetLogData()) {
    if (columns.empty() || columns[0].empty()) continue;
    // A frame whose index unit is unknown is refused where it is written.
    if (!DLIS_IndexUnit::IsUnitText(file_.GetIndexChannel(frame).UNITS)) continue;
    const DLIS_IndexUnit actual = file_.GetActualIndexUnit(frame);
    if (actual.IsDepthUnit() != preferred.IsDepthUnit()) continue;  // an index of another kind is not cut
    // A missing limit reaches TrimFrame as NaN; the limits are converted into the frame's actual
    // unit.
    const double top = interval.use_top ? preferred.ConvertTo(actual, interval.top) : std::nan("");
    const double bottom = interval.use_bottom ? preferred.ConvertTo(actual, interval.bottom) : std::nan("");
    // The last argument is true only for frames that will be resampled onto another index; the
    // reference frame and every frame of mode 0 are cut to their own samples.
    file_.TrimFrame(frame, top, bottom, resampled && frame != reference);
  }
}

void LasGenerator::AlignIndexUnits(SelectionMap const& selection, std::string const& reference) {
  // Each written frame's index is moved into the reference frame's actual unit, so that every
  // index compares in one unit when resampled.
  const DLIS_IndexUnit target = file_.GetActualIndexUnit(reference);
  for (auto& [frame, columns] : file_.GetLogData()) {
    if (frame == reference || columns.empty() || columns[0].empty()) continue;
    auto chosen = selection.find(frame);
    if (chosen == selection.end() || chosen->second.size() <= 1) continue;  // nothing of it is written
    const DLIS_IndexUnit unit = file_.GetActualIndexUnit(frame);
    // A frame already in the target unit is left as it is.
    if (unit.GetUnit() == target.GetUnit()) continue;
    if (unit.IsDepthUnit() != target.IsDepthUnit()) {
      // A time index says nothing about depths, nor the other way round: no
      // value of this frame lies on the merged index.
      for (auto& column : columns) column.clear();
      continue;
    }
    // Only the index column is converted; the data values keep their own units.
    for (double& value : columns[0]) value = unit.ConvertTo(target, value);
  }
}

void LasGenerator::CheckDataChannelChosen(SelectionMap const& selection) {
  std::string frames;
  for (auto const& [frame, channels] : selection) {
    // One frame with a channel besides its index is enough to go on.
    if (channels.size() > 1) return;
    frames += (frames.empty() ? "" : ", ") + frame;
  }
  if (frames.empty()) return;
  // Every chosen frame holds only its index: {A: [index], B: [index]} throws "...for frames A, B".
  throw std::invalid_argument(std::string("No channel besides the index was chosen for frame") +
                              (selection.size() > 1 ? "s " : " ") + frames);
}

void LasGenerator::FillEmptyFrame(std::string const& frame, std::size_t rows) {
  std::vector<std::vector<double>>& columns = file_.GetLogData().at(frame);
  // Data columns, not the index, become rows copies of kNullValue, so a frame without samples
  // prints nulls along the merged index.
  for (std::size_t n = 1; n < columns.size(); ++n) columns[n].assign(rows, kNullValue);
}

void LasGenerator::ExportToLAS(SelectionMap const& selection, std::string const& output_base,
                               IntervalSelection_Struct const& interval) {
  // At least one frame is needed before anything else is checked.
  if (file_.GetFrameNames().empty()) throw std::out_of_range(EFLR_Array::kNoFrameWithChannels);
  CheckDataChannelChosen(selection);
  // Cleared, so the headers in mode 0 take each frame's own units.
  unit_frame_.clear();
  Trim(interval, false);
  const std::map<std::string, std::string> paths = FrameFilePaths(selection, output_base);
  auto& log_data = file_.GetLogData();
  const std::size_t count = log_data.size();
  std::size_t k = 0;
  std::size_t written = 0;
  for (auto const& [frame, columns] : log_data) {
    ++k;
    // "k / count" counts every frame of the log data, including the ones skipped.
    progress_->SetDescription(QString("%1 / %2").arg(k).arg(count));
    auto chosen = selection.find(frame);
    if (chosen == selection.end() || chosen->second.size() <= 1) continue;
    if (columns.empty() || columns[0].empty()) continue;
    const double factor = file_.GetIndexConversionFactor(frame);
    const std::optional<double> spacing = file_.GetFrameSpacing(frame);
    // The frame's declared spacing, made positive and scaled, is kept only if CheckedStep confirms
    // it against the trimmed index.
    const double step = CheckedStep(columns[0], factor, spacing ? std::fabs(*spacing) * factor : 0.0);
    const std::string path = paths.at(frame);
    std::string const& name = frame;
    std::vector<DLIS_Types::OBNAME> const& channels = chosen->second;
    WriteReplacing(path, [&](std::string const& target) { CombinedGenerate(target, name, channels, step); });
    ++written;
  }
  // No frame had both a chosen data channel and samples in the interval.
  if (written == 0) throw std::invalid_argument(kNoDataText);
}

void LasGenerator::ExportToLAS(SelectionMap const& selection, std::string const& output_base,
                               std::string const& frame, IntervalSelection_Struct const& interval) {
  progress_->SetDescription("1 / 1");
  // The rows are the named frame's own samples in the interval; the other
  // frames keep the samples next to its limits to interpolate the end rows.
  Trim(interval, true, frame);
  // The reference must keep samples after trimming, or nothing can be resampled onto it.
  std::vector<std::vector<double>> const& reference = file_.GetLogData().at(frame);
  if (reference.empty() || reference[0].empty()) throw std::invalid_argument(kNoDataText);
  unit_frame_ = frame;
  // The units are aligned before resampling, so every index is in the reference's unit when it
  // meets the reference index.
  AlignIndexUnits(selection, frame);
  ResampleFromIdentifier(frame);
  const double factor = file_.GetIndexConversionFactor(frame);
  // The step is tested on the reference index, whose values resampling leaves unchanged.
  const double step = CheckedStep(file_.GetLogData().at(frame)[0], factor, file_.GetActualSpacing(frame) * factor);
  MergedExport(FrameFilePath(output_base, frame), selection, step);
}

void LasGenerator::ExportToLAS(SelectionMap const& selection, std::string const& output_base, double step,
                               IntervalSelection_Struct const& chosen_interval) {
  progress_->SetDescription("1 / 1");
  // An end that the frame objects did not give (no INDEX-MIN or INDEX-MAX) is
  // the decoded index's.
  IntervalSelection_Struct interval = chosen_interval;
  // A non-finite limit means the frame objects gave no end, so the decoded index's end takes its
  // place.
  if (!std::isfinite(interval.top)) interval.top = file_.GetMinIndex_PreferredUnit();
  if (!std::isfinite(interval.bottom)) interval.bottom = file_.GetMaxIndex_PreferredUnit();
  // Every frame keeps the samples next to the limits, to interpolate the end rows.
  Trim(interval, true);
  // The step is checked after Trim, so that even a refused step leaves the data cut to the
  // interval.
  if (!(step > 0.0) || !std::isfinite(step))
    throw std::invalid_argument("Invalid index step: " + TrimTrailingZeros(Fixed(step, 10)));
  const double difference = interval.bottom - interval.top;
  // Step and difference are both in the preferred unit: a top of 1000 and a bottom of 1000.5 with
  // a step of 1 throw.
  if (step > difference)
    throw std::runtime_error(
        QString("Unable to convert DLIS file to LAS with fixed index-step. The difference between top-depth and "
                "bottom-depth is: %1")
            .arg(difference)
            .toStdString());
  const DLIS_IndexUnit preferred = file_.GetPreferredIndexUnit();
  const DLIS_IndexUnit actual = file_.GetActualIndexUnit();
  const double top = preferred.ConvertTo(actual, interval.top);
  const double bottom = preferred.ConvertTo(actual, interval.bottom);
  const double actual_step = preferred.ConvertTo(actual, step);
  std::vector<double> index;
  if (bottom >= top) {
    // The grid covers top to bottom in the actual unit; 1e-9 keeps a bottom that rounding places
    // just short of a multiple. Top 1000, bottom 1010 and step 0.5 give 21 rows.
    const double count = std::floor((bottom - top) / actual_step + 1e-9) + 1.0;
    // A count above 1e9, or a NaN one, is refused before any memory is reserved.
    if (!(count <= 1e9)) throw std::invalid_argument("Invalid index step: " + TrimTrailingZeros(Fixed(step, 10)));
    const std::size_t n = static_cast<std::size_t>(count);
    index.reserve(n);
    for (std::size_t i = 0; i < n; ++i) index.push_back(top + double(i) * actual_step);
  }
  bool any_data = false;
  for (auto const& [name, columns] : file_.GetLogData())
    if (!columns.empty() && !columns[0].empty()) any_data = true;
  // A bottom above the top leaves the grid empty and ends here as well.
  if (!any_data || index.empty()) throw std::invalid_argument(kNoDataText);
  // The first frame's units head the merged file.
  unit_frame_ = file_.GetFrameNames().at(0);
  AlignIndexUnits(selection, unit_frame_);
  ResampleFromVector(index);
  MergedExport(MergedFilePath(output_base), selection, step);
}

void LasGenerator::ResampleFromIdentifier(std::string const& frame) {
  auto& log_data = file_.GetLogData();
  // The reference index is taken by value, and the reference frame itself is skipped.
  const std::vector<double> index = log_data.at(frame).at(0);
  for (auto& [name, columns] : log_data) {
    if (name == frame) continue;
    // A frame without samples gets the reference index and null data, so its columns still line
    // up.
    if (columns.empty() || columns[0].empty()) {
      FillEmptyFrame(name, index.size());
      if (!columns.empty()) columns[0] = index;
      continue;
    }
    file_.ResampleDlisFile(index, columns);
  }
}

// Every frame, the first one included, is placed onto the new grid; a frame without samples gets
// the grid and null data.
void LasGenerator::ResampleFromVector(std::vector<double> const& new_index) {
  for (auto& [name, columns] : file_.GetLogData()) {
    if (columns.empty() || columns[0].empty()) {
      FillEmptyFrame(name, new_index.size());
      if (!columns.empty()) columns[0] = new_index;
      continue;
    }
    file_.ResampleDlisFile(new_index, columns);
  }
}
