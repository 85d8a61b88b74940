/*
 * Reads a project file front to back through the InFile base, so the caller must call the Load
 * methods in the order the file was written; each one returns plain records or fills a
 * DataContainer. The constructor checks the raw header magic and the exact version, then skips the
 * header extension. A block may open with a magic word and then holds sections, each announced by
 * a nonzero byte, with a zero byte closing the block. A section header gives the section's end
 * offset and its name, and ReadBlock skips unknown names by that offset. Strings are a 16-bit
 * length followed by bytes, and each list count is passed to RequireRoom with a per-element
 * minimum before anything is reserved.
 */
#include "project/CX1LoadFile.h"

#include "project/CX1.h"
#include "display/views/ScaleItemParameters.h"
#include "model/DataContainer.h"
#include "well/PipeListConversion.h"

#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace
{
// Smallest encoded size of the elements of each list, used to bound counts.
constexpr std::uint64_t kZoneBytes = 8 + 8 + 2 + 12;
// A zone track's name length and its zone count; an empty track is just these 6 bytes.
constexpr std::uint64_t kZoneTrackBytes = 2 + 4;
constexpr std::uint64_t kStationBytes = 8 + 4 + 4;
// Top and bottom depths, the type and the description's length: 22 bytes.
constexpr std::uint64_t kComponentBytes = 8 + 8 + 4 + 2;
constexpr std::uint64_t kMarkerBytes = 8 + 2;
// Three float sizes, the description length and the double length: 22 bytes, in the order
// LoadPipeComponent reads them.
constexpr std::uint64_t kPipeComponentBytes = 4 + 4 + 4 + 2 + 8;
// Set depth, name length, tubing flag and component count: 15 bytes.
constexpr std::uint64_t kPipeStringBytes = 8 + 2 + 1 + 4;
// Two depths, three floats, the tubing flag and the description length: 31 bytes.
constexpr std::uint64_t kPipeBytes = 8 + 8 + 4 + 4 + 4 + 1 + 2;
// The four string lengths of a header row, whose texts may all be empty.
constexpr std::uint64_t kHeaderRowBytes = 4 * 2;
// Pass key, pass name length and channel index.
constexpr std::uint64_t kChannelIdentifierBytes = 4 + 2 + 4;
// Name length, two 10-byte channel identifiers, then method, pattern, value and a 12-byte colour:
// 2 + 20 + 12 + 12 = 46 bytes.
constexpr std::uint64_t kFillBytes = 2 + 2 * kChannelIdentifierBytes + 4 + 4 + 4 + 12;
// Header row 8, curve index 4, left and right ends 8, pen 17 (colour 12, width 4, style 1) and the
// selected flag 1: 38 bytes.
constexpr std::uint64_t kScaleItemBytes = kHeaderRowBytes + 4 + 4 + 4 + 17 + 1;
// A screen's name length and entry count; each entry is likewise a track name length and a width.
constexpr std::uint64_t kScreenBytes = 2 + 4;
constexpr std::uint64_t kScreenEntryBytes = 2 + 4;
}  // namespace

// Cuts at the first zero byte before decoding as UTF-8, so "AB\0CD" becomes "AB"; text without a
// zero byte is decoded whole.
QString ToQString(std::string const& bytes)
{
  auto const end = bytes.find('\0');
  std::string const cut = end == std::string::npos ? bytes : bytes.substr(0, end);
  return QString::fromUtf8(cut.data(), static_cast<qsizetype>(cut.size()));
}

// A file of version 2 throws, naming 2 as the file version and 3 as the supported one. The
// extension bytes after the length are skipped unread, so the first block begins right after them.
CX1LoadFile::CX1LoadFile(std::string const& path) : InFile(path)
{
  std::size_t const magicLength = std::strlen(CX1::FILEFORMAT_MAGIC_WORD);
  std::string magic(magicLength, '\0');
  read(magic.data(), magicLength);
  if (magic != CX1::FILEFORMAT_MAGIC_WORD)
    throw std::invalid_argument("File format outdated");
  std::int32_t const version = LoadInt();
  if (version != CX1::VERSION)
    throw std::invalid_argument("Unsupported CX1 version. File version is: " + std::to_string(version) +
                                ". Currently supported version is: " + std::to_string(CX1::VERSION));
  std::int32_t const extension = LoadInt();
  // A negative length is rejected here because the cast below would turn it into a huge unsigned
  // offset.
  if (extension < 0)
    throw std::invalid_argument("Invalid .cx1 file. Header extension length: " + std::to_string(extension));
  seek(tell() + static_cast<std::uint64_t>(extension));
}

// ---- framing ---------------------------------------------------------------

std::uint64_t CX1LoadFile::LoadAdditionalSettingsHeader()
{
  // The size counts from the start of its own four bytes: a size field at offset 100 holding 40
  // puts the section end at 140, covering the size, the name and the payload.
  std::uint64_t const position = tell();
  std::uint32_t const size = LoadUnsignedInt();
  return position + size;
}

// Leaves the position at the start of the payload, with the end offset kept for SkipTo.
std::pair<std::uint64_t, std::string> CX1LoadFile::LoadSectionHeader()
{
  std::uint64_t const end = LoadAdditionalSettingsHeader();
  std::string name = LoadString();
  return {end, std::move(name)};
}

