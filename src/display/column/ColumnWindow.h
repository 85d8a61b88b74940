#pragma once

#include "display/column/BaseViewWidgetParameters.h"
#include "display/column/PdfInterval.h"
#include "display/column/UndoRedo.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/DisableToken.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "project/FillAreaDefinition.h"
#include "well/DepthMarker.h"
#include "well/WellComponent.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"
#include "display/column/ScreensMap.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QWheelEvent>

#include <memory>
#include <optional>
#include <vector>

class AutomaticDataView;
class BaseCombinedViewWidget;
class BaseDataView;
class BaseDepthDataChannel;
class BaseViewWidget;
class DepthLogPass;
class DirectionalSurveyData;
class ImageDataView;
class Interval;
class PipeStringData;
class QHBoxLayout;
class ScrollAreaWrapper;
class TimeLog;
class TimeLogDataChannel;
class UserDataView;

// Names of the four tracks every column window has.
extern char const* const DEPTH_AXIS_NAME;
extern char const* const ZONE_VIEW_NAME;
extern char const* const DEVIATION_DATA_VIEW_NAME;
extern char const* const WELL_SKETCH_VIEW_NAME;

// The mnemonics whose automatic tracks are shown first when a survey shows no
// data yet, most wanted first.
extern QList<QString> const DISPLAY_PRIORITY;

// The log display of one survey: a row of tracks sharing one depth window, with
// an undo history of view changes. A parentless QObject; its widgets belong to
// its scroll-area wrapper. Tracks report gestures to its slots and it relays
// their requests to the main window through its signals.
//
// A track has a name (shown in its header) and a kind (its view's object name).
// Names are unique within one kind; a user track may share its name with an
// automatic track, so lookups by name say which kind they search.
class ColumnWindow : public QObject
{
  Q_OBJECT

public:
  ColumnWindow(int surveyKey, QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
               QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
               PipeStringData const& pipeStrings, QList<WellComponent> const& components,
               QList<Zone> const& interpretationZones, std::weak_ptr<DepthLogPass const>& currentLogPass,
               DirectionalSurveyData const& surveyData);
  ~ColumnWindow() override;

  int GetSurveyKey() const { return survey_key_; }
  ScrollAreaWrapper* GetScrollAreaWrapper() const { return scroll_area_wrapper_.get(); }

  // --- Track creation -------------------------------------------------------
  // An automatic frame (hidden) or a user frame (shown), appended to the row.
  BaseCombinedViewWidget* CreateDataView(QString const& name, std::weak_ptr<DepthLogPass const> const& logPass,
                                         QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                         bool automatic);
  // As CreateDataView; returns the new track's view.
  BaseViewWidget* CreateDataView_Public(QString const& name, std::weak_ptr<DepthLogPass const> const& logPass,
                                        QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                        bool automatic);
  // An image track of the pass's array channel, appended and shown.
  BaseCombinedViewWidget* CreateImageView(QString const& name, QString const& colorScaleName,
                                          DepthLogPass const* logPass, QString const& arrayMnemonic,
                                          QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB);
  BaseCombinedViewWidget* CreateZoneView(QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
                                         QList<Zone> const& interpretationZones);
  // A caliper track of the pass's finger set, appended and shown, with its
  // saved colour scale (a project restoring it). Throws what the caliper view
  // throws for a pass without the fingers.
  BaseCombinedViewWidget* CreateMFCView(QString const& name, DepthLogPass const* logPass, QString const& mfcMnem,
                                        QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                        PipeStringData const& pipeStrings, double center, double variation);
  BaseCombinedViewWidget* CreateWellSketchView(PipeStringData const& pipeStrings,
                                               QList<WellComponent> const& components);

  // --- Naming and lookup (hidden tracks included) ---------------------------
  // The wanted name when no track of any kind has it, else name_#n for the
  // smallest free n (n in the settings number format).
  QString GenerateUniqueViewWidgetName(QString const& wanted) const;
  // Gives the first user track named oldName the unique form of newName and
  // returns that form (also when no user track has the old name).
  QString RenameUserDataView(QString const& oldName, QString const& newName);
  // The same for the first image track named oldName.
  QString RenameImageDataView(QString const& oldName, QString const& newName);

