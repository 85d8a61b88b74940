/*
 * Writes a project file as a sequence of little-endian primitives grouped into named,
 * size-prefixed sections. The constructor truncates the file and writes the magic word, the
 * version and a zero int. Each Save method then appends its fields in a fixed order, and that
 * order is the file format. A section header is a 32-bit size placeholder followed by the name;
 * the size is filled in afterwards by seeking back once the content is written. A section is
 * usually preceded by a continuation byte 1, and a group ends with a byte 0. Write errors throw
 * std::ios_base::failure; only close() reports a failure to flush.
 */
#include "project/CX1SaveFile.h"

#include "project/CX1.h"
#include "display/views/ScaleItemParameters.h"
#include "interpretation/InterpretationParameters.h"
#include "model/DataContainer.h"
#include "survey/DirectionalSurveyItem.h"
#include "survey/DirectionalSurveyTieInData.h"
#include "well/DepthMarker.h"
#include "well/PipeComponent.h"
#include "well/PipeString.h"
#include "well/WellComponent.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace
{
// Installed as the stream's buffer before the file is opened and before any write, so output goes
// through 1 MiB blocks.
constexpr std::size_t kBufferSize = 1 << 20;
// SaveString stores the length in a 16-bit word, so 65535 is the largest byte count it can
// express.
constexpr std::uint64_t kMaxStringBytes = 65535;

// The section a block writer is in, closed by the destructor's back-patch.
class Section
{
public:
  // The header is written at construction, and position_ is where its size placeholder starts.
  // Unlike BeginSection, this writes no continuation byte, so callers write SaveByte(1)
  // themselves. Every use in this file calls Close after the content and before the Section leaves
  // scope.
  Section(CX1SaveFile& file, std::string const& name) : file_(file), position_(file.SaveAdditionalSettingsHeader(name))
  {
  }
  // Back-patches the size from the header start to the current end of the stream.
  void Close() { file_.SaveSettingsSize(position_); }

private:
  // The writer that the header and the back-patch go to; it must outlive the Section.
  CX1SaveFile& file_;
  // Stream offset of the section's size field, as returned by SaveAdditionalSettingsHeader.
  std::uint64_t position_;
};

}  // namespace

// buffer_ owns the 1 MiB block that the stream's buffer points into, so it must live as long as
// stream_.
CX1SaveFile::CX1SaveFile(std::string const& path) : path_(path), buffer_(new char[kBufferSize])
{
  stream_.rdbuf()->pubsetbuf(buffer_.get(), kBufferSize);
  // Cleared so that SystemError reports only what open itself ran into.
  errno = 0;
  // u8path interprets the UTF-8 path on every platform. trunc discards any earlier content, so a
  // failed save leaves a partial file rather than the old one.
  stream_.open(std::filesystem::u8path(path), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!stream_.is_open())
    throw std::ios_base::failure("Unable to create the project file " + path, SystemError());
  // The magic word is written without its terminating zero, followed by the format version and a
  // zero int.
  WriteBytes(CX1::FILEFORMAT_MAGIC_WORD, std::strlen(CX1::FILEFORMAT_MAGIC_WORD));
  SaveInt(CX1::VERSION);
  SaveInt(0);
}

// Closing here swallows every error, so a failed final flush goes unnoticed unless close() was
// called first.
CX1SaveFile::~CX1SaveFile()
{
  if (stream_.is_open())
  {
    try
    {
      stream_.close();
    }
    catch (...)
    {
    }
  }
}

// The flush is checked before closing, so a buffered write that fails throws with its errno. The
// fail() test after close catches an error raised by close's own flush.
void CX1SaveFile::close()
{
  errno = 0;
  stream_.flush();
  Check();
  stream_.close();
  if (stream_.fail())
    throw std::ios_base::failure("Unable to write the project file " + path_, SystemError());
}

// Returns generic_category so the message carries the system's text; without errno it falls back
// to the generic stream error.
std::error_code CX1SaveFile::SystemError()
{
  // errno names what the failed system call met ("No space left on device").
  if (errno != 0)
    return {errno, std::generic_category()};
  return std::io_errc::stream;
}

// Any failed operation leaves the stream false, and this turns that state into an exception naming
// the file.
void CX1SaveFile::Check()
{
  if (!stream_)
    throw std::ios_base::failure("Unable to write the project file " + path_, SystemError());
}