// Used for unknown sections, and for known ones whose payload may hold more than their parser
// reads.
void CX1LoadFile::SkipTo(std::uint64_t end)
{
  // Only forward: a size that points back into what was read, or past the
  // file, is damage.
  if (end < tell() || end > size())
    ThrowPrematureEnd();
  seek(end);
}

// The result is only ever true; a mismatch throws std::invalid_argument naming both words, so a
// call out of order stops the load at that block.
bool CX1LoadFile::LoadMagicWord(std::string const& expected)
{
  std::string const word = LoadString();
  if (word != expected)
    throw std::invalid_argument("bool CX1LoadFile::LoadMagicWord(const std::string&): Invalid .cx1 file. "
                                "Expected magic word: " +
                                expected + ". Actual magic word: " + word);
  return true;
}

// Consumes bytes up to and including the first zero byte and keeps none of them.
void CX1LoadFile::LoadDataContainer()
{
  while (LoadByte() != 0)
  {
  }
}

namespace
{
// Reads a block's sections up to its end byte. parse(name, end) reads a known
// section and returns true; unknown sections are skipped by their size.
template <typename Parse>
void ReadBlock(CX1LoadFile& file, Parse parse)
{
  // Each nonzero byte announces one more section, and the zero byte ends the block. A known
  // section continues from wherever parse stopped, not from end, so a parser must read exactly its
  // payload unless it calls SkipTo itself.
  while (file.LoadByte() != 0)
  {
    auto const [end, name] = file.LoadSectionHeader();
    if (!parse(name, end))
      file.SkipTo(end);
  }
}
}  // namespace

// ---- primitives ------------------------------------------------------------

std::string CX1LoadFile::LoadString()
{
  // The length is 16-bit, so a string holds at most 65535 bytes; zero bytes inside are kept here
  // and cut only by ToQString.
  std::uint16_t const length = LoadWord();
  std::string text(length, '\0');
  read(text.data(), length);
  return text;
}

QString CX1LoadFile::LoadQString()
{
  return ToQString(LoadString());
}

std::list<std::string> CX1LoadFile::LoadStringList()
{
  // Each string needs at least its two length bytes, hence the 2 passed to RequireRoom.
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, 2);
  std::list<std::string> list;
  for (std::uint32_t i = 0; i < count; ++i)
    list.push_back(LoadString());
  return list;
}

std::uint8_t CX1LoadFile::LoadByte()
{
  std::uint8_t value = 0;
  read(value);
  return value;
}

bool CX1LoadFile::LoadBool()
{
  // Any nonzero byte reads as true, not only 1.
  return LoadByte() != 0;
}

std::uint16_t CX1LoadFile::LoadWord()
{
  std::uint16_t value = 0;
  read(value);
  return value;
}

std::int32_t CX1LoadFile::LoadInt()
{
  std::int32_t value = 0;
  read(value);
  return value;
}

std::uint32_t CX1LoadFile::LoadUnsignedInt()
{
  // Reinterprets the bits of the signed value, so -1 in the file becomes 4294967295; the list
  // readers pass such counts to RequireRoom.
  return static_cast<std::uint32_t>(LoadInt());
}

std::uint32_t CX1LoadFile::LoadVectorSize()
{
  return LoadUnsignedInt();
}

std::uint32_t CX1LoadFile::LoadCurveVectorSize()
{
  return LoadUnsignedInt();
}

int CX1LoadFile::LoadDataStorageChannelKey()
{
  return LoadInt();
}

double CX1LoadFile::LoadDouble()
{
  double value = 0.0;
  read(value);
  return value;
}

float CX1LoadFile::LoadValue()
{
  float value = 0.0f;
  read(value);
  return value;
}

Depth CX1LoadFile::LoadDepth()
{
  return Depth(LoadDouble());
}

double CX1LoadFile::LoadDepthValue()
{
  return LoadDouble();
}

Interval CX1LoadFile::LoadInterval()
{
  // Read into named locals because the evaluation order of constructor arguments is unspecified;
  // the file holds the minimum first.
  double const minimum = LoadDouble();
  double const maximum = LoadDouble();
  return Interval(minimum, maximum);
}

GenericInterval<Depth> CX1LoadFile::LoadDepthInterval()
{
  Depth const top = LoadDepth();
  Depth const bottom = LoadDepth();
  return GenericInterval<Depth>(top, bottom);
}

// Three 32-bit channels and no alpha. If any channel is outside 0 to 255 the result is an invalid
// QColor rather than a clamped one: (300, 0, 0) gives an invalid colour, and all 12 bytes are
// still consumed.
QColor CX1LoadFile::LoadColor()
{
  std::int32_t const red = LoadInt();
  std::int32_t const green = LoadInt();
  std::int32_t const blue = LoadInt();
  auto const inRange = [](std::int32_t value) { return value >= 0 && value <= 255; };
  if (!inRange(red) || !inRange(green) || !inRange(blue))
    return QColor();
  return QColor(red, green, blue);
}

