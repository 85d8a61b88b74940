#pragma once

#include "display/column/BaseViewWidgetParameters.h"
#include "display/column/UndoRedo.h"
#include "model/core/DisableToken.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "well/Zone.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class DataChannelIdentifier;
class DepthLogPass;
class DepthMarker;
class DirectionalSurveyData;
class Interval;
class PipeStringData;
class WellComponent;
class ZoneTrack;

// The log display of one survey: a row of tracks sharing one depth window, with
// an undo history of view changes. A parentless QObject; its widgets belong to
// its scroll-area wrapper. Tracks report gestures to its slots and it relays
// their requests to the main window through its signals.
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

  // The depth window every track of this column window reads.
  BaseViewWidgetParameters const* GetBaseViewWidgetParameters() const { return &base_view_widget_parameters_; }
  GenericInterval<Depth> GetViewDepth() const;
  GenericInterval<Depth> GetTotalDisplayedInterval() const;
  // Stores the view range unchanged and redraws the visible tracks.
  void SetVisibleDepthInterval(GenericInterval<Depth> const& interval);

  // A copy of the undo history's token: recording pauses while any copy lives.
  DisableToken GetUndoDisableToken() const;

public slots:
  void Undo();
  void Redo();
  void RedrawAllViewWidgets();

  void MoveCursors(int row, Depth const& depth, QString const& text);
  void RemoveCursors();
  void OnVerticalSelectionBegin(int row);
  void OnVerticalSelectionEnd(int upperRow, int lowerRow);
  void OnMoveViewWidget(QWidget* frame, QPointF const& globalPosition);

  void OnVisibleHeightChanged(int height);
  void OnVisibleWidgetsChanged();
  void OnScaleHeightChanged();

  void PushUndo(QString const& trackName, DataChannelIdentifier const& channel, Interval const& oldScale,
                Interval const& newScale);
  void OnShiftCompleted();
  void OnDepthStretchStarted();
  void OnDepthStretchCompleted();

signals:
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
  DirectionalSurveyData const& survey_data_;
  PipeStringData const& pipe_strings_;
  int last_cursor_row_ = -1;
  BaseViewWidgetParameters base_view_widget_parameters_;
  int survey_key_;
  std::weak_ptr<DepthLogPass const>& current_log_pass_;
  float zoom_factor_ = 2.0f;
  UndoRedo undo_redo_;
  bool override_automatic_displayed_interval_ = false;
};