// A zero count returns before touching the stream, so empty strings and vectors cost nothing.
// errno is cleared before each write so an error code belongs to that write.
void CX1SaveFile::WriteBytes(char const* data, std::uint64_t count)
{
  if (count == 0)
    return;
  errno = 0;
  stream_.write(data, static_cast<std::streamsize>(count));
  Check();
}

// ---- framing ---------------------------------------------------------------

std::uint64_t CX1SaveFile::SaveAdditionalSettingsHeader(std::string const& name)
{
  // The returned offset is the start of the zero size field, not of the name, so the patched size
  // counts the header too.
  auto const position = stream_.tellp();
  Check();
  SaveInt(0);
  SaveString(name);
  return static_cast<std::uint64_t>(position);
}

// Size = end − position, which covers the 4-byte size field, the 2-byte name length, the name and
// the payload. Example: name "ABC" with an 8-byte payload gives 4 + 2 + 3 + 8 = 17.
void CX1SaveFile::SaveSettingsSize(std::uint64_t position)
{
  auto const end = stream_.tellp();
  Check();
  std::uint64_t const size = static_cast<std::uint64_t>(end) - position;
  // The size field is 32 bits, so a longer section is refused before anything is overwritten.
  if (size > 0xFFFFFFFFull)
    throw std::length_error("Section too large for the project file");
  errno = 0;
  // Seeks back to the placeholder, overwrites it in place, then returns to the end so later writes
  // append rather than overwrite content.
  stream_.seekp(static_cast<std::streamoff>(position));
  Check();
  SaveUnsignedInt(static_cast<std::uint32_t>(size));
  errno = 0;
  stream_.seekp(end);
  Check();
}

// Writes the continuation byte 1 and then the header. The offsets are kept on a stack, so nested
// sections must be ended innermost first.
void CX1SaveFile::BeginSection(std::string const& name)
{
  SaveByte(1);
  openSections_.push_back(SaveAdditionalSettingsHeader(name));
}

void CX1SaveFile::EndSection()
{
  // Must be paired with an earlier BeginSection; it patches the most recently opened section that
  // is still open.
  std::uint64_t const position = openSections_.back();
  openSections_.pop_back();
  SaveSettingsSize(position);
}

void CX1SaveFile::SaveDataContainer()
{
  // A single 0 byte, the same end marker that closes the other groups.
  SaveByte(0);
}

// ---- primitives ------------------------------------------------------------

void CX1SaveFile::SaveString(std::string const& text)
{
  // The length is checked before anything is written, so an oversized string throws without
  // leaving a half-written field.
  if (text.size() > kMaxStringBytes)
    throw std::length_error("Text too long for the project file (" + std::to_string(text.size()) +
                            " bytes, at most 65535)");
  // Length word, then the raw bytes, with no terminator. An empty string is just the word 0.
  SaveWord(static_cast<std::uint16_t>(text.size()));
  WriteBytes(text.data(), text.size());
}

void CX1SaveFile::SaveString(QString const& text)
{
  // Converted to UTF-8 by toStdString, so the limit applies to UTF-8 bytes rather than QChars.
  SaveString(text.toStdString());
}

void CX1SaveFile::SaveStringList(std::list<std::string> const& list)
{
  // A 32-bit element count, followed by each string in list order.
  SaveInt(static_cast<std::int32_t>(list.size()));
  for (auto const& text : list)
    SaveString(text);
}

void CX1SaveFile::SaveByte(std::uint8_t value)
{
  WriteBytes(reinterpret_cast<char const*>(&value), 1);
}

void CX1SaveFile::SaveBool(bool value)
{
  SaveByte(value ? 1 : 0);
}

void CX1SaveFile::SaveWord(std::uint16_t value)
{
  // qToLittleEndian makes the stored byte order independent of the host.
  std::uint16_t const little = qToLittleEndian(value);
  WriteBytes(reinterpret_cast<char const*>(&little), sizeof little);
}

void CX1SaveFile::SaveInt(std::int32_t value)
{
  std::int32_t const little = qToLittleEndian(value);
  WriteBytes(reinterpret_cast<char const*>(&little), sizeof little);
}

void CX1SaveFile::SaveUnsignedInt(std::uint32_t value)
{
  std::uint32_t const little = qToLittleEndian(value);
  WriteBytes(reinterpret_cast<char const*>(&little), sizeof little);
}

void CX1SaveFile::SaveVectorSize(std::uint64_t count)
{
  // The count is stored as a 32-bit unsigned int.
  SaveUnsignedInt(static_cast<std::uint32_t>(count));
}