QPen CX1LoadFile::LoadPen()
{
  QColor const color = LoadColor();
  std::int32_t const width = LoadInt();
  std::uint8_t const style = LoadByte();
  QPen pen(color);
  // A negative width becomes 0, which Qt treats as a cosmetic pen one pixel wide.
  pen.setWidth(width < 0 ? 0 : width);
  // Only the pen styles Qt defines; anything else draws solid.
  pen.setStyle(style <= static_cast<std::uint8_t>(Qt::CustomDashLine) ? static_cast<Qt::PenStyle>(style)
                                                                       : Qt::SolidLine);
  return pen;
}

std::shared_ptr<std::vector<float>> CX1LoadFile::LoadDataVector()
{
  // The count is bounded at four bytes per sample before the vector is allocated; a count of 0
  // gives an empty, non-null vector.
  std::uint32_t const count = LoadVectorSize();
  RequireRoom(count, sizeof(float));
  auto values = std::make_shared<std::vector<float>>(count);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  // The stored floats match little-endian memory layout, so on such hosts the whole array is
  // copied in one read; other hosts take the per-value loop below.
  read(reinterpret_cast<char*>(values->data()), static_cast<std::uint64_t>(count) * sizeof(float));
#else
  for (auto& value : *values)
    value = LoadValue();
#endif
  return values;
}

std::vector<double> CX1LoadFile::LoadDepthVector()
{
  std::uint32_t const count = LoadVectorSize();
  // Same scheme as LoadDataVector, with eight-byte doubles.
  RequireRoom(count, sizeof(double));
  std::vector<double> values(count);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  read(reinterpret_cast<char*>(values.data()), static_cast<std::uint64_t>(count) * sizeof(double));
#else
  for (auto& value : values)
    value = LoadDouble();
#endif
  return values;
}

// ---- well details ----------------------------------------------------------

std::pair<std::int32_t, std::int32_t> CX1LoadFile::LoadMain(DataContainer& container)
{
  // Returns the current survey key and the survey count, -1 and 0 when their sections are absent;
  // everything else goes straight into the container. When a section repeats, or when
  // PRODUCTION_ZONES_DATA and ZONE_TRACK_DATA both appear, the one read last sets the value.
  LoadMagicWord(CX1::MAIN);
  std::int32_t currentKey = -1;
  std::int32_t surveyCount = 0;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name == CX1::PERFORATIONS_DATA)
      container.SetPerforationZones(LoadZoneList());
    else if (name == CX1::PRODUCTION_ZONES_DATA)
    {
      // The older layout had one unnamed zone list; it becomes a single track.
      ZoneTrack track(QStringLiteral("No Name"));
      track.SetZones(LoadZoneList());
      container.SetZoneTracks(QList<ZoneTrack>{track});
    }
    else if (name == CX1::ZONE_TRACK_DATA)
      container.SetZoneTracks(LoadZoneTrackList());
    else if (name == CX1::TRAJECTORY_SURVEY_DATA)
      container.SetTrajectorySurvey(LoadTrajectorySurveyVector(), DirectionalSurveyTieInData{0.0, 0.0, 0.0});
    else if (name == CX1::TRAJECTORY_SURVEY_DATA_INCL_TIE_IN)
    {
      // The stations are read into a local first because the file holds them before the tie-in,
      // and the evaluation order of function arguments is unspecified. The older section without a
      // tie-in gets zeros instead.
      auto const stations = LoadTrajectorySurveyVector();
      container.SetTrajectorySurvey(stations, LoadDirectionalTieInData());
    }
    else if (name == CX1::PIPES_DATA)
    {
      // The older pipe list is handed to ConvertPipeListToPipeStringVector together with the
      // container's current pipe strings, and the strings it leaves are stored back.
      QList<Pipe> const pipes = LoadPipeList();
      std::vector<PipeString> strings = container.GetPipeStringData().GetPipeStringVector();
      ConvertPipeListToPipeStringVector(pipes, strings);
      container.SetPipeStringData(strings);
    }
    else if (name == CX1::PIPE_STRING_DATA)
      container.SetPipeStringData(LoadPipeStringVector());
    else if (name == CX1::OUTER_CEMENT)
      container.SetPipeStringData(LoadOuterCement(container.GetPipeStringData().GetPipeStringVector()));
    else if (name == CX1::WELL_COMPONENTS_DATA)
      container.SetComponents(LoadComponentList());
    else if (name == CX1::DEPTH_MARKER_A_DATA)
      container.SetMarkersA(LoadMarkersList());
    else if (name == CX1::DEPTH_MARKER_B_DATA)
      container.SetMarkersB(LoadMarkersList());
    else if (name == CX1::CURRENT_SURVEY_KEY_DATA)
      currentKey = LoadInt();
    else if (name == CX1::SURVEY_MAP_SIZE_DATA)
      surveyCount = LoadInt();
    else if (name == CX1::WELL_NAME)
      container.SetWellName(LoadQString());
    else
      return false;
    return true;
  });
  return {currentKey, surveyCount};
}

Zone CX1LoadFile::LoadZone()
{
  Depth const top = LoadDepth();
  Depth const bottom = LoadDepth();
  QString const name = LoadQString();
  QColor const color = LoadColor();
  return Zone(GenericInterval<Depth>(top, bottom), name, color);
}