  // The first frame of that name, any kind, or null.
  BaseCombinedViewWidget* FindCombinedViewWidget(QString const& name);
  // The first frame of that kind (view object name) and name, or null.
  BaseCombinedViewWidget* FindCombinedViewWidget(QString const& kind, QString const& name);
  QList<BaseCombinedViewWidget*> FindAllCombinedViewWidgets();
  QList<BaseCombinedViewWidget const*> FindAllCombinedViewWidgets() const;
  QList<BaseCombinedViewWidget*> FindAllVisibleCombinedViewWidgets();
  QList<BaseDataView*> FindAllDataViews();
  QList<AutomaticDataView*> FindAllAutomaticDataViews();
  QList<UserDataView*> FindAllUserDataViewWidgets();
  QList<UserDataView const*> FindAllUserDataViewWidgets() const;
  QList<ImageDataView*> FindAllImageDataViewWidgets();
  // Among the user tracks, the first of that name, or null.
  UserDataView* FindUserDataView(QString const& name);
  UserDataView const* FindUserDataView(QString const& name) const;
  // User-track accessors by track name. For a name that no user track has, the
  // setters do nothing, the pen is QPen() and the fills an empty list; an
  // unknown channel of an existing track throws std::invalid_argument.
  void SetUserDataViewPen(QString const& trackName, DataChannelIdentifier const& channel, QPen const& pen);
  QPen GetUserDataViewPen(QString const& trackName, DataChannelIdentifier const& channel) const;
  void SetUserDataViewScaleInterval(QString const& trackName, DataChannelIdentifier const& channel,
                                    Interval const& scale);
  std::vector<FillAreaDefinition> const& GetAreaFillDefinitions(QString const& trackName) const;
  void SetAreaFillDefinitions(QString const& trackName, std::vector<FillAreaDefinition> const& fills);
  // Among the automatic tracks, the first of that name, or null.
  AutomaticDataView* FindAutomaticDataView(QString const& name);
  bool ContainsMfcDataViews() const;

  // --- Passes and time logs arriving ----------------------------------------
  // One automatic track per mnemonic; first tracks shown, zoom to all data.
  void AddImportedDepthLog(DepthLogPass const* pass, std::weak_ptr<DepthLogPass const> const& currentLogPass,
                           QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB);
  // Only the automatic tracks; a restored project shows and sizes its tracks.
  void AddRestoredDepthLog(DepthLogPass const* pass, std::weak_ptr<DepthLogPass const> const& currentLogPass,
                           QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB);
  void AddRestoredTimeLog(std::weak_ptr<TimeLog const> const& timeLog,
                          std::weak_ptr<DepthLogPass const> const& currentLogPass, QList<DepthMarker> const& markersA,
                          QList<DepthMarker> const& markersB);
  void UpdateAutomaticDataViews(DepthLogPass const* pass, std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB);
  void UpdateAutomaticDataViews(std::weak_ptr<TimeLog const> const& timeLog,
                                std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB);
  // A hidden automatic track named mnemonic holding the pass's channel of that
  // index, or, for -1, its first channel of that mnemonic.
  void CreateAutomaticDataView_AddDepthDataByMnem(DepthLogPass const* pass, QString const& mnemonic,
                                                  std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                                  QList<DepthMarker> const& markersA,
                                                  QList<DepthMarker> const& markersB, int channelIndex = -1);
  void CreateAutomaticDataView_AddTimeDataByMnem(std::weak_ptr<TimeLog const> const& timeLog, QString trackName,
                                                 QString const& mnemonic,
                                                 std::weak_ptr<DepthLogPass const> const& currentLogPass,
                                                 QList<DepthMarker> const& markersA,
                                                 QList<DepthMarker> const& markersB, int channelIndex = -1);
  // "_SL" when the time-log channel name ends with it, else empty.
  QString CheckForTimeLogPostFix(QString const& channelName) const;
  // One shown caliper track per finger prefix, unless the pass has one already.
  void UpdateMFCDataViews(DepthLogPass const* pass, QList<QString> const& mfcMnems,
                          QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB);
  // Shows the depth axis, zone, deviation and well-sketch tracks.
  void DisplayDefaultViews();
  // When no data track is shown yet: shows up to five tracks, automatic tracks
  // of the priority list first.
  void DisplayFirstCVWs();
  // Shows the named tracks, in this order, at the front of the row and hides the
  // others. A name stands for every track of that name.
  void UpdateVisibleViewWidgets(QList<QString> const& names);
  // The same with (kind, name) pairs; an empty kind matches every kind.
  void UpdateVisibleViewWidgets(QList<QPair<QString, QString>> const& tracks);