void CX1SaveFile::SaveDataStorageChannelKey(int key)
{
  SaveInt(key);
}

void CX1SaveFile::SaveDouble(double value)
{
  double const little = qToLittleEndian(value);
  WriteBytes(reinterpret_cast<char const*>(&little), sizeof little);
}

void CX1SaveFile::SaveValue(float value)
{
  float const little = qToLittleEndian(value);
  WriteBytes(reinterpret_cast<char const*>(&little), sizeof little);
}

void CX1SaveFile::SaveDepth(Depth const& depth)
{
  // Depths are always stored as metric values in a double.
  SaveDouble(depth.GetValue_metric());
}

void CX1SaveFile::SaveDepthValue(double value)
{
  SaveDouble(value);
}

void CX1SaveFile::SaveInterval(Interval const& interval)
{
  SaveDouble(interval.min);
  SaveDouble(interval.max);
}

void CX1SaveFile::SaveDepthInterval(GenericInterval<Depth> const& interval)
{
  SaveDepth(interval.top);
  SaveDepth(interval.bottom);
}

void CX1SaveFile::SaveColor(QColor const& color)
{
  // Only the red, green and blue channels are stored, each as a 32-bit int; alpha is not written.
  SaveInt(color.red());
  SaveInt(color.green());
  SaveInt(color.blue());
}

void CX1SaveFile::SavePen(QPen const& pen)
{
  SaveColor(pen.color());
  SaveInt(pen.width());
  // Colour, then the width as an int, then the pen style narrowed to one byte.
  SaveByte(static_cast<std::uint8_t>(pen.style()));
}

void CX1SaveFile::SaveDataVector(std::vector<float> const& values)
{
  // Count first, then the samples. Example: 1000 floats take 4 + 4000 bytes.
  SaveVectorSize(values.size());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  // On a little-endian host the vector's memory already matches the file layout, so it is written
  // as one block; otherwise each value is converted.
  WriteBytes(reinterpret_cast<char const*>(values.data()), values.size() * sizeof(float));
#else
  for (float value : values)
    SaveValue(value);
#endif
}

void CX1SaveFile::SaveDepthVector(std::vector<double> const& values)
{
  SaveVectorSize(values.size());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  // The same block write applies to doubles, 8 bytes per value.
  WriteBytes(reinterpret_cast<char const*>(values.data()), values.size() * sizeof(double));
#else
  for (double value : values)
    SaveDouble(value);
#endif
}

// ---- well details ----------------------------------------------------------

void CX1SaveFile::SaveMain(std::optional<int> currentSurveyKey, int surveyCount, DataContainer const& container)
{
  // The MAIN tag is a plain string, not a section. Each block after it is preceded by a
  // continuation byte 1, and the final 0 ends the group, so adding a block means adding its 1 byte
  // as well.
  SaveString(std::string(CX1::MAIN));
  SaveByte(1);
  SavePerforations(container);
  SaveByte(1);
  SaveZoneTracks(container);
  SaveByte(1);
  SaveTrajectorySurveyVector(container.GetDirectionalSurveyVector(), container.GetDirectionalSurveyTieInData());
  SaveByte(1);
  SaveComponentList(container.GetComponents());
  SaveByte(1);
  SaveDepthMarkerLists(container);
  SaveByte(1);
  {
    Section section(*this, CX1::CURRENT_SURVEY_KEY_DATA);
    // -1 marks that there is no current survey.
    SaveInt(currentSurveyKey.value_or(-1));
    section.Close();
  }
  SaveByte(1);
  {
    Section section(*this, CX1::SURVEY_MAP_SIZE_DATA);
    SaveInt(surveyCount);
    section.Close();
  }
  // The same vector feeds both the pipe string block and the outer cement block, so cement entries
  // line up one-to-one with the strings.
  std::vector<PipeString> const& strings = container.GetPipeStringData().GetPipeStringVector();
  SaveByte(1);
  {
    Section section(*this, CX1::PIPE_STRING_DATA);
    SavePipeStringVector(strings);
    section.Close();
  }
  SaveByte(1);
  {
    Section section(*this, CX1::OUTER_CEMENT);
    SaveOuterCement(strings);
    section.Close();
  }
  SaveByte(1);
  SaveWellName(container);
  SaveByte(0);
}