QList<Zone> CX1LoadFile::LoadZoneList()
{
  // The count is signed here: zero or a negative count gives an empty list and reads nothing more,
  // so -5 returns no zones.
  std::int32_t const count = LoadInt();
  QList<Zone> zones;
  if (count <= 0)
    return zones;
  RequireRoom(static_cast<std::uint32_t>(count), kZoneBytes);
  zones.reserve(count);
  for (std::int32_t i = 0; i < count; ++i)
    zones.append(LoadZone());
  return zones;
}

ZoneTrack CX1LoadFile::LoadZoneTrack()
{
  // The name is read before the zones in two separate statements, which fixes the file order.
  ZoneTrack track(LoadQString());
  track.SetZones(LoadZoneList());
  return track;
}

QList<ZoneTrack> CX1LoadFile::LoadZoneTrackList()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kZoneTrackBytes);
  QList<ZoneTrack> tracks;
  tracks.reserve(static_cast<qsizetype>(count));
  for (std::uint32_t i = 0; i < count; ++i)
    tracks.append(LoadZoneTrack());
  return tracks;
}

// Measured depth as a double, then inclination and azimuth as floats: the 16 bytes of
// kStationBytes.
DirectionalSurveyItem CX1LoadFile::LoadTrajectorySurveynItem()
{
  Depth const md = LoadDepth();
  float const inclination = LoadValue();
  float const azimuth = LoadValue();
  return DirectionalSurveyItem(md, inclination, azimuth);
}

std::vector<DirectionalSurveyItem> CX1LoadFile::LoadTrajectorySurveyVector()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kStationBytes);
  std::vector<DirectionalSurveyItem> stations;
  stations.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i)
    stations.push_back(LoadTrajectorySurveynItem());
  return stations;
}

DirectionalSurveyTieInData CX1LoadFile::LoadDirectionalTieInData()
{
  // TVD, north-south and east-west offsets, each stored as a depth double.
  DirectionalSurveyTieInData tieIn;
  tieIn.tvd = LoadDepth();
  tieIn.ns = LoadDepth();
  tieIn.ew = LoadDepth();
  return tieIn;
}

WellComponent CX1LoadFile::LoadComponent()
{
  Depth const top = LoadDepth();
  Depth const bottom = LoadDepth();
  std::int32_t const type = LoadInt();
  QString const description = LoadQString();
  return WellComponent(GenericInterval<Depth>(top, bottom), description, static_cast<WellComponentType>(type));
}

QList<WellComponent> CX1LoadFile::LoadComponentList()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kComponentBytes);
  QList<WellComponent> components;
  components.reserve(static_cast<qsizetype>(count));
  for (std::uint32_t i = 0; i < count; ++i)
    components.append(LoadComponent());
  return components;
}

DepthMarker CX1LoadFile::LoadDepthMarker()
{
  Depth const depth = LoadDepth();
  return DepthMarker(depth, LoadQString());
}

QList<DepthMarker> CX1LoadFile::LoadMarkersList()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kMarkerBytes);
  QList<DepthMarker> markers;
  markers.reserve(static_cast<qsizetype>(count));
  for (std::uint32_t i = 0; i < count; ++i)
    markers.append(LoadDepthMarker());
  return markers;
}

PipeComponent CX1LoadFile::LoadPipeComponent()
{
  float const od = LoadValue();
  float const id = LoadValue();
  float const weight = LoadValue();
  QString const description = LoadQString();
  // The length follows the description in the file, although the constructor takes it earlier.
  double const length = LoadDouble();
  return PipeComponent(Diameter(od), Diameter(id), weight, Length(length), description);
}

PipeString CX1LoadFile::LoadPipeString()
{
  Depth const setDepth = LoadDepth();
  QString const name = LoadQString();
  bool const isTubing = LoadBool();
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kPipeComponentBytes);
  std::vector<PipeComponent> components;
  components.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i)
    components.push_back(LoadPipeComponent());
  return PipeString(name, setDepth, isTubing, components);
}

std::vector<PipeString> CX1LoadFile::LoadPipeStringVector()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kPipeStringBytes);
  std::vector<PipeString> strings;
  strings.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i)
    strings.push_back(LoadPipeString());
  return strings;
}

// Takes the container's current strings by value and returns them updated, with file entry i
// applying to string i. A zero flag byte skips that string; otherwise a description, top and
// bottom follow. at() throws std::out_of_range when a flagged entry has no string loaded at its
// index.
std::vector<PipeString> CX1LoadFile::LoadOuterCement(std::vector<PipeString> strings)
{
  std::uint32_t const count = LoadUnsignedInt();
  // One flag byte is the smallest entry.
  RequireRoom(count, 1);
  for (std::uint32_t i = 0; i < count; ++i)
  {
    if (LoadByte() == 0)
      continue;
    QString const description = LoadQString();
    Depth const top = LoadDepth();
    Depth const bottom = LoadDepth();
    // The setter takes bottom before top, the reverse of the file order.
    strings.at(i).SetOuterCementData(bottom, top, description);
  }
  return strings;
}

Pipe CX1LoadFile::LoadPipe()
{
  Depth const top = LoadDepth();
  Depth const bottom = LoadDepth();
  float const od = LoadValue();
  float const id = LoadValue();
  float const weight = LoadValue();
  bool const isTubing = LoadBool();
  QString const description = LoadQString();
  return Pipe(GenericInterval<Depth>(top, bottom), Diameter(od), Diameter(id), weight, isTubing, description);
}

