/*
 * Declares a sequential writer for a binary project file. The constructor opens the file, and each
 * Save method appends one value, record or group of records after the last, so callers must call
 * them in the exact order a reader will expect. The methods range from fixed-width primitives,
 * through well, survey and log-pass groups, up to whole column-window records captured from the
 * GUI. All writers share one path, one output stream with its own buffer, and a list of sections
 * begun but not yet ended, and the object cannot be copied.
 */
#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/HeaderRow.h"
#include "model/core/Interval.h"
#include "model/core/LASHeaderSection.h"
#include "project/ViewRecords.h"

#include <QColor>
#include <QList>
#include <QPen>
#include <QString>

#include <cstdint>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// Only declared here, because every signature below takes these types by reference, so this header
// does not need their definitions.
class DataContainer;
class DepthMarker;
class DirectionalSurveyItem;
class InterpretationParameters;
class PipeComponent;
class PipeString;
class WellComponent;
class Zone;
class ZoneTrack;
struct DirectionalSurveyTieInData;
struct ScaleItemParameters;

// Writes one project file from start to end. Constructing it creates the file
// and writes the header; every writer appends. Any failed open, write or close
// throws std::ios_base::failure naming the path, so a save is never reported
// as done over a damaged file.
class CX1SaveFile
{
public:
  // path: UTF-8.
  explicit CX1SaveFile(std::string const& path);
  virtual ~CX1SaveFile();
  // The std::ofstream member already rules out copying; the explicit deletes make that plain in
  // the interface.
  CX1SaveFile(CX1SaveFile const&) = delete;
  CX1SaveFile& operator=(CX1SaveFile const&) = delete;

  // Flushes and closes; throws when that fails.
  void close();

  // Framing.
  std::uint64_t SaveAdditionalSettingsHeader(std::string const& name);
  // Takes a 64-bit file position; SaveAdditionalSettingsHeader is the only framing method that
  // yields a 64-bit value.
  void SaveSettingsSize(std::uint64_t position);
  void SaveDataContainer();

  // Primitives.
  void SaveString(std::string const& text);
  void SaveString(QString const& text);
  void SaveStringList(std::list<std::string> const& list);
  void SaveByte(std::uint8_t value);
  void SaveBool(bool value);
  void SaveWord(std::uint16_t value);
  void SaveInt(std::int32_t value);
  void SaveUnsignedInt(std::uint32_t value);
  void SaveVectorSize(std::uint64_t count);
  void SaveDataStorageChannelKey(int key);
  // There are two widths: SaveDouble writes a double and SaveValue a float, matching the double
  // depth vectors and float sample vectors below.
  void SaveDouble(double value);
  void SaveValue(float value);
  // SaveDepth takes a Depth object, while SaveDepthValue takes the bare double for callers that
  // hold only a number.
  void SaveDepth(Depth const& depth);
  void SaveDepthValue(double value);
  void SaveInterval(Interval const& interval);
  void SaveDepthInterval(GenericInterval<Depth> const& interval);
  void SaveColor(QColor const& color);
  void SavePen(QPen const& pen);
  void SaveDataVector(std::vector<float> const& values);
  void SaveDepthVector(std::vector<double> const& values);

  // Well details.
  void SaveMain(std::optional<int> currentSurveyKey, int surveyCount, DataContainer const& container);
  void SavePerforations(DataContainer const& container);
  void SaveZoneTracks(DataContainer const& container);
  // The stations and their tie-in are passed in one call, so they are written together with no
  // other writer between them.
  void SaveTrajectorySurveyVector(std::vector<DirectionalSurveyItem> const& stations,
                                  DirectionalSurveyTieInData const& tieIn);
  void SaveComponentList(QList<WellComponent> const& components);
  void SaveDepthMarkerLists(DataContainer const& container);
  void SaveWellName(DataContainer const& container);
  void SaveZone(Zone const& zone);
  void SaveZoneList(QList<Zone> const& zones);
  void SaveZoneTrack(ZoneTrack const& track);
  void SaveZoneTrackList(QList<ZoneTrack> const& tracks);
  void SaveTrajectorySurveyItem(DirectionalSurveyItem const& item);
  void SaveComponentItem(WellComponent const& component);
  void SaveDepthMarker(DepthMarker const& marker);
  void SaveMarkersList(QList<DepthMarker> const& markers);
  void SavePipeComponent(PipeComponent const& component);
  void SavePipeString(PipeString const& string);
  void SavePipeStringVector(std::vector<PipeString> const& strings);
  void SaveOuterCement(std::vector<PipeString> const& strings);