void CX1SaveFile::SavePerforations(DataContainer const& container)
{
  Section section(*this, CX1::PERFORATIONS_DATA);
  SaveZoneList(container.GetPerforationZones());
  section.Close();
}

void CX1SaveFile::SaveZoneTracks(DataContainer const& container)
{
  Section section(*this, CX1::ZONE_TRACK_DATA);
  SaveZoneTrackList(container.GetZoneTracks());
  section.Close();
}

void CX1SaveFile::SaveTrajectorySurveyVector(std::vector<DirectionalSurveyItem> const& stations,
                                             DirectionalSurveyTieInData const& tieIn)
{
  Section section(*this, CX1::TRAJECTORY_SURVEY_DATA_INCL_TIE_IN);
  // Station count, then each station, then the tie-in's three depths, all within one section.
  SaveInt(static_cast<std::int32_t>(stations.size()));
  for (auto const& station : stations)
    SaveTrajectorySurveyItem(station);
  SaveDepth(tieIn.tvd);
  SaveDepth(tieIn.ns);
  SaveDepth(tieIn.ew);
  section.Close();
}

void CX1SaveFile::SaveComponentList(QList<WellComponent> const& components)
{
  Section section(*this, CX1::WELL_COMPONENTS_DATA);
  SaveInt(static_cast<std::int32_t>(components.size()));
  for (auto const& component : components)
    SaveComponentItem(component);
  section.Close();
}

void CX1SaveFile::SaveDepthMarkerLists(DataContainer const& container)
{
  {
    // The caller has already written the continuation byte for marker list A. The byte 1 below
    // introduces list B.
    Section section(*this, CX1::DEPTH_MARKER_A_DATA);
    SaveMarkersList(container.GetMarkersA());
    section.Close();
  }
  SaveByte(1);
  Section section(*this, CX1::DEPTH_MARKER_B_DATA);
  SaveMarkersList(container.GetMarkersB());
  section.Close();
}

void CX1SaveFile::SaveWellName(DataContainer const& container)
{
  Section section(*this, CX1::WELL_NAME);
  SaveString(container.GetWellName());
  section.Close();
}

void CX1SaveFile::SaveZone(Zone const& zone)
{
  // Top and bottom depths, then the name, then the colour.
  SaveDepth(zone.depth.top);
  SaveDepth(zone.depth.bottom);
  SaveString(zone.name);
  SaveColor(zone.color);
}

void CX1SaveFile::SaveZoneList(QList<Zone> const& zones)
{
  SaveInt(static_cast<std::int32_t>(zones.size()));
  for (auto const& zone : zones)
    SaveZone(zone);
}

void CX1SaveFile::SaveZoneTrack(ZoneTrack const& track)
{
  SaveString(track.GetName());
  SaveZoneList(track.GetZones());
}

void CX1SaveFile::SaveZoneTrackList(QList<ZoneTrack> const& tracks)
{
  SaveInt(static_cast<std::int32_t>(tracks.size()));
  for (auto const& track : tracks)
    SaveZoneTrack(track);
}

void CX1SaveFile::SaveTrajectorySurveyItem(DirectionalSurveyItem const& item)
{
  SaveDepth(item.md);
  SaveValue(item.inclination);
  SaveValue(item.azimuth);
}

void CX1SaveFile::SaveComponentItem(WellComponent const& component)
{
  SaveDepth(component.depth.top);
  SaveDepth(component.depth.bottom);
  // The component type is stored as its integer value.
  SaveInt(static_cast<std::int32_t>(component.type));
  SaveString(component.description);
}

void CX1SaveFile::SaveDepthMarker(DepthMarker const& marker)
{
  SaveDepth(marker.depth);
  SaveString(marker.text);
}

void CX1SaveFile::SaveMarkersList(QList<DepthMarker> const& markers)
{
  SaveInt(static_cast<std::int32_t>(markers.size()));
  for (auto const& marker : markers)
    SaveDepthMarker(marker);
}

void CX1SaveFile::SavePipeComponent(PipeComponent const& component)
{
  // Outer and inner diameters are stored in inches as floats, while the length is stored as a
  // metric double.
  SaveValue(static_cast<float>(component.od.GetInch()));
  SaveValue(static_cast<float>(component.id.GetInch()));
  SaveValue(component.weight);
  SaveString(component.description);
  SaveDouble(component.length.GetValue_metric());
}