QList<Pipe> CX1LoadFile::LoadPipeList()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kPipeBytes);
  QList<Pipe> pipes;
  pipes.reserve(static_cast<qsizetype>(count));
  for (std::uint32_t i = 0; i < count; ++i)
    pipes.append(LoadPipe());
  return pipes;
}

// ---- surveys ---------------------------------------------------------------

std::pair<std::int32_t, std::string> CX1LoadFile::LoadSurveyNamesAndKeys()
{
  // Read as a bare section header, not inside a block: a name that does not match exactly throws
  // std::invalid_argument. The end offset is unused, so only the key and the survey string are
  // read.
  auto const [end, name] = LoadSectionHeader();
  if (name != CX1::SURVEY_NAME_AND_KEY_DATA)
    throw std::invalid_argument(std::string("Invalid .cx1 file. Expected section: ") + CX1::SURVEY_NAME_AND_KEY_DATA +
                                ". Actual section: " + name);
  std::int32_t const key = LoadInt();
  std::string survey = LoadString();
  return {key, std::move(survey)};
}

SURVEY_DATA_Struct CX1LoadFile::LoadSurveyData()
{
  LoadMagicWord(CX1::SURVEYDATA_MAGIC_WORD);
  SURVEY_DATA_Struct record;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name == CX1::SURVEY_TEXT_DATA)
      record.survey_text = LoadQString();
    else if (name == CX1::INTERPRETATION_ZONES_DATA)
      record.interpretation_zones = LoadZoneList();
    else if (name == CX1::INTERPRETATION_ZONES_PARAMETERS_DATA)
      record.interpretation_parameters = LoadInterpretationParameters();
    else
      return false;
    return true;
  });
  return record;
}

InterpretationParameters CX1LoadFile::LoadInterpretationParameters()
{
  // Thirteen fields in fixed order with no end marker: the flow rate as an integer, five floats,
  // two mnemonics, the fixed-ID flag and value, the second-caliper flag and two more mnemonics.
  InterpretationParameters parameters;
  parameters.SetFlowRate(LoadInt());
  parameters.SetVpcf(LoadValue());
  parameters.SetThresholdPos(LoadValue());
  parameters.SetThresholdNeg(LoadValue());
  parameters.SetSlopePos(LoadValue());
  parameters.SetSlopeNeg(LoadValue());
  parameters.SetSpinnerMnem(LoadQString());
  parameters.SetCableSpeedMnem(LoadQString());
  parameters.SetUseFixedId(LoadBool());
  parameters.SetFixedIdValue(LoadValue());
  parameters.SetUseSecondCaliper(LoadBool());
  parameters.SetFirstCaliperMnem(LoadQString());
  parameters.SetSecondCaliperMnem(LoadQString());
  return parameters;
}

std::uint32_t CX1LoadFile::LoadGenericLogPassMap()
{
  // Stays 0 when the section is missing; a repeated section overwrites the earlier count.
  std::uint32_t count = 0;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::GENERIC_LOGPASS_MAP_DATA)
      return false;
    count = LoadUnsignedInt();
    return true;
  });
  return count;
}

std::tuple<std::string, std::list<std::string>, BASE_LOGPASS_STRUCT> CX1LoadFile::LoadBaseLogPass()
{
  std::string path;
  std::list<std::string> arrayMnems;
  BASE_LOGPASS_STRUCT record;
  // Without BASELOG_BASIC_DATA the record keeps its defaults and the path is empty; without
  // LOGFILE_ARRAY_MNEMS the list is empty.
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name == CX1::BASELOG_BASIC_DATA)
    {
      record.properties.highlighted = LoadBool();
      record.properties.hidden = LoadBool();
      record.properties.identifier = LoadLogPassIdentifier();
      record.properties.pen = LoadPen();
      record.version = LoadLASHeaderSection();
      record.well_information = LoadLASHeaderSection();
      record.curve = LoadLASHeaderSection();
      record.parameter = LoadLASHeaderSection();
      record.other = LoadLASHeaderSection();
      path = LoadString();
    }
    else if (name == CX1::LOGFILE_ARRAY_MNEMS)
      arrayMnems = LoadStringList();
    else
      return false;
    return true;
  });
  return {std::move(path), std::move(arrayMnems), std::move(record)};
}

std::vector<std::shared_ptr<std::vector<float>>> CX1LoadFile::LoadGenericLogPass()
{
  std::vector<std::shared_ptr<std::vector<float>>> columns;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::GENERIC_LOG_BASIC_DATA)
      return false;
    // Repeated sections append their columns rather than replace them; each column needs at least
    // its four-byte count.
    std::uint32_t const count = LoadUnsignedInt();
    RequireRoom(count, 4);
    columns.reserve(columns.size() + count);
    for (std::uint32_t i = 0; i < count; ++i)
      columns.push_back(LoadDataVector());
    return true;
  });
  return columns;
}