  // --- Channels in tracks -----------------------------------------------------
  // Removes the curves depending on the channel, pass or wildcard from every
  // track; emptied automatic, caliper and image tracks go.
  void DeleteDependencies(DataChannelIdentifier const& identifier);
  // Deletes the user and image tracks of that name.
  void DeleteCustomDataView(QString const& name);
  void UpdateScalesForAllUserDataViews();
  // Redraws every curve track, hidden ones included.
  void ForceRedraw();

  // --- Depth window -----------------------------------------------------------
  BaseViewWidgetParameters const* GetBaseViewWidgetParameters() const { return &base_view_widget_parameters_; }
  GenericInterval<Depth> GetViewDepth() const;
  GenericInterval<Depth> GetTotalDisplayedInterval() const;
  // Ignored for a range whose span is not finite and positive.
  void SetTotalDisplayedInterval(GenericInterval<Depth> const& interval);
  // Stores the view range unchanged, moves the scroll bar to it and redraws the
  // visible tracks.
  void SetVisibleDepthInterval(GenericInterval<Depth> const& interval);
  void SetOverrideAutomaticDisplayedInterval(bool override_);
  bool GetOverrideAutomaticDisplayedInterval() const { return override_automatic_displayed_interval_; }
  // Union of the visible tracks' depth ranges.
  std::optional<GenericInterval<Depth>> GetTotalVisibleDepthInterval() const;
  void UpdateScrollBar();
  // Depth at a pixel row of the views; the view top while the views are not
  // more than one row high.
  Depth ConvertYValueToDepth(unsigned int y) const;
  void OnZoomIn();
  void OnZoomOut();
  void OnZoomHome();

  // A copy of the undo history's token: recording pauses while any copy lives.
  DisableToken GetUndoDisableToken() const;

  // --- Scroll area --------------------------------------------------------------
  void show();
  void hide();
  void AddAddScrollAreaToLayout(QHBoxLayout* layout);

  // --- Printing ---------------------------------------------------------------
  // Prints the visible tracks, in row order, to a one-page PDF at 100 dots per
  // inch and the depth scale 1:N, over the total displayed interval or the
  // depth window. Throws as PdfGenerator does.
  void GeneratePdf(QString const& fileName, int scale, PdfInterval interval);

public slots:
  // Always true: stretch mode is switched as asked, a cancelled anchor question
  // keeps the old anchor.
  bool StretchToggled(bool checked);
  void Undo();
  void Redo();
  void RedrawAllViewWidgets();

  bool AddDepthDataChannelToDataView(QString const& automaticTrackName,
                                     std::weak_ptr<BaseDepthDataChannel const> channel);
  bool AddDepthDataChannelToDataView(BaseDataView* view, std::weak_ptr<BaseDepthDataChannel const> channel);
  bool AddTimeLogDataChannelToDataView(QString const& automaticTrackName,
                                       std::weak_ptr<TimeLogDataChannel const> channel);
  bool AddTimeDataChannelToDataView(BaseDataView* view, std::weak_ptr<TimeLogDataChannel const> channel);
  void RemoveDataFromUserDataView(QString const& name, DataChannelIdentifier const& channel);

  void OnTimeLogAdded(std::weak_ptr<TimeLog const> const& timeLog,
                      std::weak_ptr<DepthLogPass const> const& currentLogPass, QList<DepthMarker> const& markersA,
                      QList<DepthMarker> const& markersB);
  // Declared for the component information overlay; it has no body yet.
  void OnWellComponentClicked(GenericInterval<Depth> const& measuredDepth, QString const& description);

  void MoveCursors(int row, Depth const& depth, QString const& text);
  void RemoveCursors();
  void OnVerticalSelectionBegin(int row);
  void OnVerticalSelectionEnd(int upperRow, int lowerRow);
  void OnMoveViewWidget(QWidget* frame, QPointF const& globalPosition);

  void OnVisibleHeightChanged(int height);
  void OnVisibleWidgetsChanged();
  void OnVisibleWidgetDataChanged();
  void OnScaleHeightChanged();
  void OnscrollContentsBy(int dx, int dy);
  void OnScrollZoomEvent(QWheelEvent* event);
  void OnScrollAreaShowEvent();
  void AdjustScalesToVisibleDepth();