void CX1SaveFile::SavePipeString(PipeString const& string)
{
  SaveDepth(string.GetSetDepth());
  SaveString(string.GetName());
  // A one-byte tubing flag sits between the name and the component count.
  SaveByte(string.GetIsTubing() ? 1 : 0);
  auto const components = string.GetPipeComponentVector();
  SaveInt(static_cast<std::int32_t>(components.size()));
  for (auto const& component : components)
    SavePipeComponent(component);
}

void CX1SaveFile::SavePipeStringVector(std::vector<PipeString> const& strings)
{
  SaveInt(static_cast<std::int32_t>(strings.size()));
  for (auto const& string : strings)
    SavePipeString(string);
}

void CX1SaveFile::SaveOuterCement(std::vector<PipeString> const& strings)
{
  // One entry per string. Example: three strings with only the second cemented write 3, then 0,
  // then 1 with description, top and bottom, then 0.
  SaveInt(static_cast<std::int32_t>(strings.size()));
  for (auto const& string : strings)
  {
    if (!string.ContainsOuterCementData())
    {
      SaveByte(0);
      continue;
    }
    auto const cement = string.GetOuterCementData();
    SaveByte(1);
    SaveString(cement.description);
    SaveDepth(cement.top);
    SaveDepth(cement.bottom);
  }
}

// ---- surveys ---------------------------------------------------------------

void CX1SaveFile::SaveSurveyNamesAndKeys(int key, std::string const& name)
{
  Section section(*this, CX1::SURVEY_NAME_AND_KEY_DATA);
  SaveInt(key);
  SaveString(name);
  section.Close();
}

void CX1SaveFile::SaveSurveyData(QList<Zone> const& zones, InterpretationParameters const& parameters,
                                 QString const& text)
{
  // Magic word, then two sections through BeginSection, which write their own continuation bytes.
  // The parameters use Section, so the byte 1 is written by hand; the final 0 ends the group.
  SaveString(std::string(CX1::SURVEYDATA_MAGIC_WORD));
  BeginSection(CX1::SURVEY_TEXT_DATA);
  SaveString(text);
  EndSection();
  BeginSection(CX1::INTERPRETATION_ZONES_DATA);
  SaveZoneList(zones);
  EndSection();
  SaveByte(1);
  SaveInterpretationParameters(parameters);
  SaveByte(0);
}

void CX1SaveFile::SaveInterpretationParameters(InterpretationParameters const& parameters)
{
  Section section(*this, CX1::INTERPRETATION_ZONES_PARAMETERS_DATA);
  // The field order here is the format: one int, five floats, two strings, a flag and a float,
  // then a flag and two strings.
  SaveInt(parameters.GetFlowRate());
  SaveValue(parameters.GetVpcf());
  SaveValue(parameters.GetThresholdPos());
  SaveValue(parameters.GetThresholdNeg());
  SaveValue(parameters.GetSlopePos());
  SaveValue(parameters.GetSlopeNeg());
  SaveString(parameters.GetSpinnerMnem());
  SaveString(parameters.GetCableSpeedMnem());
  SaveBool(parameters.GetUseFixedId());
  SaveValue(parameters.GetFixedIdValue());
  SaveBool(parameters.GetUseSecondCaliper());
  SaveString(parameters.GetFirstCaliperMnem());
  SaveString(parameters.GetSecondCaliperMnem());
  section.Close();
}