std::tuple<bool, Depth, float, std::vector<double>> CX1LoadFile::LoadBaseDepthChannel()
{
  bool metric = true;
  Depth shift(0.0);
  float stretch = 1.0f;
  std::vector<double> index;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::BASE_DEPTHCHANNEL_BASIC_DATA)
      return false;
    // The shift is stored as a float and widened to double for Depth. Without the section the
    // defaults are metric, no shift, stretch 1 and an empty index.
    metric = LoadBool();
    shift = Depth(static_cast<double>(LoadValue()));
    stretch = LoadValue();
    index = LoadDepthVector();
    return true;
  });
  return {metric, shift, stretch, std::move(index)};
}

std::pair<Depth, std::vector<double>> CX1LoadFile::LoadTimeLog()
{
  LoadMagicWord(CX1::TIMELOG_MAGIC_WORD);
  Depth depth(0.0);
  std::vector<double> time;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::TIMELOG_BASIC_DATA)
      return false;
    // The declared size covers the log depth only.
    depth = LoadDepth();
    // The time vector lies past the declared end, but ReadBlock continues from here rather than
    // from that end, so it is read in full.
    time = LoadDepthVector();
    return true;
  });
  return {depth, std::move(time)};
}

std::uint32_t CX1LoadFile::LoadDataStorageMap()
{
  // Same shape as LoadGenericLogPassMap: 0 without the section, and a repeated section overwrites.
  std::uint32_t count = 0;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::DATASTORAGE_MAP_DATA)
      return false;
    count = LoadUnsignedInt();
    return true;
  });
  return count;
}

std::pair<DATA_STORAGE_CHANNEL_Struct, std::shared_ptr<std::vector<float>>> CX1LoadFile::LoadStorageDataChannel()
{
  LoadMagicWord(CX1::STORAGEDATACHANNEL_MAGIC_WORD);
  DATA_STORAGE_CHANNEL_Struct record;
  // Key -1, an empty name and channel -1 mark a record whose section was absent. The sample vector
  // starts empty, and LoadDataVector also returns a new one, so callers always get a non-null
  // pointer.
  record.identifier = DataChannelIdentifier(-1, QString(), -1);
  auto samples = std::make_shared<std::vector<float>>();
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::STORAGE_DATACHANNEL_BASIC_DATA)
      return false;
    // Name, identifier, curve header row and samples, in file order.
    record.name = LoadString();
    record.identifier = LoadDataChannelIdentifier();
    record.curve_info = LoadHeaderRow();
    samples = LoadDataVector();
    return true;
  });
  return {std::move(record), std::move(samples)};
}

LogPassIdentifier CX1LoadFile::LoadLogPassIdentifier()
{
  std::int32_t const key = LoadInt();
  return LogPassIdentifier(key, LoadQString());
}

DataChannelIdentifier CX1LoadFile::LoadDataChannelIdentifier()
{
  LogPassIdentifier const pass = LoadLogPassIdentifier();
  return DataChannelIdentifier(pass, LoadInt());
}

HeaderRow CX1LoadFile::LoadHeaderRow()
{
  QString const mnemonic = LoadQString();
  QString const unit = LoadQString();
  QString const data = LoadQString();
  QString const description = LoadQString();
  return HeaderRow(mnemonic, unit, data, description);
}

LASHeaderSection CX1LoadFile::LoadLASHeaderSection()
{
  std::uint32_t const count = LoadUnsignedInt();
  // Each row needs at least its four string lengths; rows keep the file order.
  RequireRoom(count, kHeaderRowBytes);
  LASHeaderSection section;
  for (std::uint32_t i = 0; i < count; ++i)
    section.push_back(LoadHeaderRow());
  return section;
}

// ---- column windows --------------------------------------------------------

COLUMN_WINDOW_Struct CX1LoadFile::LoadColumnWindow()
{
  // TOTAL_DISPLAYED_DEPTH_DATA and COLUMN_WINDOW_BASIC_DATA are skipped to their ends, so bytes
  // past the fields read here are ignored. After the block come the track records, as many as
  // view_count, and then a second block holding the screens.
  LoadMagicWord(CX1::COLUMNWINDOW_MAGIC_WORD);
  COLUMN_WINDOW_Struct record;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t end) {
    if (name == CX1::TOTAL_DISPLAYED_DEPTH_DATA)
    {
      std::tie(record.override_flag, record.total_displayed_interval) = LoadTotalDisplayedInterval();
      SkipTo(end);
    }
    else if (name == CX1::COLUMN_WINDOW_BASIC_DATA)
    {
      record.view_count = LoadInt();
      record.view_top = LoadDepth();
      record.view_bottom = LoadDepth();
      SkipTo(end);
    }
    else if (name == CX1::SPLITTER_WINDOW_SIZES_DATA)
      record.splitter_sizes = LoadSplitterSizes();
    else
      return false;
    return true;
  });
  record.view_records = LoadDataViews(record.view_count);
  auto [screens, current] = LoadScreens();
  record.screens = std::move(screens);
  record.current_screen_name = std::move(current);
  return record;
}

std::pair<bool, GenericInterval<Depth>> CX1LoadFile::LoadTotalDisplayedInterval()
{
  bool const flag = LoadBool();
  return {flag, LoadDepthInterval()};
}

QList<int> CX1LoadFile::LoadSplitterSizes()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, 4);
  QList<int> sizes;
  sizes.reserve(static_cast<qsizetype>(count));
  for (std::uint32_t i = 0; i < count; ++i)
    sizes.append(LoadInt());
  return sizes;
}