  // Surveys.
  void SaveSurveyNamesAndKeys(int key, std::string const& name);
  void SaveSurveyData(QList<Zone> const& zones, InterpretationParameters const& parameters, QString const& text);
  void SaveInterpretationParameters(InterpretationParameters const& parameters);
  // The count is 32-bit and must be known before the entries are written; a container size above
  // 2^32−1 passed here wraps modulo 2^32.
  void SaveGenericLogPassMap(std::uint32_t count);
  void SaveBaseLogPass(LogPassProperties const& properties, LASHeaderSection const& version,
                       LASHeaderSection const& well, LASHeaderSection const& curve,
                       LASHeaderSection const& parameter, LASHeaderSection const& other, std::string const& path,
                       std::list<std::string> const& arrayMnems);
  // Each column is held through a shared pointer, so the caller's sample vectors are not copied to
  // make this call.
  void SaveGenericLogPass(std::vector<std::shared_ptr<std::vector<float>>> const& columns);
  void SaveBaseDepthChannel(std::vector<double> const& rawIndex, bool nativeIsMetric, Depth const& shift,
                            float stretch);
  void SaveTimeLog(std::vector<double> const& time, Depth const& logDepth);
  // The same 32-bit count rule applies as for SaveGenericLogPassMap.
  void SaveDataStorageMap(std::uint32_t count);
  void SaveStorageDataChannel(std::string const& name, DataChannelIdentifier const& identifier,
                              HeaderRow const& curveInfo, std::vector<float> const& samples);
  void SaveLogPassIdentifier(LogPassIdentifier const& identifier);
  void SaveDataChannelIdentifier(DataChannelIdentifier const& identifier);
  void SaveHeaderRow(HeaderRow const& row);
  void SaveLASHeaderSection(LASHeaderSection const& section);

  // Column windows and views.
  void SaveColumnWindow(Depth const& viewTop, Depth const& viewBottom, int viewCount, bool overrideFlag,
                        GenericInterval<Depth> const& total, QList<int> const& splitterSizes);
  void SaveTotalDisplayedInterval(bool overrideFlag, GenericInterval<Depth> const& total);
  void SaveSplitterSizes(QList<int> const& sizes);
  void SaveObjectName(std::string const& objectName);
  void SaveCombinedViewWidget(bool shown);
  void SaveViewWidget(std::string const& viewName);
  void SaveBaseDataView(BASE_DATAVIEW_STRUCT const& record);
  void SaveIntermediateDataView(INTERMEDIATE_DATAVIEW_STRUCT const& record);
  void SaveUserDataView(USER_DATAVIEW_STRUCT const& record);
  void SaveImageDataView(IMAGE_DATAVIEW_STRUCT const& record);
  void SaveMFCaliperDataview(MFC_DATAVIEW_STRUCT const& record);
  void SaveScaleItemParameters(ScaleItemParameters const& item);
  void SaveDepthCurve(std::vector<DataChannelIdentifier> const& curves);
  void SaveFillAreaDefinition(FillAreaDefinition const& fill);
  void SaveScreens(ScreensRecord const& screens, QString const& currentScreenName);
  // One track record: object name, frame block and the view record of the
  // record's kind.
  void SaveTrackRecord(VIEW_WIDGET_BASE_STRUCT const& record);
  // A whole column-window record as captured on the GUI thread: the block,
  // every track record and the screens.
  void SaveColumnWindowRecord(COLUMN_WINDOW_Struct const& record);

  // The object name a record is written under.
  static std::string ObjectNameOf(VIEW_WIDGET_BASE_STRUCT const& record);

private:
  // Private, so callers reach the file only through the typed Save methods.
  void WriteBytes(char const* data, std::uint64_t count);
  void Check();
  // The error of the last failed system call; errno is cleared before each one.
  static std::error_code SystemError();
  // Private, so sections can only be begun and ended by the class's own writers; openSections_
  // holds an entry for each one begun and not yet ended.
  void BeginSection(std::string const& name);
  void EndSection();

  // Kept after opening so that error messages can name the file, as the class comment requires.
  std::string path_;
  std::ofstream stream_;
  // Owned storage for the stream's buffer; it lives as long as the object does.
  std::unique_ptr<char[]> buffer_;
  std::vector<std::uint64_t> openSections_;
};