void CX1SaveFile::SaveGenericLogPassMap(std::uint32_t count)
{
  // The map section holds only the number of log passes; the 0 after it ends the group.
  BeginSection(CX1::GENERIC_LOGPASS_MAP_DATA);
  SaveUnsignedInt(count);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveBaseLogPass(LogPassProperties const& properties, LASHeaderSection const& version,
                                  LASHeaderSection const& well, LASHeaderSection const& curve,
                                  LASHeaderSection const& parameter, LASHeaderSection const& other,
                                  std::string const& path, std::list<std::string> const& arrayMnems)
{
  // Flags, identifier and pen come first, then the five LAS header sections in a fixed order, then
  // the path.
  BeginSection(CX1::BASELOG_BASIC_DATA);
  SaveBool(properties.highlighted);
  SaveBool(properties.hidden);
  SaveLogPassIdentifier(properties.identifier);
  SavePen(properties.pen);
  SaveLASHeaderSection(version);
  SaveLASHeaderSection(well);
  SaveLASHeaderSection(curve);
  SaveLASHeaderSection(parameter);
  SaveLASHeaderSection(other);
  SaveString(path);
  EndSection();
  BeginSection(CX1::LOGFILE_ARRAY_MNEMS);
  SaveStringList(arrayMnems);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveGenericLogPass(std::vector<std::shared_ptr<std::vector<float>>> const& columns)
{
  BeginSection(CX1::GENERIC_LOG_BASIC_DATA);
  SaveVectorSize(columns.size());
  for (auto const& column : columns)
  {
    // A null column is written as an empty vector, so reading it back cannot tell null from empty.
    if (column)
      SaveDataVector(*column);
    else
      SaveVectorSize(0);
  }
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveBaseDepthChannel(std::vector<double> const& rawIndex, bool nativeIsMetric, Depth const& shift,
                                       float stretch)
{
  BeginSection(CX1::BASE_DEPTHCHANNEL_BASIC_DATA);
  SaveBool(nativeIsMetric);
  // The shift is narrowed from a metric double to a float, and the stretch is stored as given.
  SaveValue(static_cast<float>(shift.GetValue_metric()));
  SaveValue(stretch);
  SaveDepthVector(rawIndex);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveTimeLog(std::vector<double> const& time, Depth const& logDepth)
{
  SaveString(std::string(CX1::TIMELOG_MAGIC_WORD));
  BeginSection(CX1::TIMELOG_BASIC_DATA);
  SaveDepth(logDepth);
  // The declared size covers the log depth only; the time values follow it.
  EndSection();
  // A reader that skips to the section's end lands on this vector's count, not on the closing 0.
  SaveDepthVector(time);
  SaveByte(0);
}

void CX1SaveFile::SaveDataStorageMap(std::uint32_t count)
{
  BeginSection(CX1::DATASTORAGE_MAP_DATA);
  SaveUnsignedInt(count);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveStorageDataChannel(std::string const& name, DataChannelIdentifier const& identifier,
                                         HeaderRow const& curveInfo, std::vector<float> const& samples)
{
  // Magic word, then a single section holding the name, identifier, curve header and samples.
  SaveString(std::string(CX1::STORAGEDATACHANNEL_MAGIC_WORD));
  BeginSection(CX1::STORAGE_DATACHANNEL_BASIC_DATA);
  SaveString(name);
  SaveDataChannelIdentifier(identifier);
  SaveHeaderRow(curveInfo);
  SaveDataVector(samples);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveLogPassIdentifier(LogPassIdentifier const& identifier)
{
  // The survey key as an int, followed by the hash string.
  SaveInt(identifier.surveyKey);
  SaveString(identifier.hash);
}

void CX1SaveFile::SaveDataChannelIdentifier(DataChannelIdentifier const& identifier)
{
  SaveLogPassIdentifier(identifier.logPassIdentifier);
  SaveInt(identifier.channelIndex);
}

void CX1SaveFile::SaveHeaderRow(HeaderRow const& row)
{
  SaveString(row.mnemonic);
  SaveString(row.unit);
  SaveString(row.data);
  SaveString(row.description);
}

void CX1SaveFile::SaveLASHeaderSection(LASHeaderSection const& section)
{
  // Row count, then each row's mnemonic, unit, data and description strings.
  SaveInt(static_cast<std::int32_t>(section.size()));
  for (auto const& row : section)
    SaveHeaderRow(row);
}

// ---- column windows --------------------------------------------------------

void CX1SaveFile::SaveColumnWindow(Depth const& viewTop, Depth const& viewBottom, int viewCount, bool overrideFlag,
                                   GenericInterval<Depth> const& total, QList<int> const& splitterSizes)
{
  // Magic word, then byte 1 with the total-interval section, then the basic-data section with its
  // own byte, then byte 1 with the splitter sizes, then 0.
  SaveString(std::string(CX1::COLUMNWINDOW_MAGIC_WORD));
  SaveByte(1);
  SaveTotalDisplayedInterval(overrideFlag, total);
  BeginSection(CX1::COLUMN_WINDOW_BASIC_DATA);
  // The view count precedes the two view depths.
  SaveInt(viewCount);
  SaveDepth(viewTop);
  SaveDepth(viewBottom);
  EndSection();
  SaveByte(1);
  SaveSplitterSizes(splitterSizes);
  SaveByte(0);
}

void CX1SaveFile::SaveTotalDisplayedInterval(bool overrideFlag, GenericInterval<Depth> const& total)
{
  Section section(*this, CX1::TOTAL_DISPLAYED_DEPTH_DATA);
  SaveBool(overrideFlag);
  SaveDepthInterval(total);
  section.Close();
}

void CX1SaveFile::SaveSplitterSizes(QList<int> const& sizes)
{
  Section section(*this, CX1::SPLITTER_WINDOW_SIZES_DATA);
  SaveInt(static_cast<std::int32_t>(sizes.size()));
  for (int size : sizes)
    SaveInt(size);
  section.Close();
}

void CX1SaveFile::SaveObjectName(std::string const& objectName)
{
  BeginSection(CX1::BASIC_DATAVIEW_DATA);
  SaveString(objectName);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveCombinedViewWidget(bool shown)
{
  SaveString(std::string(CX1::COMBINEDVIEWWIDGET_MAGIC_WORD));
  BeginSection(CX1::COMBINED_VIEW_WIDGET_DATA);
  SaveBool(shown);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveViewWidget(std::string const& viewName)
{
  BeginSection(CX1::VIEW_WIDGET_DATA);
  SaveString(viewName);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveBaseDataView(BASE_DATAVIEW_STRUCT const& record)
{
  SaveViewWidget(record.view_name);
  BeginSection(CX1::BASE_DATAVIEW_BASIC_DATA);
  SaveBool(record.show_markers_a);
  SaveBool(record.show_markers_b);
  SaveBool(record.show_baseline);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveIntermediateDataView(INTERMEDIATE_DATAVIEW_STRUCT const& record)
{
  SaveBaseDataView(record);
  BeginSection(CX1::INTERMEDIATE_DATAVIEW_SCALE_DATA);
  // Only non-null scales are counted, so the count matches the items written. Example: scales {a,
  // null, b} write 2 and then two items.
  std::int32_t count = 0;
  for (auto const& item : record.scales)
    count += item ? 1 : 0;
  SaveInt(count);
  for (auto const& item : record.scales)
    if (item)
      SaveScaleItemParameters(*item);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveUserDataView(USER_DATAVIEW_STRUCT const& record)
{
  // The chain nests: the intermediate part writes the base part, which writes the view widget name
  // first. Each level ends with its own 0 byte.
  SaveIntermediateDataView(record);
  BeginSection(CX1::USER_DATAVIEW_DATA);
  SaveDepthCurve(record.curves);
  // The fill count follows the curve list inside the same section.
  SaveInt(static_cast<std::int32_t>(record.fills.size()));
  for (auto const& fill : record.fills)
    SaveFillAreaDefinition(fill);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveImageDataView(IMAGE_DATAVIEW_STRUCT const& record)
{
  SaveBaseDataView(record);
  BeginSection(CX1::IMAGE_DATAVIEW_DATA);
  SaveLogPassIdentifier(record.log_pass_identifier);
  SaveString(record.array_mnemonic);
  SaveInterval(record.color_interval);
  EndSection();
  BeginSection(CX1::COLOR_SCALE_NAME);
  SaveString(record.color_scale_name);
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveMFCaliperDataview(MFC_DATAVIEW_STRUCT const& record)
{
  SaveBaseDataView(record);
  BeginSection(CX1::MFC_DATAVIEW_DATA);
  SaveString(record.pass_key);
  SaveString(record.mnemonic_pattern);
  EndSection();
  BeginSection(CX1::MFC_DATAVIEW_3D_SCALES);
  SaveValue(static_cast<float>(record.color_scale_center));
  SaveValue(static_cast<float>(record.color_scale_variation));
  EndSection();
  BeginSection(CX1::MFC_DATAVIEW_CROSSSECTION_NOMINAL_DIAMETERS);
  SaveValue(static_cast<float>(record.nominal_id));
  SaveValue(static_cast<float>(record.nominal_od));
  EndSection();
  SaveByte(0);
}

void CX1SaveFile::SaveScaleItemParameters(ScaleItemParameters const& item)
{
  SaveHeaderRow(item.header_row);
  SaveInt(item.curve_index);
  SaveValue(static_cast<float>(item.scale.min));
  SaveValue(static_cast<float>(item.scale.max));
  SavePen(item.pen);
  SaveBool(item.selected);
}

void CX1SaveFile::SaveDepthCurve(std::vector<DataChannelIdentifier> const& curves)
{
  SaveVectorSize(curves.size());
  for (auto const& curve : curves)
    SaveDataChannelIdentifier(curve);
}

void CX1SaveFile::SaveFillAreaDefinition(FillAreaDefinition const& fill)
{
  SaveString(fill.name);
  SaveDataChannelIdentifier(fill.curve_a);
  SaveDataChannelIdentifier(fill.curve_b);
  SaveInt(static_cast<std::int32_t>(fill.method));
  SaveInt(static_cast<std::int32_t>(fill.pattern));
  SaveValue(fill.value);
  SaveColor(fill.colour);
}

void CX1SaveFile::SaveScreens(ScreensRecord const& screens, QString const& currentScreenName)
{
  BeginSection(CX1::SCREENS_DATA);
  SaveInt(static_cast<std::int32_t>(screens.size()));
  // A null entry list is written as count 0, which is identical to an empty list.
  for (auto const& [name, entries] : screens)
  {
    SaveString(name);
    SaveInt(entries ? static_cast<std::int32_t>(entries->size()) : 0);
    if (!entries)
      continue;
    for (auto const& [track, width] : *entries)
    {
      SaveString(track);
      SaveInt(width);
    }
  }
  EndSection();
  BeginSection(CX1::CURRENT_SCREEN_NAME);
  SaveString(currentScreenName);
  EndSection();
  SaveByte(0);
}

// USER_DATAVIEW_STRUCT is tested before INTERMEDIATE_DATAVIEW_STRUCT, since the latter's save
// accepts the former, so the more derived type must match first. Any record matching none of the
// tested types gets the deviation view name.
std::string CX1SaveFile::ObjectNameOf(VIEW_WIDGET_BASE_STRUCT const& record)
{
  if (auto const* plain = dynamic_cast<VIEW_WIDGET_STRUCT const*>(&record))
    return plain->object_name;
  if (dynamic_cast<USER_DATAVIEW_STRUCT const*>(&record))
    return CX1::VIEW_WIDGET_USER_DATAVIEW;
  if (dynamic_cast<INTERMEDIATE_DATAVIEW_STRUCT const*>(&record))
    return CX1::VIEW_WIDGET_AUTOMATIC_DATAVIEW;
  if (dynamic_cast<IMAGE_DATAVIEW_STRUCT const*>(&record))
    return CX1::VIEW_WIDGET_IMAGE_DATA_VIEW;
  if (dynamic_cast<MFC_DATAVIEW_STRUCT const*>(&record))
    return CX1::VIEW_WIDGET_MF_CALIPER_DATA_VIEW;
  return CX1::VIEW_WIDGET_DEVIATION_DATAVIEW;
}

// Object name and shown flag come first, then the type-specific body. The dispatch checks derived
// types before BASE_DATAVIEW_STRUCT, and a record matching none of these writes only the first two
// blocks.
void CX1SaveFile::SaveTrackRecord(VIEW_WIDGET_BASE_STRUCT const& record)
{
  SaveObjectName(ObjectNameOf(record));
  SaveCombinedViewWidget(record.shown);
  // A plain view widget writes only its view name, converted from QString.
  if (auto const* plain = dynamic_cast<VIEW_WIDGET_STRUCT const*>(&record))
    SaveViewWidget(plain->view_name.toStdString());
  else if (auto const* user = dynamic_cast<USER_DATAVIEW_STRUCT const*>(&record))
    SaveUserDataView(*user);
  else if (auto const* automatic = dynamic_cast<INTERMEDIATE_DATAVIEW_STRUCT const*>(&record))
    SaveIntermediateDataView(*automatic);
  else if (auto const* image = dynamic_cast<IMAGE_DATAVIEW_STRUCT const*>(&record))
    SaveImageDataView(*image);
  else if (auto const* caliper = dynamic_cast<MFC_DATAVIEW_STRUCT const*>(&record))
    SaveMFCaliperDataview(*caliper);
  else if (auto const* base = dynamic_cast<BASE_DATAVIEW_STRUCT const*>(&record))
    SaveBaseDataView(*base);
}

void CX1SaveFile::SaveColumnWindowRecord(COLUMN_WINDOW_Struct const& record)
{
  // viewCount comes from view_records, so the count stored in the column window matches the number
  // of track records that follow.
  SaveColumnWindow(record.view_top, record.view_bottom, static_cast<int>(record.view_records.size()),
                   record.override_flag, record.total_displayed_interval, record.splitter_sizes);
  // The track records come after the column window block and before the screens, in view_records
  // order.
  for (auto const& view : record.view_records)
    SaveTrackRecord(*view);
  SaveScreens(record.screens, QString::fromStdString(record.current_screen_name));
}
