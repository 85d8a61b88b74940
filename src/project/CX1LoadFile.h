#pragma once

#include "project/InFile.h"

#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/HeaderRow.h"
#include "model/core/Interval.h"
#include "model/core/LASHeaderSection.h"
#include "project/BASE_LOGPASS_STRUCT.h"
#include "project/DATA_STORAGE_CHANNEL_Struct.h"
#include "project/SURVEY_DATA_Struct.h"
#include "project/ViewRecords.h"
#include "survey/DirectionalSurveyItem.h"
#include "survey/DirectionalSurveyTieInData.h"
#include "well/DepthMarker.h"
#include "well/Pipe.h"
#include "well/PipeComponent.h"
#include "well/PipeString.h"
#include "well/WellComponent.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"

#include <QColor>
#include <QList>
#include <QPen>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class DataContainer;
struct ScaleItemParameters;

// Reads one project file. Constructing it opens the file and checks the
// header; the readers then consume the file in order. Every count read is
// checked against the bytes left before anything is reserved, so a damaged
// count fails as a premature end rather than as a huge allocation.
class CX1LoadFile : public InFile
{
public:
  // path: UTF-8.
  explicit CX1LoadFile(std::string const& path);

  // Framing.
  std::uint64_t LoadAdditionalSettingsHeader();
  // Reads a section's header (size and name) after its continuation byte;
  // returns the section's end and its name.
  std::pair<std::uint64_t, std::string> LoadSectionHeader();
  void SkipTo(std::uint64_t end);
  bool LoadMagicWord(std::string const& expected);
  void LoadDataContainer();

  // Primitives.
  std::string LoadString();
  QString LoadQString();
  std::list<std::string> LoadStringList();
  std::uint8_t LoadByte();
  bool LoadBool();
  std::uint16_t LoadWord();
  std::int32_t LoadInt();
  std::uint32_t LoadUnsignedInt();
  std::uint32_t LoadVectorSize();
  std::uint32_t LoadCurveVectorSize();
  int LoadDataStorageChannelKey();
  double LoadDouble();
  float LoadValue();
  Depth LoadDepth();
  double LoadDepthValue();
  Interval LoadInterval();
  GenericInterval<Depth> LoadDepthInterval();
  QColor LoadColor();
  QPen LoadPen();
  std::shared_ptr<std::vector<float>> LoadDataVector();
  std::vector<double> LoadDepthVector();

  // Well details: returns (current survey key, number of surveys).
  std::pair<std::int32_t, std::int32_t> LoadMain(DataContainer& container);
  Zone LoadZone();
  QList<Zone> LoadZoneList();
  ZoneTrack LoadZoneTrack();
  QList<ZoneTrack> LoadZoneTrackList();
  DirectionalSurveyItem LoadTrajectorySurveynItem();
  std::vector<DirectionalSurveyItem> LoadTrajectorySurveyVector();
  DirectionalSurveyTieInData LoadDirectionalTieInData();
  WellComponent LoadComponent();
  QList<WellComponent> LoadComponentList();
  DepthMarker LoadDepthMarker();
  QList<DepthMarker> LoadMarkersList();
  PipeComponent LoadPipeComponent();
  PipeString LoadPipeString();
  std::vector<PipeString> LoadPipeStringVector();
  std::vector<PipeString> LoadOuterCement(std::vector<PipeString> strings);
  Pipe LoadPipe();
  QList<Pipe> LoadPipeList();

  // Surveys.
  std::pair<std::int32_t, std::string> LoadSurveyNamesAndKeys();
  SURVEY_DATA_Struct LoadSurveyData();
  InterpretationParameters LoadInterpretationParameters();
  std::uint32_t LoadGenericLogPassMap();
  std::tuple<std::string, std::list<std::string>, BASE_LOGPASS_STRUCT> LoadBaseLogPass();
  std::vector<std::shared_ptr<std::vector<float>>> LoadGenericLogPass();
  std::tuple<bool, Depth, float, std::vector<double>> LoadBaseDepthChannel();
  std::pair<Depth, std::vector<double>> LoadTimeLog();
  std::uint32_t LoadDataStorageMap();
  std::pair<DATA_STORAGE_CHANNEL_Struct, std::shared_ptr<std::vector<float>>> LoadStorageDataChannel();
  LogPassIdentifier LoadLogPassIdentifier();
  DataChannelIdentifier LoadDataChannelIdentifier();
  HeaderRow LoadHeaderRow();
  LASHeaderSection LoadLASHeaderSection();

  // Column windows and views.
  COLUMN_WINDOW_Struct LoadColumnWindow();
  std::pair<bool, GenericInterval<Depth>> LoadTotalDisplayedInterval();
  QList<int> LoadSplitterSizes();
  std::vector<std::unique_ptr<VIEW_WIDGET_BASE_STRUCT>> LoadDataViews(int count);
  std::string LoadObjectName();
  bool LoadCombinedViewWidget();
  std::string LoadViewWidget();
  BASE_DATAVIEW_STRUCT LoadBaseDataView();
  INTERMEDIATE_DATAVIEW_STRUCT LoadIntermediateDataView();
  USER_DATAVIEW_STRUCT LoadUserDataView();
  IMAGE_DATAVIEW_STRUCT LoadImageDataView();
  MFC_DATAVIEW_STRUCT LoadMFCaliperDataview();
  ScaleItemParameters LoadScaleItemParameters();
  std::vector<DataChannelIdentifier> LoadDepthCurve();
  FillAreaDefinition LoadFillAreaDefinition();
  std::vector<FillAreaDefinition> LoadFillAreaDefinitionVector();
  std::pair<ScreensRecord, std::string> LoadScreens();

private:
  void LoadBaseDataViewInto(BASE_DATAVIEW_STRUCT& record);
  void LoadIntermediateDataViewInto(INTERMEDIATE_DATAVIEW_STRUCT& record);
};

// A string read from the file as text: UTF-8 up to its first zero byte.
QString ToQString(std::string const& bytes);