std::vector<std::unique_ptr<VIEW_WIDGET_BASE_STRUCT>> CX1LoadFile::LoadDataViews(int count)
{
  std::vector<std::unique_ptr<VIEW_WIDGET_BASE_STRUCT>> records;
  // A zero or negative count gives no records and reads nothing.
  if (count <= 0)
    return records;
  // Every track record takes at least its two end bytes and a magic word.
  RequireRoom(static_cast<std::uint32_t>(count), 4);
  records.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
  {
    // Each track starts with its object-name block and the combined-view block holding the shown
    // flag. The object name then picks the record layout, and every layout but the plain one
    // begins with the view-name block and the base data-view block.
    std::string const objectName = LoadObjectName();
    bool const shown = LoadCombinedViewWidget();
    std::unique_ptr<VIEW_WIDGET_BASE_STRUCT> record;
    if (objectName == CX1::VIEW_WIDGET_AUTOMATIC_DATAVIEW)
      record = std::make_unique<INTERMEDIATE_DATAVIEW_STRUCT>(LoadIntermediateDataView());
    else if (objectName == CX1::VIEW_WIDGET_DEVIATION_DATAVIEW)
      record = std::make_unique<BASE_DATAVIEW_STRUCT>(LoadBaseDataView());
    else if (objectName == CX1::VIEW_WIDGET_USER_DATAVIEW)
      record = std::make_unique<USER_DATAVIEW_STRUCT>(LoadUserDataView());
    else if (objectName == CX1::VIEW_WIDGET_IMAGE_DATA_VIEW)
      record = std::make_unique<IMAGE_DATAVIEW_STRUCT>(LoadImageDataView());
    else if (objectName == CX1::VIEW_WIDGET_MF_CALIPER_DATA_VIEW)
      record = std::make_unique<MFC_DATAVIEW_STRUCT>(LoadMFCaliperDataview());
    else
    {
      // An unknown object name is kept as a plain record with only its view name.
      auto plain = std::make_unique<VIEW_WIDGET_STRUCT>();
      plain->object_name = objectName;
      plain->view_name = ToQString(LoadViewWidget());
      record = std::move(plain);
    }
    record->shown = shown;
    records.push_back(std::move(record));
  }
  return records;
}

std::string CX1LoadFile::LoadObjectName()
{
  // Empty when the section is missing.
  std::string objectName;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::BASIC_DATAVIEW_DATA)
      return false;
    objectName = LoadString();
    return true;
  });
  return objectName;
}

bool CX1LoadFile::LoadCombinedViewWidget()
{
  LoadMagicWord(CX1::COMBINEDVIEWWIDGET_MAGIC_WORD);
  // Stays false when the section is absent, so such a track loads hidden.
  bool shown = false;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::COMBINED_VIEW_WIDGET_DATA)
      return false;
    shown = LoadBool();
    return true;
  });
  return shown;
}

std::string CX1LoadFile::LoadViewWidget()
{
  std::string viewName;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::VIEW_WIDGET_DATA)
      return false;
    viewName = LoadString();
    return true;
  });
  return viewName;
}

// Every derived reader calls this first, so the base fields precede the derived ones in the file.
void CX1LoadFile::LoadBaseDataViewInto(BASE_DATAVIEW_STRUCT& record)
{
  record.view_name = LoadViewWidget();
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::BASE_DATAVIEW_BASIC_DATA)
      return false;
    record.show_markers_a = LoadBool();
    record.show_markers_b = LoadBool();
    record.show_baseline = LoadBool();
    return true;
  });
}

BASE_DATAVIEW_STRUCT CX1LoadFile::LoadBaseDataView()
{
  BASE_DATAVIEW_STRUCT record;
  LoadBaseDataViewInto(record);
  return record;
}

// The scale block follows the base blocks; repeated scale sections append, and each item needs at
// least kScaleItemBytes.
void CX1LoadFile::LoadIntermediateDataViewInto(INTERMEDIATE_DATAVIEW_STRUCT& record)
{
  LoadBaseDataViewInto(record);
  std::vector<std::shared_ptr<ScaleItemParameters>> scales;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::INTERMEDIATE_DATAVIEW_SCALE_DATA)
      return false;
    std::uint32_t const count = LoadUnsignedInt();
    RequireRoom(count, kScaleItemBytes);
    scales.reserve(scales.size() + count);
    for (std::uint32_t i = 0; i < count; ++i)
      scales.push_back(std::make_shared<ScaleItemParameters>(LoadScaleItemParameters()));
    return true;
  });
  record.scales = std::move(scales);
}

INTERMEDIATE_DATAVIEW_STRUCT CX1LoadFile::LoadIntermediateDataView()
{
  INTERMEDIATE_DATAVIEW_STRUCT record;
  LoadIntermediateDataViewInto(record);
  return record;
}

USER_DATAVIEW_STRUCT CX1LoadFile::LoadUserDataView()
{
  USER_DATAVIEW_STRUCT record;
  LoadIntermediateDataViewInto(record);
  // The user block follows the intermediate blocks and holds the curve identifiers first, then the
  // fill definitions.
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name != CX1::USER_DATAVIEW_DATA)
      return false;
    record.curves = LoadDepthCurve();
    record.fills = LoadFillAreaDefinitionVector();
    return true;
  });
  return record;
}