  void ZoomVerticalIntervalToggled(bool checked);
  void ZoomHorizontalIntervalToggled(bool checked);
  void InterpretationZoneDefinitionToggled(bool checked);
  void ShiftToggled(bool checked);

  // --- Screens ----------------------------------------------------------------
  // Stores the current order, visibility and widths under the name.
  void SaveScreen(QString const& name);
  // Applies a stored screen; std::out_of_range for a name not stored.
  void RestoreScreen(QString const& name);
  std::size_t DeleteScreen(QString const& name);
  // The stored names and the current screen name.
  std::pair<QList<QString>, QString> GetScreenNames() const;
  ScreensMap& GetScreensMap() { return screens_map_; }
  ScreensMap const& GetScreensMap() const { return screens_map_; }

  void PushUndo(QString const& trackName, DataChannelIdentifier const& channel, Interval const& oldScale,
                Interval const& newScale);
  void OnShiftStart();
  void OnShift(DataChannelIdentifier const* channel, Depth const& shift);
  void OnShiftCompleted();
  void OnDepthStretchStarted();
  void OnStretch(DataChannelIdentifier const* channel, Depth const& from, Depth const& to, Depth const& anchor);
  void OnDepthStretchCompleted();

signals:
  // A deliberate change of what the project file keeps of this window: user
  // tracks made, renamed or deleted, channels placed in or taken from them,
  // scales, pens, fills, colour maps, markers and baselines, track widths,
  // tracks shown, hidden or moved, screens and the displayed interval. Zooming
  // and scrolling are navigation and do not report.
  void SavedStateChanged_Signal();
  void UpdateStatusBar_Signal(Depth const& depth, QString const& curveMessage);
  void SelectionEnd_Signal(Zone const& zone);
  void HorizontalZoomEnd_Signal();
  void UpdateUndoRedoStatus_Signal(bool undoEnabled, bool redoEnabled);
  void DataChannelDroppedOnUserDataView_Signal(QString const& trackName, DataChannelIdentifier const& channel);
  void ApplyShift_Signal(DataChannelIdentifier const& channel, Depth const& shift);
  void ApplyStretch_Signal(DataChannelIdentifier const& channel, Depth const& from, Depth const& to,
                           Depth const& anchor);
  void DepthShiftCompleted_Signal();
  void DepthStretchCompleted_Signal();
  void UpdateAllDepthIntervals_Signal();
  void ShowUserDataViewProperties_Signal(QString const& trackName);
  void UpdateDeviationDataView_Signal();
  void DepthUnitChanged_Signal();
  void Toggle3dWindowVisible_Signal();
  void ToggleCrossSectionWindowVisible_Signal();
  void SeparatorChange_Signal();

private:
  // Reports a channel newly placed in a user track.
  void ReportUserTrackChannelAdded(BaseDataView const* view, bool added);
  // Header equalisation, then fitting (after a data change of a shown track).
  void Refresh();
  // The view range of the depth window was changed: scroll bar and tracks follow.
  void ViewChanged();
  // Hides the frame, cuts its connections to this window and deletes it.
  void DeleteTrackFrame(BaseCombinedViewWidget* frame);
  bool HasNoDataOfItsOwn();
  // A window that shows no data of its own yet fits anew to the data arriving.
  void RefitWhenWithoutData();
  // After new data: shows the first and the default tracks and fits the view.
  void ShowArrivedData();
  // The channel a shift or stretch applies to: the given one, or with none the
  // whole current pass; nothing without a current pass.
  std::optional<DataChannelIdentifier> EditedChannel(DataChannelIdentifier const* channel) const;

  std::shared_ptr<ScrollAreaWrapper> scroll_area_wrapper_;
  DirectionalSurveyData const& survey_data_;
  PipeStringData const& pipe_strings_;
  int last_cursor_row_ = -1;
  BaseViewWidgetParameters base_view_widget_parameters_;
  int survey_key_;
  std::weak_ptr<DepthLogPass const>& current_log_pass_;
  float zoom_factor_ = 2.0f;
  UndoRedo undo_redo_;
  bool override_automatic_displayed_interval_ = false;
  ScreensMap screens_map_;
};