IMAGE_DATAVIEW_STRUCT CX1LoadFile::LoadImageDataView()
{
  IMAGE_DATAVIEW_STRUCT record;
  LoadBaseDataViewInto(record);
  // IMAGE_DATAVIEW_DATA is skipped to its end after its three fields, while COLOR_SCALE_NAME must
  // be read exactly.
  ReadBlock(*this, [&](std::string const& name, std::uint64_t end) {
    if (name == CX1::IMAGE_DATAVIEW_DATA)
    {
      record.log_pass_identifier = LoadLogPassIdentifier();
      record.array_mnemonic = LoadString();
      record.color_interval = LoadInterval();
      SkipTo(end);
    }
    else if (name == CX1::COLOR_SCALE_NAME)
      record.color_scale_name = LoadString();
    else
      return false;
    return true;
  });
  return record;
}

MFC_DATAVIEW_STRUCT CX1LoadFile::LoadMFCaliperDataview()
{
  MFC_DATAVIEW_STRUCT record;
  LoadBaseDataViewInto(record);
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    // Each of the three sections is optional; an absent one leaves those fields as the record was
    // constructed.
    if (name == CX1::MFC_DATAVIEW_DATA)
    {
      record.pass_key = LoadString();
      record.mnemonic_pattern = LoadString();
    }
    else if (name == CX1::MFC_DATAVIEW_3D_SCALES)
    {
      record.color_scale_center = LoadValue();
      record.color_scale_variation = LoadValue();
    }
    else if (name == CX1::MFC_DATAVIEW_CROSSSECTION_NOMINAL_DIAMETERS)
    {
      record.nominal_id = LoadValue();
      record.nominal_od = LoadValue();
    }
    else
      return false;
    return true;
  });
  return record;
}

ScaleItemParameters CX1LoadFile::LoadScaleItemParameters()
{
  ScaleItemParameters item;
  // Header row, curve index, the left and right scale ends as floats, the pen and the selected
  // flag, in file order.
  item.header_row = LoadHeaderRow();
  item.curve_index = LoadInt();
  float const left = LoadValue();
  float const right = LoadValue();
  item.scale = Interval(left, right);
  item.pen = LoadPen();
  item.selected = LoadBool();
  return item;
}

std::vector<DataChannelIdentifier> CX1LoadFile::LoadDepthCurve()
{
  std::uint32_t const count = LoadCurveVectorSize();
  RequireRoom(count, kChannelIdentifierBytes);
  std::vector<DataChannelIdentifier> curves;
  curves.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i)
    curves.push_back(LoadDataChannelIdentifier());
  return curves;
}

FillAreaDefinition CX1LoadFile::LoadFillAreaDefinition()
{
  FillAreaDefinition fill;
  fill.name = LoadQString();
  fill.curve_a = LoadDataChannelIdentifier();
  fill.curve_b = LoadDataChannelIdentifier();
  fill.method = static_cast<FILL_AREA_METHODS>(LoadInt());
  // For example, a stored 30 lies outside NoBrush (0) to TexturePattern (24) and becomes
  // SolidPattern.
  std::int32_t const pattern = LoadInt();
  // Only the brush styles Qt defines; anything else fills solid.
  fill.pattern = pattern >= Qt::NoBrush && pattern <= Qt::TexturePattern ? static_cast<Qt::BrushStyle>(pattern)
                                                                         : Qt::SolidPattern;
  fill.value = LoadValue();
  fill.colour = LoadColor();
  return fill;
}

std::vector<FillAreaDefinition> CX1LoadFile::LoadFillAreaDefinitionVector()
{
  std::uint32_t const count = LoadUnsignedInt();
  RequireRoom(count, kFillBytes);
  std::vector<FillAreaDefinition> fills;
  fills.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i)
    fills.push_back(LoadFillAreaDefinition());
  return fills;
}

std::pair<ScreensRecord, std::string> CX1LoadFile::LoadScreens()
{
  ScreensRecord screens;
  std::string current;
  ReadBlock(*this, [&](std::string const& name, std::uint64_t) {
    if (name == CX1::SCREENS_DATA)
    {
      // Each screen is a name, an entry count and that many track-name and width pairs; the outer
      // and the inner counts are bounded separately.
      std::uint32_t const count = LoadUnsignedInt();
      RequireRoom(count, kScreenBytes);
      for (std::uint32_t i = 0; i < count; ++i)
      {
        QString const screen = LoadQString();
        std::uint32_t const entries = LoadUnsignedInt();
        RequireRoom(entries, kScreenEntryBytes);
        auto list = std::make_shared<ScreenEntries>();
        list->reserve(static_cast<qsizetype>(entries));
        for (std::uint32_t j = 0; j < entries; ++j)
        {
          QString const track = LoadQString();
          int const width = LoadInt();
          list->append({track, width});
        }
        screens[screen] = std::move(list);
      }
    }
    else if (name == CX1::CURRENT_SCREEN_NAME)
      current = LoadString();
    else
      return false;
    return true;
  });
  return {std::move(screens), std::move(current)};
}
